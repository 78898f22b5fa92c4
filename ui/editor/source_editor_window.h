// The source editor: a top-level window editing one text file in a SourceEditControl, with the
// File, Edit and Search menus; every operation that drops the text asks first (queryClose).
#pragma once

#include <memory>
#include <string>

#include "qarvo/core/qarvo_string.h"
#include "qarvo/windows/qarvo_form_window.h"
#include "ui/editor/source_edit_control.h"

class QarvoClipboard;
class QarvoFont;

// The largest file the editor window loads, its closing NUL included.
constexpr size_t kSourceEditorLimit = 983040;

class SourceEditorWindow : public QarvoFormWindow {
public:
    // filePath null: a new text; textToFind: searched from the start once the file is shown.
    SourceEditorWindow(QarvoWindow* parent, const char* caption, const char* filePath,
                       const char* textToFind,
                       EditorControlKind kind = EditorControlKind::automatic);
    ~SourceEditorWindow() override;

    void loadFile(const char* path);
    int newFile();
    // 1 when the text may be dropped (saved, or the user said No), 0 when the user cancelled.
    int queryClose();
    int save();
    int saveAs();
    // The font of the system options' "SrcEditorFont" on the control; with an empty face the
    // control keeps the font it has.
    void setFont(bool redraw);

    SourceEditControl& editControl() { return *control_; }
    const std::string& fileName() const { return fileName_; }

    LRESULT handleMessage(QarvoEvent& event) override;
    // Becoming active enables Undo, Cut, Delete and Paste in the main window's menu, which the
    // program then routes to this window.
    int onActivate(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    int onClose(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    int onSize(QarvoEvent& event) override;

    // The texts of the Find and Replace dialogs, kept for Find Next and the next dialog.
    QarvoString findText;
    QarvoString replaceText;
    int matchCase = 0;

private:
    void setTitle(const std::string& name);
    void updateMenu(HMENU menu);
    void exitEditor();
    void chooseFont();

    std::string fileName_;
    SourceEditControl* control_ = nullptr;
    QarvoClipboard* clipboard_ = nullptr;
    // The control's font while it uses one of the options.
    std::unique_ptr<QarvoFont> font_;
};

// The shell's editor window, or null; every editor window clears it when it goes.
extern SourceEditorWindow* sourceEditorWindow;
