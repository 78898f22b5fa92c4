/*
 * Works out new rectangles for the align, size, spacing and centring commands on a selection.
 * alignUndoKind tells whether a command applies and which undo kind it needs, and
 * alignUsesContainerOrder tells in which order the rectangles must be handed over. alignRectangles
 * then changes them in place, measuring their common extent first where the command needs it. Sums
 * are done in 64 bits and clamped when stored as int.
 */
#include "designer/canvas/align_commands.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

bool isAlignCommand(int c) {
    // 551 to 562 are taken as one run, with 568 apart; 563 to 567 are refused.
    return (c >= kAlignLeft && c <= kCentreHorizontally) || c == kUserSpace;
}

int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// The extent of the rectangles along one axis: smallest start, largest end, sum of lengths.
struct Extent {
    // Start values that the first rectangle always replaces. With no rectangles they would remain
    // and make max - min meaningless, which is why alignRectangles returns early on an empty list.
    int64_t min = INT64_MAX;
    int64_t max = INT64_MIN;
    int64_t sum = 0;
};

Extent extentOf(const std::vector<QarvoRect>& rects, bool horizontal) {
    Extent e;
    for (const QarvoRect& r : rects) {
        const int start = horizontal ? r.left() : r.top();
        const int end = horizontal ? r.right() : r.bottom();
        e.min = std::min<int64_t>(e.min, start);
        e.max = std::max<int64_t>(e.max, end);
        e.sum += int64_t(end) - start;
    }
    return e;
}

// Places the rectangles one after another along the axis, gap apart, from the extent's start.
void distribute(std::vector<QarvoRect>& rects, bool horizontal, int64_t start, int64_t gap) {
    // Starts one gap early so that the first rectangle lands on start itself. With start 10, gap 5
    // and widths 20 and 30, the results are 10 to 30 and 35 to 65.
    int64_t position = start - gap;
    for (QarvoRect& r : rects) {
        if (horizontal) {
            // The width is read before the left edge moves, since it depends on both edges.
            const int w = r.width();
            r.topLeft.x = clampToInt(position + gap);
            r.bottomRight.x = clampToInt(int64_t(r.topLeft.x) + w);
            position = r.bottomRight.x;
        } else {
            const int h = r.height();
            r.topLeft.y = clampToInt(position + gap);
            r.bottomRight.y = clampToInt(int64_t(r.topLeft.y) + h);
            position = r.bottomRight.y;
        }
    }
}

// Moves every rectangle along the axis by the offset that centres their common extent.
void centre(std::vector<QarvoRect>& rects, bool horizontal, int clientLength) {
    const Extent e = extentOf(rects, horizontal);
    // One offset for the whole group keeps the distances within it. An extent of 10 to 50 in a
    // client of 200 gives -20 + 100 - 10 = 70, so the group ends up at 80 to 120.
    const int64_t offset = (e.min - e.max) / 2 + clientLength / 2 - e.min;
    for (QarvoRect& r : rects) {
        if (horizontal)
            r.offset(clampToInt(offset), 0);
        else
            r.offset(0, clampToInt(offset));
    }
}

}  // namespace

int alignUndoKind(int command, size_t selected, bool singleCanMove) {
    if (!isAlignCommand(command) || selected == 0)
        return 0;
    // A single object has nothing to line up with, so only the centrings apply to it.
    if (selected == 1 &&
        ((command != kCentreVertically && command != kCentreHorizontally) || !singleCanMove))
        return 0;
    // Relies on the four size commands having consecutive numbers, 555 to 558.
    return (command >= kGrowWidth && command <= kShrinkHeight) ? 2 : 1;
}

bool alignUsesContainerOrder(int command) {
    return command == kSpaceColumn || command == kSpaceRow || command == kUserSpace;
}

void alignRectangles(int command, std::vector<QarvoRect>& rects, QarvoSize client,
                     const UserSpacing& user) {
    if (rects.empty())
        return;
    const int64_t n = static_cast<int64_t>(rects.size());
    switch (command) {
    case kAlignLeft:
    case kAlignRight:
    case kAlignTop:
    case kAlignBottom: {
        const bool horizontal = command == kAlignLeft || command == kAlignRight;
        // Measured before anything moves, so each rectangle lines up with the same original edge.
        const Extent e = extentOf(rects, horizontal);
        for (QarvoRect& r : rects) {
            int64_t shift = 0;
            if (command == kAlignLeft)
                shift = e.min - r.left();
            if (command == kAlignRight)
                shift = e.max - r.right();
            if (command == kAlignTop)
                shift = e.min - r.top();
            if (command == kAlignBottom)
                shift = e.max - r.bottom();
            if (horizontal)
                r.offset(clampToInt(shift), 0);
            else
                r.offset(0, clampToInt(shift));
        }
        return;
    }
    case kGrowWidth:
    case kShrinkWidth:
    case kGrowHeight:
    case kShrinkHeight: {
        const bool width = command == kGrowWidth || command == kShrinkWidth;
        const bool grow = command == kGrowWidth || command == kGrowHeight;
        // The start value loses to the first size met. Widths 20, 50 and 30 all become 50 when
        // growing and 20 when shrinking; left and top edges stay.
        int size = grow ? INT_MIN : INT_MAX;
        for (const QarvoRect& r : rects) {
            const int s = width ? r.width() : r.height();
            size = grow ? std::max(size, s) : std::min(size, s);
        }
        for (QarvoRect& r : rects) {
            if (width)
                r.bottomRight.x = clampToInt(int64_t(r.left()) + size);
            else
                r.bottomRight.y = clampToInt(int64_t(r.top()) + size);
        }
        return;
    }
    case kSpaceColumn:
    case kSpaceRow: {
        // One rectangle has no gap to share out, and n - 1 would divide by zero.
        if (n < 2)
            return;
        const bool horizontal = command == kSpaceRow;
        const Extent e = extentOf(rects, horizontal);
        // The free space is shared evenly: 0 to 20, 40 to 50 and 80 to 100 leave 100 - 50 = 50, so
        // the gap is 25 and the middle one moves to 45 to 55. The gap is negative when the lengths
        // add up to more than the extent.
        distribute(rects, horizontal, e.min, (e.max - e.min - e.sum) / (n - 1));
        return;
    }
    case kUserSpace: {
        const Extent e = extentOf(rects, user.horizontal);
        distribute(rects, user.horizontal, e.min, user.pixels);
        return;
    }
    case kCentreVertically:
        centre(rects, false, client.cy);
        return;
    case kCentreHorizontally:
        centre(rects, true, client.cx);
        return;
    default:
        return;
    }
}
