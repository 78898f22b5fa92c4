/*
 * Turns a stored text or a layout number into a window rectangle and then checks it against the
 * screen.
 */
#include "properties/sheet/object_manager_placement.h"

#include <cstdio>

WindowRect parseStoredRect(const std::string& text) {
    int numbers[4] = {0, 0, 0, 0};
    // Reading stops at the first bad number: "10 20 x 40" gives 10, 20, 0, 0.
    std::sscanf(text.c_str(), "%d %d %d %d", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

WindowRect objectManagerPlacement(const std::string& storedRect, bool useLayout, int windowLayout,
                                  int screenWidth, int screenHeight) {
    WindowRect rect;
    if (!useLayout && !storedRect.empty()) {
        rect = parseStoredRect(storedRect);
    } else {
        int w = screenWidth;
        int h = screenHeight;
        // With layout 3 on 1366 x 768, w / 4 is 341, so x is 1025 and the right edge meets 1366
        // despite the rounding.
        rect.x = (windowLayout == 0 || windowLayout == 1) ? 0 : w - w / 4;
        rect.y = (windowLayout == 1 || windowLayout == 3) ? h / 2 : 0;
        rect.width = w / 4;
        rect.height = h / 2;
    }
    // Sums in long long: stored numbers come from a file and may be at the ends of the range.
    bool onScreen = rect.x >= -10 &&
                    (long long)rect.x + rect.width <= (long long)screenWidth + 10 && rect.y >= 0 &&
                    (long long)rect.y + rect.height <= (long long)screenHeight + 10;
    // Only the corner moves; width and height stay.
    if (!onScreen) {
        rect.x = 100;
        rect.y = 100;
    }
    return rect;
}
