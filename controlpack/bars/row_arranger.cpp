/*
 * Places children in two passes: absolute ones take the rectangle they ask for, then the rest
 * follow one another by code from a running x or y. The child sizers supply size, position, kind
 * and code through fillRecord(), and the results go back through setRect(). measure() looks at the
 * absolute children alone and raises the parent's requested and maximum sizes to hold them.
 */
#include "controlpack/bars/row_arranger.h"

#include <algorithm>
#include <vector>

// ---- child sizers ----

ChildSizer::ChildSizer(int code, QarvoSize size, QarvoSizer* parent)
    : QarvoSizer(parent), code_(code), requested_(size) {
    setKind(0);
}

ChildSizer::ChildSizer(int code, QarvoSizer* parent)
    : ChildSizer(code, QarvoSize(-1, -1), parent) {}

void ChildSizer::fillRecord(QarvoPlacementRecord& record) {
    record.setSizes(requested_);
    record.position = position();
    record.kind = kind();
    record.code = code_;
}

PlacedChildSizer::PlacedChildSizer(int code, int x, int y, int width, int height,
                                   QarvoSizer* parent)
    : ChildSizer(code, parent), placed_(x, y) {
    requested_ = QarvoSize(width, height);
    setKind(1);
}

void PlacedChildSizer::fillRecord(QarvoPlacementRecord& record) {
    // The base fills in position() first, so the placed position has to be written after it.
    ChildSizer::fillRecord(record);
    record.position = placed_;
}

// ---- RowArranger ----

void RowArranger::arrange(QarvoRect& rect, QarvoSizer* const* children, int count) {
    if (count <= 0) {
        rect.bottomRight = rect.topLeft;
        return;
    }
    std::vector<QarvoPlacementRecord> records(static_cast<size_t>(count));
    std::vector<QarvoRect> placed(static_cast<size_t>(count));
    std::vector<char> done(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        children[i]->fillRecord(records[i]);

    const int left = rect.left() + margin_.cx, right = rect.right() - margin_.cx;
    const int top = rect.top() + margin_.cy, bottom = rect.bottom() - margin_.cy;
    int x = left, y = top, ex = 0, ey = 0;

    int highest = 0;
    for (int i = 0; i < count; ++i) {
        QarvoPlacementRecord& r = records[i];
        if (r.kind == qarvoPlaceAbsolute) {
            QarvoSize s = r.requested();
            // A full extent ends at the inside of the margin, not at the edge of rect. The
            // position itself is not shifted by the margin.
            int rr = s.cx == arrangeFullExtent ? right : r.position.x + s.cx;
            int rb = s.cy == arrangeFullExtent ? bottom : r.position.y + s.cy;
            placed[i] = QarvoRect(r.position.x, r.position.y, rr, rb);
            done[i] = 1;
        } else {
            highest = std::max(highest, r.code);
        }
    }

    // Codes need to be 1 or more and unique, because each pass places one child, the first found
    // with that code.
    for (int code = 1; code <= highest; ++code) {
        int i = 0;
        while (i < count &&
               (done[i] || records[i].kind == qarvoPlaceAbsolute || records[i].code != code))
            ++i;
        if (i == count) {  // no child has this code: a gap
            if (horizontal_) {
                // With a horizontal gap of 6, children 20 wide with codes 1 and 3 start at left
                // and left + 26.
                x += gap_.cx;
                ex += gap_.cx;
            } else {
                y += gap_.cy;
                ey += gap_.cy;
            }
            continue;
        }
        QarvoPlacementRecord& r = records[i];
        QarvoSize s = r.requested();
        // A size of 0 takes what is left from the running position, so children with later codes
        // start at the far end.
        int w = s.cx == arrangeToEnd ? right - x : s.cx == arrangeGap ? gap_.cx : s.cx;
        int h = s.cy == arrangeToEnd ? bottom - y : s.cy == arrangeGap ? gap_.cy : s.cy;
        // A placed child (kind 1) is not centred: in a row its top comes from its position while
        // its bottom stays; in a column its position's y gives its height.
        const bool placedChild = r.kind == 1;
        if (placedChild && !horizontal_)
            h = r.position.y;
        QarvoRect box(x, y, x + w, y + h);
        if (horizontal_) {
            if (box.bottom() != bottom) {
                // A 20 high child in an area from 0 to 30 moves down 5, to 5 to 25. A 40 high one
                // gets a negative offset and sticks out 5 at both ends.
                if (placedChild)
                    box.topLeft.y = r.position.y;
                else
                    box.offset(0, (bottom - box.bottom()) / 2);
            }
            ex += w;
            x = box.right();
        } else {
            if (!placedChild && box.right() != right)
                box.offset((right - box.right()) / 2, 0);
            ey += h;
            y = box.bottom();
        }
        placed[i] = box;
        done[i] = 1;
    }

    for (int i = 0; i < count; ++i)
        children[i]->setRect(placed[i], 0);
    // Only the running direction adds up, so a row reports a height of 0 and a column a width of
    // 0. Margins and absolute children are not counted.
    rect.bottomRight = QarvoPoint(rect.left() + ex, rect.top() + ey);
}

void RowArranger::measure(QarvoPlacementRecord& record, QarvoSizer* const* children) {
    int mx = 0, my = 0;
    // Here the list ends with a null pointer; arrange() gets a count instead.
    for (QarvoSizer* const* c = children; c && *c; ++c) {
        QarvoPlacementRecord r;
        (*c)->fillRecord(r);
        if (r.kind != qarvoPlaceAbsolute)
            continue;
        // The far edge counts: x 10 and width 30 need 40. With arrangeFullExtent as the width and
        // a position of 0 or more, the sum is negative and mx stays.
        mx = std::max(mx, r.position.x + r.requested().cx);
        my = std::max(my, r.position.y + r.requested().cy);
    }
    QarvoSize& req = record.requested();
    QarvoSize& most = record.maximum();
    req.cx = std::max(req.cx, mx);
    most.cx = std::max(most.cx, mx);
    req.cy = std::max(req.cy, my);
    most.cy = std::max(most.cy, my);
}
