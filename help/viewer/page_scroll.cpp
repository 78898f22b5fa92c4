/*
 * Works out scroll positions in whole lines from plain numbers, without touching a window; the
 * callers apply the results.
 */
#include "help/viewer/page_scroll.h"

PageScrollRange pageScrollRange(int32_t totalHeight, int32_t viewHeight, int32_t lastTopLine) {
    if (totalHeight <= viewHeight)
        return {0, 0};
    return {lastTopLine < 0 ? lastTopLine : 0, lastTopLine > 0 ? lastTopLine : 0};
}

bool pagePositionAfterKey(PageKey key, const PageScrollRange& range, int32_t p, int32_t step,
                          int32_t& next) {
    if (range.minimum == range.maximum)
        return false;
    int32_t m = range.maximum;
    switch (key) {
    case PageKey::Up:
        if (p <= 0)
            return false;
        next = p - 1;
        return true;
    case PageKey::Down:
        if (p >= m)
            return false;
        next = p + 1;
        return true;
    case PageKey::Home:
        next = 0;
        return true;
    case PageKey::End:
        next = m;
        return true;
    case PageKey::PageUp:
        if (p <= 0)
            return false;
        // The move is cut off at the top: position 3 with a step of 10 gives 0.
        next = p - step < 0 ? 0 : p - step;
        return true;
    case PageKey::PageDown:
        if (p >= m)
            return false;
        next = p + step > m ? m : p + step;
        return true;
    case PageKey::Other:
        return false;
    }
    return false;
}

int32_t proportionalPosition(int32_t position, int32_t oldMaximum, int32_t newMaximum) {
    if (oldMaximum == 0)
        return 0;
    // Adding half the divisor rounds to the nearest line: position 3 of 10 carried to 15 is (3 *
    // 15 * 2 + 10) / 20 = 5. The product is taken in 64 bits so that long pages do not overflow
    // it.
    int64_t scaled = int64_t(position) * newMaximum * 2 + oldMaximum;
    return int32_t(scaled / (2 * int64_t(oldMaximum)));
}
