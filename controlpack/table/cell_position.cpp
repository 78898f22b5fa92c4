/*
 * Grows a range by taking the smaller start and the larger end in each field: (2,3)-(4,5) with
 * (1,6) becomes (1,3)-(4,6).
 */
#include "controlpack/table/cell_position.h"

#include <algorithm>

void CellRange::include(const CellPosition& p) {
    include(CellRange(p, p));
}

void CellRange::include(const CellRange& r) {
    from.column = std::min(from.column, r.from.column);
    from.row = std::min(from.row, r.from.row);
    to.column = std::max(to.column, r.to.column);
    to.row = std::max(to.row, r.to.row);
}
