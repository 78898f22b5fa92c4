/*
 * Links the tooltip logic in state_ to real windows, timers and the tip window. Handlers on the
 * watched windows and the owner turn mouse, button and activation messages into calls on state_,
 * and timer callbacks report elapsed times to it. The remaining methods do the work on the system
 * side: they find windows and texts, start and stop timers, and place, show or hide the tip. The
 * tip window may go away first, so its pointer is tested before each use.
 */
#include "ui/widgets/tool_tip_manager.h"

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/windows/qarvo_window.h"
#include "ui/widgets/tool_tip_window.h"

ToolTipManager::ToolTipManager(QarvoWindow* owner) : owner_(owner), state_(*this) {
    QarvoWindow* main = qarvoApp ? qarvoApp->mainWindow() : nullptr;
    // The tip window belongs to the main window when there is one, otherwise to the owner.
    tipWindow_ = new ToolTipWindow(this, main ? main : owner);
    if (owner_) {
        // The bit is added to the mask, so events the owner already asked for stay on.
        owner_->setEventMask(owner_->eventMask() | qarvoMaskActivate);
        owner_->addEventHandler(this, &ToolTipManager::onOwnerActivate, WM_ACTIVATE);
        owner_->addEventHandler(this, &ToolTipManager::onOwnerActivate, WM_MDIACTIVATE);
    }
}

ToolTipManager::~ToolTipManager() {
    // Timers go first, so that none can call back into a manager that is being taken apart.
    for (auto& timer : timers_)
        timer.reset();
    if (tipWindow_) {
        ToolTipWindow* window = tipWindow_;
        // Cleared before the delete, so a tipWindowGone call or a host method running meanwhile
        // finds no window to touch.
        tipWindow_ = nullptr;
        delete window;
    }
    if (owner_) {
        owner_->removeEventHandler(this, &ToolTipManager::onOwnerActivate, WM_ACTIVATE);
        owner_->removeEventHandler(this, &ToolTipManager::onOwnerActivate, WM_MDIACTIVATE);
    }
    // Uses unregister rather than removeWindow, which would erase from watched_ during this loop.
    // Windows still listed must be alive at this point.
    for (QarvoWindow* window : watched_)
        unregister(window);
}

// A window other than the present one is ignored. Once the pointer is null, setting, showing and
// hiding the tip do nothing.
void ToolTipManager::tipWindowGone(ToolTipWindow* window) {
    if (tipWindow_ == window)
        tipWindow_ = nullptr;
}

void ToolTipManager::addWindow(QarvoWindow* window) {
    if (!window)
        return;
    watched_.push_back(window);
    state_.addTarget(window);
    // The registrations see the mouse messages before the window's own operations.
    window->setEventMask(window->eventMask() | qarvoMaskMouseMove | qarvoMaskButtonDown);
    window->addEventHandler(this, &ToolTipManager::onButtonDown, WM_LBUTTONDOWN);
    window->addEventHandler(this, &ToolTipManager::onButtonDown, WM_RBUTTONDOWN);
    window->addEventHandler(this, &ToolTipManager::onMouseMove, WM_MOUSEMOVE);
}

void ToolTipManager::unregister(QarvoWindow* window) {
    window->removeEventHandler(this, &ToolTipManager::onButtonDown, WM_LBUTTONDOWN);
    window->removeEventHandler(this, &ToolTipManager::onButtonDown, WM_RBUTTONDOWN);
    window->removeEventHandler(this, &ToolTipManager::onMouseMove, WM_MOUSEMOVE);
}

// The target is dropped from state_ even if the window is not in the list; the handlers are
// removed only when it is. Call this while the window still exists.
void ToolTipManager::removeWindow(QarvoWindow* window) {
    state_.removeTarget(window);
    auto at = std::find(watched_.begin(), watched_.end(), window);
    if (at == watched_.end())
        return;
    watched_.erase(at);
    unregister(window);
}

// The default is no text; an override supplies text for windows without an entry in tips_.
void ToolTipManager::tipTextFor(QarvoWindow*, QarvoString& text) {
    text = "";
}

int ToolTipManager::onMouseMove(QarvoEvent& event) {
    // Updated before state_ hears of the move, so code running inside that call reads the present
    // button state. The middle button counts too.
    buttonHeld_ = (event.wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
    const QarvoPoint p = QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam));
    state_.mouseMove(QarvoWindow::fromHandle(event.hwnd), TipPoint{p.x, p.y});
    return 0;
}

