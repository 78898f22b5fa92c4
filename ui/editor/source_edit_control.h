// The multi-line control of the source editor: a rich edit control when the rich edit library
// is loaded and keeps text byte for byte, else a plain edit control. It loads a whole file,
// refusing one over its limit or holding NUL bytes, saves its text byte for byte, and takes
// every key inside dialogs (Tab and Enter included).
#pragma once

#include <windows.h>

#include <string>

#include "qarvo/controls/qarvo_control.h"

// Loads the rich edit library once and answers whether the editor may use it: it must keep
// CR LF text byte for byte, take the 32-bit text limit and give selection positions equal to
// the text's offsets.
bool richEditUsable();

// What the control does when a file is over its limit: MessageBeep, unless a test counts the
// beeps instead. Answers the one it replaces; null puts MessageBeep back.
using EditorBeep = void (*)();
EditorBeep setEditorBeep(EditorBeep beep);

// Which control to make: the rich edit control when usable, or always the plain edit control.
enum class EditorControlKind { automatic, plain };

class SourceEditControl : public QarvoControl {
public:
    // Fills the parent's client area; maxLength is the largest file loadFile accepts, its NUL
    // included.
    SourceEditControl(QarvoWindow* parent, size_t maxLength,
                      EditorControlKind kind = EditorControlKind::automatic);
    ~SourceEditControl() override;

    bool isRichEdit() const { return richEdit_; }
    LRESULT handleMessage(QarvoEvent& event) override;

    // 1 when the file became the whole text; 0 (the text unchanged) when it cannot be read, is
    // too large (with a beep) or holds NUL bytes.
    int loadFile(const char* path);
    // 1 when every byte reached the file, then the text counts as unmodified; 0 otherwise and
    // the modified flag stays.
    int saveFile(const char* path);

    std::string text() const;
    void setText(const std::string& text);
    bool isModified() const;
    void setModified(bool modified);
    bool canUndo() const;
    void undo();
    void cut();
    void copy();
    void paste();
    void setTextLimit(size_t count);
    // The selection with start <= end, in 32-bit positions for both controls.
    void getSelection(size_t& start, size_t& end) const;
    void setSelection(size_t start, size_t end);
    // Replaces the selection by the text, as typing would (undoable), without the clipboard.
    void replaceSelection(const std::string& text);
    void scrollToCaret();

private:
    size_t maxLength_;
    bool richEdit_;
};
