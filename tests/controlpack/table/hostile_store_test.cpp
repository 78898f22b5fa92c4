// Stores and arrays under hostile positions and sizes: nothing crashes, leaks or writes out of
// bounds (the native tree runs these under the address and undefined-behaviour sanitizers).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controlpack/table/cache_cell_store.h"
#include "controlpack/table/dense_cell_store.h"
#include "controlpack/table/grow_array.h"
#include "controlpack/table/paged_cell_store.h"
#include "table_test_support.h"

using namespace table_test;

namespace {

// Lets each line go and loads none. The zero answer comes without any cell being made, so the
// cells in these tests are only those the tests put in.
class RefusingRows : public RowCacheStore {
public:
    using RowCacheStore::RowCacheStore;
    int releaseLine(std::uint32_t) override { return 1; }
    int loadLine(std::uint32_t) override { return 0; }
};

using StoreMaker = std::function<std::unique_ptr<CellStore>(std::uint32_t, std::uint32_t)>;

// The tests below run against each of these kinds, so a new store is covered by adding a line
// here.
const StoreMaker everyStore[] = {
    [](std::uint32_t c, std::uint32_t r) { return std::make_unique<DenseCellStore>(c, r); },
    [](std::uint32_t c, std::uint32_t r) { return std::make_unique<PagedCellStore>(c, r); },
    [](std::uint32_t c, std::uint32_t r) { return std::make_unique<RefusingRows>(c, r); },
};

TEST(GrowArray, AnIndexItCannotGrowToReadsFillAndLosesTheWrite) {
    int marker = 0;
    GrowArray array(100, &marker);
    // The returned reference must be valid even when growing fails. The write lands in an entry
    // that is set back to the fill value before the next such read, so the marker is seen again
    // and the count stays 0.
    array.at(0xFFFFFFFFu) = nullptr;
    EXPECT_EQ(array.count(), 0u);
    EXPECT_EQ(array.at(0xFFFFFFFFu), &marker);
    array.at(3) = nullptr;
    EXPECT_EQ(array.count(), 100u);
    EXPECT_EQ(array.at(99), &marker);
    EXPECT_EQ(array.at(3), nullptr);
    // Growing by 100 would reach only 200, so the index decides: 250 + 1 = 251. Entries gained
    // this way hold the fill value.
    array.at(250) = nullptr;
    EXPECT_EQ(array.count(), 251u);  // max(count + growth, index + 1)

    GrowArray copy(array);
    EXPECT_EQ(copy.count(), 251u);
    EXPECT_EQ(copy.at(3), nullptr);
    EXPECT_EQ(copy.at(4), &marker);
    // A negative growth must not make the array too small: the larger of 0 - 5 and 2 + 1 is 3.
    GrowArray shrinking(-5, nullptr);
    shrinking.at(2);
    EXPECT_EQ(shrinking.count(), 3u);
    copy = shrinking;
    EXPECT_EQ(copy.count(), 3u);
}

TEST(HostileStores, RefuseExtremePositionsAtEverySize) {
    // The values 1999999 and 2000000 are the last index of the largest size and the first one
    // beyond it.
    const std::uint32_t positions[] = {0u, 1u, 0xFFFFFFFFu, 0x80000000u, 1999999u, 2000000u};
    const std::uint32_t sizes[] = {0u, 1u, 1999999u};
    for (const StoreMaker& make : everyStore) {
        for (std::uint32_t size : sizes) {
            auto store = make(size, size);
            for (std::uint32_t column : positions) {
                for (std::uint32_t row : positions) {
                    const CellPosition p(column, row);
                    // Indexes start at 1, so size 0 has no valid position and size 1 has only
                    // (1,1).
                    const bool inside = p.isCell() && column <= size && row <= size;
                    auto* cell = new TextCell(store.get(), "x", p);
                    EXPECT_EQ(store->cellAt(p) == cell, inside)
                        << size << " " << column << "," << row;
                    // A refused cell has no owner but the test. An accepted one must stay, because
                    // setCellText is about to replace it.
                    if (!inside)
                        delete cell;
                    // Returns the cell previously held, now the caller's to delete, or null for a
                    // refused position. The replacement showing "7" stays with the store.
                    EXPECT_EQ(store->setCellText(p, "7") != nullptr, inside);
                    if (inside)
                        delete cell;  // came back detached from setCellText
                }
            }
        }
    }
}

TEST(HostileStores, ShrinkToOneCellThenDestroyWithCellsFarOutside) {
    for (const StoreMaker& make : everyStore) {
        auto store = make(100, 100);
        // Fifteen cells on a falling diagonal, from (1,100) to (99,2). None is at (1,1), so
        // shrinking to one cell leaves them all outside, and the store must still dispose of them.
        for (std::uint32_t i = 1; i <= 100; i += 7)
            new TextCell(store.get(), "x", {i, 101 - i});
        new TextCell(store.get(), "x", {50, 50});
        store->resize(1, 1);
        EXPECT_EQ(store->cellAt({50, 50}), nullptr);
        EXPECT_EQ(store->setCellText({50, 50}, "1"), nullptr);
        store->resize(0, 0);
        EXPECT_EQ(store->cellAt({1, 1}), nullptr);
    }
}

}  // namespace