int ToolTipManager::onButtonDown(QarvoEvent&) {
    state_.buttonDown();
    return 0;
}

int ToolTipManager::onOwnerActivate(QarvoEvent& event) {
    // Deactivation, or an MDI activation of another window.
    const bool deactivated = event.message == WM_ACTIVATE
                                 ? LOWORD(event.wParam) == WA_INACTIVE
                                 : reinterpret_cast<HWND>(event.lParam) != owner_->hwnd();
    if (deactivated)
        state_.ownerDeactivated();
    return 0;
}

int ToolTipManager::onPoll(QarvoEvent&) {
    state_.pollElapsed();
    return 0;
}

int ToolTipManager::onShowDelay(QarvoEvent&) {
    state_.showDelayElapsed();
    return 0;
}

int ToolTipManager::onAutoHide(QarvoEvent&) {
    state_.autoHideElapsed();
    return 0;
}

// ---- ToolTipHost ----

bool ToolTipManager::activeWindowIsOurs() {
    // GetActiveWindow knows only the calling thread's windows and gives null when none of them is
    // active; the foreground window is then judged by its instance handle.
    HWND active = GetActiveWindow();
    if (!active)
        active = GetForegroundWindow();
    return active && qarvoApp &&
           reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(active, GWLP_HINSTANCE)) ==
               qarvoApp->instance();
}

QarvoWindow* ToolTipManager::windowUnderCursor() {
    POINT p;
    if (!GetCursorPos(&p))
        return nullptr;
    return QarvoWindow::fromHandle(WindowFromPoint(p));
}

TipPoint ToolTipManager::targetOrigin(TipTarget target) {
    RECT r = {0, 0, 0, 0};
    const QarvoWindow* window = static_cast<const QarvoWindow*>(target);
    if (window && window->hwnd())
        GetWindowRect(window->hwnd(), &r);
    // In screen coordinates; a null target or one without a handle gives (0, 0).
    return TipPoint{r.left, r.top};
}

std::string ToolTipManager::tipTextFor(TipTarget target) {
    QarvoWindow* window = const_cast<QarvoWindow*>(static_cast<const QarvoWindow*>(target));
    // The table is asked first, by window id. A null answer falls through to the virtual overload,
    // and the result is a string of its own, independent of the local text.
    if (!tips_.isEmpty())
        if (const char* text = tips_.textFor(window->id()))
            return text;
    QarvoString text;
    tipTextFor(window, text);
    return text.c_str();
}

void ToolTipManager::startTimer(TipTimer timer, unsigned ms) {
    // Ends the running timer before the new one is created; reset(new ...) alone would have both
    // alive for a moment. Starting a timer again thus restarts its time.
    timers_[timer].reset();
    switch (timer) {
    case kTipPollTimer:
        timers_[timer].reset(new QarvoTimer(ms, this, &ToolTipManager::onPoll));
        break;
    case kTipShowDelayTimer:
        timers_[timer].reset(new QarvoTimer(ms, this, &ToolTipManager::onShowDelay));
        break;
    default:
        timers_[timer].reset(new QarvoTimer(ms, this, &ToolTipManager::onAutoHide));
        break;
    }
}

void ToolTipManager::stopTimer(TipTimer timer) {
    timers_[timer].reset();
}

void ToolTipManager::setTipText(const std::string& text) {
    if (tipWindow_)
        tipWindow_->setTipText(text.c_str());
}

void ToolTipManager::showTipAt(TipPoint point) {
    if (!tipWindow_ || !tipWindow_->hwnd())
        return;
    // Moved before it is shown, so the tip does not flash at its old place. SW_SHOWNOACTIVATE
    // leaves the active window alone; activating the tip could deactivate the owner, which is
    // reported to state_.
    tipWindow_->placeAt(point.x, point.y);
    ShowWindow(tipWindow_->hwnd(), SW_SHOWNOACTIVATE);
}

void ToolTipManager::hideTipWindow() {
    if (tipWindow_ && tipWindow_->hwnd() && IsWindowVisible(tipWindow_->hwnd()))
        ShowWindow(tipWindow_->hwnd(), SW_HIDE);
}
