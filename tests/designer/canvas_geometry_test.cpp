// Handles, hover cursors, the drag a press starts, grid snapping and hit tests.
#include <gtest/gtest.h>

#include "designer/canvas/grid_snap.h"
#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/hit_test.h"
#include "design_item_fixture.h"

// Checks the pointer arithmetic of the canvas in the order a drag uses it: where the handles lie,
// which cursor a point over them shows, which drag state a press with that cursor gives, and how
// points and bounds snap to the grid. The hit tests at the end choose the object under a point,
// for selecting and for numbering tab stops. Bit numbers of the handle mask are the handle numbers
// used here, clockwise from 0 at the top left to 7 at the left middle.
TEST(HandleGeometry, HandlePointsGoClockwiseFromTheTopLeftCorner) {
    const QarvoRect b(10, 20, 31, 40);  // hw = 10, hh = 10
    const QarvoPoint expected[] = {{10, 20}, {20, 20}, {31, 20}, {31, 30},
                                   {31, 40}, {20, 40}, {10, 40}, {10, 30}};
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(handlePoint(b, bit), expected[bit]) << bit;
    EXPECT_EQ(handleSquare(QarvoPoint(10, 20)), QarvoRect(6, 16, 14, 24));
}

// Half of a width of 1 is 0 in whole numbers, so handles 1 and 5 fall on x = 5.
TEST(HandleGeometry, OnAOnePixelWideObjectTheMiddleHandlesSitOnTheLeftEdge) {
    const QarvoRect b(5, 5, 6, 25);
    EXPECT_EQ(handlePoint(b, 1), QarvoPoint(5, 5));
    EXPECT_EQ(handlePoint(b, 5), QarvoPoint(5, 25));
}

// A zone reaches 4 pixels from its handle point with both edges included: the bottom-middle handle
// at (20, 40) still answers at (24, 44), while (25, 20) is 5 pixels from the top-middle one. Mask
// 0x38 has bits 3 to 5, the right-middle, bottom-right and bottom-middle handles; 0x300 has none
// of the low eight bits.
TEST(HandleGeometry, HoverCursorFollowsTheHandlesOfTheMask) {
    const QarvoRect b(10, 20, 31, 40);
    struct Case {
        unsigned mask;
        QarvoPoint point;
        int cursor;
    } cases[] = {
        {0xFFFF, {20, 20}, kCursorSizeNs},    // top-middle
        {0xFFFF, {24, 44}, kCursorSizeNs},    // bottom-middle, zone edge included
        {0xFFFF, {35, 30}, kCursorSizeWe},    // right-middle
        {0xFFFF, {6, 26}, kCursorSizeWe},     // left-middle
        {0xFFFF, {10, 20}, kCursorSizeNwse},  // top-left
        {0xFFFF, {31, 40}, kCursorSizeNwse},  // bottom-right
        {0xFFFF, {31, 20}, kCursorSizeNesw},  // top-right
        {0xFFFF, {10, 40}, kCursorSizeNesw},  // bottom-left
        {0xFFFF, {20, 30}, kCursorArrow},     // inside, on no handle
        {0xFFFF, {25, 20}, kCursorArrow},     // just beyond the top-middle zone
        {0x38, {10, 20}, kCursorArrow},       // the window offers no top-left handle
        {0x38, {31, 40}, kCursorSizeNwse},
        {0x300, {31, 40}, kCursorArrow},  // a frame-only object has no handles
    };
    for (const Case& c : cases)
        EXPECT_EQ(hoverCursor(b, c.mask, c.point), c.cursor) << c.mask << " " << c.point;
}

TEST(HandleGeometry, MiddleHandlesWinOverTheCornersOfASmallObject) {
    const QarvoRect b(0, 0, 4, 4);  // every zone covers (2, 0)
    EXPECT_EQ(hoverCursor(b, 0xFF, QarvoPoint(2, 0)), kCursorSizeNs);
    // 0xFD takes away bit 1, the top-middle handle. The corners and the side handles also cover
    // the point but would show other cursors, so this result can only come from bit 5.
    EXPECT_EQ(hoverCursor(b, 0xFD, QarvoPoint(2, 0)), kCursorSizeNs);  // bottom-middle next
}

// The cursor fixes which axes count and the point then picks the edge on each. At y = 25 of a
// height of 50 both edges are equally far, and the tie goes to the bottom, or to the right on the
// other axis.
TEST(HandleGeometry, APressChoosesTheNearerEdgeOfTheCursorsAxis) {
    const QarvoRect b(0, 0, 100, 50);
    struct Case {
        int cursor;
        QarvoPoint point;
        int state;
    } cases[] = {
        {kCursorArrow, {50, 25}, kDragMove},
        {kCursorSizeNs, {50, 2}, kDragTop},
        {kCursorSizeNs, {50, 25}, kDragBottom},  // a tie is not nearer the top
        {kCursorSizeNs, {50, 48}, kDragBottom},
        {kCursorSizeNesw, {100, 0}, kDragTopRight},
        {kCursorSizeNesw, {0, 50}, kDragBottomLeft},
        {kCursorSizeWe, {2, 25}, kDragLeft},
        {kCursorSizeWe, {50, 25}, kDragRight},
        {kCursorSizeNwse, {0, 0}, kDragTopLeft},
        {kCursorSizeNwse, {100, 50}, kDragBottomRight},
        {kCursorCross, {0, 0}, kDragBand},  // any other cursor keeps the state
    };
    // kDragBand goes in as the current state, so the cross cursor's case shows it coming back
    // unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(dragStateForPress(c.cursor, b, c.point, kDragBand), c.state) << c.cursor;
}

