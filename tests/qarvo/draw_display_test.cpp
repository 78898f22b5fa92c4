// The display's drawing state and tools, drawn into off-screen displays and read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_bitmap_display.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/draw/qarvo_region.h"
#include "qarvo/draw/qarvo_text_metrics.h"

namespace {

// Most tests here draw through the wrapper and then ask Windows itself, with raw GDI calls on the
// same device context, whether the pixels or selected objects agree. The fixture hands a test a
// display that is already locked and white, so a pixel that is still white was not drawn on. Tests
// about locking, or about tools without a display, build their own objects instead. Ownership runs
// through the whole set: a tool given to the display stays its property until a pop or a replacing
// set hands it back to the caller, who deletes it.
const COLORREF red = RGB(255, 0, 0);
const COLORREF green = RGB(0, 255, 0);
const COLORREF blue = RGB(0, 0, 255);
const COLORREF white = RGB(255, 255, 255);

// The device context's own state, to compare before and after.
struct DcState {
    // Handles are borrowed for comparison and not deleted here. They are compared by identity, so
    // an equal font means the very same GDI object is selected, not one that looks alike.
    HGDIOBJ pen, brush, font;
    COLORREF text, back;
    int backMode, rop2;

    explicit DcState(HDC dc)
        : pen(GetCurrentObject(dc, OBJ_PEN)),
          brush(GetCurrentObject(dc, OBJ_BRUSH)),
          font(GetCurrentObject(dc, OBJ_FONT)),
          text(GetTextColor(dc)),
          back(GetBkColor(dc)),
          backMode(GetBkMode(dc)),
          rop2(GetROP2(dc)) {}
    bool operator==(const DcState& o) const {
        return pen == o.pen && brush == o.brush && font == o.font && text == o.text &&
               back == o.back && backMode == o.backMode && rop2 == o.rop2;
    }
};

// An off-screen display of 40 x 30 filled white.
class OffScreen : public ::testing::Test {
protected:
    // The lock has to come before the fill, because the display has no device context until it is
    // locked.
    OffScreen() : display(nullptr, 40, 30) {
        display.lock();
        fill(0, 0, 40, 30, white);
    }
    // A test may end with one lock, several or none, for instance when an ASSERT leaves it early,
    // so the locks are unwound by asking the display rather than by a fixed count.
    ~OffScreen() override {
        while (display.isLocked())
            display.unlock();
    }
    // Paints straight through the device context with a brush of its own, leaving the display's
    // tools alone. The right and bottom edges are excluded: fill(0, 0, 40, 30, c) covers x 0 to 39
    // and y 0 to 29. The display's clip still limits it, which the clipping test uses.
    void fill(int l, int t, int r, int b, COLORREF colour) {
        RECT area = {l, t, r, b};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(display.dc(), &area, brush);
        DeleteObject(brush);
    }
    // Takes logical coordinates, so the answer moves with the display's origin; reset the origin
    // to (0, 0) before reading by device pixel.
    COLORREF pixel(int x, int y) { return GetPixel(display.dc(), x, y); }

