// Where the Object Manager window goes: its stored rectangle ("ObjMgrPos" value 0), else the
// quarter of the screen that the window layout gives, moved to (100, 100) when it lies off the
// screen.
#pragma once

#include <string>

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// The four numbers of "left top width height"; missing or unreadable ones are 0.
WindowRect parseStoredRect(const std::string& text);

// The rectangle for a screen of the width and height. storedRect is "ObjMgrPos" value 0, used
// unless useLayout is set or it is empty; windowLayout is the option "WinLayout".
WindowRect objectManagerPlacement(const std::string& storedRect, bool useLayout, int windowLayout,
                                  int screenWidth, int screenHeight);
