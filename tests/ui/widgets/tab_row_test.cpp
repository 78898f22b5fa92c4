// The tab row: layout in both looks, overflow, fit, hit tests and scrolling with the clamp.
#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/tab_row.h"

namespace {

// Tabs whose measured sizes are given; measuring is recorded.
struct Tabs {
    // The row is given pointers into geometry and lays the tabs out through them. The vector
    // therefore gets its full size first and must not grow or shrink afterwards, or those pointers
    // would dangle.
    Tabs(bool sheet, std::vector<QarvoSize> sizes, QarvoRect area)
        : row(sheet), sizes(sizes), geometry(sizes.size()) {
        std::vector<TabGeometry*> pointers;
        for (TabGeometry& g : geometry)
            pointers.push_back(&g);
        row.setTabs(pointers);
        row.setTabArea(area);
    }
    // The callback takes the place of text measuring: it writes the given size of tab i into its
    // geometry and leaves the position to the row. It captures this, so it must not outlive the
    // Tabs object.
    std::function<void(int)> measure() {
        return [this](int i) {
            geometry[i].width = sizes[i].cx;
            geometry[i].height = sizes[i].cy;
            measured.push_back(i);
        };
    }
    std::vector<QarvoRect> rects() const {
        std::vector<QarvoRect> out;
        for (const TabGeometry& g : geometry)
            out.push_back(g.rect());
        return out;
    }
    TabRow row;
    std::vector<QarvoSize> sizes;
    std::vector<TabGeometry> geometry;
    std::vector<int> measured;
};

// A sheet row along the bottom of a 300 x 200 strip, a classic one along its top.
const QarvoRect kSheetArea(0, 180, 250, 200);
const QarvoRect kClassicArea(0, 0, 250, 20);

TEST(TabRow, LaysOutTwoTabsInEachLook) {
    Tabs sheet(true, {{60, 15}, {50, 15}}, kSheetArea);
    sheet.row.layout(sheet.measure());
    // Sheet tabs overlap by their slant (15 / 3): the second starts at 8 + 60 - 5 + 1.
    EXPECT_EQ(sheet.rects(), (std::vector<QarvoRect>{{8, 180, 68, 195}, {64, 180, 114, 195}}));

    // Classic tabs don't overlap: the second starts at 3 + 60 + 1 = 64. They end at 19, one pixel
    // above the bottom of the area.
    Tabs classic(false, {{60, 15}, {50, 15}}, kClassicArea);
    classic.row.layout(classic.measure());
    EXPECT_EQ(classic.rects(), (std::vector<QarvoRect>{{3, 4, 63, 19}, {64, 4, 114, 19}}));
}

TEST(TabRow, AnAppendedTabGoesRightOfTheLastAtTheClassicHeightInBothLooks) {
    for (bool sheet : {true, false}) {
        Tabs tabs(sheet, {{60, 15}}, sheet ? kSheetArea : kClassicArea);
        tabs.row.layout(tabs.measure());
        TabGeometry added{0, 0, 40, 15};
        // The added tab isn't in the row's list; only its position is set, from the last tab's
        // right edge. For the sheet look that gives x = 69 and y = 200 - 16 = 184, where a full
        // layout would put a second tab at 64 and 180.
        tabs.row.placeAppended(added);
        const int lastRight = tabs.geometry[0].right();
        EXPECT_EQ(added.x, lastRight + 1);
        EXPECT_EQ(added.y, (sheet ? kSheetArea : kClassicArea).bottom() - 16);
    }
    // With no tab to follow, the position falls back to the sheet look's left margin of 8.
    TabRow empty(true);
    empty.setTabArea(kSheetArea);
    TabGeometry first{0, 0, 40, 15};
    empty.placeAppended(first);
    EXPECT_EQ(first.x, 8);
}

TEST(TabRow, OverflowIsTheFirstTabPastTheRightEdgeElseTheLast) {
    struct Case {
        std::vector<QarvoSize> sizes;
        int overflow;
    } cases[] = {
        {{}, -1},
        {{{60, 15}, {50, 15}}, 1},
        {{{200, 15}, {50, 15}, {50, 15}}, 1},
        {{{300, 15}, {50, 15}}, 0},
    };
    // The area ends at 250. Widths 200 and 50 give a second tab from 204 to 254, so index 1
    // overflows. Widths 60 and 50 end at 114, yet the answer is also 1, the last tab: the index
    // alone doesn't tell whether anything overflows.
    for (const Case& c : cases) {
        Tabs tabs(false, c.sizes, kClassicArea);
        tabs.row.layout(tabs.measure());
        EXPECT_EQ(tabs.row.overflowIndex(), c.overflow) << c.sizes.size();
    }
}

TEST(TabRow, AllTabsFitComparesTheWidthsWithTheRow) {
    struct Case {
        bool sheet;
        std::vector<QarvoSize> sizes;
        int rowWidth;
        bool fit;
    } cases[] = {
        // classic: 100 + 140 - 2 = 238 < 250 - 3 - 3 = 244
        {false, {{100, 15}, {140, 15}}, 250, true},
        {false, {{100, 15}, {146, 15}}, 250, false},
        // sheet: 95 + 145 - 2 = 238 < 250 - 8 - 3 = 239
        {true, {{100, 15}, {150, 15}}, 250, true},
        {true, {{100, 15}, {151, 15}}, 250, false},
    };
    // Each look has a case just below the limit and one exactly on it, so the comparison must be
    // strict: 100 + 146 - 2 = 244 doesn't fit in 244, nor does 95 + 146 - 2 = 239 in 239.
    for (const Case& c : cases) {
        Tabs tabs(c.sheet, c.sizes, c.sheet ? kSheetArea : kClassicArea);
        tabs.row.layout(tabs.measure());
        EXPECT_EQ(tabs.row.allTabsFit(c.rowWidth), c.fit) << c.sizes[1].cx;
    }
}

TEST(TabRow, HitTestsTakeTheFirstTabInListOrderEdgesIncluded) {
    // The tabs span 8 to 68 and 64 to 114, so x = 66 lies in both. Right and bottom edges count as
    // inside, unlike with the Win32 PtInRect.
    Tabs sheet(true, {{60, 15}, {50, 15}}, kSheetArea);
    sheet.row.layout(sheet.measure());
    struct Case {
        QarvoPoint point;
        int hit;
    } cases[] = {
        {{8, 180}, 0},
        {{68, 195}, 0},
        {{66, 190}, 0} /* overlap: the earlier tab */,
        {{69, 190}, 1},
        {{114, 195}, 1},
        {{115, 190}, -1},
        {{7, 190}, -1},
        {{30, 179}, -1} /* above the tab area */,
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet.row.hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST(TabRow, ScrollingHidesTabsBeforeTheFirstVisibleAndTogglesTheButtons) {
    Tabs tabs(false, {{100, 15}, {100, 15}, {100, 15}}, kClassicArea);
    // The tabs end at 103, 204 and 305. The last is past 250, which is what enables the forward
    // button.
    tabs.row.layout(tabs.measure());
    EXPECT_TRUE(tabs.row.forwardEnabled());
    EXPECT_FALSE(tabs.row.backEnabled());

    // Every scroll lays the row out again and needs the measuring callback, because hiding a tab
    // zeroes its size and scrolling back has to restore it.
    tabs.row.scrollForward(tabs.measure());
    EXPECT_EQ(tabs.row.firstVisible(), 1);
    EXPECT_EQ(tabs.geometry[0].rect(), QarvoRect(0, 0, 0, 0));
    EXPECT_EQ(tabs.geometry[1].x, 3);
    EXPECT_TRUE(tabs.row.backEnabled());
    EXPECT_FALSE(tabs.row.forwardEnabled()) << "the last tab now ends left of the edge";
    // The hidden tab's empty rectangle can't catch this point, so the hit goes to tab 1, now at
    // the left margin.
    EXPECT_EQ(tabs.row.hitTest({10, 10}), 1);

    tabs.row.scrollBack(tabs.measure());
    EXPECT_EQ(tabs.row.firstVisible(), 0);
    EXPECT_EQ(tabs.geometry[0].x, 3);
    EXPECT_FALSE(tabs.row.backEnabled());
    EXPECT_TRUE(tabs.row.forwardEnabled());
}

TEST(TabRow, ForwardNeverPassesTheLastPage) {
    struct Case {
        const char* name;
        std::vector<QarvoSize> sizes;
    } cases[] = {
        {"one page", {{60, 15}}},
        {"one tab wider than the area", {{400, 15}}},
        {"a last tab wider than the area", {{60, 15}, {400, 15}}},
        {"no pages", {}},
    };
    for (const Case& c : cases) {
        Tabs tabs(true, c.sizes, kSheetArea);
        tabs.row.layout(tabs.measure());
        // Three presses are more than any case has tabs, so the clamp is reached each time. A last
        // tab of 400 still runs past the edge, but forward must stay disabled because no tab
        // follows it.
        for (int press = 0; press < 3; ++press)
            tabs.row.scrollForward(tabs.measure());
        // Converting to int before subtracting makes an empty row give -1; in the unsigned size
        // type it would wrap to a huge number.
        const int last = static_cast<int>(c.sizes.size()) - 1;
        EXPECT_EQ(tabs.row.firstVisible(), last < 0 ? 0 : last) << c.name;
        EXPECT_FALSE(tabs.row.forwardEnabled()) << c.name;
        EXPECT_EQ(tabs.row.backEnabled(), last > 0) << c.name;
        // With no pages last is -1 and must not index geometry. Otherwise a width above 0 shows
        // that the tab wasn't hidden, as hidden tabs are zeroed.
        if (last >= 0)
            EXPECT_GT(tabs.geometry[last].width, 0) << c.name << ": the last tab stays shown";
    }
}

}  // namespace
