// The main window's start-up and shut-down, its command table and what it shares with the
// other windows: enabling them around modal dialogs, routing the Edit commands, greying the
// project commands and the designer mode.
#include "shell/app/main_frame.h"

#include <windows.h>

#include <cstdlib>

#include "controlpack/frame/control_classes.h"
#include "foundation/yxstring.h"
#include "help/viewer/help_viewer.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "properties/actions/property_actions.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/menus/qarvo_menu.h"
#include "shell/app/main_tool_bar.h"
#include "shell/app/shell_message_ids.h"
#include "shell/app/shell_resource_ids.h"
#include "shell/app/shell_seams.h"
#include "shell/app/work_windows.h"
#include "shell/core/designer_mode.h"
#include "shell/core/options_defaults.h"
#include "shell/core/system_options_file.h"
#include "shell/core/window_layout.h"
#include "shell/dialogs/shell_dialog_message_ids.h"
#include "shell/state/program_state.h"
#include "ui/common/modal_nesting.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box.h"
#include "ui/messages/wait_cursor.h"
#include "ui/system/directories.h"
#include "ui/system/window_routines.h"

// Creates the main frame, brings the program up in a fixed order and takes it down again.
// designerMain constructs the frame, which publishes itself through mainFrame, installs the work
// window table and hooks, and then loads definitions, options and styles; started_ becomes true
// only when all of that succeeded. Menu commands arrive through the table in registerCommands, and
// handlers reach other windows through workWindows(), testing an entry for null before calling it.
// The destructor closes those windows before it frees the project, the options and the definitions
// they use.
MainFrame* mainFrame = nullptr;

namespace {

constexpr const char* kProductName = "Velsant";

// The first call returns the size including the ending null, the second the length without it. For
// C:\WORK that is 8, then 7, so the text is cut to 7 characters. A failed call gives 0, and a
// directory that became longer between the calls gives more than length; both yield an empty
// string.
std::string currentDirectoryText() {
    const DWORD length = GetCurrentDirectoryA(0, nullptr);
    std::string text(length + 1, '\0');
    const DWORD written = GetCurrentDirectoryA(length + 1, &text[0]);
    text.resize(written <= length ? written : 0);
    return text;
}

// The disabling and enabling of the work windows around every modal dialog.
void enableWorkWindowsForModal(bool enable) {
    if (mainFrame)
        mainFrame->enableWindows(enable, true);
}

}  // namespace

// Start-up order matters here: the globals and hooks come first because later steps and other
// windows look up mainFrame, then the paths, then the loads that need those paths, and last the
// windows that need the options. A failed load leaves early with started_ still false.
MainFrame::MainFrame(const char* caption)
    : QarvoFrame(nullptr, nullptr, WS_OVERLAPPEDWINDOW, caption) {
    setText(caption);
    menuBar_ = new QarvoMenu(this, IDM_MAIN_MENU);
    registerCommands();
    // Object definitions are edited outside the program; Source drivers opens the driver setup.
    menuBar_->removeItem(CMD_OBJECT_DEFINITIONS);
    qarvoApp->loadAccelerators(IDA_MAIN_ACCELERATORS);
    currentProject = nullptr;
    mainFrame = this;
    qarvoApp->setMainWindow(this);
    setApplicationMainWindow(hwnd());
    installWorkWindows();
    installShellSeams(hwnd());
    setModalWindowsHook(enableWorkWindowsForModal);

    // homeDirectory has to be set before the help path, the object definitions and the style
    // definitions are derived from it.
    initialiseHomeDirectory();
    setHelpFilePath(homeDirectory);
    systemOptionsPath_ = joinHomePath(getOptionsDirectory(), kSystemOptionsFileName);
    // The setup dialog must know the options path before it can be run at the end of this
    // constructor.
    if (workWindows().setOptionsSetupFilePath)
        workWindows().setOptionsSetupFilePath(systemOptionsPath_);

    // The loads run left to right and the first failure skips the rest. The application is told to
    // quit, and the toolbar, layout and icon are never made.
    if (!loadObjectDefinitions() || !loadSystemOptions() ||
        !loadStyleDefinitions(homeDirectory.c_str())) {
        qarvoApp->quit();
        return;
    }
    // From here on systemOptions is known to exist, so the menus, grid and layout may read it
    // without a check.
    recentFiles_.loadStored(optionValues(*systemOptions, "MRUFiles"));
    rebuildRecentFilesMenu(true);
    rebuildToolsMenu(true);
    projectModified = 0;
    workingDirectory = currentDirectoryText();
    readGrid();
    cacheScreenMetrics();
    icon_ = new QarvoIcon(QarvoResId(IDI_PROGRAM));
    setIcon(icon_);

    toolBar_ = new MainToolBar(this);
    // The toolbar must exist by now, because enableProjectCommands greys its buttons only when
    // toolBar_ is set.
    enableProjectCommands(false);
    toolBar_->show(SW_SHOW);
    greyMissingWindows();

    // Compares the stored screen width with the present one, so cacheScreenMetrics must have run.
    // A stored 1024 on a screen 1280 wide makes screenChanged true.
    const bool screenChanged =
        systemOptions->getIntProperty("XRes") != screenMetrics().screenWidth;
    restoreLayout(screenChanged);
    // This flag lets writeOptionsAtExit save and lets designerMain open a project from the command
    // line.
    started_ = true;

    // Only a run that found no options file and made default ones opens the options dialog by
    // itself.
    if (systemOptionsNew_ && workWindows().runOptionsSetupDialog)
        workWindows().runOptionsSetupDialog(hwnd());
}

