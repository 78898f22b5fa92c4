// The designer's main window: the menu bar, the main tool bar and the title, the start-up
// sequence in its constructor and the shut-down in its destructor, and the project, build,
// source and window commands (one member function per command id or id range).
#pragma once

#include <string>

#include "qarvo/windows/qarvo_frame.h"
#include "shell/core/recent_files.h"
#include "shell/core/window_layout.h"

class ContainerDefinition;
class MainToolBar;
class ObjectInstance;
class QarvoIcon;
class QarvoMenu;

class MainFrame : public QarvoFrame {
public:
    explicit MainFrame(const char* caption);
    ~MainFrame() override;

    // Start-up ran to its end (objdefs.obd, the options and windows.sty were read).
    bool started() const { return started_; }

    int onActivate(QarvoEvent& event) override;
    // Asks to save a changed project; Cancel refuses the close, otherwise the layout goes into
    // the options and the window closes, which ends the program.
    int onClose(QarvoEvent& event) override;

    // ---- command handlers (each answers 1) ----
    int onArrangeMdi(QarvoEvent& event);
    int onNewProject(QarvoEvent& event);
    int onOpenProject(QarvoEvent& event);
    int onSave(QarvoEvent& event);
    int onSaveAs(QarvoEvent& event);
    int onExit(QarvoEvent& event);
    int onUndo(QarvoEvent& event);
    int onCut(QarvoEvent& event);
    int onCopy(QarvoEvent& event);
    int onPaste(QarvoEvent& event);
    int onDelete(QarvoEvent& event);
    int onTestApplication(QarvoEvent& event);
    int onGenerate(QarvoEvent& event);
    int onEditSourceFiles(QarvoEvent& event);
    int onMake(QarvoEvent& event);
    int onRun(QarvoEvent& event);
    int onSourceDrivers(QarvoEvent& event);
    int onInstallControlDll(QarvoEvent& event);
    int onToolsSetup(QarvoEvent& event);
    int onObjectLibrarySetup(QarvoEvent& event);
    int onOptionsSetup(QarvoEvent& event);
    int onHelpContents(QarvoEvent& event);
    int onAbout(QarvoEvent& event);
    int onActivateProjectManager(QarvoEvent& event);
    int onToolsMenuItem(QarvoEvent& event);
    int onToolCommand(QarvoEvent& event);
    int onWindowMenu(QarvoEvent& event);

    // ---- project ----
    // Opens the project file at the path, or the one the user chooses when path is null.
    void openProject(const char* path);
    // The project named by the program's command line (blank: none), quotes taken off.
    void openCommandLineProject(const char* commandLine);
    // The open dialog for object files; null when cancelled or refused. outPath receives the
    // chosen path.
    ObjectInstance* chooseObjectFile(std::string& outPath, const ContainerDefinition* container,
                                     bool allowDialogScripts);
    // Writes the project to its file with the backup; false (reported) when it failed.
    bool saveProject();
    // Asks for a file name, then saves; false when cancelled or failed.
    bool saveProjectAs();
    // Writes the whole project to the temporary test copy; false without a project or when the
    // copy could not be written.
    bool saveTestCopy(std::string& path);
    // 0 when the user cancelled; 1 when the command may go on (saved, or not wanted).
    int askSaveChangedProject();
    const std::string& projectFileName() const { return projectFileName_; }
    RecentFiles& recentFiles() { return recentFiles_; }

    // ---- shared with the other windows ----
    void enableProjectCommands(bool enable);
    void enableWindows(bool enable, bool withObjectManager);
    // Cut, Copy, Paste, Delete and Undo to the active work window; 1 when one handled it.
    int routeEditCommand(int commandId);
    void rebuildRecentFilesMenu(bool redraw);
    void rebuildToolsMenu(bool redraw);
    void saveLayout();
    void restoreLayout(bool useDefault);
    void applyWindowLayout();
    // The top-left corner of the next designer frame of that size: below this window, one step
    // on from the last frame while frames are open; restart begins again below this window.
    WindowPoint nextCascadePosition(int width, int height, bool restart);
    // Opens the object's source file at its member function (or functionName).
    int editSource(ObjectInstance* object, const char* functionName);
    QarvoMenu* menuBar() const { return menuBar_; }
    MainToolBar* toolBar() const { return toolBar_; }

private:
    void registerCommands();
    bool loadObjectDefinitions();
    bool loadSystemOptions();
    void readGrid();
    void greyMissingWindows();
    // Destroys what shows the current project and deletes it; the new project takes its place.
    void replaceProject(ObjectInstance* project);
    void showProjectWindows();
    void projectOpened();
    void updateTitle();
    void addRecentFile(const std::string& path);
    void writeOptionsAtExit();

    QarvoMenu* menuBar_ = nullptr;
    MainToolBar* toolBar_ = nullptr;
    QarvoIcon* icon_ = nullptr;
    std::string projectFileName_;
    std::string systemOptionsPath_;
    RecentFiles recentFiles_;
    CascadePositions cascade_;
    bool systemOptionsNew_ = false;
    bool projectCommandsGrayed_ = true;
    bool started_ = false;
};

// The one main window, null before start-up made it and after shut-down.
extern MainFrame* mainFrame;

// Sets the mode; tab order ends at the next change whatever is asked (see shell/core).
void setDesignerMode(int mode);
// Stamps the modification time into the module object that holds the change and marks the
// project changed.
void markObjectChanged(ObjectInstance* object);
// Shows the file in the configured editor at the line (external editors) or at the first
// occurrence of the text (the integrated editor).
void openSourceFile(const std::string& path, unsigned line, const char* textToFind);

// The designer's main routine on the application object: builds the main window, runs the
// message loop, then shuts down.
void designerMain();
