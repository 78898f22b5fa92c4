/*
 * Reads the first picture of a GIF stream into an 8-bit DibImage. read() rewinds and hands over to
 * readImage(), which takes the screen header, the optional global table, the extensions and the
 * image descriptor strictly in stream order, because the bytes read so far tell where the next
 * part starts. Pixels then flow from GifLzwDecoder through a callback into the frame, with
 * RowOrder choosing the row for each line. A failed read before the pixel data gives null.
 */
#include "ui/images/gif_image_format.h"

#include <cstring>
#include <memory>
#include <vector>

#include "ui/images/byte_stream.h"
#include "ui/images/gif_lzw_decoder.h"
#include "ui/images/image.h"

namespace {

constexpr unsigned char kExtensionIntroducer = 0x21;
constexpr unsigned char kImageIntroducer = 0x2C;
constexpr unsigned char kCommentLabel = 0xFE;
constexpr unsigned char kTablePresent = 0x80;
constexpr unsigned char kInterlaced = 0x40;

// The low byte comes first: 0x40 0x01 gives 0x0140, or 320.
std::uint16_t littleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool readExactly(ByteStream& stream, void* buffer, int count) {
    return stream.read(buffer, count) == count;
}

// A colour table of 2^(n+1) entries, n the low three bits of the packed byte.
bool readColourTable(ByteStream& stream, unsigned char packed, std::vector<ColorEntry>& table) {
    // Low bits of 1 give 2 << 1 = 4 entries, 12 bytes; the largest value, 7, gives 256 entries,
    // which just fills rgb.
    const int count = 2 << (packed & 0x07);
    unsigned char rgb[256 * 3];
    if (!readExactly(stream, rgb, count * 3))
        return false;
    table.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        table[static_cast<std::size_t>(i)] =
            ColorEntry{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 0};
    return true;
}

// The picture rows in the order an image's lines arrive: straight down, or the four passes of
// an interlaced image (from rows 0, 4, 2, 1 in steps of 8, 8, 4, 2).
class RowOrder {
public:
    RowOrder(int height, bool interlaced) : height_(height), interlaced_(interlaced) {}
    // The next row, or -1 when every row has had its line.
    int next() {
        if (!interlaced_)
            return row_ < height_ ? row_++ : -1;
        static const int starts[4] = {0, 4, 2, 1};
        static const int steps[4] = {8, 8, 4, 2};
        // Each pass gives its start row once, then steps until it leaves the picture. Height 10
        // gives 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9; a height of 1 skips the last three
        // passes.
        while (pass_ < 4) {
            if (started_ && row_ + steps[pass_] < height_) {
                row_ += steps[pass_];
                return row_;
            }
            if (!started_ && starts[pass_] < height_) {
                started_ = true;
                row_ = starts[pass_];
                return row_;
            }
            ++pass_;
            started_ = false;
        }
        return -1;
    }

private:
    int height_;
    bool interlaced_;
    int row_ = 0;
    int pass_ = 0;
    bool started_ = false;
};

}  // namespace

GifImageFormat::GifImageFormat(int id) : ImageFormat(id), debug_(platformDebugLine) {}

bool GifImageFormat::isSignature(const unsigned char* b) {
    return b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8' &&
           (b[4] == '7' || b[4] == '9') && b[5] == 'a';
}

int GifImageFormat::write(ByteStream&, Image&, int) {
    return 0;
}

int GifImageFormat::canRead(ByteStream& stream, const char* fileName) {
    // The name test looks for the name inside the pattern text, which ordinary names never
    // pass; the contents decide.
    if (fileName && *fileName && std::strstr(pattern(), fileName))
        return 1;
    stream.seek(0, 0);
    unsigned char signature[6];
    return readExactly(stream, signature, 6) && isSignature(signature) ? 1 : 0;
}

Image* GifImageFormat::read(ByteStream& stream) {
    stream.seek(0, 0);
    return readImage(stream);
}

bool GifImageFormat::skipExtension(ByteStream& stream) {
    unsigned char label = 0;
    if (!readExactly(stream, &label, 1))
        return false;
    const bool comment = label == kCommentLabel;
    if (comment && debug_)
        debug_("comment extension block");
    // A sub-block's size is one byte, so 255 bytes hold the longest; a size of 0 ends the
    // extension.
    unsigned char block[255];
    for (;;) {
        unsigned char size = 0;
        if (!readExactly(stream, &size, 1))
            return false;
        if (size == 0)
            return true;
        if (!readExactly(stream, block, size))
            return false;
        if (comment && debug_) {
            debug_(formatLine("length=%x", size));
            for (int i = 0; i < size; ++i)
                debug_(formatLine("value[%d]=%x", i, block[i]));
        }
    }
}

DibImage* GifImageFormat::readImage(ByteStream& stream) {
    unsigned char screen[13];
    if (!readExactly(stream, screen, 13) || !isSignature(screen))
        return nullptr;
    std::vector<ColorEntry> globalTable;
    if ((screen[10] & kTablePresent) && !readColourTable(stream, screen[10], globalTable))
        return nullptr;

    unsigned char introducer = 0;
    for (;;) {
        if (!readExactly(stream, &introducer, 1))
            return nullptr;
        // The first byte that does not introduce an extension ends the loop and must then
        // introduce an image.
        if (introducer != kExtensionIntroducer)
            break;
        if (!skipExtension(stream))
            return nullptr;
    }
    if (introducer != kImageIntroducer)
        return nullptr;

    unsigned char descriptor[9];
    if (!readExactly(stream, descriptor, 9))
        return nullptr;
    // Bytes 0 to 3, the picture's position on the screen, are not used, so the frame covers the
    // image alone.
    const int width = littleEndian16(descriptor + 4);
    const int height = littleEndian16(descriptor + 6);
    const unsigned char packed = descriptor[8];
    std::vector<ColorEntry> localTable;
    if ((packed & kTablePresent) && !readColourTable(stream, packed, localTable))
        return nullptr;
    // A local table takes the place of the global one; with neither, there are no colours and no
    // image.
    const std::vector<ColorEntry>& table = localTable.empty() ? globalTable : localTable;
    if (table.empty() || width == 0 || height == 0)
        return nullptr;

    unsigned char minimumCodeSize = 0;
    if (!readExactly(stream, &minimumCodeSize, 1) || minimumCodeSize < 2 || minimumCodeSize > 9)
        return nullptr;

    const int colours = table.size() < 256 ? static_cast<int>(table.size()) : 256;
    std::unique_ptr<DibImage> image(new DibImage(width, height, 8, 1, table.data(), colours));
    qDibBitmap* frame = image->currentFrame();
    // A size that cannot be held shows only here; returning lets the unique_ptr delete the image.
    if (!frame || !frame->valid())
        return nullptr;

    RowOrder rows(height, (packed & kInterlaced) != 0);
    int row = rows.next();
    int x = 0;
    GifLzwDecoder decoder(stream, minimumCodeSize);
    // The callback answers false once rows.next() gives -1, so setPixel() never sees that row: a 3
    // by 2 picture stops at its sixth pixel. The decoder's result is ignored, which keeps the rows
    // of a picture cut short.
    decoder.decode([&](int value) {
        frame->setPixel(x, row, value);
        if (++x == width) {
            x = 0;
            row = rows.next();
        }
        return row >= 0;
    });
    return image.release();
}