MainFrame::~MainFrame() {
    // The windows that point into the project go first, then the project itself.
    WorkWindows& windows = workWindows();
    if (windows.destroyDesignerFrames)
        windows.destroyDesignerFrames();
    if (windows.closeProjectManager)
        windows.closeProjectManager();
    if (windows.freeProjectClipboard)
        windows.freeProjectClipboard();
    if (windows.closeObjectManager)
        windows.closeObjectManager();
    delete sourceEditorWindow;
    sourceEditorWindow = nullptr;
    closeHelpViewer();
    delete currentProject;
    currentProject = nullptr;

    // The options must be written before they are deleted on the next line.
    writeOptionsAtExit();
    delete systemOptions;
    systemOptions = nullptr;
    clearObjectDefinitions();
    styleTable().clear();

    setModalWindowsHook(nullptr);
    setApplicationMainWindow(nullptr);
    delete icon_;
    mainFrame = nullptr;
}

// The options go back to their file only after a start-up that read them, so that a start-up
// stopped early never replaces the user's settings with a partial set.
void MainFrame::writeOptionsAtExit() {
    if (!systemOptions || !started_)
        return;
    // The recent files live in their own list while the program runs and have to be copied into
    // the options before the save.
    storeRecentFiles(*systemOptions, recentFiles_);
    bool saved;
    {
        // The inner block ends the wait cursor before a message box can appear.
        WaitCursor busy;
        saved = saveSystemOptionsFile(systemOptionsPath_, *systemOptions);
    }
    if (!saved)
        messageBoxById(nullptr, msgOptionsFileNotWritten, kProductName,
                       MessageStyleOk | MessageStyleExclamation, systemOptionsPath_.c_str());
}

