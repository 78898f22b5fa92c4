// A docked area of an MDI frame: a pane along one side of the frame (0 left, 1 right, 2 top,
// 3 bottom) in which bars sit. Its thickness is the one set, or else the largest extent of its
// child windows across the side. Showing it, or a change of thickness, lays the frame out again.
#pragma once

#include "qarvo/windows/qarvo_pane.h"

class QarvoMdiFrame;

class QARVO_API QarvoDockedArea : public QarvoPane {
public:
    QarvoDockedArea(QarvoMdiFrame* frame, int side);

    int show(int showCode) override;

    int side() const { return side_; }
    // 0: measured from the children.
    void setThickness(int thickness);
    int thickness() const;
    // Takes the area's band from the remaining rectangle and moves the window there.
    void place(QarvoRect& remaining);

private:
    QarvoMdiFrame* frame_;
    int side_;
    int thickness_ = 0;
};
