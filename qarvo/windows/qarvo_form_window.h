// A form window: a top-level (or owned) window holding child controls, with dialog keyboard
// handling in the message loop (Tab and the arrow keys between controls, Enter -> IDOK,
// Esc -> IDCANCEL). Three operations follow the window operations: preTranslate (the message
// loop's dialog keys), runModal (runs a modal loop until endModal, answering its result) and
// endModal, the last one, which ends the modal loop. The window still exists after runModal.
#pragma once

#include "qarvo/windows/qarvo_window.h"

class QARVO_API QarvoFormWindow : public QarvoWindow {
public:
    QarvoFormWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                    int id);

    // ---- form operations, after the window operations ----
    // Answers true when the message was a dialog key of this window and was handled.
    virtual bool preTranslate(MSG* msg);
    // Disables the owner (and the main window) when they are enabled, runs messages until
    // endModal, the window's destruction or WM_QUIT (posted again), enables again what it
    // disabled and answers the result. Answers at once with the result of a form already ended.
    virtual int runModal();
    virtual void endModal(int result);

    ~QarvoFormWindow() override;
    // The message loop's dialog keys go through preTranslate.
    bool translateDialogKeys(MSG* msg) override;

    bool isModal() const { return modalDone_ != nullptr; }
    int modalResult() const { return result_; }

protected:
    struct NoCreate {};
    QarvoFormWindow(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                    const char* caption, int id);

private:
    // The running modal loop's state lives on its stack, so that a window deleted while the
    // loop runs ends the loop instead of leaving it reading a dead object.
    bool* modalDone_ = nullptr;
    int* modalResult_ = nullptr;
    bool ended_ = false;
    int result_ = 0;
};
