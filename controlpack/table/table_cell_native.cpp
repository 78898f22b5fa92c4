// The native tree has no display: there a text cell has nothing to draw on. The Win32 tree
// builds cell_drawing.cpp instead.
#include "controlpack/table/table_cell.h"

void TextCell::draw(const QarvoRect&, QarvoDisplay&, CellAttributeSet&) {}
