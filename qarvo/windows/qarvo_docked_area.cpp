/*
 * Manages a strip along one edge of an MDI frame. Showing it or changing its thickness makes the
 * frame lay out its client area again. place() cuts the strip's band off the free rectangle and
 * moves the window there; the rectangle is shared by reference, so areas placed earlier get the
 * corners.
 */
#include "qarvo/windows/qarvo_docked_area.h"

#include <algorithm>

#include "qarvo/windows/qarvo_mdi.h"

QarvoDockedArea::QarvoDockedArea(QarvoMdiFrame* frame, int side)
    : QarvoPane(NoCreate(), frame, nullptr, WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
      frame_(frame),
      side_(side) {
    // The base is built with NoCreate so that the class name is set before the window is made.
    setClassName("QarvoDockedArea");
    createWindow();
}

int QarvoDockedArea::show(int showCode) {
    int r = QarvoPane::show(showCode);
    if (frame_)
        frame_->layoutClient();
    return r;
}

void QarvoDockedArea::setThickness(int thickness) {
    // Negative values become 0, and 0 makes thickness() measure the children.
    thickness_ = std::max(0, thickness);
    if (frame_)
        frame_->layoutClient();
}

int QarvoDockedArea::thickness() const {
    if (thickness_ > 0)
        return thickness_;
    int extent = 0;
    bool across = side_ == 0 || side_ == 1;  // left and right areas measure widths
    for (QarvoWindow* child : children()) {
        RECT r;
        if (!child->hwnd() || !GetWindowRect(child->hwnd(), &r))
            continue;
        // The largest child counts, not the sum: widths 40 and 60 give 60. Without child windows
        // the extent is 0.
        extent = std::max(extent, across ? int(r.right - r.left) : int(r.bottom - r.top));
    }
    return extent;
}

void QarvoDockedArea::place(QarvoRect& remaining) {
    // A thickness of 80 with 50 pixels left takes 50, and a negative remainder takes 0.
    int t = std::min(thickness(), side_ <= 1 ? remaining.width() : remaining.height());
    t = std::max(0, t);
    QarvoRect band;
    switch (side_) {
    case 0:
        band =
            QarvoRect(remaining.left(), remaining.top(), remaining.left() + t, remaining.bottom());
        remaining.topLeft.x += t;
        break;
    case 1:
        band = QarvoRect(remaining.right() - t, remaining.top(), remaining.right(),
                         remaining.bottom());
        remaining.bottomRight.x -= t;
        break;
    case 2:
        band = QarvoRect(remaining.left(), remaining.top(), remaining.right(), remaining.top() + t);
        remaining.topLeft.y += t;
        break;
    default:
        band = QarvoRect(remaining.left(), remaining.bottom() - t, remaining.right(),
                         remaining.bottom());
        remaining.bottomRight.y -= t;
        break;
    }
    // The band has left the remaining rectangle even when there is no window to move.
    if (hwnd())
        MoveWindow(hwnd(), band.left(), band.top(), band.width(), band.height(), TRUE);
}
