/*
 * Links the eight handles of a rectangle to cursors and drag states. hoverCursor tests the pointer
 * against the handle squares and gives a cursor; dragStateForPress then works back from that
 * cursor and the point to the edge or corner to drag.
 */
#include "designer/canvas/handle_geometry.h"

#include <cstdlib>

// The halves are integer divisions, so a width of 21 puts the middle handles at left + 10.
QarvoPoint handlePoint(const QarvoRect& b, int bit) {
    const int hw = b.width() / 2;
    const int hh = b.height() / 2;
    switch (bit) {
    case 0:
        return QarvoPoint(b.left(), b.top());
    case 1:
        return QarvoPoint(b.left() + hw, b.top());
    case 2:
        return QarvoPoint(b.right(), b.top());
    case 3:
        return QarvoPoint(b.right(), b.top() + hh);
    case 4:
        return QarvoPoint(b.right(), b.bottom());
    case 5:
        return QarvoPoint(b.left() + hw, b.bottom());
    case 6:
        return QarvoPoint(b.left(), b.bottom());
    default:
        return QarvoPoint(b.left(), b.top() + hh);
    }
}

QarvoRect handleSquare(QarvoPoint h) {
    return QarvoRect(h.x - kHandleHalfSide, h.y - kHandleHalfSide, h.x + kHandleHalfSide,
                     h.y + kHandleHalfSide);
}

namespace {

struct HotZone {
    int bit;
    int cursor;
};

// Middle handles first, so that on a small object the edge wins over the corner beside it.
constexpr HotZone kHotZones[] = {
    {1, kCursorSizeNs},   {5, kCursorSizeNs},   {3, kCursorSizeWe},   {7, kCursorSizeWe},
    {0, kCursorSizeNwse}, {4, kCursorSizeNwse}, {2, kCursorSizeNesw}, {6, kCursorSizeNesw},
};

// Both ends count: a handle at x = 100 takes 96 to 104.
bool inSquare(QarvoPoint h, QarvoPoint p) {
    return p.x >= h.x - kHandleHalfSide && p.x <= h.x + kHandleHalfSide &&
           p.y >= h.y - kHandleHalfSide && p.y <= h.y + kHandleHalfSide;
}

// A tie counts as not nearer.
bool nearerFirst(int value, int first, int second) {
    return std::llabs(static_cast<long long>(value) - first) <
           std::llabs(static_cast<long long>(value) - second);
}

}  // namespace

int hoverCursor(const QarvoRect& bounds, unsigned handleMask, QarvoPoint point) {
    // On an object 6 wide the squares of the top-left and top-middle handles overlap, and a point
    // on the corner gives the vertical cursor if the mask has bit 1.
    for (const HotZone& zone : kHotZones) {
        if ((handleMask & (1u << zone.bit)) && inSquare(handlePoint(bounds, zone.bit), point))
            return zone.cursor;
    }
    return kCursorArrow;
}

// A sizing cursor stands for two opposite handles, so the point has to decide between them. For
// the diagonal cursors the horizontal distance alone is enough, as their two corners lie on
// different sides. Halfway between, the bottom or right one is taken.
int dragStateForPress(int cursorId, const QarvoRect& b, QarvoPoint p, int current) {
    const bool nearLeft = nearerFirst(p.x, b.left(), b.right());
    switch (cursorId) {
    case kCursorArrow:
        return kDragMove;
    case kCursorSizeNs:
        return nearerFirst(p.y, b.top(), b.bottom()) ? kDragTop : kDragBottom;
    case kCursorSizeNesw:
        return nearLeft ? kDragBottomLeft : kDragTopRight;
    case kCursorSizeWe:
        return nearLeft ? kDragLeft : kDragRight;
    case kCursorSizeNwse:
        return nearLeft ? kDragTopLeft : kDragBottomRight;
    default:
        return current;
    }
}
