/*
 * Converts window positions to and from their stored text and works out where windows go on a
 * given screen. The screen's measures come in as parameters, so the results depend only on the
 * arguments and, for the cascade, on the last point handed out. The main window's placement tries
 * the words MAX and MIN, then four numbers, and falls back to the default strip.
 */
#include "shell/core/window_layout.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "foundation/yxcompare.h"

namespace {

// Skips blanks, takes an optional sign and a run of digits, and leaves at behind them so that
// calls can be chained. value is written only on success, but at may have moved on a failure too.
bool readInt(std::string_view text, size_t& at, int& value) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    // Eleven characters is the length of -2147483648. The limit keeps strtoll from overflowing,
    // and the range check below then refuses what still is too large, such as 99999999999.
    if (at == digits || at - start > 11) {
        return false;
    }
    const long long parsed =
        std::strtoll(std::string(text.substr(start, at - start)).c_str(), nullptr, 10);
    if (parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = int(parsed);
    return true;
}

}  // namespace

bool layoutKeepsLeftColumn(int windowLayout) {
    return windowLayout == 0 || windowLayout == 1;
}

std::string formatWindowPosition(WindowShow show, const WindowRect& rect) {
    switch (show) {
    case WindowShow::Minimized:
        return "MIN";
    case WindowShow::Maximized:
        return "MAX";
    case WindowShow::Normal:
        break;
    }
    return std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + " " + std::to_string(rect.height);
}

bool parseWindowRect(std::string_view text, WindowRect& rect) {
    int values[4];
    size_t at = 0;
    for (int& value : values) {
        if (!readInt(text, at, value)) {
            return false;
        }
    }
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    // Anything left over, such as a fifth number, refuses the whole text; rect is assigned only
    // after this check, so a failure leaves it unchanged.
    if (at != text.size()) {
        return false;
    }
    rect = {values[0], values[1], values[2], values[3]};
    return true;
}

WindowRect defaultMainWindowRect(const LayoutScreen& screen, int windowLayout) {
    // The strip takes what the quarter leaves, so rounding loses no pixel: a width of 1366 gives
    // 341 and 1025. Layout 0 then starts at x 341, layout 2 at 0.
    const int quarter = screen.width / 4;
    WindowRect rect;
    rect.x = layoutKeepsLeftColumn(windowLayout) ? quarter : 0;
    rect.y = 0;
    rect.width = screen.width - quarter;
    rect.height = 2 * screen.frameBorderHeight + screen.menuBarHeight + screen.captionHeight + 27;
    return rect;
}

WindowPlacement mainWindowPlacement(std::string_view storedPosition, bool useDefault,
                                    const LayoutScreen& screen, int windowLayout) {
    WindowPlacement placement;
    if (!useDefault && yxNamesEqual(storedPosition, "MAX")) {
        placement.show = WindowShow::Maximized;
        return placement;
    }
    if (!useDefault && yxNamesEqual(storedPosition, "MIN")) {
        placement.show = WindowShow::Minimized;
        return placement;
    }
    WindowRect rect;
    if (useDefault || !parseWindowRect(storedPosition, rect)) {
        placement.rect = defaultMainWindowRect(screen, windowLayout);
        return placement;
    }
    // The corner is corrected before the sizes, which are measured from it: x -50 with width 1100
    // on a 1024 screen becomes x 0, width 1024.
    if (rect.x < 0) {
        rect.x = 0;
    }
    if (rect.y < 0) {
        rect.y = 0;
    }
    // Widened arithmetic: stored numbers may be as large as an int holds.
    if (static_cast<long long>(rect.x) + rect.width > static_cast<long long>(screen.width) + 10) {
        // Up to 10 pixels of overhang are left alone. On a 1024 screen, x 300 with width 734
        // stays, while width 800 is cut to 724.
        rect.width = screen.width - rect.x;
    }
    if (static_cast<long long>(rect.y) + rect.height >
        static_cast<long long>(screen.usableHeight) + 10) {
        rect.height = screen.usableHeight - rect.y;
    }
    placement.rect = rect;
    return placement;
}

WindowPoint arrangedSourceEditorPosition(const LayoutScreen& screen, int windowLayout,
                                         int editorWidth, int editorHeight) {
    WindowPoint point;
    point.x = layoutKeepsLeftColumn(windowLayout) ? screen.width - editorWidth : 0;
    point.y = screen.usableHeight - editorHeight;
    return point;
}

WindowPoint CascadePositions::next(const WindowRect& mainWindow, int width, int height,
                                   bool restart, bool framesOpen, const LayoutScreen& screen) {
    const int bottom = mainWindow.y + mainWindow.height;
    if (restart) {
        last_ = {-1, -1};
    }
    WindowPoint point;
    // An x of -1 marks that no point was handed out since the start or a restart. With no frames
    // open the cascade also begins again at the main window's lower left corner.
    if (last_.x == -1 || !framesOpen) {
        point = {mainWindow.x, bottom};
    } else {
        const int step = screen.frameBorderHeight + screen.captionHeight;
        // With a border of 4 and a caption of 19 the step is 23, so (256, 73) is followed by (279,
        // 96).
        point = {last_.x + step, last_.y + step};
    }
    // Each axis wraps separately: back to the main window's edge if the frame fits there, else to
    // 0.
    if (point.x + width > screen.width) {
        point.x = mainWindow.x + width <= screen.width ? mainWindow.x : 0;
    }
    if (point.y + height > screen.usableHeight) {
        point.y = bottom + height <= screen.usableHeight ? bottom : 0;
    }
    // The wrapped point is remembered, so the next frame steps on from where this one really went.
    last_ = point;
    return point;
}
