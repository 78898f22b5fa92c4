// The table window's arithmetic: column names, layout, cells under rectangles, scroll units,
// the current cell's moves and the size tables.
#include <gtest/gtest.h>

#include "controlpack/table/size_table.h"
#include "controlpack/table/table_geometry.h"

using namespace table_geometry;

namespace {

TEST(TableGeometry, NamesColumnsInBijectiveBaseTwentySix) {
    struct Case {
        std::uint32_t number;
        const char* name;
    };
    // There is no zero digit, so Z is 26 and the next name is AA, 1 * 26 + 1 = 27. ZZ is 26 * 26 +
    // 26 = 702. The largest 32-bit number takes seven letters, so the buffer needs at least eight
    // characters with the terminator.
    const Case cases[] = {
        {0, ""},    {1, "A"},    {26, "Z"},    {27, "AA"},     {52, "AZ"},
        {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {18278, "ZZZ"}, {0xFFFFFFFFu, "MWLQKWU"}};
    for (const Case& c : cases) {
        char name[columnNameSize];
        columnLetters(name, c.number);
        EXPECT_STREQ(name, c.name) << c.number;
    }
}

TEST(TableGeometry, LaysOutUntilAnEdgePassesTheAreaAndNeverMoreThan98) {
    struct Case {
        int start, limit;
        std::uint32_t first, count;
        int size;
        int visible;
        int lastEdge;  // edges[visible]
    };
    // The layout keeps adding columns while the last edge is not beyond the limit. From 40 in
    // steps of 50, five columns end at 290, so a sixth is added and ends at 340. From column 150
    // of 200 only 51 remain, and 51 * 3 = 153.
    const Case cases[] = {
        {40, 300, 1, 100, 50, 6, 340},     // 40 + 6 * 50 passes 300: the cut column counts
        {40, 340, 1, 100, 50, 7, 390},     // ending exactly on the edge does not pass it
        {0, 10000, 1, 200, 3, 98, 294},    // 200 narrow columns: 98 at most
        {0, 10000, 150, 200, 3, 51, 153},  // the rest of the table from column 150
        {0, 10000, 1, 3, 30, 3, 90},      {5, 100, 4, 3, 30, 0, 5},  // first beyond the count
        {5, 100, 1, 0, 30, 0, 5},                                    // an empty table
    };
    for (const Case& c : cases) {
        AxisLayout axis;
        layoutAxis(axis, c.start, c.limit, c.first, c.count, [&](std::uint32_t) { return c.size; });
        EXPECT_EQ(axis.visible, c.visible) << c.first << "/" << c.count;
        // The array holds one edge more than there are visible entries: entry i runs from edges[i]
        // to edges[i + 1]. With nothing visible, edges[0] is both the start and the last edge, 5
        // in the empty cases.
        EXPECT_EQ(axis.edges[axis.visible], c.lastEdge);
        EXPECT_EQ(axis.edges[0], c.start);
    }
}

TEST(TableGeometry, FindsTheCellsUnderARectangle) {
    TableView view;
    view.labelWidth = 30;
    view.labelHeight = 20;
    view.firstColumn = 5;
    view.firstRow = 10;
    // The callbacks receive table indexes, not positions on screen, so row 11 is the second
    // visible row and the taller one. Row 13 starts at 100, which does not pass the limit of 100,
    // and is therefore still laid out.
    layoutAxis(view.columns, 30, 200, 5, 100, [](std::uint32_t) { return 50; });
    layoutAxis(view.rows, 20, 100, 10, 1000, [](std::uint32_t r) { return r == 11 ? 40 : 20; });
    ASSERT_EQ(view.columns.visible, 4);  // 30, 80, 130, 180, end 230
    ASSERT_EQ(view.rows.visible, 4);     // 20, 40, 80, 100, end 120
    struct Case {
        int left, top, right, bottom;
        CellRange range;
    };
    // The found index is the first visible one plus the number of edges passed: x = 81 lies in the
    // second column, 5 + 1 = 6. Past all four columns and rows the answer is 5 + 4 = 9 and 10 + 4
    // = 14, which may be a cell that is not displayed.
    const Case cases[] = {
        {30, 20, 30, 20, CellRange(5, 10, 5, 10)},  // the first cell's corner
        {0, 0, 0, 0, CellRange(5, 10, 5, 10)},      // raised out of the label strips
        {81, 41, 129, 79, CellRange(6, 11, 6, 11)},
        {80, 40, 130, 80, CellRange(6, 11, 7, 12)},  // edges belong to the next cell
        {200, 110, 229, 119, CellRange(8, 13, 8, 13)},
        {231, 121, 400, 400, CellRange(9, 14, 9, 14)},  // past the last: one after it
        {30, 20, 1000, 1000, CellRange(5, 10, 9, 14)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rangeAt(view, c.left, c.top, c.right, c.bottom), c.range)
            << c.left << "," << c.top << " " << c.right << "," << c.bottom;
}

TEST(TableGeometry, ShowsLargeCountsInShiftedScrollUnits) {
    struct Case {
        std::uint32_t count;
        int shift;
        std::uint32_t maximum;
    };
    // The count is halved until it fits: 65533 >> 1 is 32766, but 65534 >> 1 would be 32767, so
    // that count takes a second shift and gives 16383. Unshifted, 32767 is still accepted. The
    // largest count stops at a shift of 16 with 65535.
    const Case cases[] = {
        {100, 0, 100},     {32767, 0, 32767},  {32768, 1, 16384},        {65533, 1, 32766},
        {65534, 2, 16383}, {100000, 2, 25000}, {0xFFFFFFFFu, 16, 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scrollShift(c.count), c.shift) << c.count;
        EXPECT_EQ(scrollMaximum(c.count), c.maximum) << c.count;
    }
    // Both indexes start at 1, so the shift works on one less: ((3 - 1) << 2) + 1 = 9, and back
    // ((9 - 1) >> 2) + 1 = 3. Thumb 1 therefore leads to row 1 at any shift.
    EXPECT_EQ(firstAtThumb(3, 2), 9u);  // 100000 rows, thumb 3: row 9 first
    EXPECT_EQ(firstAtThumb(1, 2), 1u);
    EXPECT_EQ(firstAtThumb(5, 0), 5u);
    EXPECT_EQ(thumbAtFirst(9, 2), 3u);
}

TEST(TableGeometry, PlansMovesWithJumpsIntoViewScrollsAndTableEdges) {
    const CellRange view(3, 3, 6, 8);
    struct Case {
        int direction;
        CellPosition current;
        bool jump;
        CellPosition jumpTo;
        bool move;
        CellPosition target;
        int scrollColumns, scrollRows;
    };
    // The table edge is tested first: from column 10 of 10 a rightward move does nothing, not even
    // a jump, although that cell is out of view. Otherwise a current cell outside the view first
    // jumps to a visible corner, (3,3) for left and up, (6,3) for right, (3,8) for down. The step
    // starts from there, and the scroll of one follows because the target leaves the view.
    const Case cases[] = {
        {moveLeftward, {5, 5}, false, {}, true, {4, 5}, 0, 0},
        {moveLeftward, {3, 5}, false, {}, true, {2, 5}, -1, 0},  // target out of view
        {moveLeftward, {1, 5}, false, {}, false, {}, 0, 0},      // at the table's edge
        {moveLeftward, {9, 9}, true, {3, 3}, true, {2, 3}, -1, 0},
        {moveRightward, {9, 9}, true, {6, 3}, true, {7, 3}, 1, 0},
        {moveDownward, {1, 1}, true, {3, 8}, true, {3, 9}, 0, 1},
        {moveUpward, {1, 9}, true, {3, 3}, true, {3, 2}, 0, -1},
        {moveRightward, {10, 5}, false, {}, false, {}, 0, 0},  // the last column
        {moveDownward, {4, 10}, false, {}, false, {}, 0, 0},   // the last row
        {7, {4, 4}, false, {}, false, {}, 0, 0},               // no direction
    };
    for (const Case& c : cases) {
        const MovePlan plan = planMove(c.direction, c.current, view, 10, 10);
        SCOPED_TRACE(testing::Message()
                     << c.direction << " from " << c.current.column << "," << c.current.row);
        EXPECT_EQ(plan.jump, c.jump);
        // The jump and move positions count only when their flag is set, so they are not compared
        // otherwise.
        if (c.jump) {
            EXPECT_EQ(plan.jumpTo, c.jumpTo);
        }
        EXPECT_EQ(plan.move, c.move);
        if (c.move) {
            EXPECT_EQ(plan.target, c.target);
        }
        EXPECT_EQ(plan.scrollColumns, c.scrollColumns);
        EXPECT_EQ(plan.scrollRows, c.scrollRows);
    }
}

TEST(TableGeometry, SpansTheSelectionBetweenCurrentCellAndAnchor) {
    // An anchor of (0,0) means there is none, and the span is the current cell alone. Otherwise
    // the smaller and larger value are taken on each axis, so (1,9) with (3,1) gives columns 1 to
    // 3 and rows 1 to 9.
    EXPECT_EQ(selectionSpan({4, 2}, {0, 0}), CellRange(4, 2, 4, 2));
    EXPECT_EQ(selectionSpan({4, 2}, {2, 5}), CellRange(2, 2, 4, 5));
    EXPECT_EQ(selectionSpan({1, 9}, {3, 1}), CellRange(1, 1, 3, 9));
}

TEST(SizeTable, StoresSixteenBitSizesByIndexAndDefaultsTheRest) {
    SizeTable sizes;
    // The ends may come in either order: indexes 3, 4 and 5 get 40, while 2 and 6 keep the
    // default.
    sizes.setSpan(5, 3, 40);
    sizes.set(300, 12);
    sizes.set(301, 40000);  // not a 16-bit size: reads as the default
    sizes.set(302, -4);
    struct Case {
        std::uint32_t index;
        int size;
    };
    const Case cases[] = {{2, 17},   {3, 40},   {4, 40},   {5, 40},     {6, 17},
                          {300, 12}, {301, 17}, {302, 17}, {100000, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(sizes.get(c.index, 17), c.size) << c.index;
    // Index 302 counts as sized even though its value of -4 reads as the default.
    EXPECT_EQ(sizes.lastSized(), 302u);
    // Zero is a stored size of its own, distinct from an entry never set, so the default of 17
    // must not replace it.
    sizes.set(4, 0);
    EXPECT_EQ(sizes.get(4, 17), 0);
}

}  // namespace
