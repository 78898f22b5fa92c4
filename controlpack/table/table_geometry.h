// The table window's arithmetic, apart from the window: column names, laying out the visible
// columns and rows, the cells under a rectangle, scroll-bar units of very large tables and the
// plans of the current cell's moves. Portable: no Windows header.
#pragma once

#include <cstdint>
#include <functional>

#include "controlpack/table/cell_position.h"

namespace table_geometry {

// At most this many columns (rows) are laid out at a time; the edge arrays hold one more entry.
constexpr int maxVisible = 98;
constexpr int edgeCount = maxVisible + 1;

// Writes the name of a 1-based column: A to Z, then AA, AB ... (bijective base 26). The buffer
// needs columnNameSize characters; number 0 gives an empty name.
constexpr int columnNameSize = 8;
void columnLetters(char* buffer, std::uint32_t number);

// One axis of the layout: the edges of the visible columns (rows) and how many are in use.
struct AxisLayout {
    int edges[edgeCount] = {};  // edges[k] belongs to first + k; the one after the last is its end
    int visible = 0;
};

// Lays out from first on, starting at pixel start, until an edge passes limit (the cells area's
// width or height) or the count ends; sizeOf gives each column's width (row's height).
void layoutAxis(AxisLayout& axis, int start, int limit, std::uint32_t first, std::uint32_t count,
                const std::function<int(std::uint32_t)>& sizeOf);

// The visible entry (1-based) at a pixel, searching from entry `from`: the entry whose edge is
// the pixel, or the one before the first edge right of it; past the last entry's end, one after
// the last.
std::uint32_t entryAt(const AxisLayout& axis, int pixel, std::uint32_t from);

struct TableView {
    AxisLayout columns;
    AxisLayout rows;
    std::uint32_t firstColumn = 1;
    std::uint32_t firstRow = 1;
    int labelWidth = 0;  // 0 when the labels are hidden
    int labelHeight = 0;
};

// The cells under the rectangle (left, top, right, bottom), with its edges first raised to the
// label strips.
CellRange rangeAt(const TableView& view, int left, int top, int right, int bottom);

// Scroll-bar units: a count of 32768 or more is shown in units of 2^shift, the smallest shift
// from 1 on that brings the count below 32767, at most 16.
int scrollShift(std::uint32_t count);
// The scroll bar's range end for the count (its start is 1).
std::uint32_t scrollMaximum(std::uint32_t count);
// The first visible column (row) for a thumb position, and the thumb for a first one.
std::uint32_t firstAtThumb(std::uint32_t position, int shift);
std::uint32_t thumbAtFirst(std::uint32_t first, int shift);

// Directions of the current cell's moves, as the active move direction names them.
enum MoveDirection { moveLeftward = 0, moveRightward = 1, moveUpward = 2, moveDownward = 3 };

// What a move of the current cell does: first a jump into view when the current cell is out of
// it, then a scroll by one column or row when the target is out of view, then the move.
struct MovePlan {
    bool jump = false;
    CellPosition jumpTo;
    bool move = false;
    CellPosition target;
    int scrollColumns = 0;  // -1 back, +1 on
    int scrollRows = 0;
};

// The move in that direction from the current cell, within a table of that size. The jump goes
// to the view's top-left (left, up), top-right (right) or bottom-left (down) cell.
MovePlan planMove(int direction, const CellPosition& current, const CellRange& visible,
                  std::uint32_t columns, std::uint32_t rows);

// The cells between the current cell and the anchor, both included; the current cell alone when
// the anchor is unset.
CellRange selectionSpan(const CellPosition& current, const CellPosition& anchor);

}  // namespace table_geometry
