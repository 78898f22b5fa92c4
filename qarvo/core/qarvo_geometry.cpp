/*
 * Implements the rectangle tests and moves; intersection() relies on intersects() to rule out
 * inverted results.
 */
#include "qarvo/core/qarvo_geometry.h"

#include <algorithm>

bool QarvoRect::contains(QarvoPoint p) const {
    return p.x >= left() && p.x <= right() && p.y >= top() && p.y <= bottom();
}

bool QarvoRect::intersects(const QarvoRect& o) const {
    // For (0,0,10,10) and (10,0,20,10), 10 < 10 fails, so they do not overlap, though both contain
    // (10,5).
    return left() < o.right() && o.left() < right() && top() < o.bottom() && o.top() < bottom();
}

QarvoRect QarvoRect::intersection(const QarvoRect& o) const {
    if (!intersects(o))
        return QarvoRect();
    return QarvoRect(std::max(left(), o.left()), std::max(top(), o.top()),
                     std::min(right(), o.right()), std::min(bottom(), o.bottom()));
}

void QarvoRect::offset(int dx, int dy) {
    topLeft.x += dx;
    topLeft.y += dy;
    bottomRight.x += dx;
    bottomRight.y += dy;
}
