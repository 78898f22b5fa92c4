// The Windows file forms of the finished pictures, as bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/images/image_grid.h"

namespace imagekit {

using Bytes = std::vector<uint8_t>;

// A .bmp of 4 bits a pixel with the sixteen palette colours; colours 0 to 15 only.
Bytes encodeBitmap(const Grid& picture);

// A .ico with one 4-bit image and its mask: transparent pixels are masked out.
Bytes encodeIcon(const Grid& picture);

// A .cur with one 1-bit image, its mask and the hot spot: black, white, transparent, invert.
Bytes encodeCursor(const Grid& picture, int hotX, int hotY);

// A .bmp of 24 bits a pixel; `pixels` holds 0xRRGGBB values row by row from the top.
Bytes encodeTrueColourBitmap(int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace imagekit
