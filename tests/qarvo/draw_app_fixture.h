// Set-up shared by the drawing, layout and menu window tests, on top of the core fixture (one
// application object per test and its message pump).
#pragma once

#include <windows.h>

#include "core_fixture.h"

// A top-level window made by a test is not to be the main window unless the test says so:
// destroying the main window quits the application.
inline void notMainWindow(QarvoWindow* window) {
    if (qarvoApp && qarvoApp->mainWindow() == window)
        qarvoApp->setMainWindow(nullptr);
}

// A child window's rectangle in its parent's client coordinates.
inline RECT childRect(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}