    QarvoBitmapDisplay display;
};

TEST_F(OffScreen, PushedAndPoppedToolsLeaveTheDisplayAsBefore) {
    HDC dc = display.dc();
    ASSERT_NE(dc, nullptr);
    DcState before(dc);
    // The display's own record of its tools is checked as well as the context's: either could be
    // restored while the other is left behind.
    QarvoFont* fontBefore = display.font();
    QarvoPen* penBefore = display.pen();
    QarvoBrush* brushBefore = display.brush();

    QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
    QarvoBrush* brush = new QarvoBrush(QarvoColour(blue));
    QarvoFont* font = new QarvoFont("Arial", 120, FW_BOLD);
    display.pushPen(pen);
    display.pushBrush(brush);
    display.pushFont(font);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen->handle());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush->handle());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font->handle());
    // GDI excludes the right and bottom edge, so the outline lies on 5 and 14 and the fill on 6 to
    // 13. Pixel (5, 10) is therefore on the left edge and (10, 10) inside.
    display.rectangle(5, 5, 15, 15);
    EXPECT_EQ(pixel(5, 10), red);    // the pen draws the outline
    EXPECT_EQ(pixel(10, 10), blue);  // the brush fills it

    // Pops answer the tools taken off, in reverse order; the caller deletes them.
    QarvoFont* poppedFont = display.popFont();
    QarvoBrush* poppedBrush = display.popBrush();
    QarvoPen* poppedPen = display.popPen();
    EXPECT_EQ(poppedFont, font);
    EXPECT_EQ(poppedBrush, brush);
    EXPECT_EQ(poppedPen, pen);
    // Deleting waits until the pops have taken the tools out of the device context; a GDI object
    // must not be deleted while it is selected.
    delete poppedFont;
    delete poppedBrush;
    delete poppedPen;

    EXPECT_TRUE(DcState(dc) == before);
    EXPECT_EQ(display.font(), fontBefore);
    EXPECT_EQ(display.pen(), penBefore);
    EXPECT_EQ(display.brush(), brushBefore);
    // With nothing pushed, a pop takes nothing off.
    EXPECT_EQ(display.popPen(), nullptr);
    EXPECT_EQ(display.popBrush(), nullptr);
    EXPECT_EQ(display.popFont(), nullptr);
    EXPECT_EQ(display.font(), fontBefore);
}

TEST_F(OffScreen, NestedPushesRestoreEachLevel) {
    HDC dc = display.dc();
    QarvoPen* first = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
    QarvoPen* second = new QarvoPen(QarvoColour(green), PS_SOLID, 1);
    display.pushPen(first);
    display.pushPen(second);
    // The line runs from x 0 to 9, as lineTo leaves out its end point. Its colour shows which of
    // the two pens is really in use.
    display.moveTo(0, 2);
    display.lineTo(10, 2);
    EXPECT_EQ(pixel(5, 2), green);
    // The pop must bring back the first pen, not the one the context had at the start, or the next
    // line would not be red.
    delete display.popPen();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), first->handle());
    display.moveTo(0, 4);
    display.lineTo(10, 4);
    EXPECT_EQ(pixel(5, 4), red);
    delete display.popPen();
    EXPECT_EQ(display.pen(), nullptr);
}

TEST_F(OffScreen, SetToolsAnswerWhatTheyReplace) {
    QarvoFont* original = display.font();
    ASSERT_NE(original, nullptr);  // the display starts with a default font
    QarvoFont* font = new QarvoFont("Arial", 100, FW_NORMAL);
    EXPECT_EQ(display.setFont(font), original);
    // The replaced font is the caller's from here on; without this delete it would leak.
    delete original;
    // Setting the current tool again answers nothing, so nobody deletes a tool in use.
    EXPECT_EQ(display.setFont(font), nullptr);
    QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
    // The two calls answer null for different reasons: first there was no earlier pen to hand
    // back, then the pen is already the current one.
    EXPECT_EQ(display.setPen(pen), nullptr);
    EXPECT_EQ(display.setPen(pen), nullptr);
    EXPECT_EQ(display.pen(), pen);
    QarvoBrush* brush = new QarvoBrush(QarvoColour(green));
    EXPECT_EQ(display.setBrush(brush), nullptr);
    EXPECT_EQ(display.brush(), brush);
    // The display owns and deletes its current tools.
}

TEST_F(OffScreen, ColoursAndModesAnswerThePreviousValue) {
    HDC dc = display.dc();
    // The expected previous values are the defaults of a fresh device context: black text on
    // white, OPAQUE and R2_COPYPEN.
    EXPECT_EQ(display.setTextColour(QarvoColour(red)).value(), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), red);
    EXPECT_EQ(display.setBackColour(QarvoColour(blue)).value(), white);
    EXPECT_EQ(GetBkColor(dc), blue);
    EXPECT_EQ(display.setBackMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(display.setDrawMode(R2_NOTXORPEN), R2_COPYPEN);
    EXPECT_EQ(GetROP2(dc), R2_NOTXORPEN);
}

