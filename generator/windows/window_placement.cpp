/*
 * Centres a window by halving the spare width and height of an area: the parent's rectangle, or
 * the primary monitor's work area when no parent rectangle can be had.
 */
#include "generator/windows/window_placement.h"

namespace {

void centreIn(HWND window, const RECT& area) {
    RECT frame;
    if (!window || !GetWindowRect(window, &frame))
        return;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void centreOnScreen(HWND window) {
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // If this call fails, the whole screen set above remains the area.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    centreIn(window, area);
}

void centreOnParent(HWND window) {
    HWND parent = window ? GetParent(window) : nullptr;
    RECT area;
    if (parent && GetWindowRect(parent, &area))
        centreIn(window, area);
    else
        centreOnScreen(window);
}
