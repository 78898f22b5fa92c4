// Integer arithmetic of dialog units, points and pixels.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

// a * b / c rounded: positive results to nearest with halves upward, negative ones with halves
// downward; a negative product whose quotient truncates to 0 gives 0. A divisor of 0 answers 0.
// The product is formed in 64 bits, so that it cannot overflow; a quotient beyond 32 bits is cut
// to the nearest limit.
int mulDivRounded(int a, int b, int c);

// Converts a point in place, by the pixel size of a box of 4 by 8 dialog units.
void dialogToPixels(QarvoPoint& point, const QarvoSize& baseUnits);
void pixelsToDialog(QarvoPoint& point, const QarvoSize& baseUnits);

// The font size that asks for a character height of the points at that many pixels per inch:
// width 0 and a negative height.
QarvoSize fontHeightForPoints(int points, int pixelsPerInch);
