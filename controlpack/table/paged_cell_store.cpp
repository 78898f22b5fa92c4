/*
 * Reaches a cell in four steps: row / 256 picks a page, row % 256 its entry, column / 256 an array
 * of cells, column % 256 the cell. Row 600, column 300 is page 2, entry 88, array 1, cell 44.
 * setCell makes missing steps on the way down, cellAt stops at the first one, and the destructor
 * frees from the cells upward.
 */
#include "controlpack/table/paged_cell_store.h"

#include <new>

#include "controlpack/table/table_cell.h"

namespace {

constexpr std::uint32_t pageSize = 256;

struct RowPage {
    GrowArray* rows[pageSize] = {};  // by row low byte: arrays by column high part
};

// The entry's array, made when missing and make is set; null when it cannot be.
GrowArray* arrayIn(void*& entry, std::int32_t growth, bool make) {
    if (!entry && make)
        entry = new (std::nothrow) GrowArray(growth, nullptr);
    return static_cast<GrowArray*>(entry);
}

}  // namespace

PagedCellStore::PagedCellStore(std::uint32_t columns, std::uint32_t rows)
    : CellStore(columns, rows) {}

PagedCellStore::~PagedCellStore() {
    for (std::uint32_t p = 0; p < pages_.count(); ++p) {
        auto* page = pages_.itemAt<RowPage>(p);
        if (!page)
            continue;
        // GrowArray frees only its own block, so the cells and the arrays holding them are deleted
        // by hand, innermost first.
        for (GrowArray* blocks : page->rows) {
            if (!blocks)
                continue;
            for (std::uint32_t b = 0; b < blocks->count(); ++b) {
                auto* cells = blocks->itemAt<GrowArray>(b);
                if (!cells)
                    continue;
                for (std::uint32_t c = 0; c < cells->count(); ++c)
                    deleteEntry(cells->at(c));
                delete cells;
            }
            delete blocks;
        }
        delete page;
    }
}

void PagedCellStore::setCell(const CellPosition& position, TableCell* cell) {
    if (!holds(position))
        return;
    const bool make = cell != nullptr;  // clearing an entry makes nothing on the way
    void*& pageEntry = pages_.at(position.row / pageSize);
    if (!pageEntry && make)
        pageEntry = new (std::nothrow) RowPage;
    auto* page = static_cast<RowPage*>(pageEntry);
    if (!page)
        return;
    // arrayIn needs a void*&, but the page holds GrowArray*, so the pointer passes through a local
    // and is written back.
    void* rowEntry = page->rows[position.row % pageSize];
    GrowArray* blocks = arrayIn(rowEntry, 1, make);
    page->rows[position.row % pageSize] = blocks;
    if (!blocks)
        return;
    // The outer array grows by one entry and the cell array by 8, which keeps sparse rows short.
    GrowArray* cells = arrayIn(blocks->at(position.column / pageSize), 8, make);
    if (!cells)
        return;
    replaceEntry(cells->at(position.column % pageSize), cell);
}

TableCell* PagedCellStore::cellAt(const CellPosition& position) {
    if (!holds(position))
        return nullptr;
    // itemAt may lengthen an array with null entries, but a lookup makes no page or array object.
    auto* page = pages_.itemAt<RowPage>(position.row / pageSize);
    if (!page)
        return nullptr;
    GrowArray* blocks = page->rows[position.row % pageSize];
    if (!blocks)
        return nullptr;
    auto* cells = blocks->itemAt<GrowArray>(position.column / pageSize);
    return cells ? cells->itemAt<TableCell>(position.column % pageSize) : nullptr;
}
