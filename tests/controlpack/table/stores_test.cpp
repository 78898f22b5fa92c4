// The dense and paged stores, the change reports to observers and entering typed texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controlpack/table/dense_cell_store.h"
#include "controlpack/table/paged_cell_store.h"
#include "table_test_support.h"

using namespace table_test;

namespace {

using StoreMaker = std::function<std::unique_ptr<CellStore>(std::uint32_t, std::uint32_t)>;

// Pairs a label with a factory, so each positional test runs the same expectations on both kinds
// of store. The label is streamed into the failure messages, because the line number alone would
// not tell which kind failed.
struct NamedStore {
    const char* name;
    StoreMaker make;
};

const NamedStore positionalStores[] = {
    {"dense",
     [](std::uint32_t c, std::uint32_t r) { return std::make_unique<DenseCellStore>(c, r); }},
    {"paged",
     [](std::uint32_t c, std::uint32_t r) { return std::make_unique<PagedCellStore>(c, r); }},
};

TEST(PositionalStores, FindEachCellAgainAtItsOwnPositionOnly) {
    // The coordinates fall on both sides of 256, and (1, 256) and (256, 1) mirror each other. A
    // lookup that mixed up column and row would hand back a cell whose position() differs from the
    // one asked for.
    const CellPosition placed[] = {{1, 1},   {1, 255},   {1, 256},     {300, 700},
                                   {256, 1}, {255, 256}, {1000, 1000}, {513, 2}};
    for (const NamedStore& kind : positionalStores) {
        auto store = kind.make(1000, 1000);
        EXPECT_EQ(store->cellAt({1, 1}), nullptr) << kind.name;
        // Constructing a cell with a store enters it there. No separate add call follows, and the
        // next loop finds the cell through cellAt.
        for (const CellPosition& p : placed)
            new TextCell(store.get(), "x", p);
        for (const CellPosition& p : placed) {
            TableCell* cell = store->cellAt(p);
            ASSERT_NE(cell, nullptr) << kind.name << " " << p.column << "," << p.row;
            EXPECT_EQ(cell->position(), p) << kind.name;
        }
        // Each of these lies right beside a filled position: (2, 1) and (1, 2) next to (1, 1), (1,
        // 257) after (1, 256), and (300, 699) before (300, 700).
        for (const CellPosition& empty :
             {CellPosition(2, 1), CellPosition(1, 2), CellPosition(1, 257), CellPosition(300, 699)})
            EXPECT_EQ(store->cellAt(empty), nullptr) << kind.name;
    }
}

TEST(PositionalStores, RefusePositionsOutsideTheirSize) {
    for (const NamedStore& kind : positionalStores) {
        auto store = kind.make(100, 100);
        // Positions count from 1, so 0 is as far outside as 101 in a store of 100 by 100. Each
        // case breaks one coordinate and keeps the other valid.
        for (const CellPosition& p :
             {CellPosition(101, 1), CellPosition(1, 101), CellPosition(0, 1), CellPosition(1, 0)}) {
            // A refused cell is still constructed but does not get into the store, so the test
            // keeps the pointer and deletes it itself.
            auto* cell = new TextCell(store.get(), "x", p);
            EXPECT_EQ(store->cellAt(p), nullptr) << kind.name;
            delete cell;
        }
        new TextCell(store.get(), "y", {100, 100});
        EXPECT_NE(store->cellAt({100, 100}), nullptr) << kind.name;
    }
}

TEST(PositionalStores, ResizeHidesCellsUntilTheStoreGrowsBackAndTellsObserversOnce) {
    for (const NamedStore& kind : positionalStores) {
        auto store = kind.make(10, 10);
        RecordingObserver observer;
        store->addObserver(&observer, &RecordingObserver::changed);
        // The observer is already registered here, so the single call counted after the resize
        // also shows that entering a cell calls nobody by itself.
        auto* cell = new TextCell(store.get(), "x", {8, 8});
        store->resize(5, 5);
        EXPECT_EQ(store->cellAt({8, 8}), nullptr) << kind.name;
        CellRange full;
        store->fullRange(full);
        EXPECT_EQ(full, CellRange(1, 1, 5, 5));
        ASSERT_EQ(observer.calls.size(), 1u) << kind.name;
        EXPECT_TRUE(observer.calls[0].whole);
        store->resize(10, 10);
        // The same pointer comes back, so shrinking keeps the cell object and merely puts it out
        // of reach.
        EXPECT_EQ(store->cellAt({8, 8}), cell) << kind.name;
        EXPECT_EQ(observer.calls.size(), 2u);
    }
}

TEST(StoreObservers, MergePendingChangesIntoOneRangeUntilNotified) {
    struct Change {
        bool isCell;
        CellRange range;  // a cell change uses from
    };
    struct Case {
        std::vector<Change> changes;
        CellRange reported;
    };
    // The merged range is the bounding rectangle, with the smallest and largest column and row
    // taken separately. Cells (2, 3) and (5, 1) give (2, 1) to (5, 3), which also covers cells
    // that did not change; a cell inside a pending range leaves that range as it is.
    const Case cases[] = {
        {{{true, CellRange(2, 3, 2, 3)}, {true, CellRange(5, 1, 5, 1)}}, CellRange(2, 1, 5, 3)},
        {{{true, CellRange(1, 1, 1, 1)}, {false, CellRange(5, 5, 6, 6)}}, CellRange(1, 1, 6, 6)},
        {{{false, CellRange(3, 3, 4, 4)}, {true, CellRange(3, 4, 3, 4)}}, CellRange(3, 3, 4, 4)},
        {{{false, CellRange(2, 2, 3, 3)}, {false, CellRange(7, 1, 8, 1)}}, CellRange(2, 1, 8, 3)},
    };
    for (const Case& c : cases) {
        DenseCellStore store(10, 10);
        RecordingObserver observer;
        store.addObserver(&observer, &RecordingObserver::changed);
        for (const Change& change : c.changes) {
            if (change.isCell)
                store.cellChanged(change.range.from);
            else
                store.rangeChanged(&change.range);
        }
        CellRange pending;
        // Asking for the pending range does not use it up: the notification below still reports
        // it.
        EXPECT_EQ(store.pendingRange(&observer, pending), 1);
        EXPECT_EQ(pending, c.reported);
        store.notifyObservers();
        ASSERT_EQ(observer.calls.size(), 1u);
        EXPECT_FALSE(observer.calls[0].whole);
        EXPECT_EQ(observer.calls[0].range, c.reported);
        EXPECT_EQ(store.pendingRange(&observer, pending), 0);
        store.notifyObservers();
        EXPECT_EQ(observer.calls.size(), 1u);  // nothing pending: no call
    }
}

TEST(StoreObservers, WholeChangeStaysWholeAndTheExceptedObserverIsSkippedButCleared) {
    DenseCellStore store(10, 10);
    RecordingObserver first, second;
    store.addObserver(&first, &RecordingObserver::changed);
    store.addObserver(&second, &RecordingObserver::changed);
    // A null range stands for the whole table. The smaller range that follows must not narrow it,
    // or the observer would miss changes elsewhere.
    store.rangeChanged(nullptr);
    const CellRange later(1, 1, 2, 2);
    store.rangeChanged(&later);
    store.notifyObserversExcept(&first);
    EXPECT_TRUE(first.calls.empty());
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_TRUE(second.calls[0].whole);
    CellRange pending;
    // The excepted observer was not called, yet its pending change is gone. That is why it ends
    // with one call, from the later cell change, and not with a late report of this one.
    EXPECT_EQ(store.pendingRange(&first, pending), 0);

    store.removeObserver(&second, &RecordingObserver::changed);
    store.cellChanged({1, 1});
    store.notifyObservers();
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST(CellStore, RemovesOnlyAttributesItHolds) {
    DenseCellStore store(10, 10);
    ReadOnlyAttribute stranger(CellRange(1, 1, 1, 1));
    EXPECT_EQ(store.removeAttribute(&stranger), &stranger);  // no list yet: handed back as is
    auto* held = store.addAttribute(new ReadOnlyAttribute(CellRange(2, 2, 3, 3)));
    // Once the store has a list, an attribute that is not in it gives null, unlike the answer
    // before the first attribute was added.
    EXPECT_EQ(store.removeAttribute(&stranger), nullptr);
    RecordingObserver observer;
    // Registered after the attribute was added, so the range reported below can come from the
    // removal alone.
    store.addObserver(&observer, &RecordingObserver::changed);
    EXPECT_EQ(store.removeAttribute(held), held);
    store.notifyObservers();
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].range, CellRange(2, 2, 3, 3));
    CellAttributeSet set(store);
    set.collect({2, 2});
    EXPECT_EQ(set.readOnly(), nullptr);
    delete held;
}

