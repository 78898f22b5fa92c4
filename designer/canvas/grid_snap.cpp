/*
 * Snaps by cutting coordinates down to multiples of a step. pixelSnap works with a step already
 * turned into pixels, while dialogUnitSnap converts the point, cuts it and converts it back.
 * snapBounds uses the second way on the corners of an object.
 */
#include "designer/canvas/grid_snap.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ui/common/dialog_units.h"

namespace {

int atLeastOne(int step) {
    return std::max(step, 1);
}

// base * step / divisor, toward zero; a product beyond 32 bits is cut to the limit.
int scaledStep(int base, int step, int divisor) {
    // Multiplied in 64 bits before dividing: base 7 and step 5 with divisor 4 give 35 / 4 = 8.
    const int64_t value = static_cast<int64_t>(base) * atLeastOne(step) / divisor;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int snapDown(int c, int step) {
    // With step 5, 17 becomes 15 and -17 becomes -15. The test for 0 avoids a division by zero.
    return step == 0 ? c : (c / step) * step;
}

}  // namespace

QarvoSize pixelGridStep(const GridSettings& grid) {
    return QarvoSize(scaledStep(grid.baseUnits.cx, grid.stepX, 4),
                     scaledStep(grid.baseUnits.cy, grid.stepY, 8));
}

QarvoPoint pixelSnap(QarvoPoint point, const GridSettings& grid) {
    const QarvoSize step = pixelGridStep(grid);
    return QarvoPoint(snapDown(point.x, step.cx), snapDown(point.y, step.cy));
}

QarvoPoint dialogUnitSnap(QarvoPoint point, const GridSettings& grid) {
    pixelsToDialog(point, grid.baseUnits);
    point.x = snapDown(point.x, atLeastOne(grid.stepX));
    point.y = snapDown(point.y, atLeastOne(grid.stepY));
    dialogToPixels(point, grid.baseUnits);
    return point;
}

void snapBounds(QarvoRect& bounds, const GridSettings& grid, bool topLeft, bool right,
                bool bottom) {
    if (topLeft) {
        // Taken before the corner moves, since the far corner is rebuilt from it.
        const QarvoSize size = bounds.size();
        bounds.topLeft = dialogUnitSnap(bounds.topLeft, grid);
        bounds.bottomRight = bounds.topLeft + size;
    }
    if (right || bottom) {
        const QarvoPoint corner = dialogUnitSnap(bounds.bottomRight, grid);
        if (right)
            bounds.bottomRight.x = corner.x;
        if (bottom)
            bounds.bottomRight.y = corner.y;
    }
}