TEST(Display, StateSetWhileUnlockedIsAppliedAtTheNextLock) {
    QarvoBitmapDisplay display(nullptr, 20, 20);
    QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
    // There is no device context yet, so the setters can only record their values in the display.
    // The lock below has to carry each of them over.
    display.setPen(pen);
    EXPECT_EQ(display.setBackMode(TRANSPARENT), OPAQUE);  // remembered without a context
    display.setTextColour(QarvoColour(green));
    display.setOrigin(QarvoPoint(3, 4));
    EXPECT_EQ(display.dc(), nullptr);

    display.lock();
    HDC dc = display.dc();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen->handle());
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), green);
    POINT origin;
    // The origin is carried as the window origin, so logical point (3, 4) falls on device pixel
    // (0, 0).
    GetWindowOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 3);
    EXPECT_EQ(origin.y, 4);
    display.unlock();
}

TEST(Display, NestedLocksKeepOneContextAndTheLastUnlockFreesTheTools) {
    QarvoBitmapDisplay display(nullptr, 20, 20);
    QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 2);
    display.setPen(pen);
    // The count goes 1, 2, 1, 0 through this test, and the context may only be given up on the
    // step to 0. An inner lock and unlock pair must leave the outer user's context in place.
    display.lock();
    HDC dc = display.dc();
    display.lock();
    EXPECT_EQ(display.dc(), dc);
    EXPECT_EQ(display.lockCount(), 2);
    display.unlock();
    EXPECT_EQ(display.dc(), dc);
    display.unlock();
    EXPECT_EQ(display.dc(), nullptr);
    // The memory context lives on, but our pen is no longer selected in it, so it can go.
    EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), pen->handle());
    display.unlock();  // an extra unlock is ignored
    EXPECT_EQ(display.lockCount(), 0);
}

