// The line caches: loading missing lines, letting the least recently used ones go, limits.
#include <gtest/gtest.h>

#include <vector>

#include "controlpack/table/cache_cell_store.h"
#include "table_test_support.h"

using namespace table_test;

namespace {

// Loads a line by putting one text cell into it and records what it was asked.
template <class Base>
class ScriptedCache : public Base {
public:
    ScriptedCache(std::uint32_t columns, std::uint32_t rows, int releaseAnswer)
        : Base(columns, rows), releaseAnswer_(releaseAnswer) {}
    ~ScriptedCache() override = default;

    // The request is logged before the answer is given, so released also lists lines the store
    // asked about and had to keep. An answer of 1 lets the line go and 0 holds it.
    int releaseLine(std::uint32_t line) override {
        released.push_back(line);
        return releaseAnswer_;
    }
    // The new cell enters the store through its constructor, so no pointer is kept here. The line
    // number becomes the row in a row cache and the column in a column cache, and the cell takes
    // index 1 along the line.
    int loadLine(std::uint32_t line) override {
        loaded.push_back(line);
        new TextCell(this, "loaded", byRow() ? CellPosition(1, line) : CellPosition(line, 1));
        return 1;
    }
    bool byRow() const;

    std::vector<std::uint32_t> released;
    std::vector<std::uint32_t> loaded;

private:
    int releaseAnswer_;
};

// Both specialisations must stand before the tests, whose use of the classes instantiates loadLine
// and with it byRow. There is no general definition, so a third base class would need its own.
template <>
bool ScriptedCache<RowCacheStore>::byRow() const {
    return true;
}
template <>
bool ScriptedCache<ColumnCacheStore>::byRow() const {
    return false;
}

using Rows = ScriptedCache<RowCacheStore>;
using Columns = ScriptedCache<ColumnCacheStore>;

TEST(RowCacheStore, LetsTheLeastRecentlyUsedRowGoAndLoadsItAgainWhenTouched) {
    Rows store(10, 10, 1);
    store.setLimit(2);
    EXPECT_EQ(store.limit(), 2u);
    // With a limit of 2, touching row 3 makes the store ask about row 1, the one untouched for
    // longest.
    for (std::uint32_t row : {1u, 2u, 3u})
        ASSERT_NE(store.cellAt({1, row}), nullptr);
    EXPECT_EQ(store.loaded, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(store.released, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(store.lineCount(), 2u);
    ASSERT_NE(store.cellAt({1, 1}), nullptr);
    EXPECT_EQ(store.loaded.back(), 1u);
    EXPECT_EQ(store.released.back(), 2u);      // row 3 was used after row 2
    EXPECT_EQ(store.cellAt({2, 1}), nullptr);  // held line, empty entry: no load
    EXPECT_EQ(store.loaded.size(), 4u);
}

TEST(RowCacheStore, KeepsEveryLineWhenNoneMayGo) {
    // The answer 0 refuses each request, so the limit of 2 gives way: five rows stay held and the
    // second pass loads nothing.
    Rows store(10, 10, 0);
    store.setLimit(2);
    for (std::uint32_t row = 1; row <= 5; ++row)
        store.cellAt({1, row});
    EXPECT_EQ(store.lineCount(), 5u);
    for (std::uint32_t row = 1; row <= 5; ++row)
        EXPECT_NE(store.cellAt({1, row}), nullptr);
    EXPECT_EQ(store.loaded.size(), 5u);
}

TEST(ColumnCacheStore, CachesColumnsAndRefusesPositionsOutsideItsSize) {
    Columns store(4, 50, 1);
    EXPECT_EQ(store.limit(), 4u);  // at most its column count
    ASSERT_NE(store.cellAt({3, 1}), nullptr);
    EXPECT_EQ(store.loaded, (std::vector<std::uint32_t>{3}));
    // One past the last column, one past the last row, and column 0. The store does not take such
    // a cell, so the test still owns it and deletes it. The lookup must not trigger a load either,
    // which the unchanged counts below confirm.
    for (const CellPosition& p : {CellPosition(5, 1), CellPosition(1, 51), CellPosition(0, 1)}) {
        auto* cell = new TextCell(&store, "x", p);
        EXPECT_EQ(store.cellAt(p), nullptr);
        delete cell;
    }
    EXPECT_EQ(store.lineCount(), 1u);
    EXPECT_EQ(store.loaded.size(), 1u);
}

TEST(LineCacheStore, DropsLinesAndLowersItsLimitWhenShrunk) {
    Rows store(10, 200, 1);
    // No limit was set: 200 rows start with 100, while the 4 columns of the test above start with
    // 4.
    EXPECT_EQ(store.limit(), 100u);
    store.cellAt({1, 7});
    store.dropLine(7);
    store.dropLine(8);  // not held: nothing
    EXPECT_EQ(store.lineCount(), 0u);
    store.cellAt({1, 7});
    EXPECT_EQ(store.loaded.size(), 2u);
    // The limit follows the row count down from 100 to 3. After the table grows again, setLimit(0)
    // is ignored and setLimit(500) is cut to the 200 rows.
    store.resize(10, 3);
    EXPECT_EQ(store.limit(), 3u);
    store.resize(10, 200);
    EXPECT_EQ(store.limit(), 3u);  // growing never raises it
    store.setLimit(0);
    EXPECT_EQ(store.limit(), 3u);
    store.setLimit(500);
    EXPECT_EQ(store.limit(), 200u);
}

TEST(LineCacheStore, ANewCellOverAnOldOneDeletesTheOldOne) {
    Rows store(10, 10, 1);
    int deleted = 0;
    new CountedCell(&store, "a", {2, 2}, &deleted);
    auto* fresh = new TextCell(&store, "b", {2, 2});
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(store.cellAt({2, 2}), fresh);
    // Row 2 was never loaded, yet a cell placed there directly is found. Putting a cell in makes
    // the line held, so the lookup has no reason to call loadLine.
    EXPECT_TRUE(store.loaded.empty());
}

}  // namespace