// A handler given two ids serves every id from the first to the last, so the ids of such a group
// must stay consecutive and inside their bounds. Handlers that share a range, such as onGenerate
// or onToolCommand, read the actual id from the event's wParam.
void MainFrame::registerCommands() {
    QarvoMenu& m = *menuBar_;
    m.setCommandHandler(this, &MainFrame::onArrangeMdi, CMD_MDI_CASCADE, CMD_MDI_ARRANGE_LAST);
    m.setCommandHandler(this, &MainFrame::onNewProject, CMD_NEW);
    m.setCommandHandler(this, &MainFrame::onOpenProject, CMD_OPEN);
    m.setCommandHandler(this, &MainFrame::onOpenProject, CMD_RECENT_FIRST, CMD_RECENT_LAST);
    m.setCommandHandler(this, &MainFrame::onSave, CMD_SAVE);
    m.setCommandHandler(this, &MainFrame::onSaveAs, CMD_SAVE_AS);
    m.setCommandHandler(this, &MainFrame::onExit, CMD_EXIT);
    m.setCommandHandler(this, &MainFrame::onUndo, CMD_UNDO);
    m.setCommandHandler(this, &MainFrame::onCut, CMD_CUT);
    m.setCommandHandler(this, &MainFrame::onCopy, CMD_COPY);
    m.setCommandHandler(this, &MainFrame::onPaste, CMD_PASTE);
    m.setCommandHandler(this, &MainFrame::onDelete, CMD_DELETE);
    m.setCommandHandler(this, &MainFrame::onTestApplication, CMD_TEST);
    m.setCommandHandler(this, &MainFrame::onGenerate, CMD_GENERATE, CMD_GENERATE_AND_MAKE);
    m.setCommandHandler(this, &MainFrame::onEditSourceFiles, CMD_EDIT_SOURCE);
    m.setCommandHandler(this, &MainFrame::onMake, CMD_MAKE);
    m.setCommandHandler(this, &MainFrame::onRun, CMD_RUN);
    m.setCommandHandler(this, &MainFrame::onSourceDrivers, CMD_SOURCE_DRIVERS);
    m.setCommandHandler(this, &MainFrame::onInstallControlDll, CMD_INSTALL_CONTROL);
    m.setCommandHandler(this, &MainFrame::onToolsSetup, CMD_TOOLS_SETUP);
    m.setCommandHandler(this, &MainFrame::onObjectLibrarySetup, CMD_OBJECT_LIBRARY);
    m.setCommandHandler(this, &MainFrame::onOptionsSetup, CMD_OPTIONS_SETUP);
    m.setCommandHandler(this, &MainFrame::onHelpContents, CMD_HELP_CONTENTS);
    m.setCommandHandler(this, &MainFrame::onAbout, CMD_ABOUT);
    m.setCommandHandler(this, &MainFrame::onActivateProjectManager, CMD_PROJECT_MANAGER);
    m.setCommandHandler(this, &MainFrame::onToolsMenuItem, CMD_TOOLS_FIRST, CMD_TOOLS_LAST);
    m.setCommandHandler(this, &MainFrame::onToolCommand, CMD_PALETTE_FIRST, CMD_PALETTE_LAST);
    m.setCommandHandler(this, &MainFrame::onWindowMenu, CMD_WINDOW_PROJECT_MANAGER,
                        CMD_WINDOW_LAYOUT);
}

bool MainFrame::loadObjectDefinitions() {
    const std::string path = joinHomePath(homeDirectory, "objdefs.obd");
    // The leading colons call the free function; without them the name would find this member,
    // which takes no path. Only a result of 1 counts as loaded.
    if (::loadObjectDefinitions(path.c_str()) != 1)
        return false;
    // Actions are bound after the load, once there are definitions to bind them to.
    bindPropertyActions();
    return true;
}

// A loaded file or a missing one both lead to usable options; a refused file returns false, which
// stops start-up. In that case started_ stays false, so the refused file is not overwritten at
// exit.
bool MainFrame::loadSystemOptions() {
    ObjectInstance* loaded = nullptr;
    switch (loadSystemOptionsFile(systemOptionsPath_, loaded)) {
    case OptionsLoad::Loaded:
        // The old options are deleted only once a replacement is certain, so a refused file leaves
        // them in place.
        delete systemOptions;
        systemOptions = loaded;
        return true;
    case OptionsLoad::Missing: {
        const char* qarvoDir = std::getenv("QARVODIR");
        delete systemOptions;
        systemOptions = makeDefaultSystemOptions(homeDirectory, qarvoDir);
        // Remembered so that the constructor offers the options dialog on this first run.
        systemOptionsNew_ = true;
        return true;
    }
    case OptionsLoad::Refused:
        break;
    }
    return false;
}

// GridUnits holds two values, index 0 for the horizontal step and index 1 for the vertical one. A
// step below 1 is raised to 1, so stored values of 0 and 8 give steps of 1 and 8.
void MainFrame::readGrid() {
    gridStepX = systemOptions->getIntProperty("GridUnits", 0);
    gridStepY = systemOptions->getIntProperty("GridUnits", 1);
    if (gridStepX <= 0)
        gridStepX = 1;
    if (gridStepY <= 0)
        gridStepY = 1;
    snapToGrid = optionFlag(*systemOptions, "SnapToGrid") ? 1 : 0;
}

