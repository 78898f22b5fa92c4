/*
 * Turns colour grids and true-colour pixels into complete .bmp, .ico and .cur files in memory.
 * Each encoder works out its sizes first, because the headers come before the pixels and state
 * them, and then appends the parts in file order. Numbers are written low byte first, and pixel
 * rows run from the bottom up, padded to four bytes. Icons and cursors carry two pixel blocks, the
 * image and then the mask.
 */
#include "tools/images/image_formats.h"

#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

// Low byte first: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void put16(Bytes& out, unsigned value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void put32(Bytes& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Bytes of one row of `bits`-bit pixels, padded to whole 32-bit words.
uint32_t rowBytes(int width, int bits) {
    // The division must come before the multiplication to round up: 14 pixels of 4 bits are 56
    // bits, (56 + 31) / 32 gives 2 words, so 8 bytes.
    return uint32_t((width * bits + 31) / 32 * 4);
}

// Writes the 40-byte header that starts with its own size. A positive height tells readers that
// the rows run bottom-up, as putRows writes them.
void putInfoHeader(Bytes& out, int width, int height, int bits, uint32_t imageBytes,
                   uint32_t coloursUsed) {
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));
    put16(out, 1);
    put16(out, unsigned(bits));
    put32(out, 0);  // no compression
    put32(out, imageBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, coloursUsed);
    put32(out, 0);
}

// Each entry is four bytes, blue first and a zero last, the reverse of the red, green, blue order
// in NamedColour.
void putPalette(Bytes& out, int count) {
    const NamedColour* colours = paletteColours();
    for (int i = 0; i < count; ++i) {
        out.push_back(colours[i].blue);
        out.push_back(colours[i].green);
        out.push_back(colours[i].red);
        out.push_back(0);
    }
}

// Rows bottom-up; `bit(x, y)` gives the value of a `bits`-bit pixel.
template <typename PixelValue>
void putRows(Bytes& out, int width, int height, int bits, PixelValue bit) {
    const uint32_t stride = rowBytes(width, bits);
    for (int y = height - 1; y >= 0; --y) {
        // Starts at zero because pixels are merged in with OR; the padding bytes stay zero.
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            const int offset = x * bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. The value must fit in `bits`, or it would spill into its neighbour; with 1 or 4
            // bits no pixel crosses a byte.
            const int shift = 8 - bits - offset % 8;
            row[size_t(offset / 8)] |= uint8_t(bit(x, y) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void putFileHeader(Bytes& out, uint32_t fileSize, uint32_t pixelOffset) {
    out.push_back('B');
    out.push_back('M');
    put32(out, fileSize);
    put32(out, 0);
    put32(out, pixelOffset);
}

// The directory of an icon or cursor file with one image; `second` and `third` are the planes
// and bit count of an icon, the hot spot of a cursor.
void putDirectory(Bytes& out, unsigned type, const Grid& picture, unsigned colourCount,
                  unsigned second, unsigned third, uint32_t imageBytes) {
    put16(out, 0);
    put16(out, type);
    put16(out, 1);
    // Width and height get one byte each. The height is that of the visible picture, not the
    // doubled one of the info header.
    out.push_back(uint8_t(picture.width));
    out.push_back(uint8_t(picture.height));
    out.push_back(uint8_t(colourCount));
    out.push_back(0);
    put16(out, second);
    put16(out, third);
    put32(out, imageBytes);
    // The image data follows directly after the 6-byte directory head and its single 16-byte
    // entry.
    put32(out, 6 + 16);
}

}  // namespace

Bytes encodeBitmap(const Grid& picture) {
    // File header, info header and sixteen palette entries of four bytes put the first pixel at
    // byte 118.
    const uint32_t pixelOffset = 14 + 40 + 16 * 4;
    const uint32_t imageBytes = rowBytes(picture.width, 4) * uint32_t(picture.height);
    Bytes out;
    putFileHeader(out, pixelOffset + imageBytes, pixelOffset);
    putInfoHeader(out, picture.width, picture.height, 4, imageBytes, 16);
    putPalette(out, 16);
    putRows(out, picture.width, picture.height, 4,
            [&](int x, int y) { return picture.at(x, y) & 15; });
    return out;
}

Bytes encodeIcon(const Grid& picture) {
    const uint32_t colourBytes = rowBytes(picture.width, 4) * uint32_t(picture.height);
    const uint32_t maskBytes = rowBytes(picture.width, 1) * uint32_t(picture.height);
    Bytes out;
    // For 32 x 32 the colour rows take 512 bytes and the mask 128, so the size with header and
    // palette is 744.
    putDirectory(out, 1, picture, 16, 1, 4, 40 + 16 * 4 + colourBytes + maskBytes);
    // The height is doubled because the header covers the colour rows and the mask rows stacked
    // together.
    putInfoHeader(out, picture.width, picture.height * 2, 4, colourBytes + maskBytes, 0);
    putPalette(out, 16);
    // A transparent pixel gets mask bit 1 and also colour 0, since a nonzero colour under the mask
    // would be combined with the screen instead of leaving it alone.
    auto transparent = [&](int x, int y) { return picture.at(x, y) == kTransparent; };
    putRows(out, picture.width, picture.height, 4,
            [&](int x, int y) { return transparent(x, y) ? 0 : picture.at(x, y) & 15; });
    putRows(out, picture.width, picture.height, 1,
            [&](int x, int y) { return transparent(x, y) ? 1 : 0; });
    return out;
}

Bytes encodeCursor(const Grid& picture, int hotX, int hotY) {
    const uint32_t maskBytes = rowBytes(picture.width, 1) * uint32_t(picture.height);
    Bytes out;
    // A 32 x 32 cursor has two blocks of 128 bytes, so its image takes 40 + 8 + 256 = 304 bytes.
    putDirectory(out, 2, picture, 0, unsigned(hotX), unsigned(hotY), 40 + 2 * 4 + 2 * maskBytes);
    putInfoHeader(out, picture.width, picture.height * 2, 1, 2 * maskBytes, 0);
    // Two palette entries, black and white: the colours of the image bits.
    out.insert(out.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    // Image bit and mask bit: black 0 0, white 1 0, transparent 0 1, invert 1 1.
    putRows(out, picture.width, picture.height, 1, [&](int x, int y) {
        const uint8_t c = picture.at(x, y);
        return c == kWhite || c == kInvert ? 1 : 0;
    });
    putRows(out, picture.width, picture.height, 1, [&](int x, int y) {
        const uint8_t c = picture.at(x, y);
        return c == kTransparent || c == kInvert ? 1 : 0;
    });
    return out;
}

Bytes encodeTrueColourBitmap(int width, int height, const std::vector<uint32_t>& pixels) {
    // Rounds the row up to four bytes: 5 pixels need 15 bytes and take 16.
    const uint32_t stride = uint32_t((width * 3 + 3) / 4 * 4);
    const uint32_t imageBytes = stride * uint32_t(height);
    Bytes out;
    // With 24 bits a pixel there is no palette, so the pixels start right after the two headers,
    // at byte 54.
    putFileHeader(out, 14 + 40 + imageBytes, 14 + 40);
    putInfoHeader(out, width, height, 24, imageBytes, 0);
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            // `pixels` must hold at least width * height values; the size is not tested here.
            const uint32_t rgb = pixels[size_t(y) * size_t(width) + size_t(x)];
            // The lowest byte of 0xRRGGBB is blue, which the file wants first.
            row[size_t(x) * 3] = uint8_t(rgb);
            row[size_t(x) * 3 + 1] = uint8_t(rgb >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(rgb >> 16);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace imagekit
