#include "testrun/table_size.h"

#include <cstdlib>
#include <string>

namespace {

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
    if (size.cols == 0 && size.rows == 0) {
        size = {kDefaultTableDimension, kDefaultTableDimension};
    }
    return size;
}
