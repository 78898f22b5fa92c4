/*
 * Turns mouse moves, button presses and timer ticks into showing or hiding one tip at a time.
 * mouseMove picks the target and fetches its text, then either waits for showDelayElapsed or calls
 * showTip directly. Hiding goes through hideTip, which resets the target, text and timers
 * together. Everything visible is done by host_, so the logic here needs no window.
 */
#include "ui/widgets/tool_tip_state.h"

#include <algorithm>

void ToolTipState::addTarget(TipTarget target) {
    watched_.push_back(target);
}

void ToolTipState::removeTarget(TipTarget target) {
    if (target == current_)
        hideTip();
    watched_.erase(std::remove(watched_.begin(), watched_.end(), target), watched_.end());
}

bool ToolTipState::isWatched(TipTarget target) const {
    return std::find(watched_.begin(), watched_.end(), target) != watched_.end();
}

void ToolTipState::setEnabled(int enabled) {
    enabled_ = enabled;
    if (!enabled)
        hideTip();
}

void ToolTipState::start(TipTimer timer, unsigned ms) {
    running_[timer] = true;
    host_.startTimer(timer, ms);
}

void ToolTipState::stop(TipTimer timer) {
    if (!running_[timer])
        return;
    running_[timer] = false;
    host_.stopTimer(timer);
}

void ToolTipState::mouseMove(TipTarget from, TipPoint point) {
    // A repeat of the last point is ignored, since Windows can send a mouse move without real
    // motion; otherwise a tip that timed out could come back under a still mouse.
    if (host_.mouseButtonHeld() || !enabled_ || point == lastMousePoint_)
        return;
    autoHidden_ = nullptr;
    lastMousePoint_ = point;
    if (!isWatched(from) || from == current_)
        return;
    // Moving on from a tip that shows replaces it at once; otherwise the delay starts again.
    const bool atOnce = current_ && !running_[kTipShowDelayTimer];
    // Has to precede the assignment of current_, which hideTip clears.
    if (atOnce)
        hideTip();
    stop(kTipShowDelayTimer);
    current_ = from;
    tipText_ = host_.tipTextFor(from);
    host_.setTipText(tipText_);
    if (atOnce) {
        showTip(point);
    } else {
        pendingPoint_ = point;
        start(kTipShowDelayTimer, kTipShowDelayMs);
    }
}

void ToolTipState::showTip(TipPoint point) {
    if (!current_ || !host_.programActive() || !enabled_ || current_ == autoHidden_)
        return;
    const TipPoint origin = host_.targetOrigin(current_);
    host_.showTipAt(TipPoint{point.x + origin.x + 3, point.y + origin.y + 16});
    if (!running_[kTipPollTimer])
        start(kTipPollTimer, kTipPollMs);
    start(kTipAutoHideTimer, kTipAutoHideMs);
}

void ToolTipState::hideTip() {
    host_.hideTipWindow();
    current_ = nullptr;
    tipText_.clear();
    stop(kTipPollTimer);
    stop(kTipShowDelayTimer);
    stop(kTipAutoHideTimer);
}

void ToolTipState::showDelayElapsed() {
    // The host's timer repeats, so it is stopped before the outcome is decided.
    stop(kTipShowDelayTimer);
    if (current_ && host_.targetUnderCursor() == current_)
        showTip(pendingPoint_);
    else
        hideTip();
}

void ToolTipState::pollElapsed() {
    if (host_.targetUnderCursor() != current_)
        hideTip();
}

void ToolTipState::autoHideElapsed() {
    // Saved first, because hideTip clears current_.
    autoHidden_ = current_;
    stop(kTipAutoHideTimer);
    hideTip();
}

void ToolTipState::buttonDown() {
    if (current_)
        hideTip();
}

void ToolTipState::ownerDeactivated() {
    hideTip();
}

TipPlacement placeTip(int x, int y, int textWidth, int textHeight, int screenWidth) {
    // With x 1000, text width 100 and screen width 1024, 1108 passes the edge, so x becomes 897
    // and the tip ends at 1005.
    if (x + textWidth + 8 > screenWidth)
        x -= textWidth + 3;
    return TipPlacement{x, y, textWidth + 8, textHeight + 2};
}
