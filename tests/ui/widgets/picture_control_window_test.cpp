// The picture control under Wine: a GIF and a .bmp shown and read back by pixel.
#include <cstdio>
#include <fstream>
#include <vector>

#include "qarvo/draw/qarvo_bitmap.h"
#include "tests/ui/images/gif_bytes.h"
#include "ui/images/dib_bitmap.h"
#include "ui/images/image_format_registry.h"
#include "ui/messages/message_box_recorder.h"
#include "ui/widgets/picture_control.h"
#include "widget_windows.h"

namespace {

// Binary mode matters on Windows, where a text stream would turn each 0x0A byte into two. The
// stream closes when the function returns, so the file is complete before a picture is loaded from
// it.
void writeBytes(const char* name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A 2 x 2 GIF: red, green / blue, white.
Bytes fourColourGif() {
    // The data pairs are an LZW code and its width in bits. With a code size of 2, code 4 clears
    // the table, 0 to 3 are the palette entries in pixel order and 5 ends the data. The width
    // grows to 4 once the table has filled up to entry 7, which happens just before code 3 is
    // read.
    return GifBytes("GIF87a", {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}})
        .image(2, 2, false)
        .data(2, {{4, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 4}, {5, 4}})
        .trailer()
        .bytes();
}

// A 3 x 2 24-bit .bmp whose left column is yellow and the rest magenta.
Bytes smallBmp() {
    // Rows in a .bmp are padded to a multiple of four bytes: 3 pixels of 3 bytes make 9, rounded
    // up to 12.
    const int w = 3, h = 2, stride = 12;
    Bytes b = {'B', 'M'};
    // Both helpers write the low byte first, as the format requires; 54 becomes the bytes 54, 0,
    // 0, 0.
    auto put32 = [&](unsigned v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](unsigned v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // The pixels start after a 14 byte file header and a 40 byte info header, hence 54; the whole
    // file is 54 + 12 * 2 = 78 bytes.
    put32(54 + stride * h), put32(0), put32(54);
    put32(40), put32(w), put32(h), put16(1), put16(24), put32(0), put32(stride * h), put32(0),
        put32(0), put32(0), put32(0);
    // A positive height stores the bottom row first, but both rows are alike, so the order doesn't
    // show. Each pixel is blue, green, red: {0, 255, 255} is yellow.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            for (std::uint8_t c : x == 0 ? std::vector<std::uint8_t>{0, 255, 255}
                                         : std::vector<std::uint8_t>{255, 0, 255})
                b.push_back(c);
        for (int pad = w * 3; pad < stride; ++pad)
            b.push_back(0);
    }
    return b;
}

class PictureControlTest : public PackTest {};

TEST_F(PictureControlTest, ShowsAGifAndABitmapAtTheirOwnSizeInTheTopLeftCorner) {
    writeBytes("four.gif", fourColourGif());
    // Where file names ignore case this is the same file as the one above, so it must be given the
    // same bytes.
    writeBytes("FOUR.GIF", fourColourGif());
    writeBytes("small.bmp", smallBmp());
    // Points just outside an image, such as {2, 0} for the 2 x 2 GIF, expect hostColour; a
    // stretched picture would cover them.
    struct Case {
        const char* file;
        int width, height;
        std::vector<std::pair<QarvoPoint, COLORREF>> pixels;
    } cases[] = {
        {"four.gif",
         2,
         2,
         {{{0, 0}, RGB(255, 0, 0)},
          {{1, 0}, RGB(0, 255, 0)},
          {{0, 1}, RGB(0, 0, 255)},
          {{1, 1}, RGB(255, 255, 255)},
          {{2, 0}, hostColour}}},
        {"FOUR.GIF", 2, 2, {{{1, 0}, RGB(0, 255, 0)}, {{0, 1}, RGB(0, 0, 255)}}},
        {"small.bmp",
         3,
         2,
         {{{0, 0}, RGB(255, 255, 0)},
          {{0, 1}, RGB(255, 255, 0)},
          {{2, 1}, RGB(255, 0, 255)},
          {{3, 0}, hostColour}}},
    };
    PictureControl* picture = new PictureControl(host_, new QarvoSizer(10, 10, 40, 30));
    picture->setBackColour(QarvoColour(hostColour));
    // One control serves every case, so each load also has to replace the picture, and the size,
    // left by the case before.
    for (const Case& c : cases) {
        picture->loadPicture(c.file, 0, 1);
        ASSERT_NE(picture->picture(), nullptr) << c.file;
        EXPECT_EQ(picture->pictureRect(), QarvoRect(0, 0, c.width, c.height)) << c.file;
        paint(picture->hwnd());
        PixelCopy copy(picture->hwnd());
        for (const auto& [point, colour] : c.pixels)
            EXPECT_EQ(copy.at(point.x, point.y), colour)
                << c.file << " at " << point.x << "," << point.y;
    }
    std::remove("four.gif");
    std::remove("FOUR.GIF");
    std::remove("small.bmp");
}

