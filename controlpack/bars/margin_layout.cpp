/*
 * Keeps four optional edge sizers, made by edge() when a distance is first set and given a new
 * value after that. The setters do not ask for a layout themselves; a caller can change several
 * margins and then call relayout() once. An edge that was never set reads as 0.
 */
#include "controlpack/bars/margin_layout.h"

#include "qarvo/layout/qarvo_sizer.h"

MarginLayout::MarginLayout(QarvoSizer* reference) : reference_(reference) {}

MarginLayout::MarginLayout(QarvoSizer* reference, int top, int right, int bottom, int left)
    : reference_(reference) {
    // Edges are made in the order top, bottom, left, right, which differs from the order of the
    // parameters.
    setTop(top);
    setBottom(bottom);
    setLeft(left);
    setRight(right);
}

MarginLayout::~MarginLayout() {
    // An edge that was never set is still null, which delete accepts.
    delete top_;
    delete bottom_;
    delete left_;
    delete right_;
}

QarvoRelativeSizer* MarginLayout::edge(int kind, int distance) {
    // The distance goes on the axis the edge moves along: 4 gives (0, 4) for the top and (4, 0)
    // for the left.
    QarvoSize value = (kind == qarvoPlaceTop || kind == qarvoPlaceBottom) ? QarvoSize(0, distance)
                                                                          : QarvoSize(distance, 0);
    return new QarvoRelativeSizer(kind, value, reference_);
}

int MarginLayout::distanceOf(const QarvoRelativeSizer* sizer) const {
    return sizer ? sizer->value() : 0;
}

int MarginLayout::top() const {
    return distanceOf(top_);
}
int MarginLayout::bottom() const {
    return distanceOf(bottom_);
}
int MarginLayout::left() const {
    return distanceOf(left_);
}
int MarginLayout::right() const {
    return distanceOf(right_);
}

void MarginLayout::setTop(int d) {
    if (top_)
        top_->setValue(QarvoSize(0, d));
    else
        top_ = edge(qarvoPlaceTop, d);
}

void MarginLayout::setBottom(int d) {
    if (bottom_)
        bottom_->setValue(QarvoSize(0, d));
    else
        bottom_ = edge(qarvoPlaceBottom, d);
}

void MarginLayout::setLeft(int d) {
    if (left_)
        left_->setValue(QarvoSize(d, 0));
    else
        left_ = edge(qarvoPlaceLeft, d);
}

void MarginLayout::setRight(int d) {
    if (right_)
        right_->setValue(QarvoSize(d, 0));
    else
        right_ = edge(qarvoPlaceRight, d);
}

void MarginLayout::setMargins(QarvoSize size) {
    setTop(size.cy);
    setBottom(size.cy);
    setLeft(size.cx);
    setRight(size.cx);
}

void MarginLayout::relayout() {
    if (reference_)
        reference_->rearrange();
}
