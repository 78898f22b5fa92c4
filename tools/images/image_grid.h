// A picture as a grid of colour indexes over the image palette (image_palette.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace imagekit {

struct Grid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row by row from the top, one colour index each

    Grid() = default;
    Grid(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void set(int x, int y, uint8_t colour) {
        pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool operator==(const Grid& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
    bool operator!=(const Grid& other) const { return !(*this == other); }
};

// Copies `from` into `into` with its top-left corner at (x, y); pixels outside are dropped.
void paste(Grid& into, const Grid& from, int x, int y);

}  // namespace imagekit
