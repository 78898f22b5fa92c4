// The arithmetic of scroll positions: codes, steps, ranges and page sizes.
#include <gtest/gtest.h>

#include <climits>

#include "qarvo/layout/qarvo_scroll_state.h"

namespace {

// positionFor only answers where a code would lead and leaves s alone: the rows share one state,
// so each result counts from 10. A line back gives 9 and the next row, a line forward, gives 11,
// not 10. The end code and the unknown 99 ignore their thumb of 5 and answer the current 10.
TEST(ScrollState, CodesMoveByStepsAndStayInTheRange) {
    QarvoScrollState s;
    s.minimum = 1;
    s.maximum = 20;
    s.position = 10;
    s.lineStep = 1;
    s.pageStep = 4;
    struct Case {
        int code, thumb, expected;
    } cases[] = {
        {qarvoScrollLineBack, 0, 9},
        {qarvoScrollLineForward, 0, 11},
        {qarvoScrollPageBack, 0, 6},
        {qarvoScrollPageForward, 0, 14},
        {qarvoScrollThumbPosition, 17, 17},
        {qarvoScrollThumbTrack, 3, 3},
        {qarvoScrollTop, 0, 1},
        {qarvoScrollBottom, 0, 20},
        {qarvoScrollEnd, 5, 10},
        {99, 5, 10},
        {qarvoScrollThumbTrack, 400, 20},
        {qarvoScrollThumbTrack, -3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.positionFor(c.code, c.thumb), c.expected) << "code " << c.code;
    EXPECT_FALSE(QarvoScrollState::moves(qarvoScrollEnd));
    EXPECT_TRUE(QarvoScrollState::moves(qarvoScrollBottom));

    s.position = 2;
    EXPECT_EQ(s.positionFor(qarvoScrollPageBack, 0), 1);  // a page back from near the top
    // Unclamped, 19 + 4 would be 23; the answer stops at the maximum.
    s.position = 19;
    EXPECT_EQ(s.positionFor(qarvoScrollPageForward, 0), 20);
}

TEST(ScrollState, APageSizeKeepsTheLastPageFull) {
    QarvoScrollState s;
    s.minimum = 0;
    s.maximum = 99;  // 100 rows
    s.page = 10;     // 10 visible
    // 99 - 10 + 1 = 90: from there rows 90 to 99 just fill the view.
    EXPECT_EQ(s.lastPosition(), 90);
    EXPECT_EQ(s.clamp(95), 90);
    EXPECT_EQ(s.positionFor(qarvoScrollBottom, 0), 90);
    // 99 - 500 + 1 would be -400, so the last position falls back to the minimum.
    s.page = 500;  // more visible than there is
    EXPECT_EQ(s.lastPosition(), 0);
    s.maximum = s.minimum = 7;  // empty range
    EXPECT_EQ(s.clamp(-100), 7);
}

// INT_MAX - 1 plus a step of INT_MAX does not fit in an int, and signed overflow is undefined. The
// sum has to be limited before it is formed or taken in a wider type.
TEST(ScrollState, StepsNearTheEndsOfIntDoNotOverflow) {
    QarvoScrollState s;
    s.minimum = INT_MIN;
    s.maximum = INT_MAX;
    s.lineStep = INT_MAX;
    s.pageStep = INT_MAX;
    s.position = INT_MAX - 1;
    EXPECT_EQ(s.positionFor(qarvoScrollPageForward, 0), INT_MAX);
    s.position = INT_MIN + 1;
    EXPECT_EQ(s.positionFor(qarvoScrollLineBack, 0), INT_MIN);
}

TEST(ScrollState, ThePreviousPositionIsKeptWhenThePositionChanges) {
    QarvoScrollState s;
    s.maximum = 50;
    s.position = 20;
    s.previous = 20;
    EXPECT_TRUE(s.moveTo(0));
    EXPECT_TRUE(s.moveTo(30));
    EXPECT_EQ(s.previous, 0);  // a relayout that went to the top and then down
    // Moving to the current position is no change: it answers false and must not overwrite
    // previous with 30.
    EXPECT_FALSE(s.moveTo(30));
    EXPECT_EQ(s.previous, 0);
    EXPECT_TRUE(s.moveTo(99));  // clamped to 50
    EXPECT_EQ(s.position, 50);
    EXPECT_EQ(s.previous, 30);
}

// 1005 - 100 leaves 905 pixels, which is 90 steps of 10 and a half, so 91 lines are needed to
// reach the end.
TEST(ScrollState, LinesBeyondTheViewRoundUp) {
    struct Case {
        int extent, visible, step, lines;
    } cases[] = {
        {1000, 100, 10, 90}, {1005, 100, 10, 91}, {100, 100, 10, 0},
        {50, 100, 10, 0},    {1000, 0, 20, 50},   {7, 0, 0, 7},  // a step below 1 counts as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(QarvoScrollState::linesBeyond(c.extent, c.visible, c.step), c.lines)
            << c.extent << "/" << c.visible << "/" << c.step;
}

}  // namespace