// Truncation is towards zero, so -5 becomes 0 and -7 becomes -6; the cell around zero is thus
// wider than the others. 17 and 40 give 2 * 6 = 12 and 3 * 13 = 39.
TEST(GridSnap, PixelSnapTruncatesToTheGridStepInPixels) {
    GridSettings grid{QarvoSize(6, 13), 4, 8, true};  // steps 6 and 13 pixels
    EXPECT_EQ(pixelGridStep(grid), QarvoSize(6, 13));
    struct Case {
        QarvoPoint in, out;
    } cases[] = {{{0, 0}, {0, 0}},     {{5, 12}, {0, 0}},   {{6, 13}, {6, 13}},
                 {{17, 40}, {12, 39}}, {{-5, -12}, {0, 0}}, {{-7, -14}, {-6, -13}}};
    for (const Case& c : cases)
        EXPECT_EQ(pixelSnap(c.in, grid), c.out) << c.in;
}

// With a base size of 0 both steps are 0, and there is no grid line to divide by or to snap to.
TEST(GridSnap, AStepOfZeroPixelsLeavesThePointAlone) {
    GridSettings grid{QarvoSize(0, 0), 4, 8, true};
    EXPECT_EQ(pixelSnap(QarvoPoint(17, 23), grid), QarvoPoint(17, 23));
    // A grid step below 1 counts as 1.
    GridSettings zeroStep{QarvoSize(8, 16), 0, -3, true};
    // One dialog unit is a quarter of the base width and an eighth of the base height: 8 / 4 = 2
    // and 16 / 8 = 2 pixels.
    EXPECT_EQ(pixelGridStep(zeroStep), QarvoSize(2, 2));
}

TEST(GridSnap, DialogUnitSnapGoesThroughDialogUnits) {
    GridSettings grid{QarvoSize(8, 16), 5, 5, true};  // 1 dialog unit = 2 pixels
    // 19 pixels are 9.5 units, rounded to 10 before the grid of 5 applies, hence 20 pixels;
    // cutting to 9 first would end at 10.
    EXPECT_EQ(dialogUnitSnap(QarvoPoint(23, 19), grid), QarvoPoint(20, 20));
    EXPECT_EQ(dialogUnitSnap(QarvoPoint(9, 9), grid), QarvoPoint(10, 10));  // 4.5 rounds to 5
}

TEST(GridSnap, SnapBoundsMovesTheCornerOrSnapsTheFarEdges) {
    GridSettings grid{QarvoSize(8, 16), 5, 5, true};
    QarvoRect r(23, 19, 53, 44);
    // The first flag moves the whole rectangle by its top left corner; the other two snap the
    // right and the bottom edge alone and so change the size.
    snapBounds(r, grid, true, false, false);
    EXPECT_EQ(r, QarvoRect(20, 20, 50, 45));  // size kept
    QarvoRect s(0, 0, 33, 37);
    snapBounds(s, grid, false, true, false);
    EXPECT_EQ(s, QarvoRect(0, 0, 30, 37));
    QarvoRect t(0, 0, 33, 37);
    // The bottom edge goes down from 37 to 30, not to the nearer 40: 18.5 units round to 19, and
    // the grid then cuts that to 15.
    snapBounds(t, grid, false, true, true);
    EXPECT_EQ(t, QarvoRect(0, 0, 30, 30));
}

TEST(HitTest, TheObjectWithTheNearestTopLeftCornerWins) {
    TestItem group(QarvoRect(0, 0, 200, 100));
    TestItem button(QarvoRect(20, 20, 80, 40));
    TestItem twin(QarvoRect(20, 20, 80, 40));
    const DesignItems items{&group, &button, &twin};
    // All three contain the point. The corner of the group is farther away than the other two,
    // which tie, so the order of the list decides.
    EXPECT_EQ(findDesignItemAt(items, QarvoPoint(30, 30)), &button);  // the earlier of a tie
    EXPECT_EQ(findDesignItemAt(items, QarvoPoint(10, 10)), &group);
    EXPECT_EQ(findDesignItemAt(items, QarvoPoint(200, 100)), &group);  // edges count
    EXPECT_EQ(findDesignItemAt(items, QarvoPoint(201, 50)), nullptr);
    EXPECT_EQ(findDesignItemAt({}, QarvoPoint(0, 0)), nullptr);
}

// The last argument is the number given last in the run, and items with a number from 1 up to it
// are passed over. After 1 the button drops out and the group behind it, number 2, answers; after
// 2 nothing is left.
TEST(HitTest, TabStopsAlreadyClickedInThisRunAreSkipped) {
    TestItem group(QarvoRect(0, 0, 200, 100));
    TestItem button(QarvoRect(20, 20, 80, 40));
    group.tabNumber = 2;
    button.tabNumber = 1;
    const DesignItems items{&group, &button};
    EXPECT_EQ(findTabStopAt(items, QarvoPoint(30, 30), 0), &button);
    EXPECT_EQ(findTabStopAt(items, QarvoPoint(30, 30), 1), &group);
    EXPECT_EQ(findTabStopAt(items, QarvoPoint(30, 30), 2), nullptr);
    button.tabNumber = 0;  // no tab stop
    EXPECT_EQ(findTabStopAt(items, QarvoPoint(30, 30), 0), &group);
}
