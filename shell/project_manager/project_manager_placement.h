// Where the Project Manager window goes: maximised or minimised at the screen's corner, its
// stored rectangle ("ProjMgrPos" value 0), or the quarter of the screen the window layout gives;
// a corner off the screen comes back to 0 on that axis.
#pragma once

#include <string>

#include "shell/core/window_layout.h"

// stored: "ProjMgrPos" value 0; current: the window's rectangle now; windowLayout: "WinLayout"
// (0 lower left, 1 upper left, 2 lower right, 3 upper right); the screen's width and usable
// height. "MAX" and "MIN" hold whatever useLayout says, with the rectangle the window takes
// before it is maximised or minimised; a text that is not four numbers is not a rectangle and
// the layout is used instead.
WindowPlacement projectManagerPlacement(const std::string& stored, bool useLayout,
                                        int windowLayout, const WindowRect& current,
                                        int screenWidth, int screenHeight);
