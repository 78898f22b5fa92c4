/*
 * Joins a menu, one edit control and a clipboard into an editor for a single file and routes menu
 * commands to file, edit, font and search work. An empty fileName_ means an untitled text, for
 * which Save becomes Save As. Open, New, Exit and closing the window pass through queryClose(),
 * which offers to save a changed text and can stop them. The search members live in this window,
 * so the Find and Replace dialogs and Find Next share them.
 */
#include "ui/editor/source_editor_window.h"

#include <windows.h>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/system/qarvo_clipboard.h"
#include "shell/state/program_state.h"
#include "ui/common/dialog_units.h"
#include "ui/editor/editor_font_option.h"
#include "ui/editor/editor_message_ids.h"
#include "ui/editor/editor_resource_ids.h"
#include "ui/editor/find_dialogs.h"
#include "ui/editor/find_in_edit_control.h"
#include "ui/editor/save_file_dialog.h"
#include "ui/messages/message_box.h"

SourceEditorWindow* sourceEditorWindow = nullptr;

namespace {

constexpr const char* kTitlePrefix = "Velsant Source Editor - ";
constexpr unsigned msgCannotOpenFile = 138;
const char* const kAllFilesFilters[] = {"All (*.*)", "*.*", nullptr};

// Vertical pixels per inch, as needed for a font's height; 96 stands in when no screen device
// context can be had.
int screenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    const int perInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return perInch;
}

}  // namespace

SourceEditorWindow::SourceEditorWindow(QarvoWindow* parent, const char* caption,
                                       const char* filePath, const char* textToFind,
                                       EditorControlKind kind)
    : QarvoFormWindow(parent, nullptr, WS_OVERLAPPEDWINDOW, caption ? caption : "", 0) {
    // The object is freed along with its window, so it has to be created with new and not deleted
    // a second time by its creator.
    setAutoDelete(true);
    clipboard_ = new QarvoClipboard(this);
    if (HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDM_SOURCE_EDITOR)))
        SetMenu(hwnd(), menu);
    // Must exist before the next three calls: setFont() and setTextLimit() send it messages, and
    // loadFile() first asks it whether its text is modified.
    control_ = new SourceEditControl(this, kSourceEditorLimit, kind);
    setFont(false);
    control_->setTextLimit(kSourceEditorLimit);
    loadFile(filePath);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    // The full screen serves as the work area if the query below fails.
    RECT work = {0, 0, width, GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int height = work.bottom - work.top;
    // Half the size, a quarter in from the left and top: a screen 1920 wide with a work area 1040
    // high from 0 gives 960 by 520 at (480, 260).
    MoveWindow(hwnd(), width / 4, work.top + height / 4, width / 2, height / 2, TRUE);
    show(SW_SHOW);
    // Searches from the start, ignoring case, and reports a text that is not found.
    if (textToFind)
        findInEditControl(*control_, textToFind, false, true, true);
}

SourceEditorWindow::~SourceEditorWindow() {
    // The control may outlive this object's font for a moment: let it go first.
    if (font_ && control_ && IsWindow(control_->hwnd()))
        SendMessageA(control_->hwnd(), WM_SETFONT, 0, FALSE);
    delete clipboard_;
    // Clears the global only while it still names this window, so another editor registered there
    // stays.
    if (sourceEditorWindow == this)
        sourceEditorWindow = nullptr;
}

void SourceEditorWindow::setTitle(const std::string& name) {
    setText((kTitlePrefix + name).c_str());
}

void SourceEditorWindow::loadFile(const char* path) {
    if (!queryClose())
        return;
    if (!path) {
        newFile();
        return;
    }
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const int loaded = control_->loadFile(path);
    SetCursor(previous);
    if (control_->isRichEdit()) {
        // One pixel larger and back, with repaint: the rich edit control lays its text out anew.
        RECT frame;
        if (GetWindowRect(hwnd(), &frame)) {
            const int width = frame.right - frame.left, height = frame.bottom - frame.top;
            SetWindowPos(hwnd(), nullptr, 0, 0, width + 1, height + 1, SWP_NOMOVE | SWP_NOZORDER);
            SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        }
    }
    // The control kept its old text, so the name and title stay as well and still match it.
    if (!loaded) {
        messageBoxById(hwnd(), msgCannotOpenFile, kMessageCaption, MessageStyleExclamation, path);
        return;
    }
    fileName_ = path;
    setTitle(fileName_);
}

