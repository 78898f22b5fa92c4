// Where the selection handles of a design object lie, which cursor a pointer over them shows,
// and which drag a press with that cursor starts.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

// System cursor ids the canvas shows.
enum CanvasCursor : int {
    kCursorArrow = 32512,
    kCursorCross = 32515,
    kCursorMove = 32640,
    kCursorSizeNwse = 32642,
    kCursorSizeNesw = 32643,
    kCursorSizeWe = 32644,
    kCursorSizeNs = 32645,
};

// DesignerWindow::dragState.
enum DragState : int {
    kDragIdle = 0,
    kDragMove = 1,
    kDragTop = 2,
    kDragTopRight = 3,
    kDragRight = 4,
    kDragBottomRight = 5,
    kDragBottom = 6,
    kDragBottomLeft = 7,
    kDragLeft = 8,
    kDragTopLeft = 9,
    kDragBand = 10,
};

// Half the side of a handle square.
constexpr int kHandleHalfSide = 4;

// The point of handle bit 0..7 (top-left clockwise to left-middle) on the rectangle.
QarvoPoint handlePoint(const QarvoRect& bounds, int bit);
// The square of a handle: from (x - 4, y - 4) to (x + 4, y + 4).
QarvoRect handleSquare(QarvoPoint handle);
// The cursor of the first handle of the mask whose square holds the point, the middle handles
// before the corners; the arrow when none does.
int hoverCursor(const QarvoRect& bounds, unsigned handleMask, QarvoPoint point);
// The drag a press at the point starts with that cursor on an object of those bounds: the move
// for the arrow, the edge or corner nearest the point for a sizing cursor, and current for any
// other cursor.
int dragStateForPress(int cursorId, const QarvoRect& bounds, QarvoPoint point, int current);
