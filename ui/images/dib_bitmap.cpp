/*
 * Builds a bottom-up bitmap in memory and reads or writes its colour indexes. Both constructors
 * settle the colour table before calling build, which takes the header's colour count and entries
 * from it and then allocates the rows. A refused size leaves the header filled in but no rows, and
 * valid() keeps pixel, setPixel and dump away from them. rowStart alone turns a y counted from the
 * top into a stored row.
 */
#include "ui/images/dib_bitmap.h"

#include <string>

namespace {

bool supportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

}  // namespace

std::int64_t qDibBitmap::strideFor(int width, int bitsPerPixel, int planes) {
    if (width <= 0 || width > kMaxDibDimension || !supportedDepth(bitsPerPixel) || planes != 1)
        return 0;
    // Rows are padded to whole four-byte units: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 =
    // 2 units, so 8 bytes.
    return (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * planes * 4;
}

qDibBitmap::qDibBitmap(int width, int height, int bitsPerPixel, const ColorEntry* colours,
                       int colourCount)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel) {
    if (bitsPerPixel < 24 && supportedDepth(bitsPerPixel)) {
        const int entries = 1 << bitsPerPixel;
        table_.reset(colours ? new ColorTable(entries, colours, colourCount)
                             : new ColorTable(entries));
    }
    build();
}

qDibBitmap::qDibBitmap(int width, int height, int bitsPerPixel, ColorTable* table)
    : table_(table), width_(width), height_(height), bitsPerPixel_(bitsPerPixel) {
    build();
}

qDibBitmap::~qDibBitmap() = default;

void qDibBitmap::build() {
    const std::int64_t stride = strideFor(width_, bitsPerPixel_, planes_);
    const bool heightOk = height_ > 0 && height_ <= kMaxDibDimension;
    // Computed in 64 bits because the largest picture, 196608 bytes a row by 65535 rows, does not
    // fit in 32. A refused width, depth or height makes it 0, which ends build before the
    // allocation.
    const std::int64_t bytes = stride * (heightOk ? height_ : 0);
    stride_ = static_cast<int>(stride);
    DibInfoHeader& h = info_.header;
    h.width = width_;
    h.height = height_;
    h.planes = static_cast<std::uint16_t>(planes_);
    h.bitCount = static_cast<std::uint16_t>(planes_ * bitsPerPixel_);
    h.colorsUsed = h.colorsImportant = table_ ? static_cast<std::uint32_t>(table_->count()) : 0;
    syncColours();
    if (bytes <= 0 || bytes > kMaxDibBytes)
        return;
    h.sizeImage = static_cast<std::uint32_t>(bytes);
    memory_.allocate(static_cast<std::size_t>(bytes));
}

void qDibBitmap::syncColours() {
    if (!table_)
        return;
    // A table handed in by the caller may hold more entries than the 256 the header has room for.
    const int n = table_->count() < 256 ? table_->count() : 256;
    for (int i = 0; i < n; ++i) {
        const ColorEntry& e = table_->entry(i);
        info_.colours[i] = DibQuad{e.blue, e.green, e.red, 0};
    }
}

void qDibBitmap::release() {
    memory_.release();
}

std::uint8_t* qDibBitmap::rowStart(int y) const {
    // With height 3, y 0 is stored row 2 and y 2 is stored row 0. Callers check valid() and
    // contains() first.
    return memory_.bits() + static_cast<std::int64_t>(stride_) * (height_ - 1 - y);
}

int qDibBitmap::pixel(int x, int y) const {
    if (!valid() || !contains(x, y))
        return 0;
    const std::uint8_t* row = rowStart(y);
    switch (bitsPerPixel_) {
    case 1:
        // The leftmost pixel is the top bit: x = 10 lies in byte 1, bit 5.
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        // The even pixel is the high half: a byte 0x3A holds 3, then 10.
        return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    case 8:
        return row[x];
    default:
        return 0;
    }
}

void qDibBitmap::setPixel(int x, int y, int value) {
    if (!valid() || !contains(x, y))
        return;
    std::uint8_t* row = rowStart(y);
    switch (bitsPerPixel_) {
    case 1: {
        const int bit = 7 - x % 8;
        // Clears the one bit, then sets it from the value's lowest bit, so the other seven pixels
        // in the byte stay.
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << bit)) | ((value & 1) << bit));
        break;
    }
    case 4: {
        std::uint8_t& b = row[x / 2];
        b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | ((value & 0x0F) << 4))
                       : static_cast<std::uint8_t>((b & 0xF0) | (value & 0x0F));
        break;
    }
    case 8:
        row[x] = static_cast<std::uint8_t>(value);
        break;
    default:
        break;
    }
}

void qDibBitmap::dump(const DebugLineSink& sink) const {
    sink("qDibBitmap Start");
    if (table_)
        table_->dump(sink);
    for (int y = 0; y < height_ && valid(); ++y) {
        std::string line = formatLine("  row %d: ", y);
        for (int x = 0; x < width_; ++x) {
            line += formatLine("%x ", pixel(x, y));
            if (x > 0 && x % 50 == 0) {
                sink(line);
                line = formatLine("   row %d cont: ", y);
            }
        }
        sink(line);
    }
    sink("qDibBitmap End");
}
