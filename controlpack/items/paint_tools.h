// Small drawing helpers of the 3-D look: a path in one pen, a rectangle in a pen and a brush,
// and the look's colours (button face, white highlights, gray shadows, black dark lines).
#pragma once

#include <windows.h>

#include <initializer_list>

#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_geometry.h"

class QarvoDisplay;
class QarvoPen;
class QarvoBrush;

namespace look3d {

constexpr unsigned long white = 0xFFFFFF;
constexpr unsigned long gray = 0x808080;
constexpr unsigned long black = 0x000000;
inline QarvoColour buttonFace() {
    return QarvoColour(GetSysColor(COLOR_BTNFACE));
}

// Lines from the first point through the others in a thin solid pen of the colour (the end
// point is not drawn).
void path(QarvoDisplay* d, QarvoColour colour, std::initializer_list<QarvoPoint> points);
// The same in a stock pen (WHITE_PEN, BLACK_PEN, NULL_PEN).
void stockPath(QarvoDisplay* d, int stockPen, std::initializer_list<QarvoPoint> points);
// Rectangle with the given pen and brush, both pushed for the call and deleted after.
void rectangle(QarvoDisplay* d, QarvoPen* pen, QarvoBrush* brush, int l, int t, int r, int b);
// Fills (l, t, r, b) with a colour (pen and brush of that colour).
void fill(QarvoDisplay* d, QarvoColour colour, int l, int t, int r, int b);

}  // namespace look3d
