// Rounded integer arithmetic, dialog units, font heights and window rectangles.
#include <gtest/gtest.h>

#include <climits>

#include "ui/common/dialog_units.h"
#include "ui/common/screen_metrics.h"

namespace {

// Checks the integer arithmetic behind dialog layout, from one rounded multiply-and-divide to
// whole window rectangles. The conversions change the point or rectangle they are given, and the
// base units or screen metrics are passed in, so the results do not depend on the screen.
// Conversions are also run backwards to see that they return to the start.
TEST(MulDivRounded, RoundsHalvesAwayFromZeroExceptTowardZeroQuotients) {
    struct Case {
        int a, b, c, result;
    };
    // 6/4 is 1.5 and gives 2, -10/4 is -2.5 and gives -3. A negative result between -1 and 0 gives
    // 0, even -3/4, while the positive 36/72 rounds up to 1.
    const Case cases[] = {
        {6, 1, 4, 2},
        {5, 1, 4, 1},
        {-6, 1, 4, -2},
        {-3, 1, 4, 0},
        {-2, 1, 4, 0},
        {-10, 1, 4, -3},
        {-9, 1, 4, -2},
        {7, 1, 2, 4},
        {10, 72, 96, 8},
        {9, 96, 72, 12},
        {36, 1, 72, 1},
        {35, 1, 72, 0},
        {3, 1, 7, 0},
        {4, 1, 7, 1},
        {0, 5, 3, 0},
        {0, 0, 0, 0},
        {5, 5, 0, 0},                      // no division by zero
        {100000, 100000, 10, 1000000000},  // the product is beyond 32 bits
        {INT_MAX, INT_MAX, 1, INT_MAX},    // cut at the limit
        {INT_MIN, INT_MAX, 1, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDivRounded(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(DialogUnits, ConvertBothWaysByTheBaseUnits) {
    struct Case {
        QarvoPoint dialog;
        QarvoSize base;
        QarvoPoint pixels;
    };
    // A dialog unit is a quarter of the base width and an eighth of the base height: 112 * 6 / 4 =
    // 168, and 95 * 13 / 8 = 154.4, rounded to 154.
    const Case cases[] = {
        {QarvoPoint(4, 8), QarvoSize(6, 13), QarvoPoint(6, 13)},
        {QarvoPoint(112, 95), QarvoSize(6, 13), QarvoPoint(168, 154)},
        {QarvoPoint(3, 5), QarvoSize(7, 15), QarvoPoint(5, 9)},
        {QarvoPoint(0, 0), QarvoSize(6, 13), QarvoPoint(0, 0)},
    };
    for (const Case& c : cases) {
        // A copy, since the conversion overwrites its point and the table is const.
        QarvoPoint p = c.dialog;
        dialogToPixels(p, c.base);
        EXPECT_EQ(p, c.pixels);
    }
    QarvoPoint back(168, 154);
    pixelsToDialog(back, QarvoSize(6, 13));
    // 154 * 8 / 13 is 94.8: only rounding, not cutting off, brings back 95.
    EXPECT_EQ(back, QarvoPoint(112, 95));
    // A zero base (no font measured yet) gives zeros instead of a division by zero.
    QarvoPoint none(10, 10);
    pixelsToDialog(none, QarvoSize(0, 0));
    EXPECT_EQ(none, QarvoPoint(0, 0));
}

TEST(DialogUnits, FontHeightsAreNegativeCharacterHeights) {
    // A point is 1/72 inch, so 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(fontHeightForPoints(12, 96), QarvoSize(0, -16));
    EXPECT_EQ(fontHeightForPoints(8, 96), QarvoSize(0, -11));  // 10.67 rounds to 11
    EXPECT_EQ(fontHeightForPoints(10, 72), QarvoSize(0, -10));
}

TEST(ScreenMetrics, WindowRectanglesGrowAndShrinkByTheFrames) {
    ScreenMetrics m;
    // Each metric has a value of its own, so a width used for a height shows in the result.
    m.captionHeight = 20;
    m.menuHeight = 19;
    m.frameWidth = 4;
    m.frameHeight = 5;
    m.borderWidth = 1;
    m.borderHeight = 2;
    m.dialogFrameWidth = 3;
    m.dialogFrameHeight = 6;
    struct Case {
        unsigned long style;
        bool menu;
        QarvoRect window;  // of the client rectangle (100, 100, 200, 150)
    };
    // In the second row the top is 100 - 5 - 20 - 19 = 56, for frame, caption and menu, and the
    // bottom 150 + 5 = 155. The last row has both frame styles and the dialog frame wins: its
    // bottom is 156, not 155.
    const Case cases[] = {
        {kStyleCaption | kStyleModalFrame, false, QarvoRect(96, 72, 204, 156)},
        {kStyleCaption | kStyleThickFrame, true, QarvoRect(96, 56, 204, 155)},
        {0, false, QarvoRect(99, 98, 201, 152)},
        {0x00800000UL, true, QarvoRect(99, 79, 201, 152)},  // half the caption bits: no caption
        {kStyleModalFrame | kStyleThickFrame, false, QarvoRect(96, 92, 204, 156)},
    };
    for (const Case& c : cases) {
        QarvoRect r(100, 100, 200, 150);
        adjustWindowRect(r, c.style, c.menu, true, m);
        EXPECT_EQ(r, c.window) << c.style;
        // Shrinking with the same style, menu and metrics must undo the growth exactly.
        adjustWindowRect(r, c.style, c.menu, false, m);
        EXPECT_EQ(r, QarvoRect(100, 100, 200, 150)) << c.style;
    }
}

}  // namespace
