// What a live table reads from its Table object: the size of its cell store from "Rows" and
// "Cols", and its move direction.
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

// No direction named: the table keeps its own setting.
constexpr int kKeepMoveDirection = -1;

// "ActiveMoveDirection" under the program-wide comparison: "Left" 0, "Right" 1, "Up" 2,
// "None" 4; any other text (among them "Down" and the empty text) kKeepMoveDirection.
int tableMoveDirectionOf(std::string_view text);
