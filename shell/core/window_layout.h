// Where the designer's top-level windows go: the stored position texts, the main window's
// default strip for the four layouts, and the cascade of designer frames.
#pragma once

#include <string>
#include <string_view>

struct LayoutScreen {
    int width = 0;
    int usableHeight = 0;  // without the task bar
    int captionHeight = 0;
    int frameBorderHeight = 0;
    int menuBarHeight = 0;
};

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint& o) const { return x == o.x && y == o.y; }
};

enum class WindowShow { Normal, Maximized, Minimized };

struct WindowPlacement {
    WindowShow show = WindowShow::Normal;
    WindowRect rect;  // for Normal
};

// "WinLayout" 0 and 1 keep the managers on the left, 2 and 3 on the right.
bool layoutKeepsLeftColumn(int windowLayout);

// "MIN", "MAX", or "x y width height".
std::string formatWindowPosition(WindowShow show, const WindowRect& rect);
// Exactly four decimal integers separated by blanks; false for anything else.
bool parseWindowRect(std::string_view text, WindowRect& rect);

// The main window's strip at the top of the screen for the layout.
WindowRect defaultMainWindowRect(const LayoutScreen& screen, int windowLayout);
// The main window's placement from "WindowPos": the default strip when asked or when the text
// is empty or not a position; a stored rectangle is pulled back onto the screen.
WindowPlacement mainWindowPlacement(std::string_view storedPosition, bool useDefault,
                                    const LayoutScreen& screen, int windowLayout);

// The source editor's place when the windows are arranged: at the bottom of the usable screen,
// on the right for layouts 0 and 1, on the left otherwise.
WindowPoint arrangedSourceEditorPosition(const LayoutScreen& screen, int windowLayout,
                                         int editorWidth, int editorHeight);

// The positions of designer frames opening one after another, below the main window and one
// caption-and-border step further each time, kept for the whole run.
class CascadePositions {
public:
    WindowPoint next(const WindowRect& mainWindow, int width, int height, bool restart,
                     bool framesOpen, const LayoutScreen& screen);

private:
    WindowPoint last_{-1, -1};
};
