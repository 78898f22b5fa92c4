/*
 * Holds a palette as a vector of entries and maps a colour to the index of its closest entry. The
 * constructors size the vector first, which makes the entries black, and then overwrite the
 * leading ones, so no index below the count is left unset. An entry's flags play no part in the
 * distance or the dump.
 */
#include "ui/images/color_table.h"

#include <algorithm>

namespace {

const ColorEntry kStandardColours[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
};

// Larger than any real distance (3 x 255 x 255), so every entry can win.
constexpr long kNoDistance = 3L * 255 * 255 + 1;

}  // namespace

ColorEntry ColorTable::standardColour(int index) {
    if (index >= 0 && index < 16)
        return kStandardColours[index];
    return ColorEntry{255, 255, 255, 0};
}

ColorTable::ColorTable(int count) : entries_(static_cast<std::size_t>(std::max(count, 0))) {
    if (count >= 16) {
        for (int i = 0; i < 16; ++i)
            entries_[i] = kStandardColours[i];
    } else if (count == 2) {
        entries_[1] = ColorEntry{255, 255, 255, 0};
    }
}

ColorTable::ColorTable(int count, const ColorEntry* colours, int colourCount)
    : entries_(static_cast<std::size_t>(std::max(count, 0))) {
    if (!colours)
        return;
    // Bounded by both counts: a table of 16 given 5 colours copies 5 and keeps 11 black; given 20
    // it copies 16.
    const int copied = std::min(this->count(), std::max(colourCount, 0));
    std::copy(colours, colours + copied, entries_.begin());
}

int ColorTable::nearestIndex(const ColorEntry& colour) const {
    long best = kNoDistance;
    int bestIndex = 0;
    for (int i = 0; i < count(); ++i) {
        // The bytes widen before the subtraction, so a difference may be negative; squaring
        // removes the sign.
        const long dr = entries_[i].red - colour.red;
        const long dg = entries_[i].green - colour.green;
        const long db = entries_[i].blue - colour.blue;
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so that of equally near entries the lowest index wins.
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    return bestIndex;
}

void ColorTable::dump(const DebugLineSink& sink) const {
    sink(formatLine("ColorTable with %d colors", count()));
    for (int i = 0; i < count(); ++i) {
        const ColorEntry& e = entries_[i];
        sink(formatLine("  %d: %d %d %d", i, e.red, e.green, e.blue));
    }
}