// Commands whose window this build does not hold stay greyed for the whole run.
void MainFrame::greyMissingWindows() {
    // The entries are read once, so the table must already be filled by installWorkWindows. The
    // designers item needs two entries, one to list the titles and one to show a frame; the rows
    // with a plain false are greyed in every run.
    const WorkWindows& w = workWindows();
    const struct {
        int command;
        bool present;
    } rows[] = {
        {CMD_ABOUT, w.runAboutBox != nullptr},
        {CMD_TOOLS_SETUP, w.runToolsSetupDialog != nullptr},
        {CMD_OPTIONS_SETUP, w.runOptionsSetupDialog != nullptr},
        {CMD_OBJECT_LIBRARY, w.runObjectLibrarySetup != nullptr},
        {CMD_WINDOW_PROJECT_MANAGER, w.openProjectManager != nullptr},
        {CMD_WINDOW_OBJECT_MANAGER, w.openObjectManager != nullptr},
        {CMD_WINDOW_DESIGNERS,
         w.designerFrameTitles != nullptr && w.showDesignerFrameTitled != nullptr},
        {CMD_WINDOW_PALETTE, false},
        {CMD_WINDOW_LAYOUT, w.runWindowLayoutDialog != nullptr},
        {CMD_INSTALL_CONTROL, false},
    };
    for (const auto& row : rows) {
        if (!row.present)
            menuBar_->disableItem(row.command, 1);
    }
    // One redraw after the loop shows all the changes together.
    menuBar_->redraw();
}

int MainFrame::onActivate(QarvoEvent&) {
    return 0;
}

int MainFrame::onClose(QarvoEvent&) {
    // A 0 from the save question returns 1 before the layout is stored. Otherwise the layout is
    // saved here, while the work windows are still open; the destructor closes them later.
    if (askSaveChangedProject() == 0)
        return 1;
    saveLayout();
    return 0;
}

void MainFrame::enableProjectCommands(bool enable) {
    // disableItem takes 1 to grey and 0 to enable, the reverse of this method's parameter.
    menuBar_->disableItem(CMD_SAVE_AS, enable ? 0 : 1);
    if (toolBar_)
        toolBar_->enableProjectButtons(enable);
    // Enabling clears the greyed flag; disabling leaves the flag alone.
    if (enable)
        projectCommandsGrayed_ = false;
}

// Designer frames, then the Object Manager, then the Project Manager; the palette and the
// source editor stay as they are.
void MainFrame::enableWindows(bool enable, bool withObjectManager) {
    const WorkWindows& w = workWindows();
    if (w.enableDesignerFrames)
        w.enableDesignerFrames(enable);
    // Passing false for withObjectManager leaves the Object Manager as it is. Both table entries
    // are tested before objectManagerIsOpen is called, since either may be null.
    if (withObjectManager && w.enableObjectManager && w.objectManagerIsOpen &&
        w.objectManagerIsOpen())
        w.enableObjectManager(enable);
    if (w.enableProjectManager)
        w.enableProjectManager(enable);
}

// Offers an Edit command to one window after another until one takes it: the source editor if it
// is active, the Object Manager, the Project Manager, then the designer. Returns 0 when the last
// of them does not take it either.
int MainFrame::routeEditCommand(int commandId) {
    const HWND active = GetActiveWindow();
    if (sourceEditorWindow && active == sourceEditorWindow->hwnd()) {
        if (commandId == CMD_DELETE) {
            // Delete goes to the edit control as a key press, so it acts like the Delete key
            // there; the other commands are forwarded to the editor window as menu commands.
            SendMessageA(sourceEditorWindow->editControl().hwnd(), WM_KEYDOWN, VK_DELETE, 0);
            return 1;
        }
        SendMessageA(sourceEditorWindow->hwnd(), WM_COMMAND, static_cast<WPARAM>(commandId), 0);
        return 1;
    }
    const WorkWindows& w = workWindows();
    if (w.objectManagerEditCommand) {
        const int handled = w.objectManagerEditCommand(active, commandId);
        // A negative result means the Object Manager passes the command on. Zero or more ends the
        // search, so even a 0 keeps the command from the Project Manager and the designer.
        if (handled >= 0)
            return handled;
    }
    if (w.routeProjectManagerEditCommand && w.routeProjectManagerEditCommand(commandId))
        return 1;
    return w.routeDesignerEditCommand && w.routeDesignerEditCommand(commandId) ? 1 : 0;
}

