// The property grid's arithmetic: whole-row heights, the splitter, the places of the in-place
// control and the "..." button, hits, the Up and Down keys and the help contexts.
#include <gtest/gtest.h>

#include "properties/manager/property_grid_geometry.h"

TEST(GridGeometryTest, HeightsSnapToWholeRowsPlusTheBottomLine) {
    const struct {
        int height, rowHeight, fitted, visible;
    } cases[] = {
        {100, 23, 93, 4}, {93, 23, 93, 4}, {91, 23, 70, 3}, {23, 23, 24, 1},
        {22, 23, 1, 0},   {0, 23, 1, 0},   {100, 0, 1, 0},
    };
    // The visible rows are height / rowHeight rounded down, and the fitted height is that count
    // times the row height plus one. 100 / 23 gives 4 rows and 4 * 23 + 1 = 93. A height of 23
    // grows to 24, and a row height of 0 gives no rows instead of a division by zero.
    for (const auto& c : cases) {
        EXPECT_EQ(fittedGridHeight(c.height, c.rowHeight), c.fitted)
            << c.height << "/" << c.rowHeight;
        EXPECT_EQ(visibleGridRows(c.height, c.rowHeight), c.visible)
            << c.height << "/" << c.rowHeight;
    }
    // The row is the text height plus 10, with a negative text height counted as 0.
    EXPECT_EQ(gridRowHeight(13), 23);
    EXPECT_EQ(gridRowHeight(-4), 10) << "a font that measures nothing still gives a row";
    EXPECT_EQ(gridCanvasHeight(5, 23), 116);
    EXPECT_EQ(gridCanvasHeight(0, 23), 1);
}

