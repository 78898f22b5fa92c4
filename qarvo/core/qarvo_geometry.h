// Points, sizes and rectangles of the framework. Portable: no Windows header.
// A rectangle runs from its top-left to its bottom-right corner; containment counts the right
// and bottom edges in, while two rectangles that only touch do not overlap.
#pragma once

#include <cstdint>

#include "qarvo/core/qarvo_api.h"

struct QARVO_API QarvoSize {
    int cx = 0;
    int cy = 0;

    QarvoSize() = default;
    QarvoSize(int width, int height) : cx(width), cy(height) {}
    bool operator==(const QarvoSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const QarvoSize& o) const { return !(*this == o); }
};

struct QARVO_API QarvoPoint {
    int x = 0;
    int y = 0;

    QarvoPoint() = default;
    QarvoPoint(int px, int py) : x(px), y(py) {}
    // A point packed in a message's lParam: signed 16-bit x in the low word, y in the high word.
    static QarvoPoint fromLParam(std::uint32_t lParam) {
        return QarvoPoint(static_cast<std::int16_t>(lParam & 0xFFFF),
                          static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
    }
    QarvoPoint& operator+=(const QarvoSize& s) {
        x += s.cx;
        y += s.cy;
        return *this;
    }
    QarvoPoint& operator-=(const QarvoSize& s) {
        x -= s.cx;
        y -= s.cy;
        return *this;
    }
    QarvoPoint operator+(const QarvoSize& s) const { return QarvoPoint(x + s.cx, y + s.cy); }
    QarvoPoint operator-(const QarvoSize& s) const { return QarvoPoint(x - s.cx, y - s.cy); }
    bool operator==(const QarvoPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const QarvoPoint& o) const { return !(*this == o); }
};

struct QARVO_API QarvoRect {
    QarvoPoint topLeft;
    QarvoPoint bottomRight;

    QarvoRect() = default;
    QarvoRect(int l, int t, int r, int b) : topLeft(l, t), bottomRight(r, b) {}
    QarvoRect(QarvoPoint tl, QarvoPoint br) : topLeft(tl), bottomRight(br) {}
    QarvoRect(QarvoPoint tl, QarvoSize s) : topLeft(tl), bottomRight(tl + s) {}

    int left() const { return topLeft.x; }
    int top() const { return topLeft.y; }
    int right() const { return bottomRight.x; }
    int bottom() const { return bottomRight.y; }
    int width() const { return bottomRight.x - topLeft.x; }
    int height() const { return bottomRight.y - topLeft.y; }
    QarvoSize size() const { return QarvoSize(width(), height()); }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }

    // Edges inclusive.
    bool contains(QarvoPoint p) const;
    // Strict: rectangles sharing only an edge do not overlap.
    bool intersects(const QarvoRect& o) const;
    // The common part; an empty rectangle at (0, 0) when there is none.
    QarvoRect intersection(const QarvoRect& o) const;
    void offset(int dx, int dy);
    // Both corners moved by the size.
    QarvoRect& operator+=(const QarvoSize& s) {
        offset(s.cx, s.cy);
        return *this;
    }
    QarvoRect& operator-=(const QarvoSize& s) {
        offset(-s.cx, -s.cy);
        return *this;
    }

    bool operator==(const QarvoRect& o) const {
        return topLeft == o.topLeft && bottomRight == o.bottomRight;
    }
    bool operator!=(const QarvoRect& o) const { return !(*this == o); }
};
