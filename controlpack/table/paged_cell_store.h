// A store for large sparse tables: each coordinate splits into a high part (÷ 256) and a low
// byte. Pages of 256 row entries are made on demand; each row entry holds an array by column
// high part of arrays of cells by column low byte. Portable: no Windows header.
#pragma once

#include "controlpack/table/cell_store.h"
#include "controlpack/table/grow_array.h"

class PagedCellStore : public CellStore {
public:
    PagedCellStore(std::uint32_t columns, std::uint32_t rows);
    ~PagedCellStore() override;

    void setCell(const CellPosition& position, TableCell* cell) override;
    TableCell* cellAt(const CellPosition& position) override;

private:
    GrowArray pages_{100, nullptr};  // pages of 256 row entries, by row high part
};
