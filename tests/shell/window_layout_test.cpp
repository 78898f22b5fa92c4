/*
 * Checks the arithmetic that places the shell's windows on a screen of known size. Stored position
 * texts are turned into a main window placement, with a default strip when they cannot be used,
 * and positions are written and read back. The source editor is put in a bottom corner, and new
 * frames are cascaded from the main window. All but the cascade compute from their arguments
 * alone; the cascade remembers its last position between calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/yxstring.h"
#include "shell/core/window_layout.h"

namespace {

// An 800 x 600 screen with a 40-pixel task bar; strip height 2 * 4 + 20 + 19 + 27 = 74.
LayoutScreen screen800() {
    LayoutScreen screen;
    screen.width = 800;
    screen.usableHeight = 560;
    screen.captionHeight = 19;
    screen.frameBorderHeight = 4;
    screen.menuBarHeight = 20;
    return screen;
}

TEST(WindowLayout, MainWindowPlacements) {
    // Ignoring case lets "min" match "MIN". The loop uses only checks that continue after a
    // failure, so the mode is restored at the end.
    const int previousMode = setStringCompareMode(0);
    // The default strip is 600 wide: layouts 0 and 1 put it at the right, 800 - 600 = 200, and
    // layouts 2 and 3 at 0. Asking for the default overrides any stored text. With 100 + 710 = 810
    // and 100 + 470 = 570 the window is exactly 10 beyond both edges and kept; one pixel more cuts
    // it to 700 by 460. A number too large for an int makes the whole text invalid.
    struct Case {
        const char* stored;
        bool useDefault;
        int layout;
        WindowShow show;
        WindowRect rect;
    } cases[] = {
        {"-20 -5 800 60", false, 0, WindowShow::Normal, {0, 0, 800, 60}},
        {"", false, 0, WindowShow::Normal, {200, 0, 600, 74}},
        {"", false, 1, WindowShow::Normal, {200, 0, 600, 74}},
        {"", false, 2, WindowShow::Normal, {0, 0, 600, 74}},
        {"", false, 3, WindowShow::Normal, {0, 0, 600, 74}},
        {"10 20 300 400", true, 2, WindowShow::Normal, {0, 0, 600, 74}},
        {"MAX", true, 0, WindowShow::Normal, {200, 0, 600, 74}},
        {"MAX", false, 0, WindowShow::Maximized, {}},
        {"min", false, 0, WindowShow::Minimized, {}},
        // At most 10 pixels beyond the edges: kept.
        {"100 100 710 470", false, 0, WindowShow::Normal, {100, 100, 710, 470}},
        // Further beyond: cut at the edges.
        {"100 100 711 471", false, 0, WindowShow::Normal, {100, 100, 700, 460}},
        {"0 0 2147483647 2147483647", false, 0, WindowShow::Normal, {0, 0, 800, 560}},
        // Not a position: the default strip.
        {"10 20 30", false, 0, WindowShow::Normal, {200, 0, 600, 74}},
        {"10 20 30 40 50", false, 0, WindowShow::Normal, {200, 0, 600, 74}},
        {"a b c d", false, 0, WindowShow::Normal, {200, 0, 600, 74}},
        {"1 2 3 99999999999", false, 0, WindowShow::Normal, {200, 0, 600, 74}},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement =
            mainWindowPlacement(c.stored, c.useDefault, screen800(), c.layout);
        EXPECT_EQ(placement.show, c.show) << c.stored;
        // A maximized or minimized placement has no rectangle worth comparing.
        if (c.show == WindowShow::Normal) {
            EXPECT_EQ(placement.rect, c.rect) << c.stored << " layout " << c.layout;
        }
    }
    setStringCompareMode(previousMode);
}

TEST(WindowLayout, PositionTextsReadBackAsWritten) {
    EXPECT_EQ(formatWindowPosition(WindowShow::Maximized, {1, 2, 3, 4}), "MAX");
    EXPECT_EQ(formatWindowPosition(WindowShow::Minimized, {}), "MIN");
    // The negative left edge must come back unchanged: reading a text does not move the window
    // onto the screen, which is left to the placement.
    const WindowRect rect{-3, 0, 640, 74};
    const std::string text = formatWindowPosition(WindowShow::Normal, rect);
    EXPECT_EQ(text, "-3 0 640 74");
    WindowRect back;
    ASSERT_TRUE(parseWindowRect(text, back));
    EXPECT_EQ(back, rect);
}

// Layout 0 uses the right corner, 800 - 300 = 500, and layout 3 the left; the top is 560 - 200 =
// 360 in both.
TEST(WindowLayout, SourceEditorGoesToTheBottomCornerOfTheLayout) {
    EXPECT_EQ(arrangedSourceEditorPosition(screen800(), 0, 300, 200), (WindowPoint{500, 360}));
    EXPECT_EQ(arrangedSourceEditorPosition(screen800(), 3, 300, 200), (WindowPoint{0, 360}));
}

TEST(CascadePositions, FramesStepDownAndRestartAtTheEdges) {
    const WindowRect main{200, 0, 600, 74};  // bottom 74; step 4 + 19 = 23
    // The steps depend on each other, since each starts from the position before it. Left and top
    // are corrected separately: after {200, 97} the next try is {223, 120}, a width of 700 fits
    // neither there nor at 200, so the left becomes 0 while the top stays 120. The following frame
    // then starts from the corrected left, 0 + 23 = 23.
    struct Step {
        int width, height;
        bool restart, framesOpen;
        WindowPoint expected;
    } steps[] = {
        {300, 200, false, false, {200, 74}},  // the first frame: below the main window
        {300, 200, false, true, {223, 97}},  {300, 200, false, true, {246, 120}},
        {300, 200, false, false, {200, 74}},  // no frame open any more
        {300, 200, false, true, {223, 97}},  {300, 200, true, true, {200, 74}},  // restart
        {580, 200, false, true, {200, 97}},  // 223 + 580 > 800: back to the main window's left
        {700, 200, false, true, {0, 120}},   // 200 + 700 > 800 too: to 0
        {300, 450, false, true, {23, 74}},   // 143 + 450 > 560: back below the main window
        {300, 500, false, true, {46, 0}},    // 74 + 500 > 560 too: to 0
    };
    CascadePositions cascade;
    for (const Step& step : steps) {
        EXPECT_EQ(
            cascade.next(main, step.width, step.height, step.restart, step.framesOpen, screen800()),
            step.expected)
            << step.expected.x << "," << step.expected.y;
    }
}

}  // namespace
