// Tab numbers: numbering, clicks in tab-order mode and the order they give.
#include <gtest/gtest.h>

#include <vector>

#include "designer/canvas/tab_order.h"
#include "design_item_fixture.h"

namespace {

// Owns the items and also offers them as the plain pointer list that the tab-order functions take.
// The items sit behind unique pointers, so their addresses hold while the vector grows.
struct Items {
    explicit Items(int n) {
        for (int i = 0; i < n; ++i)
            owned.push_back(std::make_unique<TestItem>(QarvoRect()));
        for (auto& item : owned)
            list.push_back(item.get());
    }
    // Gives the numbers in the order of the list, not sorted, so position i of the result belongs
    // to item i.
    std::vector<int> numbers() const {
        std::vector<int> result;
        for (const DesignItem* item : list)
            result.push_back(item->tabNumber);
        return result;
    }
    std::vector<std::unique_ptr<TestItem>> owned;
    DesignItems list;
};

}  // namespace

TEST(TabOrder, NumberingCountsOnlyTabStops) {
    Items items(4);
    items.owned[1]->tabStop = 0;
    // Starts with leftover values; neither of them is 0, so the tabClicks check below proves that
    // the reset cleared the count.
    TabOrderRun run{3, 9};
    numberTabStops(items.list, true, run);
    EXPECT_EQ(items.numbers(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(run.tabStopCount, 3);
    EXPECT_EQ(run.tabClicks, 0);
    // Without reset the numbers stay, except that objects without tab stop get 0.
    items.owned[0]->tabNumber = 7;
    items.owned[1]->tabNumber = 5;
    numberTabStops(items.list, false, run);
    EXPECT_EQ(items.numbers(), (std::vector<int>{7, 0, 2, 3}));
}

TEST(TabOrder, ClicksRenumberAndKeepAPermutation) {
    Items items(4);
    TabOrderRun run;
    numberTabStops(items.list, true, run);
    // Clicking the third, the first, the fourth and the second object in that order.
    struct Step {
        int clicked;
        std::vector<int> numbers;
        bool ends;
    } steps[] = {
        {2, {2, 3, 1, 4}, false},
        {0, {2, 3, 1, 4}, false},
        {3, {2, 4, 1, 3}, false},
        {1, {2, 4, 1, 3}, true},
    };
    for (const Step& s : steps) {
        // The n-th click gives the clicked object number n and moves the numbers from n up to its
        // old one up by one. Clicking the third object of 1, 2, 3, 4 first gives 2, 3, 1, 4. The
        // second click finds its object already at 2 and changes nothing. The fourth click reaches
        // the number of tab stops and ends the run.
        EXPECT_EQ(tabClick(items.list, *items.owned[s.clicked], run), s.ends) << s.clicked;
        EXPECT_EQ(items.numbers(), s.numbers) << s.clicked;
    }
}

TEST(TabOrder, SortingIsStableForEqualNumbers) {
    Items items(4);
    const int numbers[] = {2, 1, 1, 3};
    for (int i = 0; i < 4; ++i)
        items.owned[i]->tabNumber = numbers[i];
    const DesignItems sorted = sortedByTabNumber(items.list);
    // The second and third items both have number 1 and must keep their order in the list; an
    // unstable sort could swap them.
    EXPECT_EQ(sorted, (DesignItems{items.list[1], items.list[2], items.list[0], items.list[3]}));
}