TEST_F(OffScreen, PixelsLinesAndTextReadBack) {
    EXPECT_EQ(display.setPixel(2, 3, QarvoColour(blue)).value(), blue);
    EXPECT_EQ(pixel(2, 3), blue);
    // Without a device context the display answers its current (text) colour.
    QarvoBitmapDisplay unlocked(nullptr, 4, 4);
    unlocked.setTextColour(QarvoColour(green));
    EXPECT_EQ(unlocked.setPixel(1, 1, QarvoColour(blue)).value(), green);

    display.setTextColour(QarvoColour(RGB(0, 0, 0)));
    // Without the opaque background only the strokes of the letter are painted.
    display.setBackMode(TRANSPARENT);
    display.textOut(2, 2, "W");
    bool inked = false;
    // One pure black pixel is enough, and the scan stops there, so the test does not depend on the
    // exact shape of the default font's letter.
    for (int y = 2; y < 20 && !inked; ++y)
        for (int x = 2; x < 20 && !inked; ++x)
            inked = pixel(x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(inked);

    QarvoSize extent = display.textExtent("WWWW");
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    // The second argument limits the measure to the first two characters. Four equal letters make
    // the half exact: twice the width of "WW" is the width of "WWWW".
    EXPECT_EQ(display.textExtent("WWWW", 2).cx * 2, extent.cx);
    EXPECT_EQ(display.textExtent("").cx, 0);
}

TEST_F(OffScreen, TheOriginShiftsDrawingAndBounds) {
    display.setOrigin(QarvoPoint(10, 5));
    QarvoBrush* brush = new QarvoBrush(QarvoColour(red));
    QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
    display.pushBrush(brush);
    display.pushPen(pen);
    // Content x 10 to 13 and y 5 to 8 become pixels 0 to 3 both ways, so (3, 3) is the last one
    // painted and (5, 5) lies outside. Pen and brush are both red so that the edge pixels match
    // the inside.
    display.rectangle(QarvoRect(10, 5, 14, 9));  // content point (10, 5) is pixel (0, 0)
    delete display.popBrush();
    delete display.popPen();
    // The pixel reads go through the same context and would be shifted too: with the origin still
    // at (10, 5), asking for (0, 0) would look at device point (-10, -5).
    display.setOrigin(QarvoPoint(0, 0));
    EXPECT_EQ(pixel(0, 0), red);
    EXPECT_EQ(pixel(3, 3), red);
    EXPECT_EQ(pixel(5, 5), white);
    display.setOrigin(QarvoPoint(10, 5));
    // The origin moves the bounds but keeps their size: 10 + 40 = 50 and 5 + 30 = 35.
    EXPECT_EQ(display.bounds(), QarvoRect(10, 5, 50, 35));
}

TEST_F(OffScreen, ClippingKeepsDrawingInsideUntilRemoved) {
    QarvoRegion region(0, 0, 10, 10);
    display.setClipRegion(&region);
    EXPECT_EQ(display.clipBox(), QarvoRect(0, 0, 10, 10));
    // The fill asks for the whole display on purpose, so whatever it leaves untouched is due to
    // the clip.
    fill(0, 0, 40, 30, red);
    EXPECT_EQ(pixel(5, 5), red);
    EXPECT_EQ(pixel(20, 20), white);
    // The clip survives an unlock and a new lock.
    display.unlock();
    display.lock();
    fill(0, 0, 40, 30, blue);
    EXPECT_EQ(pixel(20, 20), white);
    display.removeClip();
    fill(0, 0, 40, 30, green);
    EXPECT_EQ(pixel(20, 20), green);
    // This clip covers x 30 to 39 and y 20 to 29. Pixel (5, 5) keeps the green of the unclipped
    // fill before it.
    display.setClipRect(QarvoRect(30, 20, 40, 30));
    fill(0, 0, 40, 30, red);
    EXPECT_EQ(pixel(35, 25), red);
    EXPECT_EQ(pixel(5, 5), green);
}

TEST_F(OffScreen, BitmapsAreDrawnAndCopiedBetweenDisplays) {
    // A bitmap painted through a second off-screen display, then drawn onto this one.
    QarvoBitmap* picture = new QarvoBitmap(&display, 8, 6);
    ASSERT_FALSE(picture->isEmpty());
    EXPECT_EQ(picture->size(), QarvoSize(8, 6));
    {
        // The 1 x 1 size does not matter, since the picture takes the place of the painter's own
        // bitmap and the fill can then cover 8 x 6.
        QarvoBitmapDisplay painter(&display, 1, 1);
        painter.setBitmap(picture);
        EXPECT_EQ(painter.bitmap(), picture);
        painter.lock();
        RECT all = {0, 0, 8, 6};
        HBRUSH brush = CreateSolidBrush(blue);
        FillRect(painter.dc(), &all, brush);
        DeleteObject(brush);
        // A single red corner on blue tells which source pixel ended up where, which a plain
        // picture could not.
        painter.setPixel(0, 0, QarvoColour(red));
        painter.unlock();
        // copyTo with a source offset, as from a strip.
        painter.copyTo(&display, 30, 20, 2, 2, 0, 0);
        painter.setBitmap(nullptr);  // before the off-screen display goes
        EXPECT_EQ(painter.bitmap(), nullptr);
    }
    EXPECT_EQ(pixel(30, 20), red);
    EXPECT_EQ(pixel(31, 21), blue);

    // The picture covers x 10 to 17 and y 10 to 15, so (17, 15) is its last pixel and (18, 16) the
    // first one diagonally outside.
    display.drawBitmap(picture, 10, 10);
    EXPECT_EQ(pixel(10, 10), red);
    EXPECT_EQ(pixel(17, 15), blue);
    EXPECT_EQ(pixel(18, 16), white);
    // Blue at (0, 0) proves the source offset was used; a copy starting at the picture's corner
    // would have put the red pixel there.
    display.drawBitmap(picture, 0, 0, 1, 1, 2, 2);  // part of a strip
    EXPECT_EQ(pixel(0, 0), blue);
    EXPECT_EQ(pixel(2, 2), white);
    delete picture;
}

TEST_F(OffScreen, ABitmapThatCannotBeLoadedIsEmptyAndDrawsNothing) {
    QarvoBitmap missing(&display, "Z:\\no\\such\\file.bmp");
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(missing.size(), QarvoSize(0, 0));
    // A failed load still leaves a usable object, and drawing it must be a quiet no-op that keeps
    // the white background.
    display.drawBitmap(&missing, 0, 0);
    EXPECT_EQ(pixel(0, 0), white);
    // One zero side is enough to make the bitmap empty, even with a height of 5.
    QarvoBitmap none(&display, 0, 5);
    EXPECT_TRUE(none.isEmpty());
}

// Writes a 2 x 2 24-bit bitmap file (bottom row blue, top row red), cut to `keep` bytes.
std::string writeBitmapFile(const char* name, size_t keep) {
    // 70 bytes are 54 of headers and two rows of 8: two pixels take 6 bytes, padded to a multiple
    // of 4. Header fields not set below stay zero, which for the compression field means
    // uncompressed.
    unsigned char file[70] = {'B', 'M'};
    // Stores the lowest byte first, as the format wants: 54 becomes 54, 0, 0, 0.
    auto put32 = [&](size_t at, unsigned v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(2, sizeof file);
    put32(10, 54);  // pixels after both headers
    put32(14, 40);  // BITMAPINFOHEADER
    put32(18, 2);
    // A positive height means the rows are stored from the bottom up, so the first row in the file
    // is the lower one on screen.
    put32(22, 2);
    file[26] = 1;                                                 // planes
    file[28] = 24;                                                // bits per pixel
    const unsigned char rows[2][3] = {{255, 0, 0}, {0, 0, 255}};  // BGR: blue, red
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x)
            for (int c = 0; c < 3; ++c)
                file[54 + row * 8 + x * 3 + c] = rows[row][c];
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return path;
    // A larger `keep` is capped at the array's size, so the write cannot read past it.
    std::fwrite(file, 1, keep < sizeof file ? keep : sizeof file, out);
    std::fclose(out);
    return path;
}

TEST_F(OffScreen, BitmapFilesLoadAndDamagedOnesGiveTheEmptyBitmap) {
    std::string good = writeBitmapFile("qarvo_draw_good.bmp", 70);
    QarvoBitmap picture(&display, good.c_str());
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.size(), QarvoSize(2, 2));
    display.drawBitmap(&picture, 4, 4);
    // The top row, stored last in the file, must come out red at y 4 and the bottom row blue at y
    // 5. This checks both the row order and the BGR byte order.
    EXPECT_EQ(pixel(4, 4), red);
    EXPECT_EQ(pixel(5, 5), blue);

    // 20 bytes hold the 14-byte file header and only 6 of the 40 bytes of the info header.
    std::string cut = writeBitmapFile("qarvo_draw_cut.bmp", 20);  // the header breaks off
    QarvoBitmap damaged(&display, cut.c_str());
    EXPECT_TRUE(damaged.isEmpty());
    EXPECT_EQ(damaged.size(), QarvoSize(0, 0));
    DeleteFileA(good.c_str());
    DeleteFileA(cut.c_str());
}

