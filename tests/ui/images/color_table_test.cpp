// Colour tables: the made tables, copying, nearest entries and the dump.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>
#include <vector>

#include "ui/images/color_table.h"

namespace {

// Copies the entries out so that whole tables compare in one step; a table with count 0 gives an
// empty vector.
std::vector<ColorEntry> entriesOf(const ColorTable& t) {
    return std::vector<ColorEntry>(t.data(), t.data() + t.count());
}

TEST(ColorTable, MadeTablesHoldTheStandardColoursOnlyFromSixteenEntries) {
    // The count decides the content: 2 entries are black and white, 8 stay all zero, and 16 hold
    // the standard colours. A count of -3 gives an empty table just as 0 does.
    struct Case {
        int count;
        std::vector<ColorEntry> firstEntries;
    } cases[] = {
        {2, {{0, 0, 0, 0}, {255, 255, 255, 0}}},
        {8, std::vector<ColorEntry>(8)},
        {16,
         {{0, 0, 0, 0},
          {128, 0, 0, 0},
          {0, 128, 0, 0},
          {128, 128, 0, 0},
          {0, 0, 128, 0},
          {128, 0, 128, 0},
          {0, 128, 128, 0},
          {192, 192, 192, 0},
          {128, 128, 128, 0},
          {255, 0, 0, 0},
          {0, 255, 0, 0},
          {255, 255, 0, 0},
          {0, 0, 255, 0},
          {255, 0, 255, 0},
          {0, 255, 255, 0},
          {255, 255, 255, 0}}},
        {0, {}},
        {-3, {}},
    };
    for (const Case& c : cases) {
        ColorTable table(c.count);
        EXPECT_EQ(table.count(), c.count < 0 ? 0 : c.count);
        EXPECT_EQ(entriesOf(table), c.firstEntries) << c.count;
    }
    ColorTable large(256);
    EXPECT_EQ(large.entry(15), (ColorEntry{255, 255, 255, 0}));
    for (int i = 16; i < 256; ++i)
        EXPECT_EQ(large.entry(i), ColorEntry{}) << i;
    // Index 16 is one past the last standard colour and yields the same white as index 15.
    EXPECT_EQ(ColorTable::standardColour(16), (ColorEntry{255, 255, 255, 0}));
}

TEST(ColorTable, CopiesAtMostItsOwnCountOfGivenColours) {
    std::vector<ColorEntry> many(300);
    // Red carries the index, so a copied entry shows where it came from; the cast wraps from 256
    // on, where red starts again at 0.
    for (int i = 0; i < 300; ++i)
        many[i] = ColorEntry{static_cast<std::uint8_t>(i), 1, 2, 3};
    ColorTable full(256, many.data(), 300);
    EXPECT_EQ(full.count(), 256);
    EXPECT_EQ(full.entry(255), (ColorEntry{255, 1, 2, 3}));

    // With fewer colours given than the table holds, the count stays 256 and entries 3 to 255 are
    // zero.
    ColorTable few(256, many.data(), 3);
    EXPECT_EQ(few.entry(2), (ColorEntry{2, 1, 2, 3}));
    for (int i = 3; i < 256; ++i)
        EXPECT_EQ(few.entry(i), ColorEntry{}) << i;
}

TEST(ColorTable, EqualityComparesCountsAndAllFourBytes) {
    ColorTable a(16);
    ColorTable b(a);
    EXPECT_TRUE(a == b);
    // Entry 3 is already {128, 128, 0, 0}, so just the fourth byte changes. The inequality also
    // shows that the copy has entries of its own.
    b.setEntry(3, ColorEntry{128, 128, 0, 1});
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(ColorTable(16) != ColorTable(17));
}

TEST(ColorTable, NearestIndexTakesTheFirstOfEquallyNearEntries) {
    // Red 110 lies 10 away from both entry 2 (100) and entry 3 (120), and the lower index wins.
    // Red 111 is 11 and 9 away, so it goes to entry 3.
    ColorTable table(8);
    table.setEntry(1, ColorEntry{255, 255, 255, 0});
    table.setEntry(2, ColorEntry{100, 0, 0, 0});
    table.setEntry(3, ColorEntry{120, 0, 0, 0});
    // Entries 0 and 4..7 are all black.
    struct Case {
        ColorEntry colour;
        int index;
    } cases[] = {
        {{0, 0, 0, 0}, 0},   {{250, 250, 250, 0}, 1}, {{105, 0, 0, 0}, 2},
        {{110, 0, 0, 0}, 2}, {{111, 0, 0, 0}, 3},     {{255, 255, 255, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.nearestIndex(c.colour), c.index) << int(c.colour.red);
    // An empty table also answers 0, which is no valid index there; a caller has to check the
    // count before using it.
    EXPECT_EQ(ColorTable(0).nearestIndex(ColorEntry{9, 9, 9, 0}), 0);
}

TEST(ColorTable, DumpPrintsTheCountThenOneLinePerEntry) {
    ColorTable table(2);
    std::vector<std::string> lines;
    // The table hands its text to the callback line by line. The fourth byte of an entry is not
    // printed.
    table.dump([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"ColorTable with 2 colors", "  0: 0 0 0",
                                               "  1: 255 255 255"}));
}

#ifdef _WIN32
TEST(ColorTable, CreatesALogicalPaletteOfItsEntries) {
    ColorTable table(16);
    HPALETTE palette = reinterpret_cast<HPALETTE>(table.createPalette());
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[16] = {};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 16, entries), 16u);
    EXPECT_EQ(entries[9].peRed, 255);
    EXPECT_EQ(entries[9].peGreen, 0);
    EXPECT_EQ(entries[7].peBlue, 192);
    EXPECT_EQ(entries[7].peFlags, 0);
    // The palette is a GDI object that the caller has to delete; the table does not need it
    // afterwards.
    DeleteObject(palette);
}
#endif

}  // namespace
