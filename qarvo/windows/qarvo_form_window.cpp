#include "qarvo/windows/qarvo_form_window.h"

#include "qarvo/core/qarvo_app.h"

namespace {

const char* const formClass = "QarvoFormWindow";

HWND handleOf(QarvoWindow* window) {
    return window ? window->hwnd() : nullptr;
}

void enable(HWND hwnd, bool on) {
    if (hwnd && IsWindow(hwnd))
        EnableWindow(hwnd, on ? TRUE : FALSE);
}

// Disables the window when it is enabled; answers whether it did.
bool disableIfEnabled(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd) || !IsWindowEnabled(hwnd))
        return false;
    EnableWindow(hwnd, FALSE);
    return true;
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

bool QarvoFormWindow::translateDialogKeys(MSG* msg) {
    return preTranslate(msg);
}

int QarvoFormWindow::runModal() {
    if (ended_ && !modalDone_)
        return result_;  // ended before (or without) a modal run
    if (modalDone_ || !qarvoApp || !hwnd())
        return result_;
    bool done = false;
    int result = 0;
    modalDone_ = &done;
    modalResult_ = &result;
    // The owner and the main window take no input while the form runs. Only the windows this
    // run disabled are enabled again: a nested run must not give input back to the windows an
    // outer run (or a long job) has disabled. Handles, not objects: either may be deleted while
    // the loop runs.
    HWND owner = handleOf(parent());
    HWND main = handleOf(qarvoApp->mainWindow());
    if (main == hwnd() || main == owner)
        main = nullptr;
    bool ownerDisabled = disableIfEnabled(owner);
    bool mainDisabled = disableIfEnabled(main);
    if (!IsWindowVisible(hwnd()))
        show(SW_SHOW);
    Watch watch(this);
    qarvoApp->runUntil(done);
    if (ownerDisabled)
        enable(owner, true);
    if (mainDisabled)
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