TEST(GridGeometryTest, SplitterStaysOnItsBandAndNeverLeftOfFive) {
    EXPECT_EQ(middleSplit(0, 201), 100);
    EXPECT_EQ(middleSplit(10, 30), 20);
    const struct {
        // A request below 5 is raised to 5, but -1 means "no request" and keeps the current split.
        int asked, current, split;
    } cases[] = {{3, 50, 5}, {5, 50, 5}, {80, 50, 80}, {-1, 50, 50}, {0, 50, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(requestedSplit(c.asked, c.current), c.split) << c.asked;
    }
    for (int x : {99, 100, 101}) {
        EXPECT_TRUE(onSplitterBand(x, 100)) << x;
    }
    for (int x : {97, 98, 102, 103}) {
        EXPECT_FALSE(onSplitterBand(x, 100)) << x;
    }
    // The width right of the splitter less 3: 200 - 100 - 3.
    EXPECT_EQ(valueColumnWidth(200, 100), 97);
    EXPECT_EQ(dropDownHeight(10), 80) << "at least 70 below one row";
    EXPECT_EQ(dropDownHeight(23), 115) << "at least five rows";
    // The smaller of two ends: the bottom of the rows, 3 * 23 + 1 = 70, and scroll plus window
    // height less 2, which is 46 + 200 - 2 = 244 in the next check.
    EXPECT_EQ(splitterEnd(3, 23, 0, 200), 70) << "the rows end first";
    EXPECT_EQ(splitterEnd(30, 23, 46, 200), 244) << "the window's bottom ends first";
}

TEST(GridGeometryTest, PointsHitRowsOnlyAboveTheLastRowsBottom) {
    const struct {
        int y, scroll, row;
    } cases[] = {
        {0, 0, 0},           {22, 0, 0}, {23, 0, 1},          {68, 0, 2},
        {69, 0, kNoGridRow}, {0, 46, 2}, {-1, 0, kNoGridRow},
    };
    // The row is (y + scroll) / 23, so y 0 scrolled by 46 hits row 2. Three rows end at 69, and
    // that pixel already belongs to no row.
    for (const auto& c : cases) {
        EXPECT_EQ(rowAtPoint(c.y, c.scroll, 23, 3), c.row) << c.y << " scrolled " << c.scroll;
    }
}

TEST(GridGeometryTest, ControlAndButtonShareTheValueCellWhenTheButtonFits) {
    // Split 100, row 2 of 23 pixels, scrolled by 23, a value column of 97, a 20-pixel button.
    EXPECT_EQ(editorPlace(100, 2, 23, 23, 97, 21, false, 20), (GridBox{102, 24, 97, 21}));
    EXPECT_EQ(editorPlace(100, 2, 23, 23, 97, 21, true, 20), (GridBox{102, 24, 77, 21}));
    EXPECT_EQ(editorPlace(100, 2, 23, 23, 15, 21, true, 20), (GridBox{102, 24, 15, 21}))
        << "a button wider than the column leaves the control the whole column";

    GridBox button;
    ASSERT_TRUE(ellipsisPlace(200, 2, 23, 23, 97, 20, button));
    // The button ends one pixel before the right edge, 200 - 20 - 1 = 179, and starts one pixel
    // lower than the control. Its height is the row's 23 less 4.
    EXPECT_EQ(button, (GridBox{179, 25, 20, 19}));
    EXPECT_FALSE(ellipsisPlace(200, 2, 23, 0, 20, 20, button)) << "no room";
    EXPECT_FALSE(ellipsisPlace(200, kNoGridRow, 23, 0, 97, 20, button)) << "no row";
}

// The scroll is in pixels and the position in rows, so 46 goes with 2. A step holds whether the
// key was taken, the new row and the rows to scroll. Moving down to row 4 needs 5 * 23 = 115
// pixels in a view of 93, hence 1. In the last case the position is already at the maximum of 6,
// so the row moves without scrolling.
TEST(GridGeometryTest, UpAndDownMoveOneRowAndScrollOnlyPastTheEdge) {
    GridKeyState base;
    base.rowCount = 10;
    base.rowHeight = 23;
    base.clientTop = 0;
    base.clientBottom = 93;
    base.scrollMaximum = 6;
    const struct {
        const char* what;
        int direction, selected, scroll, position;
        bool dropped;
        GridKeyStep step;
    } cases[] = {
        {"down inside the view", 1, 0, 0, 0, false, {true, 1, 0}},
        {"down onto the first hidden row", 1, 3, 0, 0, false, {true, 4, 1}},
        {"down on the last row", 1, 9, 138, 6, false, {true, 9, 0}},
        {"down with no row", 1, kNoGridRow, 0, 0, false, {true, kNoGridRow, 0}},
        {"up on the first row", -1, 0, 0, 0, false, {true, 0, 0}},
        {"up onto a row above the view", -1, 2, 46, 2, false, {true, 1, -1}},
        {"up inside the view", -1, 3, 46, 2, false, {true, 2, 0}},
        {"a dropped list keeps the key", 1, 0, 0, 0, true, {false, kNoGridRow, 0}},
        {"down at the end of the scroll range", 1, 3, 0, 6, false, {true, 4, 0}},
    };
    for (const auto& c : cases) {
        GridKeyState state = base;
        state.selectedRow = c.selected;
        state.scroll = c.scroll;
        state.scrollPosition = c.position;
        state.dropDownOpen = c.dropped;
        EXPECT_EQ(arrowKeyStep(c.direction, state), c.step) << c.what;
    }
    EXPECT_FALSE(arrowKeyStep(0, base).taken) << "any other key";
}

TEST(GridGeometryTest, HelpContextsFollowTheControlKindAndThePage) {
    const struct {
        bool hasObject;
        int kind, page, context;
    } cases[] = {
        {false, 0, 0, 581}, {true, -1, 0, 581}, {true, -1, 1, 581},
        {true, 0, 0, 100},  {true, 0, 1, 200},  {true, 18, 1, 218},
    };
    // The context is 100 for page 0 or 200 for page 1, plus the kind: 18 on page 1 gives 218.
    // Without an object, or with kind -1, the page does not matter and the answer is 581.
    for (const auto& c : cases) {
        EXPECT_EQ(objectManagerHelpContext(c.hasObject, c.kind, c.page), c.context)
            << c.kind << " page " << c.page;
    }
}
