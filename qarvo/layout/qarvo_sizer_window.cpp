// The window side of a sizer: reading a bound window's rectangle in its parent's coordinates
// and moving the window.
#include <windows.h>

#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// Answers null for no window, a window without a handle, and a handle already destroyed, so
// callers need one test.
HWND boundHandle(QarvoWindow* window) {
    HWND hwnd = window ? window->hwnd() : nullptr;
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
}

bool isChild(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
}

}  // namespace

bool QarvoSizer::readWindowRect(QarvoRect& rect) const {
    HWND hwnd = boundHandle(window_);
    if (!hwnd)
        return false;
    RECT r;
    if (!GetWindowRect(hwnd, &r))
        return false;
    // GetParent also returns the owner of a popup, whose position is in screen coordinates, so the
    // child style is checked too. A child at screen (130, 90) in a parent whose client area starts
    // at (100, 50) becomes (30, 40).
    HWND parent = GetParent(hwnd);
    if (parent && isChild(hwnd))
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    rect = QarvoRect(r.left, r.top, r.right, r.bottom);
    return true;
}

bool QarvoSizer::readClientSize(QarvoSize& size) const {
    HWND hwnd = boundHandle(window_);
    RECT r;
    if (!hwnd || !GetClientRect(hwnd, &r))
        return false;
    size = QarvoSize(r.right - r.left, r.bottom - r.top);
    return true;
}

// Takes the same coordinates readWindowRect() produces. Without a live handle nothing moves.
void QarvoSizer::moveWindow(const QarvoRect& rect) const {
    HWND hwnd = boundHandle(window_);
    if (hwnd)
        MoveWindow(hwnd, rect.left(), rect.top(), rect.right() - rect.left(),
                   rect.bottom() - rect.top(), TRUE);
}