TEST_F(PictureControlTest, AMissingOrEmptyPathDropsThePictureSilently) {
    // The recorder is in place before the first load, so the final check covers every load in this
    // test.
    MessageBoxRecorder recorder;
    // Six signature bytes and nothing after them: the file can be opened, but it holds no image to
    // decode. That yields an empty picture object, whereas the paths further down yield a null
    // pointer.
    writeBytes("broken.gif", Bytes{'G', 'I', 'F', '8', '9', 'a'});
    PictureControl* picture = new PictureControl(host_, new QarvoSizer(10, 10, 40, 30));
    picture->loadPicture("broken.gif", 1, 1);
    ASSERT_NE(picture->picture(), nullptr);
    EXPECT_TRUE(picture->picture()->isEmpty()) << "an unreadable GIF is an empty picture";
    EXPECT_EQ(picture->pictureRect(), QarvoRect(0, 0, 0, 0));
    EXPECT_EQ(picture->stretchToFit(), 1);
    for (const char* path : {"", "no_such_file.gif"}) {
        picture->loadPicture(path, 0, 1);
        EXPECT_EQ(picture->picture(), nullptr) << path;
    }
    EXPECT_TRUE(recorder.messages().empty());
    std::remove("broken.gif");
}

TEST_F(PictureControlTest, ADeviceIndependentBitmapDrawsItselfUnscaled) {
    PictureControl* picture = new PictureControl(host_, new QarvoSizer(10, 10, 40, 30));
    picture->setBackColour(QarvoColour(hostColour));
    ColorEntry colours[] = {{0, 0, 0, 0}, {250, 20, 10, 0}};
    // The table has two entries and a single pixel, the bottom right one, is set to entry 1. Drawn
    // at (5, 6), it lands at (8, 8), and (9, 8) is the first point beyond the picture.
    qDibBitmap dib(4, 3, 1, colours, 2);
    dib.setPixel(3, 2, 1);
    // The background is painted first, because the bitmap is drawn straight onto the display and
    // painting afterwards could cover it.
    paint(picture->hwnd());
    dib.draw(picture->display(), QarvoPoint(5, 6));
    PixelCopy copy(picture->hwnd());
    EXPECT_EQ(copy.at(5 + 3, 6 + 2), RGB(250, 20, 10));
    EXPECT_EQ(copy.at(5, 6), kBlack);
    EXPECT_EQ(copy.at(5 + 4, 6 + 2), hostColour) << "the picture ends at its own width";
}

// The expected answers show that ".gif" counts anywhere in the path, not just at its end:
// "x.Gif.bmp" passes. The dot is required, so "gif" alone fails.
TEST(PictureControlNames, TheGifTestIgnoresCase) {
    struct Case {
        const char* path;
        bool gif;
    } cases[] = {{"a.gif", true},  {"PIC.GIF", true}, {"x.Gif.bmp", true},
                 {"a.bmp", false}, {"gif", false},    {".gi", false}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureControl::namesGif(c.path), c.gif) << c.path;
}

}  // namespace
