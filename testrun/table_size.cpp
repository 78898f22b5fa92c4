/*
 * Converts a table object's property texts into numbers the live table can use, with fallbacks for
 * empty or unknown text.
 */
#include "testrun/table_size.h"

#include <cstdlib>
#include <string>

#include "foundation/yxcompare.h"

namespace {

// "250" gives 250, "-5" gives 0, "5000000" gives 1999999, and "abc" gives 0 because strtol finds
// no digits.
long dimensionOf(std::string_view text) {
    if (text.empty()) {
        return kDefaultTableDimension;
    }
    // strtol saturates at the long range, so no text overflows.
    const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
    if (value < 0) {
        return 0;
    }
    return value > kLargestTableDimension ? kLargestTableDimension : value;
}

}  // namespace

TableSize tableSizeOf(std::string_view rowsText, std::string_view colsText) {
    TableSize size{dimensionOf(colsText), dimensionOf(rowsText)};
    // Only a pair of zeros falls back: rows "0" with cols "7" stays at 0 rows and 7 columns.
    if (size.cols == 0 && size.rows == 0) {
        size = {kDefaultTableDimension, kDefaultTableDimension};
    }
    return size;
}

int tableMoveDirectionOf(std::string_view text) {
    static const struct {
        const char* name;
        int direction;
    } kDirections[] = {{"Left", 0}, {"Right", 1}, {"Up", 2}, {"None", 4}};
    for (const auto& entry : kDirections) {
        if (yxNamesEqual(text, entry.name)) {
            return entry.direction;
        }
    }
    return kKeepMoveDirection;
}
