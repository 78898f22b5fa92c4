/*
 * Lays built images out in rows on a white sheet 1000 pixels wide, at twice their size, each in a
 * grey frame with a short label below. It works in two passes: the first gives every image its
 * place, as the height of the sheet is known only after the last row, and the second draws through
 * Canvas, which writes straight into the allocated pixels. Later dots cover earlier ones, so a
 * cursor's hot spot has to follow its picture.
 */
#include "tools/images/contact_sheet.h"

#include <algorithm>
#include <string>

#include "tools/images/image_palette.h"

namespace imagekit {

namespace {

constexpr int kSheetWidth = 1000;
constexpr int kMargin = 10;
constexpr int kScale = 2;
constexpr uint32_t kPaper = 0xFFFFFF, kInk = 0x000000, kFrame = 0x808080;

// Glyphs of 3 x 5 dots, one string per row, for the labels.
struct Glyph {
    char c;
    const char* rows[5];
};
// A label character with no glyph here draws nothing but still takes up its width.
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'b', {"#..", "#..", "###", "#.#", "###"}}, {'c', {"...", "...", "###", "#..", "###"}},
    {'i', {".#.", "...", ".#.", ".#.", ".#."}},
};

struct Canvas {
    ContactSheet& sheet;
    // Clips to the sheet. Without the x test, a dot past the right edge would land in the next row
    // of the pixel array.
    void dot(int x, int y, uint32_t rgb) {
        if (x >= 0 && y >= 0 && x < sheet.width && y < sheet.height) {
            sheet.pixels[size_t(y) * size_t(sheet.width) + size_t(x)] = rgb;
        }
    }
    void block(int x, int y, uint32_t rgb) {
        for (int dy = 0; dy < kScale; ++dy)
            for (int dx = 0; dx < kScale; ++dx)
                dot(x + dx, y + dy, rgb);
    }
    void text(int x, int y, const std::string& label) {
        for (char c : label) {
            for (const Glyph& glyph : kGlyphs) {
                if (glyph.c != c)
                    continue;
                for (int row = 0; row < 5; ++row)
                    for (int column = 0; column < 3; ++column)
                        if (glyph.rows[row][column] == '#')
                            block(x + column * kScale, y + row * kScale, kInk);
            }
            // Three dots and a gap make 8 pixels per character, the same figure makeContactSheet
            // uses for the width of a label.
            x += 4 * kScale;
        }
    }
};

// Screen-through pixels show as a light checkerboard, inverting ones as a magenta hatch.
uint32_t shownColour(uint8_t colour, int x, int y) {
    if (colour < kPaletteSize) {
        const NamedColour& c = paletteColours()[colour];
        return uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
    }
    if (colour == kTransparent)
        return (x / 2 + y / 2) % 2 ? 0xFFE0F0 : 0xE0F0FF;
    return (x + y) % 3 ? 0xFF00FF : 0xFFFFFF;
}

std::string label(const BuiltImage& image) {
    return std::string(1, kindName(image.entry->kind)[0]) + std::to_string(image.entry->id);
}

// Points into the caller's vector, so it is valid only while that vector is unchanged. The
// position is the picture's top-left corner; the frame lies one pixel outside it.
struct Placed {
    const BuiltImage* image;
    int x, y;
};

}  // namespace

ContactSheet makeContactSheet(const std::vector<BuiltImage>& images) {
    // The text is 10 pixels high and starts 3 below the picture, which leaves one spare pixel of
    // the 14.
    const int labelHeight = 5 * kScale + 4;
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const BuiltImage& image : images) {
        const int w = std::max(image.picture.width * kScale, int(label(image).size()) * 4 * kScale);
        const int h = image.picture.height * kScale + labelHeight;
        // At x = 930 an image 64 wide would end at 994, past the limit of 990, so it wraps. The
        // first test keeps an image too wide for the sheet from adding a needless gap when it
        // already starts a row.
        if (x > kMargin && x + w > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        placed.push_back({&image, x, y});
        x += w + kMargin;
        rowHeight = std::max(rowHeight, h);
    }
    ContactSheet sheet;
    sheet.width = kSheetWidth;
    // With no images the sheet is blank and 10 + 0 + 10 = 20 pixels high.
    sheet.height = y + rowHeight + kMargin;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), kPaper);
    Canvas canvas{sheet};
    for (const Placed& p : placed) {
        const Grid& picture = p.image->picture;
        const int w = picture.width * kScale, h = picture.height * kScale;
        for (int i = -1; i <= w; ++i) {
            canvas.dot(p.x + i, p.y - 1, kFrame);
            canvas.dot(p.x + i, p.y + h, kFrame);
        }
        for (int i = -1; i <= h; ++i) {
            canvas.dot(p.x - 1, p.y + i, kFrame);
            canvas.dot(p.x + w, p.y + i, kFrame);
        }
        for (int py = 0; py < picture.height; ++py)
            for (int px = 0; px < picture.width; ++px)
                canvas.block(p.x + px * kScale, p.y + py * kScale,
                             shownColour(picture.at(px, py), px, py));
        if (p.image->entry->kind == ImageKind::Cursor) {
            // Marks one sheet pixel, the top-left of the four that show the hot spot's picture
            // pixel.
            canvas.dot(p.x + p.image->hotX * kScale, p.y + p.image->hotY * kScale, 0xFF0000);
        }
        canvas.text(p.x, p.y + h + 3, label(*p.image));
    }
    return sheet;
}

}  // namespace imagekit
