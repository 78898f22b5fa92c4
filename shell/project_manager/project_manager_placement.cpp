/*
 * Turns the stored text, the layout number and the screen size into a show state and a rectangle,
 * making no window calls.
 */
#include "shell/project_manager/project_manager_placement.h"

WindowPlacement projectManagerPlacement(const std::string& stored, bool useLayout,
                                        int windowLayout, const WindowRect& current,
                                        int screenWidth, int screenHeight) {
    WindowPlacement placement;
    if (stored == "MAX" || stored == "MIN") {
        // The corner with one pixel more width, so the restored size differs from the old one.
        placement.show = stored == "MAX" ? WindowShow::Maximized : WindowShow::Minimized;
        placement.rect = {0, 0, current.width + 1, current.height};
        return placement;
    }
    WindowRect rect;
    if (useLayout || !parseWindowRect(stored, rect)) {
        const int w = screenWidth;
        const int h = screenHeight;
        // On a 1920 by 1040 screen, layout 2 gives x 1440, y 520 and a size of 480 by 520. A
        // number outside 0 to 3 also lands lower right.
        rect.x = (windowLayout == 0 || windowLayout == 1) ? 0 : w - w / 4;
        rect.y = (windowLayout == 1 || windowLayout == 3) ? 0 : h / 2;
        rect.width = w / 4;
        rect.height = h / 2;
    }
    // Each axis is judged alone and the size is kept: a corner at 2500, 300 on that screen becomes
    // 0, 300.
    if (rect.x < 0 || rect.x > screenWidth)
        rect.x = 0;
    if (rect.y < 0 || rect.y > screenHeight)
        rect.y = 0;
    placement.rect = rect;
    return placement;
}
