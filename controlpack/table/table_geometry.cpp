/*
 * Does the table's arithmetic on plain numbers, keeping no state between calls. layoutAxis turns
 * entry sizes into pixel edges; entryAt and rangeAt search those edges to turn pixels back into
 * entries. The scroll functions scale large counts by a shift, and planMove describes a move for
 * its caller to carry out. Rows and columns count from 1.
 */
#include "controlpack/table/table_geometry.h"

#include <algorithm>

namespace table_geometry {

void columnLetters(char* buffer, std::uint32_t number) {
    char reversed[columnNameSize];
    int length = 0;
    while (number > 0 && length < columnNameSize - 1) {
        // There is no zero digit, hence the - 1 before each % and /: 28 gives B, then 1 gives A,
        // reversed below to AB. 0 gives an empty text.
        reversed[length++] = static_cast<char>('A' + (number - 1) % 26);
        number = (number - 1) / 26;
    }
    for (int i = 0; i < length; ++i)
        buffer[i] = reversed[length - 1 - i];
    buffer[length] = '\0';
}

void layoutAxis(AxisLayout& axis, int start, int limit, std::uint32_t first, std::uint32_t count,
                const std::function<int(std::uint32_t)>& sizeOf) {
    axis.visible = 0;
    axis.edges[0] = start;
    if (first == 0 || first > count)
        return;
    const std::uint32_t last =
        std::min<std::uint64_t>(count, std::uint64_t{first} + maxVisible - 1);
    int x = start;
    for (std::uint32_t n = first; n <= last; ++n) {
        const int k = static_cast<int>(n - first);
        axis.edges[k] = x;
        x += sizeOf(n);
        // With start 40, limit 120 and sizes of 50 the edges are 40, 90, 140 and visible is 2: the
        // entry crossing the limit counts, and edges needs one slot more than visible.
        if (x > limit) {
            axis.edges[k + 1] = x;
            axis.visible = k + 1;
            return;
        }
    }
    axis.visible = static_cast<int>(last - first + 1);
    axis.edges[axis.visible] = x;
}

// Counts within the view from 1: 0 lies before it, visible + 1 past its end. With edges 40, 90,
// 140, pixel 60 gives 1, 100 gives 2 and 141 gives 3. The pixel must not lie before entry from,
// where the search starts.
std::uint32_t entryAt(const AxisLayout& axis, int pixel, std::uint32_t from) {
    for (int k = std::max<std::uint32_t>(from, 1); k <= axis.visible; ++k) {
        const int edge = axis.edges[k - 1];
        if (edge == pixel)
            return static_cast<std::uint32_t>(k);
        if (edge > pixel)
            return static_cast<std::uint32_t>(k - 1);
    }
    const int end = axis.edges[axis.visible];
    return static_cast<std::uint32_t>(pixel > end ? axis.visible + 1 : axis.visible);
}

CellRange rangeAt(const TableView& view, int left, int top, int right, int bottom) {
    left = std::max(left, view.labelWidth);
    right = std::max(right, view.labelWidth);
    top = std::max(top, view.labelHeight);
    bottom = std::max(bottom, view.labelHeight);
    CellRange range;
    range.from.column = entryAt(view.columns, left, 1);
    range.to.column = entryAt(view.columns, right, range.from.column);
    range.from.row = entryAt(view.rows, top, 1);
    range.to.row = entryAt(view.rows, bottom, range.from.row);
    // From view to table numbering: entry 2 with firstColumn 10 is column 11.
    range.from.column += view.firstColumn - 1;
    range.to.column += view.firstColumn - 1;
    range.from.row += view.firstRow - 1;
    range.to.row += view.firstRow - 1;
    return range;
}

int scrollShift(std::uint32_t count) {
    if (count < 0x8000)
        return 0;
    int shift = 1;
    // A count of 100000 needs shift 2: 50000 is still too large, 25000 fits.
    while (shift < 16 && (count >> shift) >= 0x7FFF)
        ++shift;
    return shift;
}

std::uint32_t scrollMaximum(std::uint32_t count) {
    return count >> scrollShift(count);
}

std::uint32_t firstAtThumb(std::uint32_t position, int shift) {
    // Positions 0 and 1 both give 1; position 3 at shift 2 gives (2 << 2) + 1 = 9.
    return ((position > 0 ? position - 1 : 0) << shift) + 1;
}

std::uint32_t thumbAtFirst(std::uint32_t first, int shift) {
    return (first >> shift) + 1;
}

namespace {

struct Step {
    int dc, dr;
};

const Step steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Whether the cell can step that way inside the table.
bool canStep(const CellPosition& p, const Step& s, std::uint32_t columns, std::uint32_t rows) {
    if (s.dc < 0)
        return p.column >= 2;
    if (s.dc > 0)
        return p.column < columns;
    if (s.dr < 0)
        return p.row >= 2;
    return p.row < rows;
}

// The corner of the view a move starts from when the current cell is out of view.
CellPosition entryCorner(int direction, const CellRange& visible, std::uint32_t columns,
                         std::uint32_t rows) {
    CellPosition corner = visible.from;
    if (direction == moveRightward)
        corner.column = visible.to.column;
    if (direction == moveDownward)
        corner.row = visible.to.row;
    corner.column = std::min(corner.column, columns);
    corner.row = std::min(corner.row, rows);
    return corner;
}

}  // namespace

MovePlan planMove(int direction, const CellPosition& current, const CellRange& visible,
                  std::uint32_t columns, std::uint32_t rows) {
    MovePlan plan;
    if (direction < 0 || direction > 3)
        return plan;
    const Step& step = steps[direction];
    CellPosition from = current;
    // Tested before the view, so a cell at the table's edge plans nothing even when out of view.
    if (!canStep(from, step, columns, rows))
        return plan;
    if (!visible.contains(from)) {
        plan.jump = true;
        plan.jumpTo = entryCorner(direction, visible, columns, rows);
        from = plan.jumpTo;
        // The corner may itself be at the table's edge: then the plan holds a jump but no move.
        if (!canStep(from, step, columns, rows))
            return plan;
    }
    plan.move = true;
    plan.target = CellPosition(from.column + step.dc, from.row + step.dr);
    if (!visible.contains(plan.target)) {
        plan.scrollColumns = step.dc;
        plan.scrollRows = step.dr;
    }
    return plan;
}

CellRange selectionSpan(const CellPosition& current, const CellPosition& anchor) {
    // Column 0 marks a missing anchor. Otherwise the ends are sorted: current (2, 7) and anchor
    // (5, 3) span (2, 3) to (5, 7).
    if (anchor.column == 0)
        return CellRange(current, current);
    return CellRange(std::min(current.column, anchor.column), std::min(current.row, anchor.row),
                     std::max(current.column, anchor.column), std::max(current.row, anchor.row));
}

}  // namespace table_geometry
