// The table's default store: an array of rows, each an array of cells indexed by column.
// Portable: no Windows header.
#pragma once

#include "controlpack/table/cell_store.h"
#include "controlpack/table/grow_array.h"

class DenseCellStore : public CellStore {
public:
    DenseCellStore(std::uint32_t columns, std::uint32_t rows);
    ~DenseCellStore() override;

    void setCell(const CellPosition& position, TableCell* cell) override;
    TableCell* cellAt(const CellPosition& position) override;

private:
    GrowArray rows_{100, nullptr};  // GrowArray of cells per row; index 0 unused
};
