// The property grid's arithmetic: row height, whole-row heights, the splitter, where the
// in-place control and the "..." button go over the selected row, which row a point hits, the
// Up and Down keys, and the help context of the Object Manager. Portable; the grid window
// applies the answers.
#pragma once

// The selected row's value when no row is selected.
constexpr int kNoGridRow = 32767;
// The help context of the Object Manager as a whole.
constexpr int kObjectManagerHelpContext = 581;
// The splitter never goes left of this.
constexpr int kMinimumSplit = 5;

struct GridBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GridBox& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// The height of the text "Empty" in the grid's font plus 10.
int gridRowHeight(int textHeight);
// The window height that shows whole rows plus the bottom line.
int fittedGridHeight(int height, int rowHeight);
// The whole rows a client height shows.
int visibleGridRows(int clientHeight, int rowHeight);
// The scrollable contents' height: every row plus the bottom line.
int gridCanvasHeight(int rowCount, int rowHeight);
// The splitter in the middle of the client width.
int middleSplit(int left, int right);
// The splitter asked for x: at least kMinimumSplit; a negative x keeps the current one.
int requestedSplit(int x, int current);
// Whether x lies on the splitter's 3-pixel band.
bool onSplitterBand(int x, int split);
// The value column's width, which the in-place controls take.
int valueColumnWidth(int right, int split);
// The drop-down list's and combo's height, their list included.
int dropDownHeight(int rowHeight);
// The lowest y of the splitter lines.
int splitterEnd(int rowCount, int rowHeight, int scroll, int bottom);

// The row under y (client coordinates, contents scrolled by `scroll`), or kNoGridRow below the
// last row.
int rowAtPoint(int y, int scroll, int rowHeight, int rowCount);

// Where the in-place control goes over the selected row: its own height, narrower by the button
// when the button is wanted and fits.
GridBox editorPlace(int split, int selectedRow, int rowHeight, int scroll, int valueWidth,
                    int controlHeight, bool buttonWanted, int buttonWidth);
// Where the "..." button goes; false when no row is selected or the button does not fit.
bool ellipsisPlace(int right, int selectedRow, int rowHeight, int scroll, int valueWidth,
                   int buttonWidth, GridBox& place);

// What Up (-1) or Down (+1) does: the row selected afterwards and the lines to scroll first.
// `taken` is false while a drop-down list is open, so the list gets the key.
struct GridKeyStep {
    bool taken = false;
    int row = kNoGridRow;
    int scrollLines = 0;
    bool operator==(const GridKeyStep& o) const {
        return taken == o.taken && row == o.row && scrollLines == o.scrollLines;
    }
};
struct GridKeyState {
    int selectedRow = kNoGridRow;
    int rowCount = 0;
    int rowHeight = 1;
    int scroll = 0;  // pixels
    int clientTop = 0;
    int clientBottom = 0;
    int scrollPosition = 0;
    int scrollMinimum = 0;
    int scrollMaximum = 0;
    bool dropDownOpen = false;
};
GridKeyStep arrowKeyStep(int direction, const GridKeyState& state);

// The help context for the shown object: 581 with none or for a type that is no control kind
// (kindCode < 0), else the kind code + 100 on the Properties page and + 200 on the Events page.
int objectManagerHelpContext(bool hasObject, int kindCode, int page);
