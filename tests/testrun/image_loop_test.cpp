/*
 * Table-driven checks of the functions that name and time the frames of an image loop, and of
 * those that turn a table's size and move direction from text into numbers. Each test calls plain
 * functions and compares their results; the table tests stream the input, so a failing row can be
 * told from its neighbours. The one setting that outlives a call is the string compare mode, which
 * the last test changes and puts back.
 */
#include <gtest/gtest.h>

#include "foundation/yxstring.h"
#include "testrun/image_loop_names.h"
#include "testrun/table_size.h"

namespace {

// "frame10" keeps its end because its last character is 0, so the second frame becomes
// "frame102.gif". Text without a dot loses its prefix too, which leaves just "2".
TEST(ImageLoopNames, SplitAtTheFirstDotAndDropALastOne) {
    struct Case {
        const char* initial;
        const char* prefix;
        const char* suffix;
        bool runs;
        const char* second;
    } cases[] = {
        {"walk1.bmp", "walk", ".bmp", true, "walk2.bmp"},
        {"frame10.gif", "frame10", ".gif", true, "frame102.gif"},
        {"a.b.gif", "a", ".b.gif", true, "a2.b.gif"},
        {"1.bmp", "", ".bmp", false, "2.bmp"},
        {"walk", "", "", false, "2"},
        {"", "", "", false, "2"},
    };
    for (const Case& c : cases) {
        const ImageLoopNames names = imageLoopNamesOf(c.initial);
        EXPECT_EQ(names.prefix, c.prefix) << c.initial;
        EXPECT_EQ(names.suffix, c.suffix) << c.initial;
        EXPECT_EQ(names.runs(), c.runs) << c.initial;
        EXPECT_EQ(imageLoopFrameFile(names, 2), c.second) << c.initial;
    }
}

// Frames count from 1, so the 0 before the first tick is never shown again.
TEST(ImageLoopFrames, CountUpToTheImageCountThenStartAgain) {
    int frame = 0;
    std::vector<int> shown;
    for (int tick = 0; tick < 6; ++tick) {
        frame = nextImageLoopFrame(frame, 4);
        shown.push_back(frame);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(nextImageLoopFrame(1, 0), 1);
    EXPECT_EQ(nextImageLoopFrame(1, -3), 1);
}

// The period is 1000 / fps, cut to whole numbers (3 gives 333); zero and negative rates give 100.
TEST(ImageLoopPeriod, FollowsTheFrameRateWithinItsLimits) {
    struct Case {
        long fps;
        unsigned period;
    } cases[] = {
        {5, 200},  {3, 333},  {1, 1000},  {0, 100},
        {-2, 100}, {100, 10}, {1000, 10}, {5000, kShortestImageLoopPeriod},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imageLoopPeriod(c.fps), c.period) << c.fps;
    }
}

// Two zeros after clamping give 100 by 100, but one zero beside a positive number stays.
TEST(TableSize, DimensionsAreClampedAndAMissingOneKeepsTheDefault) {
    struct Case {
        const char* rows;
        const char* cols;
        long expectedCols;
        long expectedRows;
    } cases[] = {
        {"", "", 100, 100},
        {"5", "", 100, 5},
        {"", "7", 7, 100},
        {"5", "7", 7, 5},
        {"3000000", "2000000", 1999999, 1999999},
        {"-5", "", 100, 0},
        {"-5", "-5", 100, 100},
        {"0", "0", 100, 100},
        {"0", "3", 3, 0},
        {"99999999999999999999999", "abc", 0, 1999999},
    };
    for (const Case& c : cases) {
        const TableSize size = tableSizeOf(c.rows, c.cols);
        EXPECT_EQ(size.cols, c.expectedCols) << c.rows << " x " << c.cols;
        EXPECT_EQ(size.rows, c.expectedRows) << c.rows << " x " << c.cols;
    }
}

TEST(TableMoveDirection, FourNamesInAnyCaseSetADirectionAndEveryOtherTextKeepsTheTables) {
    struct Case {
        const char* text;
        int direction;
    } cases[] = {
        {"Left", 0},
        {"right", 1},
        {"UP", 2},
        {"None", 4},
        {"Down", kKeepMoveDirection},
        {"", kKeepMoveDirection},
        {"Lef", kKeepMoveDirection},
        {"Left ", kKeepMoveDirection},
    };
    // The program compares names ignoring case.
    const int previous = setStringCompareMode(0);
    for (const Case& c : cases) {
        EXPECT_EQ(tableMoveDirectionOf(c.text), c.direction) << c.text;
    }
    setStringCompareMode(previous);
}

}  // namespace