int MainFrame::onArrangeMdi(QarvoEvent&) {
    return 1;
}

int MainFrame::onUndo(QarvoEvent&) {
    routeEditCommand(CMD_UNDO);
    return 1;
}

int MainFrame::onCut(QarvoEvent&) {
    projectModified = 1;
    routeEditCommand(CMD_CUT);
    return 1;
}

int MainFrame::onCopy(QarvoEvent&) {
    routeEditCommand(CMD_COPY);
    return 1;
}

int MainFrame::onPaste(QarvoEvent&) {
    projectModified = 1;
    routeEditCommand(CMD_PASTE);
    return 1;
}

int MainFrame::onDelete(QarvoEvent&) {
    projectModified = 1;
    routeEditCommand(CMD_DELETE);
    return 1;
}

int MainFrame::onInstallControlDll(QarvoEvent&) {
    return 1;
}

int MainFrame::onHelpContents(QarvoEvent&) {
    showHelpTopic(-1);
    return 1;
}

int MainFrame::onAbout(QarvoEvent&) {
    if (workWindows().runAboutBox)
        workWindows().runAboutBox(hwnd());
    return 1;
}

int MainFrame::onToolsSetup(QarvoEvent&) {
    // The Tools menu is built from the options, so it is rebuilt only when the dialog returns 1.
    if (workWindows().runToolsSetupDialog && workWindows().runToolsSetupDialog(hwnd()) == 1)
        rebuildToolsMenu(true);
    return 1;
}

int MainFrame::onObjectLibrarySetup(QarvoEvent&) {
    if (workWindows().runObjectLibrarySetup)
        workWindows().runObjectLibrarySetup(hwnd());
    return 1;
}

int MainFrame::onOptionsSetup(QarvoEvent&) {
    if (systemOptions && workWindows().runOptionsSetupDialog)
        workWindows().runOptionsSetupDialog(hwnd());
    return 1;
}

int MainFrame::onActivateProjectManager(QarvoEvent&) {
    if (currentProject && workWindows().openProjectManager)
        workWindows().openProjectManager(currentProject);
    return 1;
}

int MainFrame::onToolCommand(QarvoEvent& event) {
    const int id = LOWORD(event.wParam);
    if (id == kSelectionArrowTool) {
        setDesignerMode(kModeNormal);
    } else {
        // The palette id is stored before the mode changes, so the add mode never starts with the
        // previous tool's id.
        currentPaletteCommand = id;
        setDesignerMode(kModeAddControl);
    }
    return 1;
}

void setDesignerMode(int mode) {
    const WorkWindows& w = workWindows();
    // While tab order is active, any call only ends it and returns to normal mode; the requested
    // mode is not applied. Asking for tab order twice therefore switches it on and off again.
    if (designerMode == kModeTabOrder) {
        if (w.endTabOrder)
            w.endTabOrder();
        designerMode = kModeNormal;
        return;
    }
    if (mode == kModeTabOrder && w.beginTabOrder)
        w.beginTabOrder();
    designerMode = mode;
}

void designerMain() {
    // The changed error mode covers just the library load and is put back straight after it.
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    // Loading this library registers the rich edit window class, so it comes before any window
    // that could hold such a control. A failed load is accepted and start-up goes on.
    HMODULE richEdit = LoadLibraryA("RICHED32.DLL");
    SetErrorMode(previousMode);
    qarvoStartupFlag = 0;
    setStringCompareMode(0);
    registerControlClasses();
    MainFrame* frame = new MainFrame(kProductName);
    // After a failed start-up there are no complete options or definitions to open a project with,
    // so the command line is ignored.
    if (frame->started())
        frame->openCommandLineProject(qarvoApp->commandLine());
    qarvoApp->run();
    // The frame goes before the library is freed, because its destructor still deletes the source
    // editor and other windows.
    delete frame;
    if (richEdit)
        FreeLibrary(richEdit);
}
