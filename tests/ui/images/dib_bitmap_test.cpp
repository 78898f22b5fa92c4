// Device-independent bitmaps: strides, the header, pixel packing at 1, 4 and 8 bits, the bounds
// on sizes, and the dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/images/dib_bitmap.h"
#include "ui/images/image.h"

namespace {

TEST(DibBitmap, RowsArePaddedToFourBytes) {
    // A row's bits are rounded up to whole groups of 32. For example, 33 pixels at 1 bit need 5
    // bytes and take 8, and 3 pixels at 24 bits need 9 and take 12.
    struct Case {
        int width, bits, stride;
    } cases[] = {{1, 8, 4},  {4, 8, 4}, {5, 8, 8}, {33, 1, 8},
                 {32, 1, 4}, {1, 4, 4}, {9, 4, 8}, {3, 24, 12}};
    for (const Case& c : cases) {
        qDibBitmap dib(c.width, 3, c.bits);
        EXPECT_EQ(dib.stride(), c.stride) << c.width << "x" << c.bits;
        EXPECT_EQ(dib.info().header.sizeImage, static_cast<unsigned>(c.stride * 3));
    }
}

TEST(DibBitmap, HeaderAndTableFollowTheDepth) {
    struct Case {
        // Up to 8 bits the table has 2 to the power of bits entries; at 24 bits the pixels hold
        // their colours themselves and there is no table.
        int bits, entries;
    } cases[] = {{1, 2}, {4, 16}, {8, 256}, {24, 0}};
    for (const Case& c : cases) {
        qDibBitmap dib(7, 5, c.bits);
        const DibInfoHeader& h = dib.info().header;
        EXPECT_EQ(h.size, 40u);
        EXPECT_EQ(h.width, 7);
        // A positive height in this header means that rows are stored from the bottom up, which
        // the pixel test below relies on.
        EXPECT_EQ(h.height, 5);
        EXPECT_EQ(h.planes, 1);
        EXPECT_EQ(h.bitCount, c.bits);
        EXPECT_EQ(h.compression, 0u);
        EXPECT_EQ(h.colorsUsed, static_cast<unsigned>(c.entries));
        // colorTable() may be null, which counts as no entries here.
        EXPECT_EQ(dib.colorTable() ? dib.colorTable()->count() : 0, c.entries);
    }
    qDibBitmap four(1, 1, 4);
    EXPECT_EQ(four.info().colours[9].red, 255);  // the standard colours, stored blue, green, red
    EXPECT_EQ(four.info().colours[9].blue, 0);
    // ColorEntry lists red, green, blue, so the 3 must turn up as blue in the stored table.
    ColorEntry given[] = {{1, 2, 3, 0}};
    qDibBitmap withColours(1, 1, 8, given, 1);
    EXPECT_EQ(withColours.colorTable()->entry(0), (ColorEntry{1, 2, 3, 0}));
    EXPECT_EQ(withColours.info().colours[0].blue, 3);
}

TEST(DibBitmap, PixelsPackIntoTheStoredRowsBottomUp) {
    qDibBitmap eight(3, 10, 8);
    eight.setPixel(0, 0, 5);
    // A width of 3 at 8 bits gives a stride of 4, so the top line of the ten starts at byte 36.
    EXPECT_EQ(eight.bits()[9 * eight.stride()], 5) << "the top line is the last stored row";
    // A value too wide for the depth keeps its low bits: 0x1FF becomes 0xFF.
    eight.setPixel(2, 9, 0x1FF);
    EXPECT_EQ(eight.pixel(2, 9), 0xFF);

    qDibBitmap four(4, 2, 4);
    four.setPixel(0, 1, 0x3);
    four.setPixel(1, 1, 0x1F);
    EXPECT_EQ(four.bits()[0], 0x3F);
    EXPECT_EQ(four.pixel(0, 1), 3);
    EXPECT_EQ(four.pixel(1, 1), 0xF);

    qDibBitmap one(10, 1, 1);
    one.setPixel(0, 0, 1);
    // The leftmost pixel is the top bit of its byte. Pixel 9 is the second pixel of byte 1, hence
    // 0x40, and the value 3 is cut to 1.
    one.setPixel(9, 0, 3);
    EXPECT_EQ(one.bits()[0], 0x80);
    EXPECT_EQ(one.bits()[1], 0x40);
    // The value 2 has a zero low bit, so it clears the pixel, while pixel 9 in the next byte stays
    // set.
    one.setPixel(0, 0, 2);
    EXPECT_EQ(one.pixel(0, 0), 0);
    EXPECT_EQ(one.pixel(9, 0), 1);
}

TEST(DibBitmap, ANewPictureIsColourIndexZeroEverywhere) {
    qDibBitmap dib(17, 9, 4);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(dib.pixel(x, y), 0);
}

TEST(DibBitmap, RefusesSizesOutsideTheBoundsWithoutRows) {
    // 65536 by 1 is refused for its width alone, as it would take just 65536 bytes. 8193 by 8193
    // at 8 bits has a stride of 8196 and would need 67149828 bytes, whereas 8192 by 8192 needs
    // 67108864 and is accepted below.
    struct Case {
        int width, height, bits;
    } cases[] = {{0, 5, 8},         {5, 0, 8},          {-1, 5, 8}, {65536, 1, 8},
                 {65535, 65536, 8}, {65535, 65535, 24}, {5, 5, 16}, {8193, 8193, 8}};
    for (const Case& c : cases) {
        qDibBitmap dib(c.width, c.height, c.bits);
        EXPECT_FALSE(dib.valid()) << c.width << "x" << c.height << "x" << c.bits;
        // On a refused bitmap setPixel must do nothing and pixel must give 0, since there are no
        // rows to touch.
        dib.setPixel(0, 0, 1);
        EXPECT_EQ(dib.pixel(0, 0), 0);
    }
    EXPECT_TRUE(qDibBitmap(8192, 8192, 8).valid());
}

TEST(DibBitmap, DumpPrintsTheTableAndFiftyPixelsALine) {
    qDibBitmap dib(52, 1, 1);
    dib.setPixel(51, 0, 1);
    std::vector<std::string> lines;
    dib.dump([&](const std::string& line) { lines.push_back(line); });
    std::string first = "  row 0: ";
    // The first line holds pixels 0 to 50, so pixel 51, the one that is set, opens the
    // continuation line. The space after each value is part of the expected text.
    for (int i = 0; i <= 50; ++i)
        first += "0 ";
    EXPECT_EQ(lines, (std::vector<std::string>{"qDibBitmap Start", "ColorTable with 2 colors",
                                               "  0: 0 0 0", "  1: 255 255 255", first,
                                               "   row 0 cont: 1 ", "qDibBitmap End"}));
}

TEST(Image, SelectFrameRefusesIndexesOutsideTheFrames) {
    DibImage image(2, 2, 8, 1, nullptr, 0);
    ASSERT_NE(image.currentFrame(), nullptr);
    struct Case {
        int index;
        bool hasFrame;
    } cases[] = {{0, true}, {1, false}, {-1, false}, {0, true}};
    for (const Case& c : cases) {
        image.selectFrame(c.index);
        EXPECT_EQ(image.currentFrame() != nullptr, c.hasFrame) << c.index;
        // After a refused index currentIndex() gives 0, the same as for the first frame, so only
        // currentFrame() tells whether a frame is selected. The last case shows that a valid index
        // works again afterwards.
        EXPECT_EQ(image.currentIndex(), c.hasFrame ? c.index : 0);
    }
    EXPECT_EQ(image.supportsKind(1), 1);
    EXPECT_EQ(image.supportsKind(2), 0);
    EXPECT_EQ(image.frameSize().width, 0);
}

TEST(Image, CopyPixelsReadsZeroOutsideTheSourceAndSkipsOutsideTheTarget) {
    DibImage source(2, 2, 8, 1, nullptr, 0);
    DibImage target(3, 3, 8, 1, nullptr, 0);
    // The 9s mark target pixels that the copy leaves alone and differ from the 0 read outside the
    // source.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            target.currentFrame()->setPixel(x, y, 9);
    source.currentFrame()->setPixel(0, 0, 1);
    source.currentFrame()->setPixel(1, 0, 2);
    source.currentFrame()->setPixel(0, 1, 3);
    source.currentFrame()->setPixel(1, 1, 4);
    // The arguments are the place in the target, the size, then the place in the source. The 3 by
    // 3 area starts at (1, 1), so its last column and row fall outside the target and are skipped.
    source.copyPixels(target, 1, 1, 3, 3, 0, 0);
    std::vector<int> rows;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            rows.push_back(target.currentFrame()->pixel(x, y));
    EXPECT_EQ(rows, (std::vector<int>{9, 9, 9, 9, 1, 2, 9, 3, 4}));
    // Source pixel (5, 5) does not exist, yet the target pixel is written: its 9 becomes 0.
    source.copyPixels(target, 0, 0, 1, 1, 5, 5);
    EXPECT_EQ(target.currentFrame()->pixel(0, 0), 0);
}

}  // namespace
