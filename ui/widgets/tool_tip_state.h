// The state machine of tool tips, apart from windows: which watched window's tip is pending or
// shown, and the three timers that drive it (a 600 ms show delay, a 250 ms check that the mouse
// is still there, a 5500 ms automatic hide). The host gives the cursor, the clock's timers and
// the tip window; the Win32 manager and the tests each provide one.
//
// States: idle (no current window), pending (current set, show delay running), showing (tip
// visible, poll and auto-hide running). Hiding stops all three timers, so a stale auto-hide
// can never cut the next tip short.
#pragma once

#include <string>
#include <vector>

using TipTarget = const void*;

struct TipPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TipPoint& o) const { return x == o.x && y == o.y; }
};

enum TipTimer { kTipPollTimer, kTipShowDelayTimer, kTipAutoHideTimer, kTipTimerCount };
constexpr unsigned kTipPollMs = 250;
constexpr unsigned kTipShowDelayMs = 600;
constexpr unsigned kTipAutoHideMs = 5500;

class ToolTipHost {
public:
    virtual ~ToolTipHost() = default;
    virtual bool mouseButtonHeld() = 0;
    // The active window belongs to this program.
    virtual bool programActive() = 0;
    // The window under the cursor (any window, watched or not).
    virtual TipTarget targetUnderCursor() = 0;
    // The top-left corner of the window's rectangle on the screen.
    virtual TipPoint targetOrigin(TipTarget target) = 0;
    virtual std::string tipTextFor(TipTarget target) = 0;
    // Starting a running timer replaces it; the timer repeats until stopped.
    virtual void startTimer(TipTimer timer, unsigned ms) = 0;
    virtual void stopTimer(TipTimer timer) = 0;
    virtual void setTipText(const std::string& text) = 0;
    virtual void showTipAt(TipPoint screenPoint) = 0;
    virtual void hideTipWindow() = 0;
};

class ToolTipState {
public:
    explicit ToolTipState(ToolTipHost& host) : host_(host) {}

    void addTarget(TipTarget target);
    // Hides the tip when the target is current.
    void removeTarget(TipTarget target);
    bool isWatched(TipTarget target) const;
    void setEnabled(int enabled);

    // A mouse move over a window, at a point in that window's client coordinates.
    void mouseMove(TipTarget from, TipPoint point);
    void buttonDown();
    void ownerDeactivated();
    void showDelayElapsed();
    void pollElapsed();
    void autoHideElapsed();

    void showTip(TipPoint point);
    void hideTip();

    TipTarget current() const { return current_; }
    TipTarget autoHidden() const { return autoHidden_; }
    const std::string& tipText() const { return tipText_; }
    int enabled() const { return enabled_; }
    bool timerRunning(TipTimer timer) const { return running_[timer]; }
    TipPoint pendingPoint() const { return pendingPoint_; }

private:
    void start(TipTimer timer, unsigned ms);
    void stop(TipTimer timer);

    ToolTipHost& host_;
    std::vector<TipTarget> watched_;
    TipTarget current_ = nullptr;
    TipTarget autoHidden_ = nullptr;
    std::string tipText_;
    TipPoint lastMousePoint_{-1, -1};
    TipPoint pendingPoint_;
    int enabled_ = 1;
    bool running_[kTipTimerCount] = {};
};

// Where the tip window goes for a text of the given extent: w + 8 wide and h + 2 high at
// (x, y), moved left by w + 3 when it would pass the screen's right edge.
struct TipPlacement {
    int x, y, width, height;
};
TipPlacement placeTip(int x, int y, int textWidth, int textHeight, int screenWidth);
