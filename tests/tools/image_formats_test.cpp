// The file forms read back: headers, sizes, palette, pixels, masks and hot spots.
#include <gtest/gtest.h>

#include "image_file_probe.h"
#include "tools/images/image_formats.h"
#include "tools/images/image_palette.h"

namespace {

using namespace imagekit;

// A 5 x 3 picture whose odd width makes every row need padding.
Grid sample(uint8_t corner) {
    // The marked pixels lie at the top left, the bottom right and off the centre column, so a
    // picture mirrored or turned upside down would not pass. The caller picks the corner colour:
    // black for the bitmap, transparent to exercise the icon's mask.
    Grid g(5, 3, kSilver);
    g.set(0, 0, corner);
    g.set(4, 2, kRed);
    g.set(1, 1, kNavy);
    return g;
}

TEST(ImageFormats, ABitmapHasSixteenPaletteColoursAndItsPixelsTopDown) {
    const Bytes bmp = encodeBitmap(sample(kBlack));
    ASSERT_EQ(bmp.at(0), 'B');
    ASSERT_EQ(bmp.at(1), 'M');
    EXPECT_EQ(probe::u32(bmp, 2), bmp.size());
    const uint32_t bits = probe::u32(bmp, 10);
    // The pixels start after the 14-byte file header, the 40-byte info header and 16 palette
    // entries of 4 bytes: 14 + 40 + 64 = 118.
    EXPECT_EQ(bits, 14u + 40 + 64);
    const probe::InfoHeader info = probe::infoHeader(bmp, 14);
    EXPECT_EQ(info.width, 5);
    // A positive height means that the rows are stored bottom-up. probe::nibble turns y round, so
    // the checks below can count from the top.
    EXPECT_EQ(info.height, 3);
    EXPECT_EQ(info.bits, 4u);
    EXPECT_EQ(info.planes, 1u);
    EXPECT_EQ(info.compression, 0u);
    EXPECT_EQ(info.coloursUsed, 16u);
    EXPECT_EQ(info.imageBytes, 3u * 4);  // 5 nibbles padded to one word a row
    // Palette entries are blue, green, red, zero.
    for (int i = 0; i < 16; ++i) {
        // The palette begins at 14 + 40 = 54. An entry's position is also the colour number stored
        // in the pixels, which is why nibbles can be compared directly with constants such as
        // kNavy.
        const NamedColour& c = paletteColours()[i];
        EXPECT_EQ(bmp.at(54 + 4 * size_t(i)), c.blue) << c.name;
        EXPECT_EQ(bmp.at(54 + 4 * size_t(i) + 1), c.green) << c.name;
        EXPECT_EQ(bmp.at(54 + 4 * size_t(i) + 2), c.red) << c.name;
    }
    EXPECT_EQ(probe::nibble(bmp, bits, 5, 3, 0, 0), kBlack);
    EXPECT_EQ(probe::nibble(bmp, bits, 5, 3, 1, 1), kNavy);
    EXPECT_EQ(probe::nibble(bmp, bits, 5, 3, 4, 2), kRed);
    EXPECT_EQ(probe::nibble(bmp, bits, 5, 3, 3, 0), kSilver);
}

TEST(ImageFormats, AnIconMasksOutItsTransparentPixels) {
    const Bytes ico = encodeIcon(sample(kTransparent));
    EXPECT_EQ(probe::u16(ico, 0), 0u);
    EXPECT_EQ(probe::u16(ico, 2), 1u);  // icon
    EXPECT_EQ(probe::u16(ico, 4), 1u);  // one image
    EXPECT_EQ(ico.at(6), 5);
    EXPECT_EQ(ico.at(7), 3);
    EXPECT_EQ(ico.at(8), 16);            // colours
    EXPECT_EQ(probe::u16(ico, 12), 4u);  // bits a pixel
    const uint32_t size = probe::u32(ico, 14), offset = probe::u32(ico, 18);
    // The directory entry's offset and size must reach exactly to the end of the file, with no
    // bytes missing or left over.
    EXPECT_EQ(offset + size, ico.size());
    const probe::InfoHeader info = probe::infoHeader(ico, offset);
    EXPECT_EQ(info.width, 5);
    EXPECT_EQ(info.height, 6);  // colour rows and mask rows
    EXPECT_EQ(info.bits, 4u);
    // The image data are a 40-byte header, the 64-byte palette, three colour rows of 4 bytes and
    // then the mask rows.
    const size_t colourBits = offset + 40 + 64, maskBits = colourBits + 3 * 4;
    // Drawing an icon keeps the screen where the mask bit is 1 and then XORs the colour on to it.
    // Any colour but black would tint the pixels that should show through.
    EXPECT_EQ(probe::nibble(ico, colourBits, 5, 3, 0, 0), kBlack);  // a masked pixel is black
    EXPECT_EQ(probe::bit(ico, maskBits, 5, 3, 0, 0), 1u);
    EXPECT_EQ(probe::nibble(ico, colourBits, 5, 3, 1, 1), kNavy);
    EXPECT_EQ(probe::bit(ico, maskBits, 5, 3, 1, 1), 0u);
}

TEST(ImageFormats, ACursorKeepsItsHotSpotAndItsFourKindsOfPixel) {
    // Everything starts transparent, so x = 3 in the first row serves as the transparent sample
    // beside the three pixels set here.
    Grid g(32, 32, kTransparent);
    g.set(0, 0, kBlack);
    g.set(1, 0, kWhite);
    g.set(2, 0, kInvert);
    const Bytes cur = encodeCursor(g, 7, 9);
    EXPECT_EQ(probe::u16(cur, 2), 2u);  // cursor
    EXPECT_EQ(cur.at(6), 32);
    EXPECT_EQ(cur.at(7), 32);
    // In an icon's directory entry these two fields hold planes and bits a pixel; in a cursor's
    // they hold the hot spot.
    EXPECT_EQ(probe::u16(cur, 10), 7u);
    EXPECT_EQ(probe::u16(cur, 12), 9u);
    const uint32_t size = probe::u32(cur, 14), offset = probe::u32(cur, 18);
    EXPECT_EQ(offset + size, cur.size());
    const probe::InfoHeader info = probe::infoHeader(cur, offset);
    // 32 image rows and 32 mask rows are counted together.
    EXPECT_EQ(info.height, 64);
    EXPECT_EQ(info.bits, 1u);
    // A one-bit image has two palette entries, 8 bytes in all. A row of 32 pixels takes 4 bytes,
    // so the mask follows 32 * 4 = 128 bytes after the image.
    const size_t image = offset + 40 + 8, mask = image + 32 * 4;
    struct {
        int x;
        unsigned image, mask;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(probe::bit(cur, image, 32, 32, c.x, 0), c.image) << "x " << c.x;
        EXPECT_EQ(probe::bit(cur, mask, 32, 32, c.x, 0), c.mask) << "x " << c.x;
    }
}

TEST(ImageFormats, ATrueColourBitmapStoresBlueGreenRedRowsBottomUp) {
    // The pixels are passed from the top row down as 0xRRGGBB, while the file stores the bottom
    // row first and blue before red. Four different values with different bytes show any swap.
    const Bytes bmp = encodeTrueColourBitmap(2, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC});
    const probe::InfoHeader info = probe::infoHeader(bmp, 14);
    EXPECT_EQ(info.bits, 24u);
    EXPECT_EQ(probe::u32(bmp, 2), bmp.size());
    const size_t bits = probe::u32(bmp, 10);
    EXPECT_EQ(bmp.size(), bits + 2 * 8);  // rows of 6 bytes padded to 8
    EXPECT_EQ(bmp.at(bits), 0x99);        // bottom row first: 0x778899
    EXPECT_EQ(bmp.at(bits + 2), 0x77);
    EXPECT_EQ(bmp.at(bits + 8 + 3), 0x66);  // top row, second pixel: 0x445566
}

}  // namespace
