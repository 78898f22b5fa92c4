// Snapping to the designer's grid, in pixels of the pointer and in dialog units of the designed
// window's font.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

struct GridSettings {
    QarvoSize baseUnits;  // pixel size of 4 by 8 dialog units of the designed window
    int stepX = 1;        // grid step in dialog units; below 1 counts as 1
    int stepY = 1;
    bool snapToGrid = false;
};

// The grid step in pixels: base width * stepX / 4 and base height * stepY / 8.
QarvoSize pixelGridStep(const GridSettings& grid);
// Each coordinate down (toward zero) to a multiple of the pixel step; a step of 0 (no base units
// yet) leaves that coordinate as it is.
QarvoPoint pixelSnap(QarvoPoint point, const GridSettings& grid);
// The point in dialog units, each coordinate down to a multiple of the grid step, and back.
QarvoPoint dialogUnitSnap(QarvoPoint point, const GridSettings& grid);
// With topLeft the top-left corner goes on the grid and the size stays; with right or bottom the
// bottom-right corner is snapped and gives the right edge, the bottom edge or both.
void snapBounds(QarvoRect& bounds, const GridSettings& grid, bool topLeft, bool right, bool bottom);
