/*
 * Connects the scroll arithmetic in state_ with the system's scroll bar. Each setter that affects
 * the range or position changes state_ first, which clamps the position, and then pushes the
 * result to the window. Without a live window the state still changes, but nothing is shown until
 * a later call finds one.
 */
#include "qarvo/layout/qarvo_scroll_bar.h"

#include <windows.h>

#include "qarvo/windows/qarvo_window.h"

QarvoScrollBar::QarvoScrollBar(QarvoWindow* owner, int orientation)
    : QarvoScrollBar(owner, orientation, false) {
    // A standard bar becomes the owner's bar of its orientation; the window owns it from now on.
    if (!owner_)
        return;
    if (isVertical())
        owner_->setVertScrollBar(this);
    else
        owner_->setHorzScrollBar(this);
}

QarvoScrollBar::QarvoScrollBar(QarvoWindow* owner, int orientation, bool control)
    : owner_(owner),
      orientation_(orientation == vertical ? vertical : horizontal),
      control_(control) {}

// Does not register the new bar with the control, so the caller must see that the returned pointer
// is kept.
QarvoScrollBar* QarvoScrollBar::forControl(QarvoWindow* control, int orientation) {
    return new QarvoScrollBar(control, orientation, true);
}

void QarvoScrollBar::setRange(int minimum, int maximum) {
    state_.minimum = minimum;
    // A reversed range collapses to its minimum.
    state_.maximum = maximum < minimum ? minimum : maximum;
    // Moving to the current position clamps it again: at 80, a new range of 0 to 50 gives position
    // 50 and previous 80. It must precede showRange, which sends the position too.
    state_.moveTo(state_.position);
    showRange();
}

void QarvoScrollBar::setPageSize(int units) {
    state_.page = units > 0 ? units : 0;
    state_.moveTo(state_.position);
    showRange();
}

void QarvoScrollBar::setPosition(int value) {
    // The answer of moveTo is ignored, so the thumb is set even when the clamped position did not
    // change.
    state_.moveTo(value);
    showPosition();
}

void QarvoScrollBar::setThumbPosition(int value) {
    setPosition(value);
}

void QarvoScrollBar::applyCode(int code, int thumb) {
    // Codes that move nothing return before the system bar is touched.
    if (!QarvoScrollState::moves(code))
        return;
    setPosition(state_.positionFor(code, thumb));
}

void QarvoScrollBar::showRange() {
    HWND hwnd = owner_ ? owner_->hwnd() : nullptr;
    if (!hwnd || !IsWindow(hwnd))
        return;
    // SetScrollInfo requires cbSize. Range, page and position go in one call, so the bar is not
    // drawn from a mix of old and new values.
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = state_.minimum;
    info.nMax = state_.maximum;
    info.nPage = static_cast<UINT>(state_.page);
    info.nPos = state_.position;
    int bar = control_ ? SB_CTL : (isVertical() ? SB_VERT : SB_HORZ);
    SetScrollInfo(hwnd, bar, &info, TRUE);
}

void QarvoScrollBar::showPosition() {
    HWND hwnd = owner_ ? owner_->hwnd() : nullptr;
    if (!hwnd || !IsWindow(hwnd))
        return;
    int bar = control_ ? SB_CTL : (isVertical() ? SB_VERT : SB_HORZ);
    SetScrollPos(hwnd, bar, state_.position, TRUE);
}
