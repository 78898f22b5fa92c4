// The align, size, spacing and centring commands over rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "designer/canvas/align_commands.h"
#include "design_item_fixture.h"

namespace {

// Runs one command over a copy of the rectangles: the vector comes in by value, alignRectangles
// changes it in place, and the changed copy goes back to the test. The shared kTwo therefore stays
// the same for each case. The client area matters to the centring tests and the spacing to the
// user-space test, so the other calls leave both at their defaults.
std::vector<QarvoRect> aligned(int command, std::vector<QarvoRect> rects,
                               QarvoSize client = QarvoSize(), UserSpacing user = UserSpacing()) {
    alignRectangles(command, rects, client, user);
    return rects;
}

// The first is 30 wide and 10 high, the second 10 wide and 40 high, so each is the larger in one
// direction and every align or size command has exactly one of them to change.
const std::vector<QarvoRect> kTwo{{10, 20, 40, 30}, {25, 5, 35, 45}};

}  // namespace

// Aligning takes the outermost edge of the whole selection: left 10 and right 40 come from the
// first rectangle, top 5 and bottom 45 from the second. Sizing keeps the top left corner and moves
// the far edge, so growing the width turns 25..35 into 25..55.
TEST(AlignCommands, EdgesAndSizesOfTwoObjects) {
    struct Case {
        int command;
        std::vector<QarvoRect> expected;
    } cases[] = {
        {kAlignLeft, {{10, 20, 40, 30}, {10, 5, 20, 45}}},
        {kAlignRight, {{10, 20, 40, 30}, {30, 5, 40, 45}}},
        {kAlignTop, {{10, 5, 40, 15}, {25, 5, 35, 45}}},
        {kAlignBottom, {{10, 35, 40, 45}, {25, 5, 35, 45}}},
        {kGrowWidth, {{10, 20, 40, 30}, {25, 5, 55, 45}}},
        {kShrinkWidth, {{10, 20, 20, 30}, {25, 5, 35, 45}}},
        {kGrowHeight, {{10, 20, 40, 60}, {25, 5, 35, 45}}},
        {kShrinkHeight, {{10, 20, 40, 30}, {25, 5, 35, 15}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aligned(c.command, kTwo), c.expected) << c.command;
}

TEST(AlignCommands, RowSpaceDistributesInTheGivenOrderWithEqualGaps) {
    // Widths 10, 20 and 30 between 0 and 100, whatever their places before.
    const std::vector<QarvoRect> rects{{90, 0, 100, 5}, {0, 10, 20, 15}, {40, 20, 70, 25}};
    // The gap is (100 - 60) / 2 = 20, which gives 0..10, 30..50 and 70..100. The rectangle listed
    // first goes to the left end although it stood rightmost; the y values stay.
    EXPECT_EQ(aligned(kSpaceRow, rects),
              (std::vector<QarvoRect>{{0, 0, 10, 5}, {30, 10, 50, 15}, {70, 20, 100, 25}}));
}

TEST(AlignCommands, ColumnSpaceTruncatesTheGapAndMayOverlap) {
    // Heights 10 and 10 and 10 between 0 and 41: gap (41 - 30) / 2 = 5.
    const std::vector<QarvoRect> rects{{0, 0, 5, 10}, {0, 31, 5, 41}, {0, 12, 5, 22}};
    // The division drops one pixel, so the last object ends at 40 and not at the old extent of 41.
    EXPECT_EQ(aligned(kSpaceColumn, rects),
              (std::vector<QarvoRect>{{0, 0, 5, 10}, {0, 15, 5, 25}, {0, 30, 5, 40}}));
    // Overlapping objects give a negative gap.
    const std::vector<QarvoRect> overlapping{{0, 0, 5, 20}, {0, 10, 5, 30}};
    // The extent is 30 and the heights add up to 40, so the gap is -10 and both objects stay where
    // they are.
    EXPECT_EQ(aligned(kSpaceColumn, overlapping),
              (std::vector<QarvoRect>{{0, 0, 5, 20}, {0, 10, 5, 30}}));
}

TEST(AlignCommands, UserSpaceSetsTheGivenGapAlongTheChosenAxis) {
    const std::vector<QarvoRect> rects{{50, 3, 60, 8}, {20, 40, 30, 45}};
    // The row starts at the smallest left edge, 20, but the first in the list takes that place:
    // 20..30, then 30 + 5 = 35 for the second.
    EXPECT_EQ(aligned(kUserSpace, rects, QarvoSize(), UserSpacing{true, 5}),
              (std::vector<QarvoRect>{{20, 3, 30, 8}, {35, 40, 45, 45}}));
    EXPECT_EQ(aligned(kUserSpace, rects, QarvoSize(), UserSpacing{false, 5}),
              (std::vector<QarvoRect>{{50, 3, 60, 8}, {20, 13, 30, 18}}));
}

TEST(AlignCommands, CentringMovesTheCommonExtentToTheMiddleOfTheClient) {
    // (100 - 20) / 2 = 40 is the new left edge; the height of the client plays no part here.
    EXPECT_EQ(aligned(kCentreHorizontally, {{10, 10, 30, 20}}, QarvoSize(100, 80)),
              (std::vector<QarvoRect>{{40, 10, 60, 20}}));
    EXPECT_EQ(aligned(kCentreVertically, {{10, 10, 30, 20}}, QarvoSize(100, 80)),
              (std::vector<QarvoRect>{{10, 35, 30, 45}}));
    // Two objects move by the same offset and keep their distance.
    EXPECT_EQ(aligned(kCentreHorizontally, kTwo, QarvoSize(100, 80)),
              (std::vector<QarvoRect>{{35, 20, 65, 30}, {50, 5, 60, 45}}));
}

// The expected kind is 0 where nothing is to be done, 1 for commands that move and 2 for those
// that change sizes. Centring is the one command here that acts on a single object, and only if
// that object can move; with two selected the flag no longer counts.
TEST(AlignCommands, WhichSelectionsACommandActsOnAndWhatItRecords) {
    struct Case {
        int command;
        size_t selected;
        bool singleCanMove;
        int undoKind;
    } cases[] = {
        {kAlignLeft, 0, true, 0},
        {kAlignLeft, 1, true, 0},
        {kAlignLeft, 2, false, 1},
        {kGrowWidth, 3, true, 2},
        {kShrinkHeight, 2, true, 2},
        {kSpaceRow, 2, true, 1},
        {kUserSpace, 2, true, 1},
        {kCentreHorizontally, 1, true, 1},
        {kCentreVertically, 1, false, 0},
        {kCentreVertically, 2, false, 1},
        {570, 2, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alignUndoKind(c.command, c.selected, c.singleCanMove), c.undoKind) << c.command;
    EXPECT_TRUE(alignUsesContainerOrder(kSpaceColumn));
    EXPECT_TRUE(alignUsesContainerOrder(kUserSpace));
    EXPECT_FALSE(alignUsesContainerOrder(kAlignLeft));
}
