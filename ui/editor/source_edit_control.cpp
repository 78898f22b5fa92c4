/*
 * Puts a rich edit control or a plain EDIT control behind one interface. The constructor settles
 * which one it is, with the help of a test made once per process, and richEdit_ then picks the
 * messages for the text limit and the selection. The text and its modified flag live in the
 * window, so the methods work through its handle. Loading and saving pass whole strings between
 * the control and the file routines and clear the flag only on success.
 */
#include "ui/editor/source_edit_control.h"

#include <richedit.h>

#include <vector>

#include "qarvo/core/qarvo_event.h"
#include "ui/editor/source_file_io.h"

namespace {

constexpr DWORD kEditorStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                               ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
constexpr const char* kRichEditClass = "RICHEDIT";

// Puts a rich edit control through the three properties the editor depends on.
bool richEditKeepsText() {
    // The test window lacks WS_VISIBLE, so the user never sees it; it is destroyed before the
    // answer is worked out.
    HWND probe = CreateWindowExA(0, kRichEditClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!probe)
        return false;
    // Asks for 1,048,576 characters; the limit read back below must be at least that.
    SendMessageA(probe, EM_EXLIMITTEXT, 0, 0x100000);
    const std::string sample = "ab\r\ncd\r\n\r\nx\ty";
    SendMessageA(probe, WM_SETTEXT, 0, LPARAM(sample.c_str()));
    char back[64] = "";
    SendMessageA(probe, WM_GETTEXT, sizeof back, LPARAM(back));
    // Offsets 4 to 6 hold "cd" in the sample when CR and LF count as one character each.
    CHARRANGE range = {4, 6};
    SendMessageA(probe, EM_EXSETSEL, 0, LPARAM(&range));
    CHARRANGE got = {0, 0};
    SendMessageA(probe, EM_EXGETSEL, 0, LPARAM(&got));
    const LRESULT limit = SendMessageA(probe, EM_GETLIMITTEXT, 0, 0);
    DestroyWindow(probe);
    return sample == back && got.cpMin == 4 && got.cpMax == 6 && limit >= 0x100000;
}

}  // namespace

bool richEditUsable() {
    // The library must be loaded first, because loading it registers the window class the test
    // creates. The static keeps the answer, so both steps happen once, and the library stays
    // loaded.
    static const bool usable = LoadLibraryA("RICHED32.DLL") != nullptr && richEditKeepsText();
    return usable;
}

namespace {

bool useRichEdit(EditorControlKind kind) {
    return kind == EditorControlKind::automatic && richEditUsable();
}

void messageBeep() {
    MessageBeep(MB_OK);
}

// Never null, since setEditorBeep() turns null into messageBeep; loadFile() can call it untested.
EditorBeep editorBeep = messageBeep;

}  // namespace

// richEdit_ is not set yet while the base is being built, so each initializer works the kind out
// again. The remembered test result keeps the three answers equal.
SourceEditControl::SourceEditControl(QarvoWindow* parent, size_t maxLength, EditorControlKind kind)
    : QarvoControl(parent, nullptr, kEditorStyle | (useRichEdit(kind) ? ES_SAVESEL : 0), "", 0,
                   useRichEdit(kind) ? kRichEditClass : "EDIT"),
      maxLength_(maxLength),
      richEdit_(useRichEdit(kind)) {
    createWindow();
    // Stays empty when the parent has no window, which gives the control a size of 0 by 0.
    RECT client = {0, 0, 0, 0};
    if (parent && parent->hwnd())
        GetClientRect(parent->hwnd(), &client);
    MoveWindow(hwnd(), 0, 0, client.right, client.bottom, TRUE);
}

SourceEditControl::~SourceEditControl() = default;

