// The size of a live table's cell store from the Table object's "Rows" and "Cols" texts.
#pragma once

#include <string_view>

constexpr long kDefaultTableDimension = 100;
constexpr long kLargestTableDimension = 1999999;

struct TableSize {
    long cols;
    long rows;
};

// Each dimension is its number, kept within 0 .. 1999999; an empty text keeps 100. When both
// read 0 the store keeps 100 x 100.
TableSize tableSizeOf(std::string_view rowsText, std::string_view colsText);
