// A table cell's coordinates and rectangles of cells. Column first, row second, both 1-based;
// 0 in either field means no cell. Portable: no Windows header.
#pragma once

#include <cstdint>

struct CellPosition {
    std::uint32_t column = 0;
    std::uint32_t row = 0;

    CellPosition() = default;
    CellPosition(std::uint32_t c, std::uint32_t r) : column(c), row(r) {}
    // Both coordinates non-zero.
    bool isCell() const { return column != 0 && row != 0; }
    bool operator==(const CellPosition& o) const { return column == o.column && row == o.row; }
    bool operator!=(const CellPosition& o) const { return !(*this == o); }
};

struct CellRange {
    CellPosition from;
    CellPosition to;

    CellRange() = default;
    CellRange(std::uint32_t fromColumn, std::uint32_t fromRow, std::uint32_t toColumn,
              std::uint32_t toRow)
        : from(fromColumn, fromRow), to(toColumn, toRow) {}
    CellRange(const CellPosition& f, const CellPosition& t) : from(f), to(t) {}

    void set(std::uint32_t fromColumn, std::uint32_t fromRow, std::uint32_t toColumn,
             std::uint32_t toRow) {
        *this = CellRange(fromColumn, fromRow, toColumn, toRow);
    }
    void clear() { *this = CellRange(); }
    // A range whose from lies beyond its to in either field holds nothing.
    bool isValid() const { return from.column <= to.column && from.row <= to.row; }
    bool contains(const CellPosition& p) const {
        return from.column <= p.column && p.column <= to.column && from.row <= p.row &&
               p.row <= to.row;
    }
    // Grows to the smallest range that holds both.
    void include(const CellPosition& p);
    void include(const CellRange& r);

    bool operator==(const CellRange& o) const { return from == o.from && to == o.to; }
    bool operator!=(const CellRange& o) const { return !(*this == o); }
};
