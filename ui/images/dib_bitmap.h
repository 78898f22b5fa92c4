// One picture as a device-independent bitmap: a bitmap-info header with its colour table and a
// block of pixel rows stored bottom-up. Pixels are colour indexes at 1, 4 or 8 bits per pixel;
// 24-bit pictures have no table and their pixels are not addressed here.
//
// Sizes from files are bounded: a picture must be 1 to 65535 pixels each way and its rows at
// most kMaxDibBytes; a picture that is refused or whose memory cannot be had is not valid() and
// holds no rows (pixel answers 0, setPixel does nothing).
#pragma once

#include <cstdint>
#include <memory>

#include "ui/images/color_table.h"
#include "ui/images/debug_lines.h"
#include "ui/images/dib_memory.h"

class QarvoDisplay;
class QarvoBitmap;
struct QarvoPoint;

constexpr int kMaxDibDimension = 65535;
constexpr std::int64_t kMaxDibBytes = 64LL * 1024 * 1024;

// The layout of the Windows BITMAPINFOHEADER, then room for 256 RGBQUAD entries.
#pragma pack(push, 2)
struct DibInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};
#pragma pack(pop)
struct DibQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};
struct DibInfo {
    DibInfoHeader header;
    DibQuad colours[256];
};
static_assert(sizeof(DibInfoHeader) == 40, "bitmap-info header layout");

class qDibBitmap {
public:
    // Below 24 bits per pixel the table has 2^bits entries, from the colours when given,
    // otherwise the default table of that size.
    qDibBitmap(int width, int height, int bitsPerPixel, const ColorEntry* colours = nullptr,
               int colourCount = 0);
    // The table is the caller's and becomes the bitmap's.
    qDibBitmap(int width, int height, int bitsPerPixel, ColorTable* table);
    qDibBitmap(const qDibBitmap&) = delete;
    qDibBitmap& operator=(const qDibBitmap&) = delete;
    virtual ~qDibBitmap();

    bool valid() const { return memory_.bits() != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    int planes() const { return planes_; }
    int stride() const { return stride_; }
    const ColorTable* colorTable() const { return table_.get(); }
    const DibInfo& info() const { return info_; }
    const std::uint8_t* bits() const { return memory_.bits(); }

    int contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    // Coordinates outside the picture read 0 and write nothing.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int value);

    // Copies the colour table into the header's entries (blue, green, red, 0).
    void syncColours();

    // "qDibBitmap Start", the table, the rows from the top (50 pixels a line), "qDibBitmap End".
    void dump(const DebugLineSink& sink) const;

    // Win32 build: StretchDIBits of the whole picture at the point.
    void draw(QarvoDisplay* display, const QarvoPoint& point);
    // Win32 build: a new framework bitmap of the picture for the display (the caller's).
    QarvoBitmap* createBitmap(QarvoDisplay* display);

    // Frees the rows; the bitmap is no longer valid.
    void release();

    // Bytes per row for a width and depth; 0 when the row would pass the bounds.
    static std::int64_t strideFor(int width, int bitsPerPixel, int planes = 1);

private:
    void build();
    std::uint8_t* rowStart(int y) const;

    std::unique_ptr<ColorTable> table_;
    int width_;
    int height_;
    int bitsPerPixel_;
    int planes_ = 1;
    int stride_ = 0;
    DibInfo info_;
    DibMemory memory_;
};
