// The drawing steps that every cell kind, and the table's empty positions, share: the
// attributes put on and taken off, the framed rectangle, the selection inversion and the
// current-cell frame.
#pragma once

#include "controlpack/table/cell_attributes.h"

class QarvoDisplay;
class QarvoPen;
struct QarvoRect;

namespace cell_drawing {

void applyAttribute(CellAttributeSet& set, int kind, QarvoDisplay& display);
void restoreAttribute(CellAttributeSet& set, int kind, QarvoDisplay& display);
// The rectangle filled with the current brush and outlined with the current pen, or for the
// current cell with framePen (kept by the caller; null: a black stock pen for this one call).
void frameRectangle(const QarvoRect& r, QarvoDisplay& display, const CellAttributeSet& set,
                    QarvoPen* framePen);
// Inverts a selected cell and draws the inner line of the current cell's frame with framePen
// (as above).
void drawMarks(const QarvoRect& r, QarvoDisplay& display, const CellAttributeSet& set,
               QarvoPen* framePen);

}  // namespace cell_drawing
