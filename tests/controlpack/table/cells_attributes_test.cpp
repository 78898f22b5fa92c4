// Cell coordinates, attributes and their collection, the cell kinds and the cell maker.
#include <gtest/gtest.h>

#include "controlpack/table/dense_cell_store.h"
#include "table_test_support.h"

using namespace table_test;

namespace {

TEST(CellRange, HoldsPositionsBetweenItsCornersOnly) {
    struct Case {
        CellRange range;
        CellPosition position;
        bool held;
    };
    // Corners are inclusive and are not sorted. With the first corner beyond the second on either
    // axis the range holds nothing, not even its own corner (5,5). In (1,5,9,2) the columns are in
    // order, but no row is both at least 5 and at most 2.
    const Case cases[] = {
        {CellRange(1, 1, 1, 1), {1, 1}, true},  {CellRange(1, 1, 1, 1), {2, 1}, false},
        {CellRange(1, 1, 1, 1), {1, 2}, false}, {CellRange(2, 3, 5, 7), {5, 7}, true},
        {CellRange(2, 3, 5, 7), {1, 3}, false}, {CellRange(5, 5, 2, 2), {3, 3}, false},
        {CellRange(5, 5, 2, 2), {5, 5}, false}, {CellRange(1, 5, 9, 2), {2, 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.contains(c.position), c.held)
            << c.position.column << "," << c.position.row;
    CellRange grown(3, 3, 3, 3);
    // Each axis widens separately: column 1 lowers the left edge from 3 to 1, and row 5 raises the
    // bottom edge from 3 to 5.
    grown.include(CellPosition(1, 5));
    EXPECT_EQ(grown, CellRange(1, 3, 3, 5));
    grown.clear();
    EXPECT_EQ(grown, CellRange(0, 0, 0, 0));
}

TEST(CellAttributeSet, CollectsTheLastAddedAttributeOfEachKindThatCoversTheCell) {
    DenseCellStore store(20, 20);
    auto* early = store.addAttribute(new ReadOnlyAttribute(CellRange(1, 1, 10, 10)));
    auto* late = store.addAttribute(new ReadOnlyAttribute(CellRange(2, 2, 3, 3)));
    auto* right = store.addAttribute(new AlignmentAttribute(alignRight, CellRange(1, 1, 1, 1)));
    // The corners are reversed, so this attribute covers no cell. Though added last, it must not
    // displace the right alignment at (1,1).
    auto* empty = store.addAttribute(new AlignmentAttribute(alignCentre, CellRange(4, 4, 1, 1)));
    (void)empty;

    struct Case {
        CellPosition position;
        CellAttribute* readOnly;
        CellAttribute* alignment;
    };
    // Cell (2,2) lies in both read-only ranges and gets the later one. Cell (4,4) is only in the 1
    // to 10 range, so the earlier one applies again, and (11,11) is outside them all.
    const Case cases[] = {
        {{1, 1}, early, right},   {{2, 2}, late, nullptr},      {{3, 3}, late, nullptr},
        {{4, 4}, early, nullptr}, {{11, 11}, nullptr, nullptr}, {{2, 1}, early, nullptr},
    };
    // One set serves every case, so collect has to empty the slots of the previous cell. Otherwise
    // (11,11) would still show the read-only attribute found for (4,4).
    CellAttributeSet set(store);
    for (const Case& c : cases) {
        set.collect(c.position);
        EXPECT_EQ(set.readOnly(), c.readOnly) << c.position.column << "," << c.position.row;
        EXPECT_EQ(set.slot(attributeAlignment), c.alignment);
        EXPECT_EQ(set.alignment(), c.alignment ? alignRight : alignLeft);
        // Kinds for which nothing was added, and the negative index, read as null.
        for (int kind : {0, 8, 9, 10, -1})
            EXPECT_EQ(set.slot(kind), nullptr);
    }
    EXPECT_EQ(set.selected, 0);
    EXPECT_EQ(set.current, 0);
}

TEST(CellAttributeSet, OfAStoreWithoutAttributesCollectsNothing) {
    DenseCellStore store(5, 5);
    CellAttributeSet set(store);
    set.collect(CellPosition(1, 1));
    for (int kind = 0; kind < CellAttributeSet::slotCount; ++kind)
        EXPECT_EQ(set.slot(kind), nullptr);
    EXPECT_EQ(set.formatter(true), nullptr);
}

TEST(FormatAttribute, SetterHandsBackTheOldFormatterUndeletedAndTheAttributeDeletesItsOwn) {
    int deleted = 0;
    auto* first = new WrapFormatter("a", &deleted);
    auto* second = new WrapFormatter("b", &deleted);
    {
        // The attribute owns whichever formatter it holds at the time. The swap passes first back
        // to the caller, who must delete it, and the end of this block deletes second, so the
        // counter goes 0, 1, 2.
        NumberFormatAttribute attribute(CellRange(1, 1, 2, 2), first);
        EXPECT_EQ(attribute.kind(), attributeNumberFormat);
        EXPECT_EQ(attribute.setFormatter(second), first);
        EXPECT_EQ(deleted, 0);
        delete first;
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);
    TextFormatAttribute bare(CellRange(1, 1, 1, 1));
    EXPECT_EQ(bare.kind(), attributeTextFormat);
    EXPECT_EQ(bare.formatter(), nullptr);
}

TEST(CellMaker, ClassifiesNumbersByTheirCharactersOnly) {
    struct Case {
        const char* text;
        int kind;
    };
    // Kind 1 needs nothing but digits, signs and dots, in any arrangement, so "+" and "..."
    // qualify without being numbers. A letter, a space or a comma gives kind 2, as does null or
    // empty text; "1e5" fails because of its e.
    const Case cases[] = {
        {nullptr, 2}, {"", 2},    {"12a", 2}, {"1 2", 2}, {"-1.5", 1},
        {"+", 1},     {"...", 1}, {"007", 1}, {"1e5", 2}, {"12,5", 2},
    };
    // Classifying looks only at the text, so a maker without a store is enough here.
    CellMaker maker(nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(maker.classify(CellPosition(1, 1), c.text), c.kind) << (c.text ? c.text : "null");
}

TEST(CellMaker, MakesFormattedCellsByKindThatShowTheirFormattersText) {
    DenseCellStore store(10, 10);
    // Each formatter passes to its attribute and each attribute to the store, so the test deletes
    // neither. The pointer numbers stays usable below because the store is still alive.
    auto* numbers = new WrapFormatter("#");
    auto* texts = new WrapFormatter("T:");
    store.addAttribute(new NumberFormatAttribute(CellRange(1, 1, 5, 5), numbers));
    store.addAttribute(new TextFormatAttribute(CellRange(1, 1, 5, 5), texts));

    struct Case {
        int kind;
        CellPosition position;
        std::uint32_t flags;
        const char* shown;
    };
    const Case cases[] = {
        {1, {1, 1}, 14, "#42"},  // number cell in the number format
        {2, {2, 2}, 6, "T:42"},  // text cell in the text format
        {7, {3, 3}, 6, "T:42"},  // any other kind makes a text cell
        {1, {9, 9}, 14, "42"},   // no format attribute covers it
    };
    // The maker places the cell in the store itself, which is why cellAt finds it at once. The
    // cell keeps the plain "42"; the prefix appears only in the shown text.
    for (const Case& c : cases) {
        auto* cell = dynamic_cast<TextCell*>(store.maker()->create(c.kind, "42", c.position));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(store.cellAt(c.position), cell);
        EXPECT_EQ(cell->flags(), c.flags);
        EXPECT_STREQ(cell->text(), "42");
        EXPECT_STREQ(cell->shownText().c_str(), c.shown);
    }
    // Only the first case reaches this formatter, since the cell at (9,9) lies outside its range.
    // The span it received runs from 0 to 32767, far past the two characters of the text.
    EXPECT_EQ(numbers->lastSpan.first, 0);
    EXPECT_EQ(numbers->lastSpan.last, 0x7FFF);
}

TEST(TableCell, KindsCarryTheirFlagsAndOnlyFormattedKindsFormat) {
    DenseCellStore store(10, 10);
    store.addAttribute(new TextFormatAttribute(CellRange(1, 1, 10, 10), new WrapFormatter("t")));
    store.addAttribute(new NumberFormatAttribute(CellRange(1, 1, 10, 10), new WrapFormatter("n")));
    struct Case {
        TextCell* cell;
        std::uint32_t flags;
        const char* shown;
    };
    // Both formats cover every cell here, so the class alone decides: a plain FormattedCell shows
    // its text unchanged, as a TextCell does. The fixed kinds carry 1 where their ordinary
    // counterparts carry 2, 5 against 6 and 13 against 14, and format alike. Null text shows as an
    // empty string.
    const Case cases[] = {
        {new TextCell(&store, "x", {1, 1}), 2, "x"},
        {new FormattedCell(&store, "x", {2, 1}), 2, "x"},
        {new FormattedTextCell(&store, "x", {3, 1}), 6, "tx"},
        {new FormattedNumberCell(&store, "x", {4, 1}), 14, "nx"},
        {new FixedTextCell(&store, "x", {5, 1}), 5, "tx"},
        {new FixedNumberCell(&store, "x", {6, 1}), 13, "nx"},
        {new TextCell(&store, nullptr, {7, 1}), 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell->flags(), c.flags);
        EXPECT_STREQ(c.cell->shownText().c_str(), c.shown);
        EXPECT_EQ(store.cellAt(c.cell->position()), c.cell);
    }
    // The shown text is built from the current text, so it follows a change without any further
    // call.
    cases[4].cell->setText("y");
    EXPECT_STREQ(cases[4].cell->text(), "y");
    EXPECT_STREQ(cases[4].cell->shownText().c_str(), "ty");
}

TEST(TableCell, DestroyedCellLeavesItsStoreUnlessDetached) {
    DenseCellStore store(10, 10);
    auto* cell = new TextCell(&store, "a", {2, 2});
    delete cell;
    EXPECT_EQ(store.cellAt({2, 2}), nullptr);

    auto* kept = new TextCell(&store, "b", {3, 3});
    // Clearing the entry leaves the cell object alive, so the test still has to delete it. The
    // flag stops the destructor from clearing (3,3), which by then belongs to another cell.
    kept->addFlags(cellDetached);
    EXPECT_EQ(kept->flags(), 2u | cellDetached);
    store.setCell({3, 3}, nullptr);
    auto* successor = new TextCell(&store, "c", {3, 3});
    delete kept;  // detached: the successor's entry stays
    EXPECT_EQ(store.cellAt({3, 3}), successor);
}

TEST(TableCell, ANewCellOverAnOldOneDeletesTheOldOneAndKeepsItsOwnEntry) {
    DenseCellStore store(10, 10);
    int deleted = 0;
    // The store deletes this cell when the next one is built on its position. The old cell's
    // destructor must not empty the entry the new cell is taking, hence the lookup after the
    // count.
    new CountedCell(&store, "old", {4, 4}, &deleted);
    auto* fresh = new TextCell(&store, "new", {4, 4});
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(store.cellAt({4, 4}), fresh);
    // Replacing a cell deletes the previous one, so the store has to notice that both are the
    // same; otherwise it would keep a pointer to a deleted cell.
    store.setCell({4, 4}, fresh);  // the same cell again changes nothing
    EXPECT_EQ(store.cellAt({4, 4}), fresh);
}

TEST(TableCell, TextPlacementFollowsTheAlignment) {
    struct Case {
        int left, right, width;
        std::int32_t alignment;
        int x;
    };
    // A margin of 3 applies throughout. Left is 10 + 3 = 13, right is 110 - 20 - 3 = 87, and
    // centre is 13 + (100 - 20) / 2 = 53. An unknown alignment such as 99 falls back to left. Text
    // that is too wide is not clamped: centred, it starts at 13 + (20 - 60) / 2 = -7.
    const Case cases[] = {
        {10, 110, 20, alignLeft, 13},  {10, 110, 20, 99, 13},
        {10, 110, 20, alignRight, 87}, {10, 110, 20, alignCentre, 53},
        {10, 30, 60, alignCentre, -7},  // wider than the cell: starts left of left + 3
        {10, 30, 60, alignRight, -33},  // wider than the cell: starts left of the cell
        {10, 30, 21, alignCentre, 13},  // (20 - 21) / 2 is 0, halved towards zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellTextLeft(c.left, c.right, c.width, c.alignment), c.x);
}

}  // namespace