LRESULT SourceEditControl::handleMessage(QarvoEvent& event) {
    // The dialog manager asks this before using Tab, Enter or the arrow keys itself. Answering
    // ahead of the base class keeps them for the text.
    if (event.message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    return QarvoControl::handleMessage(event);
}

EditorBeep setEditorBeep(EditorBeep beep) {
    const EditorBeep previous = editorBeep;
    editorBeep = beep ? beep : messageBeep;
    return previous;
}

int SourceEditControl::loadFile(const char* path) {
    std::string bytes;
    // The file is read completely before the control is touched, so a failure leaves both the text
    // and its modified flag alone. A null path is tried as an empty name.
    const SourceFileLoad result = readSourceFile(path ? path : "", maxLength_, bytes);
    if (result == SourceFileLoad::TooLarge)
        editorBeep();
    if (result != SourceFileLoad::Loaded)
        return 0;
    setText(bytes);
    setModified(false);
    return 1;
}

int SourceEditControl::saveFile(const char* path) {
    // A null or empty path is refused before anything is written, and a failed write returns
    // before the flag is cleared.
    if (!path || !*path || !writeSourceFile(path, text()))
        return 0;
    setModified(false);
    return 1;
}

std::string SourceEditControl::text() const {
    const LRESULT length = SendMessageA(hwnd(), WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::string();
    // One byte more than the length, because WM_GETTEXT counts the closing NUL in the buffer size.
    std::vector<char> buffer(size_t(length) + 1, '\0');
    const LRESULT got =
        SendMessageA(hwnd(), WM_GETTEXT, WPARAM(buffer.size()), LPARAM(buffer.data()));
    // Uses the count really copied, since WM_GETTEXTLENGTH may answer more than the text's true
    // length.
    return std::string(buffer.data(), got > 0 ? size_t(got) : 0);
}

void SourceEditControl::setText(const std::string& text) {
    // The text travels as a C string, so anything after a NUL inside it would be lost.
    SendMessageA(hwnd(), WM_SETTEXT, 0, LPARAM(text.c_str()));
}

bool SourceEditControl::isModified() const {
    return SendMessageA(hwnd(), EM_GETMODIFY, 0, 0) != 0;
}
void SourceEditControl::setModified(bool modified) {
    SendMessageA(hwnd(), EM_SETMODIFY, modified ? TRUE : FALSE, 0);
}
bool SourceEditControl::canUndo() const {
    return SendMessageA(hwnd(), EM_CANUNDO, 0, 0) != 0;
}
void SourceEditControl::undo() {
    SendMessageA(hwnd(), EM_UNDO, 0, 0);
}
void SourceEditControl::cut() {
    SendMessageA(hwnd(), WM_CUT, 0, 0);
}
void SourceEditControl::copy() {
    SendMessageA(hwnd(), WM_COPY, 0, 0);
}
void SourceEditControl::paste() {
    SendMessageA(hwnd(), WM_PASTE, 0, 0);
}

void SourceEditControl::setTextLimit(size_t count) {
    SendMessageA(hwnd(), richEdit_ ? EM_EXLIMITTEXT : EM_LIMITTEXT, 0, LPARAM(count));
}

void SourceEditControl::getSelection(size_t& start, size_t& end) const {
    DWORD from = 0, to = 0;
    if (richEdit_) {
        CHARRANGE range = {0, 0};
        SendMessageA(hwnd(), EM_EXGETSEL, 0, LPARAM(&range));
        from = DWORD(range.cpMin);
        to = DWORD(range.cpMax);
    } else {
        // The two-pointer form: the packed answer wraps beyond 65535.
        SendMessageA(hwnd(), EM_GETSEL, WPARAM(&from), LPARAM(&to));
    }
    start = from < to ? from : to;
    end = from < to ? to : from;
}

void SourceEditControl::setSelection(size_t start, size_t end) {
    if (richEdit_) {
        CHARRANGE range = {LONG(start), LONG(end)};
        SendMessageA(hwnd(), EM_EXSETSEL, 0, LPARAM(&range));
    } else {
        SendMessageA(hwnd(), EM_SETSEL, WPARAM(start), LPARAM(end));
    }
}

void SourceEditControl::replaceSelection(const std::string& text) {
    // TRUE makes the change undoable. With nothing selected the text is inserted at the caret, and
    // an empty text deletes the selection.
    SendMessageA(hwnd(), EM_REPLACESEL, TRUE, LPARAM(text.c_str()));
}

void SourceEditControl::scrollToCaret() {
    SendMessageA(hwnd(), EM_SCROLLCARET, 0, 0);
    // Scrolls 8 lines further once the caret is in view, so a match that appeared at the bottom
    // edge gets lines below it.
    SendMessageA(hwnd(), EM_LINESCROLL, 0, 8);
}
