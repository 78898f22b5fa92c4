/*
 * Works out pixel positions, sizes and row numbers for a grid of equal-height rows from plain
 * integers, keeping no state between calls. Row tops are counted from the top of the scrolled
 * contents, so subtracting the scroll offset gives client coordinates and adding it goes back. The
 * control and button places only fit together when the caller passes both the same split, right
 * edge and value width.
 */
#include "properties/manager/property_grid_geometry.h"

#include <algorithm>

int gridRowHeight(int textHeight) {
    return std::max(textHeight, 0) + 10;
}

// A height of 105 with 20-pixel rows gives 5 * 20 + 1 = 101, and fitting 101 again gives 101, so
// repeated fitting settles.
int fittedGridHeight(int height, int rowHeight) {
    if (rowHeight <= 0 || height <= 0) {
        return 1;
    }
    return height / rowHeight * rowHeight + 1;
}

int visibleGridRows(int clientHeight, int rowHeight) {
    return rowHeight > 0 && clientHeight > 0 ? clientHeight / rowHeight : 0;
}

int gridCanvasHeight(int rowCount, int rowHeight) {
    return rowCount * rowHeight + 1;
}

int middleSplit(int left, int right) {
    return left + (right - left) / 2;
}

int requestedSplit(int x, int current) {
    if (x < 0) {
        return current;
    }
    return std::max(x, kMinimumSplit);
}

bool onSplitterBand(int x, int split) {
    return x >= split - 1 && x <= split + 1;
}

int valueColumnWidth(int right, int split) {
    return right - split - 3;
}

int dropDownHeight(int rowHeight) {
    return std::max(rowHeight + 70, 5 * rowHeight);
}

int splitterEnd(int rowCount, int rowHeight, int scroll, int bottom) {
    return std::min(rowCount * rowHeight + 1, scroll + bottom - 2);
}

int rowAtPoint(int y, int scroll, int rowHeight, int rowCount) {
    // Integer division rounds towards zero, so without the second test y + scroll = -5 would count
    // as row 0.
    if (rowHeight <= 0 || y + scroll < 0) {
        return kNoGridRow;
    }
    int row = (y + scroll) / rowHeight;
    return row < rowCount ? row : kNoGridRow;
}

// With split 100, right edge 300 and a 24-pixel button, valueWidth is 197 and the control spans
// 102 to 275, exactly where ellipsisPlace starts the button (300 - 24 - 1).
GridBox editorPlace(int split, int selectedRow, int rowHeight, int scroll, int valueWidth,
                    int controlHeight, bool buttonWanted, int buttonWidth) {
    GridBox box;
    box.x = split + 2;
    box.y = selectedRow * rowHeight + 1 - scroll;
    box.width = valueWidth;
    if (buttonWanted && buttonWidth < valueWidth) {
        box.width -= buttonWidth;
    }
    box.height = controlHeight;
    return box;
}

bool ellipsisPlace(int right, int selectedRow, int rowHeight, int scroll, int valueWidth,
                   int buttonWidth, GridBox& place) {
    if (buttonWidth >= valueWidth || selectedRow == kNoGridRow) {
        return false;
    }
    place.x = right - buttonWidth - 1;
    place.y = rowHeight * selectedRow - scroll + 2;
    place.width = buttonWidth;
    place.height = rowHeight - 4;
    return true;
}

GridKeyStep arrowKeyStep(int direction, const GridKeyState& s) {
    GridKeyStep step;
    if (s.dropDownOpen || (direction != 1 && direction != -1)) {
        return step;
    }
    step.taken = true;
    step.row = s.selectedRow;
    // With no row selected the key is still taken, but nothing scrolls.
    if (s.selectedRow == kNoGridRow) {
        return step;
    }
    if (direction > 0 && s.selectedRow + 1 < s.rowCount) {
        // With row 4 selected, 20-pixel rows, no scroll and clientBottom 101, the next top is 101,
        // so one line scrolls.
        const int nextTop = (s.selectedRow + 1) * s.rowHeight - s.scroll + 1;
        if (nextTop >= s.clientBottom && s.scrollPosition < s.scrollMaximum) {
            step.scrollLines = 1;
        }
        step.row = s.selectedRow + 1;
    } else if (direction < 0 && s.selectedRow > 0) {
        const int previousTop = (s.selectedRow - 1) * s.rowHeight - s.scroll;
        if (previousTop < s.clientTop && s.scrollPosition > s.scrollMinimum) {
            step.scrollLines = -1;
        }
        step.row = s.selectedRow - 1;
    }
    return step;
}

int objectManagerHelpContext(bool hasObject, int kindCode, int page) {
    if (!hasObject || kindCode < 0) {
        return kObjectManagerHelpContext;
    }
    return kindCode + 100 * (page + 1);
}
