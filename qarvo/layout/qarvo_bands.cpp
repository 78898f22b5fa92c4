/*
 * Shares out a rectangle among children placed along its sides. Both band functions cut from the
 * remaining rectangle passed by reference, so the order of calls matters: an earlier child gets
 * the outer strip and later ones share what is left. The proportional form computes a thickness
 * from percentages and leaves the cutting to qarvoTakeEdgeBand.
 */
#include "qarvo/layout/qarvo_bands.h"

#include <algorithm>
#include <cmath>

namespace {

int clampTo(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// Rounds halves up, so 50 percent of 5 is 3. Percentages above 100 count as 100, which keeps the
// result within a non-negative extent.
int percentOf(int extent, double percent) {
    if (!(percent > 0.0))  // also rejects NaN
        return 0;
    double value = std::floor(extent * std::min(percent, 100.0) / 100.0 + 0.5);
    return static_cast<int>(value);
}

}  // namespace

// Relies on the four sides having consecutive values from left to bottom.
bool qarvoIsEdgeKind(int kind) {
    return kind >= qarvoPlaceLeft && kind <= qarvoPlaceBottom;
}

QarvoRect qarvoTakeEdgeBand(QarvoRect& remaining, int side, int thickness) {
    int left = remaining.left(), top = remaining.top();
    // An inverted rectangle is treated as empty, so the clamps below get a range that does not
    // start above its end.
    int right = std::max(left, remaining.right()), bottom = std::max(top, remaining.bottom());
    int width = right - left, height = bottom - top;
    QarvoRect band;
    switch (side) {
    case qarvoPlaceLeft: {
        // With 100 units from 0, a thickness of 30 gives a band 0 to 30 and leaves 30 to 100; 150
        // takes everything and leaves an empty rectangle.
        int cut = left + clampTo(thickness, 0, width);
        band = QarvoRect(left, top, cut, bottom);
        remaining = QarvoRect(cut, top, right, bottom);
        break;
    }
    case qarvoPlaceRight: {
        int cut = right - clampTo(thickness, 0, width);
        band = QarvoRect(cut, top, right, bottom);
        remaining = QarvoRect(left, top, cut, bottom);
        break;
    }
    case qarvoPlaceTop: {
        int cut = top + clampTo(thickness, 0, height);
        band = QarvoRect(left, top, right, cut);
        remaining = QarvoRect(left, cut, right, bottom);
        break;
    }
    case qarvoPlaceBottom: {
        int cut = bottom - clampTo(thickness, 0, height);
        band = QarvoRect(left, cut, right, bottom);
        remaining = QarvoRect(left, top, right, cut);
        break;
    }
    default:
        // Any other kind gets the whole rectangle, and remaining is not reduced.
        band = QarvoRect(left, top, right, bottom);
        break;
    }
    return band;
}

QarvoRect qarvoTakeProportionalBand(QarvoRect& remaining, const QarvoRect& area, int side,
                                    double alongPercent, double thicknessPercent) {
    bool vertical = side == qarvoPlaceLeft || side == qarvoPlaceRight;
    // The area is measured before the cut, so the sizes hold even if the caller passes one
    // rectangle as both arguments.
    int areaWidth = std::max(0, area.right() - area.left());
    int areaHeight = std::max(0, area.bottom() - area.top());
    int thickness = percentOf(vertical ? areaWidth : areaHeight, thicknessPercent);
    // The full-length strip leaves remaining, though the result may be shorter. On the left of a
    // 200 by 100 area, 25 percent thick and 50 percent along gives a band 50 wide from 25 to 75
    // down.
    QarvoRect band = qarvoTakeEdgeBand(remaining, side, thickness);
    if (vertical) {
        int length = band.bottom() - band.top();
        int along = std::min(length, percentOf(areaHeight, alongPercent));
        int top = band.top() + (length - along) / 2;
        return QarvoRect(band.left(), top, band.right(), top + along);
    }
    int length = band.right() - band.left();
    int along = std::min(length, percentOf(areaWidth, alongPercent));
    int left = band.left() + (length - along) / 2;
    return QarvoRect(left, band.top(), left + along, band.bottom());
}