// A maker whose cells cannot be made.
class FailingMaker : public CellMaker {
public:
    using CellMaker::CellMaker;
    // Returning null drives setCellText down its failure path without needing a text that the
    // regular maker would reject.
    TableCell* create(int, const char*, const CellPosition&) override { return nullptr; }
};

TEST(SetCellText, MakesANewCellOrLetsAFixedCellTakeTheText) {
    DenseCellStore store(10, 10);
    EXPECT_EQ(store.setCellText({1, 1}, "12"), nullptr);
    TableCell* made = store.cellAt({1, 1});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->flags(), 14u);
    EXPECT_STREQ(made->text(), "12");

    // The replaced cell is handed back detached and the caller must delete it. Deleting it must
    // leave the position alone, since the new cell already stands there.
    TableCell* replaced = store.setCellText({1, 1}, "abc");
    EXPECT_EQ(replaced, made);
    EXPECT_TRUE(replaced->flags() & cellDetached);
    TableCell* text = store.cellAt({1, 1});
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text, made);
    EXPECT_EQ(text->flags(), 6u);
    delete replaced;
    EXPECT_EQ(store.cellAt({1, 1}), text);

    auto* fixed = new FixedTextCell(&store, "keep", {2, 2});
    // Null here means that no cell was replaced: the fixed cell stays in place and its text
    // changes.
    EXPECT_EQ(store.setCellText({2, 2}, "77"), nullptr);
    EXPECT_EQ(store.cellAt({2, 2}), fixed);
    EXPECT_STREQ(fixed->text(), "77");

    EXPECT_EQ(store.setCellText({11, 1}, "5"), nullptr);
    EXPECT_EQ(store.cellAt({11, 1}), nullptr);
}

TEST(SetCellText, KeepsTheOldCellWhenTheNewOneCannotBeMade) {
    DenseCellStore store(10, 10);
    auto* old = new TextCell(&store, "old", {3, 3});
    delete store.setMaker(new FailingMaker(&store));
    // Null is also the answer after a success on an empty position, so the return value cannot
    // tell failure from success. The test has to look at the cell itself.
    EXPECT_EQ(store.setCellText({3, 3}, "new"), nullptr);
    EXPECT_EQ(store.cellAt({3, 3}), old);
    EXPECT_FALSE(old->flags() & cellDetached);
    EXPECT_STREQ(old->text(), "old");

    // setMaker hands back the maker it replaces, so this deletes the FailingMaker installed above.
    delete store.setMaker(nullptr);
    EXPECT_EQ(store.setCellText({4, 4}, "1"), nullptr);  // no maker: ignored
    EXPECT_EQ(store.cellAt({4, 4}), nullptr);
}

}  // namespace
