// The margins of a line inside its window: four edge bands (top, bottom, left, right) placed
// relative to the line's own sizer ahead of its panes, each made on first use.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

class QarvoSizer;
class QarvoRelativeSizer;

class MarginLayout {
public:
    explicit MarginLayout(QarvoSizer* reference);
    MarginLayout(QarvoSizer* reference, int top, int right, int bottom, int left);
    MarginLayout(const MarginLayout&) = delete;
    MarginLayout& operator=(const MarginLayout&) = delete;
    virtual ~MarginLayout();

    // Sides = cx, top and bottom = cy.
    void setMargins(QarvoSize size);
    // (left, top).
    QarvoPoint margins() const { return QarvoPoint(left(), top()); }
    int top() const;
    int bottom() const;
    int left() const;
    int right() const;
    void setTop(int d);
    void setBottom(int d);
    void setLeft(int d);
    void setRight(int d);
    // Has the reference lay out its children again.
    void relayout();

private:
    QarvoRelativeSizer* edge(int kind, int distance);
    int distanceOf(const QarvoRelativeSizer* sizer) const;

    QarvoSizer* reference_;
    QarvoRelativeSizer* top_ = nullptr;
    QarvoRelativeSizer* bottom_ = nullptr;
    QarvoRelativeSizer* left_ = nullptr;
    QarvoRelativeSizer* right_ = nullptr;
};
