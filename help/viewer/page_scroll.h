// Scrolling a help page by whole lines: the scroll range, the keys, and the position kept in
// proportion when the page is laid out again for a new size.
#pragma once

#include <cstdint>

struct PageScrollRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// {0, 0} when the page fits, else from 0 to the last top line (either order).
PageScrollRange pageScrollRange(int32_t totalHeight, int32_t viewHeight, int32_t lastTopLine);

enum class PageKey { Up, Down, Home, End, PageUp, PageDown, Other };

// The position after a key; answers false when the key moves nothing (other keys, a range of
// one position, or a move past the ends).
bool pagePositionAfterKey(PageKey key, const PageScrollRange& range, int32_t position,
                          int32_t pageStep, int32_t& newPosition);

// The old position P of maximum M carried to the new maximum: P * M' / M rounded half up.
int32_t proportionalPosition(int32_t position, int32_t oldMaximum, int32_t newMaximum);
