/*
 * Copies one grid into another pixel by pixel, testing each target position, so the copied picture
 * may lie partly or wholly outside.
 */
#include "tools/images/image_grid.h"

namespace imagekit {

void paste(Grid& into, const Grid& from, int x, int y) {
    for (int row = 0; row < from.height; ++row) {
        for (int column = 0; column < from.width; ++column) {
            if (into.contains(x + column, y + row))
                into.set(x + column, y + row, from.at(column, row));
        }
    }
}

}  // namespace imagekit
