/*
 * Looks up the window object for the handle and lets it route the message; without an application
 * object or a map entry, the message gets default processing.
 */
#include "controlpack/frame/control_window_proc.h"

#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_window.h"

LRESULT CALLBACK controlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QarvoWindow* w = qarvoApp ? qarvoApp->windowMap().find(hwnd) : nullptr;
    if (!w)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    QarvoEvent e = {lParam, wParam, message, hwnd};
    return w->route(e, qarvoPackRouting);
}
