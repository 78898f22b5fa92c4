/*
 * Keeps cells in an array of rows, each a growing array indexed by column, so a lookup takes two
 * index steps. The 1-based coordinates serve as indexes directly. A row array is made when its
 * first cell arrives and stays until the store is destroyed.
 */
#include "controlpack/table/dense_cell_store.h"

#include <new>

#include "controlpack/table/table_cell.h"

DenseCellStore::DenseCellStore(std::uint32_t columns, std::uint32_t rows)
    : CellStore(columns, rows) {}

DenseCellStore::~DenseCellStore() {
    // Goes by the arrays' own counts rather than the store's size, so cells left outside by a
    // resize are deleted too.
    for (std::uint32_t r = 0; r < rows_.count(); ++r) {
        auto* row = rows_.itemAt<GrowArray>(r);
        if (!row)
            continue;
        for (std::uint32_t c = 0; c < row->count(); ++c)
            deleteEntry(row->at(c));
        delete row;
    }
}

void DenseCellStore::setCell(const CellPosition& position, TableCell* cell) {
    if (!holds(position))
        return;
    void*& slot = rows_.at(position.row);
    if (!slot) {
        // Clearing a position in a row that was never made needs no row.
        if (!cell)
            return;
        slot = new (std::nothrow) GrowArray(16, nullptr);
        // The cell is then not stored and stays with the caller; setCellText notices this through
        // cellAt.
        if (!slot)
            return;
    }
    replaceEntry(static_cast<GrowArray*>(slot)->at(position.column), cell);
}

TableCell* DenseCellStore::cellAt(const CellPosition& position) {
    if (!holds(position))
        return nullptr;
    auto* row = rows_.itemAt<GrowArray>(position.row);
    return row ? row->itemAt<TableCell>(position.column) : nullptr;
}
