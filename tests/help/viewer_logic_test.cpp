// The help viewer's logic apart from its windows.
#include <gtest/gtest.h>

#include "help/viewer/help_history.h"
#include "help/viewer/keyword_search.h"
#include "help/viewer/page_scroll.h"

// Checks the viewer's arithmetic and matching with direct calls, so no window is needed. The
// history test makes calls that build on one another, so their order matters. The placement,
// search and scroll tests compare results with fixed numbers, several of them picked to pin down
// rounding and the ends of a range.
TEST(HelpHistory, BackIsOfferedWhileAnEarlierPageRemains) {
    HelpHistory history;
    // The largest 32-bit value is stored as an ordinary page, so it cannot double as a mark for an
    // empty history.
    history.push(0xFFFFFFFFu);
    EXPECT_FALSE(history.canGoBack());
    history.push(7);
    EXPECT_TRUE(history.canGoBack());
    EXPECT_EQ(history.back(), 0xFFFFFFFFu);
    EXPECT_FALSE(history.canGoBack());
    EXPECT_EQ(history.depth(), 1);
    EXPECT_EQ(history.back(), 0xFFFFFFFFu);  // never drops the first page
}

TEST(HelpFramePlacement, TheFrameTakesTheRightHalfOfTheScreen) {
    HelpFramePlacement p = helpFramePlacement(1024, 768);
    EXPECT_EQ(p.left, 512);
    EXPECT_EQ(p.top, 48);
    EXPECT_EQ(p.width, 461);
    EXPECT_EQ(p.height, 576);
    // A height of 600 fixes the rounding: 15 * 600 / 16 is cut to 562 and 600 - 562 leaves 38,
    // where 600 / 16 would give 37.
    p = helpFramePlacement(800, 600);
    EXPECT_EQ(p.left, 400);
    EXPECT_EQ(p.top, 38);
    EXPECT_EQ(p.width, 360);
    EXPECT_EQ(p.height, 450);
}

TEST(HelpKeywordSearch, EveryTypedWordMustOccurIgnoringCaseInArchiveOrder) {
    std::vector<NameEntry> keywords = {{"Zebra crossing", 1}, {"source driver", 2},
                                       {"Driver Source", 3},  {"drivers", 4},
                                       {"sources", 5},        {"\xe9t\xe9", 6}};
    // Blanks only separate words, and each word may occur anywhere in the keyword: "source" and
    // "driver" match pages 2 and 3 in either order, but not "drivers", which lacks "source".
    struct Case {
        const char* typed;
        std::vector<uint32_t> pages;
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6}},
        {" \t ", {1, 2, 3, 4, 5, 6}},
        {"  source   DRIVER ", {2, 3}},
        {"driver", {2, 3, 4}},
        {"sour", {2, 3, 5}},
        {"nothing", {}},
        {"\xe9T", {6}},
        {"\xc9", {}},  // only a-z fold
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pages;
        for (const NameEntry& match : matchingKeywords(keywords, c.typed))
            pages.push_back(match.value);
        EXPECT_EQ(pages, c.pages) << "\"" << c.typed << "\"";
    }
}

TEST(HelpPageScroll, RangesKeysAndProportionalPositions) {
    // 100 fits into 200, so nothing scrolls; 500 does not, and the third argument becomes the
    // maximum.
    EXPECT_EQ(pageScrollRange(100, 200, 0).maximum, 0);
    EXPECT_EQ(pageScrollRange(500, 200, 12).maximum, 12);
    EXPECT_EQ(pageScrollRange(500, 200, 12).minimum, 0);

    PageScrollRange range{0, 20};
    struct Case {
        PageKey key;
        int32_t position;
        bool moves;
        int32_t next;
    } cases[] = {
        {PageKey::Up, 0, false, 0},        {PageKey::Up, 3, true, 2},
        {PageKey::Down, 20, false, 0},     {PageKey::Down, 3, true, 4},
        {PageKey::Home, 9, true, 0},       {PageKey::End, 9, true, 20},
        {PageKey::PageUp, 2, true, 0},     {PageKey::PageUp, 0, false, 0},
        {PageKey::PageDown, 19, true, 20}, {PageKey::PageDown, 3, true, 8},
        {PageKey::Other, 3, false, 0},
    };
    for (const Case& c : cases) {
        int32_t next = -1;
        // The 5 is the page step, held inside the range: 19 + 5 stops at 20 and 2 - 5 stops at 0.
        EXPECT_EQ(pagePositionAfterKey(c.key, range, c.position, 5, next), c.moves) << int(c.key);
        if (c.moves) {
            EXPECT_EQ(next, c.next) << int(c.key);
        }
    }
    int32_t next = -1;
    EXPECT_FALSE(pagePositionAfterKey(PageKey::End, {0, 0}, 0, 5, next));

    // The first value times the third, divided by the second: 10 * 40 / 20 is 20. A zero divisor
    // answers 0.
    EXPECT_EQ(proportionalPosition(10, 20, 40), 20);
    EXPECT_EQ(proportionalPosition(1, 4, 2), 1);  // 0.5 goes up
    EXPECT_EQ(proportionalPosition(1, 3, 1), 0);
    EXPECT_EQ(proportionalPosition(5, 0, 9), 0);
}
