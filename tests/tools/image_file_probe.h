// Reads back the headers of the .bmp, .ico and .cur bytes the image builder writes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/images/image_formats.h"

namespace probe {

inline unsigned u16(const imagekit::Bytes& b, size_t at) {
    return unsigned(b.at(at) | b.at(at + 1) << 8);
}
inline uint32_t u32(const imagekit::Bytes& b, size_t at) {
    return u16(b, at) | uint32_t(u16(b, at + 2)) << 16;
}
inline int32_t s32(const imagekit::Bytes& b, size_t at) {
    return int32_t(u32(b, at));
}

struct InfoHeader {
    int32_t width, height;
    unsigned planes, bits;
    uint32_t compression, imageBytes, coloursUsed;
};

inline InfoHeader infoHeader(const imagekit::Bytes& b, size_t at) {
    return {s32(b, at + 4),  s32(b, at + 8),  u16(b, at + 12), u16(b, at + 14),
            u32(b, at + 16), u32(b, at + 20), u32(b, at + 32)};
}

// The 4-bit pixel at (x, y), counted from the top, of rows stored bottom-up from `bits`.
inline unsigned nibble(const imagekit::Bytes& b, size_t bits, int width, int height, int x, int y) {
    const size_t stride = size_t((width * 4 + 31) / 32 * 4);
    const uint8_t byte = b.at(bits + size_t(height - 1 - y) * stride + size_t(x / 2));
    return x % 2 ? byte & 15 : byte >> 4;
}

// The 1-bit pixel at (x, y), counted from the top.
inline unsigned bit(const imagekit::Bytes& b, size_t bits, int width, int height, int x, int y) {
    const size_t stride = size_t((width + 31) / 32 * 4);
    const uint8_t byte = b.at(bits + size_t(height - 1 - y) * stride + size_t(x / 8));
    return byte >> (7 - x % 8) & 1;
}

}  // namespace probe