int SourceEditorWindow::newFile() {
    if (!queryClose())
        return 0;
    fileName_.clear();
    control_->setText(" ");
    // Cleared after the text is set, so the single space put in does not count as a change to be
    // saved.
    control_->setModified(false);
    setTitle("<Untitled>");
    return 1;
}

// Answers 1 when the caller may discard or replace the text, 0 when it must stop. After Yes the
// answer is that of the save, so a failed or cancelled save also stops the caller and the text is
// not lost. After No the modified flag stays set.
int SourceEditorWindow::queryClose() {
    if (!control_->isModified())
        return 1;
    switch (messageBoxById(hwnd(), msgEditorTextChanged, kMessageCaption,
                           MessageStyleYesNoCancel | MessageStyleExclamation, fileName_.c_str())) {
    case MessageButtonYes:
        return fileName_.empty() ? saveAs() : save();
    case MessageButtonNo:
        return 1;
    default:
        return 0;
    }
}

int SourceEditorWindow::save() {
    // Success also clears the modified flag; after a failure it stays set, so the next close asks
    // again.
    if (control_->saveFile(fileName_.c_str()))
        return 1;
    showMessageText(hwnd(), 0, "Unable to save file", "Editor", MB_ICONHAND);
    return 0;
}

int SourceEditorWindow::saveAs() {
    // The current name is preset and its extension becomes the default: with "Foo.java" open,
    // typing "Bar" gives "Bar.java". An untitled text starts with an empty name field.
    SaveFileDialog dialog(this, "Save As", fileName_.c_str(), kAllFilesFilters);
    if (!dialog.accepted)
        return 0;
    fileName_ = dialog.fileName;
    if (!save())
        return 0;
    setTitle(fileName_);
    return 1;
}

void SourceEditorWindow::exitEditor() {
    // DestroyWindow() sends no WM_CLOSE, so onClose() would not ask; the question has to come
    // here.
    if (!queryClose())
        return;
    // Has to stay the last statement, as no member may be used after it.
    DestroyWindow(hwnd());  // auto-delete: the object goes with its window
}

void SourceEditorWindow::setFont(bool redraw) {
    EditorFont stored;
    // Without a stored font the control keeps the one it has.
    if (!editorFontFromOptions(systemOptions, stored))
        return;
    // A window does not own the font set by WM_SETFONT, so font_ must keep it alive. The new font
    // is handed over before the old one is released; the other order would leave the control with
    // a deleted handle.
    std::unique_ptr<QarvoFont> font(
        new QarvoFont(stored.face.c_str(),
                      fontHeightForPoints(stored.points, screenPixelsPerInch()), stored.weight));
    SendMessageA(control_->hwnd(), WM_SETFONT, WPARAM(font->handle()), redraw ? TRUE : FALSE);
    InvalidateRect(control_->hwnd(), nullptr, TRUE);
    font_ = std::move(font);  // the font it replaces is no longer in use
}

void SourceEditorWindow::chooseFont() {
    const QarvoFontChoice choice =
        QarvoCommonDialog::chooseFont(this, QarvoColour(0, 0, 0), nullptr);
    // Takes ownership at once, so the font is freed on every path, a cancelled choice included.
    std::unique_ptr<QarvoFont> chosen(choice.font);
    if (!choice.ok || !chosen || !systemOptions)
        return;
    storeEditorFont(*systemOptions, chosen->faceName(), chosen->pointSize(), chosen->weight());
    // The control gets a font rebuilt from the stored values, not the chosen object, so a choice
    // of 10.5 points shows as 10.
    setFont(true);
}

