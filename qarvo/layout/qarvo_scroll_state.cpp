/*
 * Computes where a scroll bar may stand and where a scroll code leads. The highest position
 * depends on range and page together, and clamp applies that limit for both moveTo and
 * positionFor. positionFor only calculates; the change is made by passing its result to moveTo,
 * which also records the previous position.
 */
#include "qarvo/layout/qarvo_scroll_state.h"

#include <climits>

namespace {

// Position arithmetic in 64 bits, so that steps added to positions near the ends of int
// cannot overflow.
int clampWide(long long value, int low, int high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

}  // namespace

int QarvoScrollState::lastPosition() const {
    if (maximum <= minimum)
        return minimum;
    // A range of 0 to 99 with a page of 10 ends at 90. A page larger than the range would fall
    // below the minimum, so the clamp then gives the minimum.
    long long last = static_cast<long long>(maximum) - (page > 1 ? page - 1 : 0);
    return clampWide(last, minimum, maximum);
}

int QarvoScrollState::clamp(int value) const {
    return clampWide(value, minimum, lastPosition());
}

bool QarvoScrollState::moveTo(int value) {
    int next = clamp(value);
    // Leaving early keeps previous intact when a move is clamped back to the same place.
    if (next == position)
        return false;
    previous = position;
    position = next;
    return true;
}

bool QarvoScrollState::moves(int code) {
    return code >= qarvoScrollLineBack && code <= qarvoScrollBottom;
}

int QarvoScrollState::linesBeyond(int extent, int visible, int step) {
    if (step < 1)
        step = 1;
    if (extent <= visible)
        return 0;
    long long over = static_cast<long long>(extent) - visible;
    // Rounds up so that a partial line counts: extent 105, visible 50 and step 20 leave 55 over,
    // and 74 / 20 gives 3.
    return static_cast<int>((over + step - 1) / step);
}

int QarvoScrollState::positionFor(int code, int thumb) const {
    long long next = position;
    switch (code) {
    case qarvoScrollLineBack:
        next -= lineStep;
        break;
    case qarvoScrollLineForward:
        next += lineStep;
        break;
    case qarvoScrollPageBack:
        next -= pageStep;
        break;
    case qarvoScrollPageForward:
        next += pageStep;
        break;
    case qarvoScrollThumbPosition:
    case qarvoScrollThumbTrack:
        next = thumb;
        break;
    case qarvoScrollTop:
        next = minimum;
        break;
    case qarvoScrollBottom:
        // The final clamp turns this into lastPosition, which is lower than maximum when the page
        // exceeds 1.
        next = maximum;
        break;
    default:
        return position;
    }
    // clamp takes an int, so the 64-bit sum is first limited to that range; a plain conversion
    // could wrap to the opposite end.
    return clamp(clampWide(next, INT_MIN, INT_MAX));
}
