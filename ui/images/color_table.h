// The colour table of a palette-based picture: a counted array of four-byte entries (red, green,
// blue, flags). Made empty (black), with the standard 16 colours, black and white, or from given
// colours; it finds the entry nearest to a colour and prints itself for diagnostics.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/images/debug_lines.h"

struct ColorEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;

    bool operator==(const ColorEntry& o) const {
        return red == o.red && green == o.green && blue == o.blue && flags == o.flags;
    }
    bool operator!=(const ColorEntry& o) const { return !(*this == o); }
};

// The handle type of a Windows palette, without the Windows header.
struct HPALETTE__;

class ColorTable {
public:
    // count entries: the standard 16 colours first when count >= 16, black and white when count
    // is 2, otherwise all black. A negative count gives an empty table.
    explicit ColorTable(int count);
    // count entries, the first min(count, colourCount) copied from the colours, the rest black.
    ColorTable(int count, const ColorEntry* colours, int colourCount);
    ColorTable(const ColorTable& other) = default;
    ColorTable& operator=(const ColorTable& other) = default;

    bool operator==(const ColorTable& o) const { return entries_ == o.entries_; }
    bool operator!=(const ColorTable& o) const { return !(*this == o); }

    int count() const { return static_cast<int>(entries_.size()); }
    // Callers keep 0 <= index < count.
    const ColorEntry& entry(int index) const { return entries_[index]; }
    void setEntry(int index, const ColorEntry& colour) { entries_[index] = colour; }
    const ColorEntry* data() const { return entries_.data(); }

    // The first entry with the smallest sum of squared differences; 0 for an empty table.
    int nearestIndex(const ColorEntry& colour) const;

    // "ColorTable with %d colors", then "  %d: %d %d %d" per entry.
    void dump(const DebugLineSink& sink) const;

    // A new Windows logical palette of the entries (Win32 build only); the caller deletes it.
    HPALETTE__* createPalette() const;

    // Colour of the standard 16-colour table; white for any other index.
    static ColorEntry standardColour(int index);

private:
    std::vector<ColorEntry> entries_;
};