// Runs as a popup is about to open, so the items reflect the selection, clipboard and modified
// flag of that moment. EnableMenuItem ignores ids the popup does not hold, which lets one pass
// serve each submenu.
void SourceEditorWindow::updateMenu(HMENU menu) {
    size_t start = 0, end = 0;
    control_->getSelection(start, end);
    const auto enableIf = [menu](UINT id, bool on) {
        EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enableIf(CMD_EDITOR_UNDO, control_->canUndo());
    enableIf(CMD_EDITOR_CUT, start != end);
    enableIf(CMD_EDITOR_COPY, start != end);
    enableIf(CMD_EDITOR_DELETE, start != end);
    enableIf(CMD_EDITOR_PASTE, clipboard_->hasText());
    enableIf(CMD_EDITOR_SAVE, control_->isModified());
    enableIf(CMD_EDITOR_SAVE_AS, true);
}

LRESULT SourceEditorWindow::handleMessage(QarvoEvent& event) {
    if (event.message == WM_INITMENUPOPUP) {
        updateMenu(HMENU(event.wParam));
        return 0;
    }
    return QarvoFormWindow::handleMessage(event);
}

int SourceEditorWindow::onCommand(QarvoEvent& event) {
    if (event.lParam != 0)
        return 0;  // a control's notification
    switch (LOWORD(event.wParam)) {
    case CMD_EDITOR_NEW:
        newFile();
        return 1;
    case CMD_EDITOR_OPEN: {
        // Without options the pattern is "*.java". A stored extension is appended as it is, so it
        // must bring its own dot; an empty one gives "*". The filters point into this string, so
        // it has to outlive the dialog.
        const std::string javaPattern =
            "*" + (systemOptions ? toStdString(systemOptions->getProperty("SourceExtension"))
                                 : std::string(".java"));
        const char* const filters[] = {"Java Source", javaPattern.c_str(), "All (*.*)", "*",
                                       nullptr};
        char chosen[QarvoCommonDialog::nameSize] = "";
        // The question about unsaved changes comes from loadFile(), after a file is picked;
        // cancelling the dialog changes nothing.
        if (QarvoCommonDialog::openFile(this, "Open File", filters[1], filters, chosen))
            loadFile(chosen);
        return 1;
    }
    case CMD_EDITOR_SAVE:
        if (fileName_.empty())
            saveAs();
        else
            save();
        return 1;
    case CMD_EDITOR_SAVE_AS:
        saveAs();
        return 1;
    case CMD_EDITOR_EXIT:
        exitEditor();
        return 1;
    case CMD_EDITOR_CUT:
        control_->cut();
        return 1;
    case CMD_EDITOR_COPY:
        control_->copy();
        return 1;
    case CMD_EDITOR_PASTE:
        // Tested again here, because the clipboard may have changed since the menu was updated.
        if (clipboard_->hasText())
            control_->paste();
        return 1;
    case CMD_EDITOR_UNDO:
        control_->undo();
        return 1;
    case CMD_EDITOR_FONT:
        chooseFont();
        return 1;
    case CMD_EDITOR_FIND: {
        // The dialog lasts only for this run; what it stored stays in the window's members.
        FindDialog dialog(this, IDD_EDITOR_FIND);
        dialog.run();
        return 1;
    }
    case CMD_EDITOR_FIND_NEXT:
        // Repeats the last stored search without a dialog, from one character after the
        // selection's start.
        findInEditControl(*control_, findText.c_str(), matchCase != 0, true, false);
        return 1;
    case CMD_EDITOR_REPLACE: {
        ReplaceDialog dialog(this);
        dialog.run();
        return 1;
    }
    }
    return 0;
}

int SourceEditorWindow::onActivate(QarvoEvent& event) {
    // WM_ACTIVATE carries the new state in the low word of wParam, while WM_MDIACTIVATE names the
    // window being activated in lParam.
    const bool active = event.message == WM_ACTIVATE
                            ? LOWORD(event.wParam) != WA_INACTIVE
                            : event.message == WM_MDIACTIVATE && HWND(event.lParam) == hwnd();
    QarvoWindow* main = qarvoApp ? qarvoApp->mainWindow() : nullptr;
    HMENU menu = active && main && main->hwnd() ? GetMenu(main->hwnd()) : nullptr;
    if (menu) {
        // These items belong to the main window's menu, not the editor's own. Nothing here grays
        // them again when the editor is deactivated.
        for (UINT id : {CMD_EDITOR_UNDO, CMD_EDITOR_CUT, CMD_EDITOR_DELETE, CMD_EDITOR_PASTE})
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
    }
    return 0;
}

int SourceEditorWindow::onClose(QarvoEvent&) {
    // The answer is turned round: 1 marks the message as handled and keeps the window open, 0 lets
    // the closing go on.
    return queryClose() ? 0 : 1;
}

int SourceEditorWindow::onFocus(QarvoEvent& event) {
    if (event.message != WM_SETFOCUS)
        return 0;
    // Passes the focus on to the control, so typing reaches the text whenever the frame is
    // activated.
    SetFocus(control_->hwnd());
    return 1;
}

int SourceEditorWindow::onSize(QarvoEvent& event) {
    RECT client;
    // The window can be sized before the constructor has made the control, hence the test.
    if (control_ && GetClientRect(hwnd(), &client))
        MoveWindow(control_->hwnd(), 0, 0, client.right, client.bottom, TRUE);
    return QarvoFormWindow::onSize(event);
}
