/*
 * Lines and rectangles are drawn with pens and brushes that live for one call: they are pushed on
 * the display, used, popped and deleted here.
 */
#include "controlpack/items/paint_tools.h"

#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"

namespace look3d {

namespace {

// The first point only moves the pen, so three points give two lines and a single point draws
// none.
void drawWith(QarvoDisplay* d, QarvoPen* pen, std::initializer_list<QarvoPoint> points) {
    d->pushPen(pen);
    bool first = true;
    for (const QarvoPoint& p : points) {
        if (first)
            d->moveTo(p.x, p.y);
        else
            d->lineTo(p.x, p.y);
        first = false;
    }
    delete d->popPen();
}

}  // namespace

void path(QarvoDisplay* d, QarvoColour colour, std::initializer_list<QarvoPoint> points) {
    if (d)
        drawWith(d, new QarvoPen(colour), points);
}

void stockPath(QarvoDisplay* d, int stockPen, std::initializer_list<QarvoPoint> points) {
    if (d)
        drawWith(d, new QarvoPen(stockPen), points);
}

void rectangle(QarvoDisplay* d, QarvoPen* pen, QarvoBrush* brush, int l, int t, int r, int b) {
    // The pen and brush belong to this call from the start, and fill allocates them before this
    // test, so they must be deleted even without a display.
    if (!d) {
        delete pen;
        delete brush;
        return;
    }
    d->pushPen(pen);
    d->pushBrush(brush);
    d->rectangle(l, t, r, b);
    delete d->popBrush();
    delete d->popPen();
}

void fill(QarvoDisplay* d, QarvoColour colour, int l, int t, int r, int b) {
    rectangle(d, new QarvoPen(colour), new QarvoBrush(colour), l, t, r, b);
}

}  // namespace look3d
