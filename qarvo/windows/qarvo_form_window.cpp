#include "qarvo/windows/qarvo_form_window.h"

#include "qarvo/core/qarvo_app.h"

namespace {

const char* const formClass = "QarvoFormWindow";

HWND handleOf(QarvoWindow* window) { return window ? window->hwnd() : nullptr; }

void enable(HWND hwnd, bool on) {
    if (hwnd && IsWindow(hwnd))
        EnableWindow(hwnd, on ? TRUE : FALSE);
}

}  // namespace

QarvoFormWindow::QarvoFormWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                 const char* caption, int id)
    : QarvoFormWindow(NoCreate(), parent, sizer, style, caption, id) {
    QarvoFormWindow::createWindow();
}

QarvoFormWindow::QarvoFormWindow(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                 const char* caption, int id)
    : QarvoWindow(parent, sizer, style, caption, id) {
    setClassName(formClass);
    setFlags(flags() | qarvoFlagDialogKeys);
}

QarvoFormWindow::~QarvoFormWindow() {
    if (modalDone_) {
        *modalResult_ = result_;
        *modalDone_ = true;
    }
}

bool QarvoFormWindow::preTranslate(MSG* msg) {
    if (!hwnd() || !msg)
        return false;
    return IsDialogMessageA(hwnd(), msg) != 0;
}

bool QarvoFormWindow::translateDialogKeys(MSG* msg) { return preTranslate(msg); }

int QarvoFormWindow::runModal() {
    if (ended_ && !modalDone_)
        return result_;  // ended before (or without) a modal run
    if (modalDone_ || !qarvoApp || !hwnd())
        return result_;
    bool done = false;
    int result = 0;
    modalDone_ = &done;
    modalResult_ = &result;
    // The owner and the main window take no input while the form runs.
    // Handles, not objects: either may be deleted while the loop runs.
    HWND owner = handleOf(parent());
    HWND main = handleOf(qarvoApp->mainWindow());
    if (main == hwnd())
        main = nullptr;
    enable(owner, false);
    if (main != owner)
        enable(main, false);
    if (!IsWindowVisible(hwnd()))
        show(SW_SHOW);
    Watch watch(this);
    qarvoApp->runUntil(done);
    enable(owner, true);
    if (main != owner)
        enable(main, true);
    if (watch.gone())
        return result;  // the window went during the loop
    modalDone_ = nullptr;
    modalResult_ = nullptr;
    return result_;
}

void QarvoFormWindow::endModal(int result) {
    result_ = result;
    ended_ = true;
    if (modalDone_) {
        *modalResult_ = result;
        *modalDone_ = true;
    }
}