TEST(DrawTools, FontsKeepTheirDescription) {
    // Sizes are in tenths of a point, so 120 is 12 points.
    QarvoFont helv("Arial", 120, 400);
    EXPECT_STREQ(helv.faceName(), "Arial");
    EXPECT_EQ(helv.pointSize(), 120);
    EXPECT_EQ(helv.weight(), 400);
    EXPECT_NE(helv.handle(), nullptr);
    QarvoFont copy(helv);
    // A copy makes a GDI font of its own, so each wrapper can delete its handle without taking the
    // other's away.
    EXPECT_NE(copy.handle(), helv.handle());
    EXPECT_STREQ(copy.faceName(), "Arial");
    EXPECT_EQ(copy.pointSize(), 120);

    // The helper answers a negative height, the GDI way of asking for character height, hence the
    // two sign changes: -16 becomes 16 here and is passed on as -16 below.
    int pixels = -QarvoFont::pixelHeightForTenths(120);  // 16 pixels at 96 dpi
    QarvoFont sized("Arial", QarvoSize(0, -pixels), 700);
    // Heights are whole pixels, and one pixel at 96 dpi is 7.5 tenths of a point. Rounding can
    // shift the size by up to half of that, which the tolerance of 5 covers.
    EXPECT_NEAR(sized.pointSize(), 120, 5);
    EXPECT_EQ(sized.weight(), 700);

    QarvoFont stock(SYSTEM_FONT);
    EXPECT_TRUE(stock.isStock());
    EXPECT_STREQ(stock.faceName(), "");
    EXPECT_EQ(stock.pointSize(), 0);

    // This is a copy of the description, so turning on italic leaves `helv` as it was. The point
    // size has to be worked back from the height in it.
    LOGFONTA chosen = helv.logFont();
    chosen.lfItalic = 1;
    QarvoFont fromDialog(chosen);
    EXPECT_TRUE(fromDialog.isItalic());
    EXPECT_EQ(fromDialog.pointSize(), 120);

    // A face name longer than the system allows is cut, not overrun.
    QarvoFont longFace("An extraordinarily long face name beyond thirty-two", 100, 400);
    // LF_FACESIZE counts the terminating zero, so 31 of its 32 characters are left for the name.
    EXPECT_EQ(std::strlen(longFace.faceName()), size_t(LF_FACESIZE - 1));
}

