// A scroll bar: one of a window's standard bars (orientation 1 vertical, 0 horizontal), or the
// bar of a scroll-bar control. It keeps its range, position, steps and the position it had
// before the last change (`previous`, which scrollers compare with), and mirrors range, page
// and position onto the system bar.
// An empty range (minimum == maximum) hides a standard bar. A standard bar is handed to its
// owner window, which deletes it; a control's bar belongs to the control.
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/layout/qarvo_scroll_state.h"

class QarvoWindow;

class QARVO_API QarvoScrollBar {
public:
    enum { horizontal = 0, vertical = 1 };

    QarvoScrollBar(QarvoWindow* owner, int orientation);
    // The bar of a scroll-bar control: the owner is the control itself.
    static QarvoScrollBar* forControl(QarvoWindow* control, int orientation);
    virtual ~QarvoScrollBar() = default;

    QarvoWindow* owner() const { return owner_; }
    int orientation() const { return orientation_; }
    bool isVertical() const { return orientation_ == vertical; }

    int min() const { return state_.minimum; }
    int max() const { return state_.maximum; }
    void setRange(int minimum, int maximum);
    int pageSize() const { return state_.page; }
    void setPageSize(int units);

    int position() const { return state_.position; }
    // Both keep the position inside the range, move the thumb there, and keep the old position
    // as the previous one when the position changes.
    void setPosition(int value);
    void setThumbPosition(int value);
    int previous() const { return state_.previous; }
    void setPrevious(int value) { state_.previous = value; }

    int lineStep() const { return state_.lineStep; }
    int pageStep() const { return state_.pageStep; }
    void setLineStep(int step) { state_.lineStep = step; }
    void setPageStep(int step) { state_.pageStep = step; }

    // Applies a WM_HSCROLL/WM_VSCROLL code (thumb = the message's thumb position).
    void applyCode(int code, int thumb);
    const QarvoScrollState& state() const { return state_; }

private:
    QarvoScrollBar(QarvoWindow* owner, int orientation, bool control);
    void showRange();
    void showPosition();

    QarvoWindow* owner_;
    int orientation_;
    bool control_;
    QarvoScrollState state_;
};
