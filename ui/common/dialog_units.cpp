/*
 * Scales integers by a ratio with one shared rounding rule, so that the conversions for points and
 * fonts all round alike.
 */
#include "ui/common/dialog_units.h"

#include <climits>
#include <cstdint>

int mulDivRounded(int a, int b, int c) {
    if (c == 0)
        return 0;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t quotient = product / c;         // truncated toward zero
    const std::int64_t remainder = product % c;  // with the sign of the product
    // Rounding the half up matters for odd divisors: for 7 it is 4, so a remainder of 3 stays
    // down.
    const std::int64_t half = c / 2 + c % 2;     // 2 for 4, 4 for 8, 36 for 72
    // With divisor 4, -7 truncates to -1 with remainder -3 and becomes -2, while -3 truncates to 0
    // and stays there.
    if (quotient >= 0) {
        if (remainder >= half)
            ++quotient;
    } else if (remainder <= -half) {
        --quotient;
    }
    if (quotient > INT_MAX)
        return INT_MAX;
    if (quotient < INT_MIN)
        return INT_MIN;
    return static_cast<int>(quotient);
}

void dialogToPixels(QarvoPoint& point, const QarvoSize& baseUnits) {
    point.x = mulDivRounded(point.x, baseUnits.cx, 4);
    point.y = mulDivRounded(point.y, baseUnits.cy, 8);
}

void pixelsToDialog(QarvoPoint& point, const QarvoSize& baseUnits) {
    point.x = mulDivRounded(point.x, 4, baseUnits.cx);
    point.y = mulDivRounded(point.y, 8, baseUnits.cy);
}

// 12 points at 96 pixels per inch give a height of -16.
QarvoSize fontHeightForPoints(int points, int pixelsPerInch) {
    return QarvoSize(0, -mulDivRounded(points, pixelsPerInch, 72));
}