TEST(DrawTools, StockToolsAreSharedAndNeverDeleted) {
    {
        QarvoPen white(WHITE_PEN);
        QarvoPen black(BLACK_PEN);
        QarvoBrush hollow(HOLLOW_BRUSH);
        QarvoFont system(SYSTEM_FONT);
        EXPECT_EQ(white.handle(), GetStockObject(WHITE_PEN));
        EXPECT_EQ(hollow.handle(), GetStockObject(HOLLOW_BRUSH));
    }
    // GetObjectType answers 0 for a handle that no longer exists, so it can tell after the block
    // whether the wrappers' destructors left the stock objects alone.
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_PEN)), static_cast<DWORD>(OBJ_PEN));
    EXPECT_EQ(GetObjectType(GetStockObject(HOLLOW_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));

    HGDIOBJ own;
    {
        QarvoPen dotted(QarvoColour(red), PS_DOT, 1);
        EXPECT_EQ(dotted.style(), PS_DOT);
        // The raw handle is kept past the wrapper's life only to ask about it afterwards, before
        // another GDI object is made that might reuse the value.
        own = static_cast<HGDIOBJ>(dotted.handle());
        EXPECT_EQ(GetObjectType(own), static_cast<DWORD>(OBJ_PEN));
    }
    EXPECT_EQ(GetObjectType(own), 0u);  // an own pen is deleted with its wrapper

    // System colour values are colours; a stock number of the wrong kind gives no tool.
    QarvoPen fromRgb(RGB(255, 0, 0));
    EXPECT_FALSE(fromRgb.isStock());
    EXPECT_EQ(fromRgb.colour().value(), red);
    QarvoBrush fromSystem(GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(fromSystem.isStock());
    EXPECT_EQ(fromSystem.colour().value(), GetSysColor(COLOR_BTNFACE));
    // WHITE_BRUSH is 0, the same number as RGB(0, 0, 0). It is taken as a stock number of the
    // wrong kind and gives an invalid pen, not a black one.
    QarvoPen brushNumber(WHITE_BRUSH);
    EXPECT_FALSE(brushNumber.isValid());
    QarvoBrush penNumber(BLACK_PEN);
    EXPECT_FALSE(penNumber.isValid());
    QarvoFont notAFont(BLACK_BRUSH);
    EXPECT_FALSE(notAFont.isValid());
}

TEST(DrawTools, TextMetricsDescribeTheCurrentFont) {
    QarvoBitmapDisplay display(nullptr, 10, 10);
    // The metrics are read when the object is built, so `small` keeps the default font's values
    // after the font changes. The display is not locked at this point, and measuring must work all
    // the same.
    QarvoTextMetrics small(&display);
    // The set hands back the default font, which is deleted at once; the new 36-point font now
    // belongs to the display.
    delete display.setFont(new QarvoFont("Arial", 360, 400));
    QarvoTextMetrics large(&display);
    EXPECT_GT(small.tmHeight, 0);
    EXPECT_GT(large.tmHeight, small.tmHeight);
}

}  // namespace
