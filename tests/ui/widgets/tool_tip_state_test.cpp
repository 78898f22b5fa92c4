// The tool-tip state machine on a fake clock: delays, immediate replacement, polling, the
// automatic hide and what stops a tip from showing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/widgets/tool_tip_state.h"

namespace {

// A host whose clock, cursor and tip window are plain fields; timers fire as the clock advances.
class FakeTipHost : public ToolTipHost {
public:
    bool mouseButtonHeld() override { return buttonHeld; }
    bool programActive() override { return active; }
    TipTarget targetUnderCursor() override { return underCursor; }
    TipPoint targetOrigin(TipTarget t) override { return origins[t]; }
    // The map's operator[] gives a target without an entry an empty string, which the test of a
    // window without text relies on.
    std::string tipTextFor(TipTarget t) override { return texts[t]; }
    // Starting a timer that already runs replaces its entry, so it counts the full time again from
    // now.
    void startTimer(TipTimer timer, unsigned ms) override { due[timer] = Timer{now + ms, ms}; }
    void stopTimer(TipTimer timer) override { due.erase(timer); }
    void setTipText(const std::string& text) override { windowText = text; }
    void showTipAt(TipPoint p) override {
        visible = true;
        shownAt = p;
        shows.push_back(now);
    }
    void hideTipWindow() override { visible = false; }

    // Moves the clock on, firing each due timer in time order (repeating ones again).
    void advance(unsigned ms, ToolTipState& state) {
        const unsigned end = now + ms;
        for (;;) {
            // Finds the earliest timer due by end. The search is repeated after each callback
            // because callbacks may start or stop timers; on equal times the one first in map
            // order wins, since only a strictly earlier one replaces it.
            auto next = due.end();
            for (auto it = due.begin(); it != due.end(); ++it)
                if (it->second.at <= end && (next == due.end() || it->second.at < next->second.at))
                    next = it;
            if (next == due.end())
                break;
            // The clock stands at the due time during the callback, so a timer started there
            // counts from that moment and not from end.
            now = next->second.at;
            const TipTimer timer = next->first;
            // The next due time is set before the callback, which may erase this entry or start it
            // anew; next is not used after that. Timers repeat here until stopped, so the state
            // itself has to stop a delay that should fire once.
            next->second.at += next->second.period;
            if (timer == kTipPollTimer)
                state.pollElapsed();
            else if (timer == kTipShowDelayTimer)
                state.showDelayElapsed();
            else
                state.autoHideElapsed();
        }
        now = end;
    }

    struct Timer {
        unsigned at, period;
    };
    unsigned now = 1000;
    std::map<TipTimer, Timer> due;
    bool buttonHeld = false;
    bool active = true;
    TipTarget underCursor = nullptr;
    std::map<TipTarget, TipPoint> origins;
    std::map<TipTarget, std::string> texts;
    std::string windowText;
    bool visible = false;
    TipPoint shownAt;
    std::vector<unsigned> shows;
};

class ToolTipStateTest : public ::testing::Test {
protected:
    ToolTipStateTest() : state(host) {
        state.addTarget(&a);
        state.addTarget(&b);
        host.origins[&a] = {100, 50};
        host.origins[&b] = {130, 50};
        host.texts[&a] = "Align left";
        host.texts[&b] = "Align right";
    }
    // The window under the cursor is set before the move is reported, so the host already gives
    // the new answer if the state asks during the call.
    void moveOver(const int* target, int x, int y) {
        host.underCursor = target;
        state.mouseMove(target, TipPoint{x, y});
    }
    FakeTipHost host;
    ToolTipState state;
    // Only the addresses matter, as targets. other is not added to the state, so it stands for a
    // window that is not watched.
    int a = 0, b = 0, other = 0;
};

TEST_F(ToolTipStateTest, ATipShowsAfterTheDelayBelowAndRightOfThePointer) {
    moveOver(&a, 5, 6);
    EXPECT_EQ(state.current(), &a);
    EXPECT_EQ(host.windowText, "Align left");
    host.advance(599, state);
    EXPECT_FALSE(host.visible);
    host.advance(1, state);
    EXPECT_TRUE(host.visible);
    // The origin (100, 50), the pointer (5, 6) within the target and an offset of (3, 16) add up
    // to (108, 72).
    EXPECT_EQ(host.shownAt, (TipPoint{108, 72}));
    EXPECT_TRUE(state.timerRunning(kTipPollTimer));
    EXPECT_TRUE(state.timerRunning(kTipAutoHideTimer));
    EXPECT_FALSE(state.timerRunning(kTipShowDelayTimer)) << "the show delay fires once";
}

TEST_F(ToolTipStateTest, MovingToANeighbourWhileShowingReplacesTheTipAtOnce) {
    moveOver(&a, 5, 6);
    host.advance(600, state);
    // This uses up 2000 of the 5500 ms before the automatic hide, so without a restart the second
    // tip would go 3500 ms after the move.
    host.advance(2000, state);
    moveOver(&b, 1, 2);
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(host.shows.back(), host.now);
    EXPECT_EQ(host.shownAt, (TipPoint{134, 68}));
    EXPECT_EQ(host.windowText, "Align right");
    // The auto-hide starts again for the new tip.
    host.advance(5499, state);
    EXPECT_TRUE(host.visible);
    host.advance(1, state);
    EXPECT_FALSE(host.visible);
}

TEST_F(ToolTipStateTest, MovingToANeighbourWhilePendingRestartsTheDelay) {
    moveOver(&a, 5, 6);
    host.advance(400, state);
    moveOver(&b, 7, 8);
    // This is 999 ms after the first move, well past its own 600 ms, so a tip still hidden shows
    // that the second move started the delay afresh.
    host.advance(599, state);
    EXPECT_FALSE(host.visible);
    host.advance(1, state);
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(state.current(), &b);
}

TEST_F(ToolTipStateTest, TheDelayEndingWithTheMouseElsewhereHidesAndGoesIdle) {
    moveOver(&a, 5, 6);
    // The cursor leaves without a mouseMove, so the state can learn of it only by asking the host
    // when the delay ends.
    host.underCursor = &other;
    host.advance(600, state);
    EXPECT_FALSE(host.visible);
    EXPECT_EQ(state.current(), nullptr);
    EXPECT_TRUE(host.due.empty());
}

TEST_F(ToolTipStateTest, ThePollHidesTheTipOnceTheMouseHasLeft) {
    moveOver(&a, 5, 6);
    host.advance(600, state);
    host.underCursor = &other;
    host.advance(249, state);
    EXPECT_TRUE(host.visible);
    host.advance(1, state);
    EXPECT_FALSE(host.visible);
    EXPECT_TRUE(host.due.empty());
}

TEST_F(ToolTipStateTest, AnAutoHiddenTipStaysAwayUntilTheMouseMoves) {
    moveOver(&a, 5, 6);
    host.advance(600 + 5500, state);
    EXPECT_FALSE(host.visible);
    EXPECT_EQ(state.autoHidden(), &a);
    state.mouseMove(&a, TipPoint{5, 6});  // the same point is no move
    host.advance(5000, state);
    EXPECT_FALSE(host.visible);
    moveOver(&a, 6, 6);
    EXPECT_EQ(state.autoHidden(), nullptr);
    host.advance(600, state);
    EXPECT_TRUE(host.visible);
}

TEST_F(ToolTipStateTest, HidingStopsTheAutoHideSoItCannotCutTheNextTipShort) {
    moveOver(&a, 5, 6);
    // Counted from the first move, the automatic hide is due at 6100 and the press comes at 6000.
    // The second tip is pending from 6000 to 6600, so a timer left running would fire in between.
    host.advance(600 + 5400, state);
    state.buttonDown();
    EXPECT_FALSE(host.visible);
    EXPECT_FALSE(state.timerRunning(kTipAutoHideTimer));
    moveOver(&b, 7, 8);
    host.advance(600, state);
    EXPECT_TRUE(host.visible)
        << "the first tip's auto-hide would have fired while this one was pending";
    host.advance(5499, state);
    EXPECT_TRUE(host.visible);
}

TEST_F(ToolTipStateTest, NothingShowsWhileAButtonIsHeldAnotherProgramIsActiveOrTipsAreOff) {
    // pending tells whether the move makes the window current at all. A held button or disabled
    // tips prevent that; another active program does not, yet the tip still must not show once the
    // delay has passed.
    struct Case {
        const char* name;
        bool held, active;
        int enabled;
        bool pending;
    } cases[] = {
        {"button held", true, true, 1, false},
        {"other program active", false, false, 1, true},
        {"disabled", false, true, 0, false},
    };
    for (const Case& c : cases) {
        FakeTipHost h;
        ToolTipState s(h);
        int w = 0;
        s.addTarget(&w);
        h.buttonHeld = c.held;
        h.active = c.active;
        s.setEnabled(c.enabled);
        h.underCursor = &w;
        s.mouseMove(&w, TipPoint{1, 1});
        EXPECT_EQ(s.current() != nullptr, c.pending) << c.name;
        h.advance(1000, s);
        EXPECT_FALSE(h.visible) << c.name;
    }
}

TEST_F(ToolTipStateTest, PressesDeactivationAndRemovalHideTheTip) {
    // Removal comes last because the target is no longer watched after it. The changing x makes
    // each round a real move, since reporting the same point again counts as none.
    for (int event = 0; event < 3; ++event) {
        moveOver(&a, 5 + event, 6);
        host.advance(600, state);
        ASSERT_TRUE(host.visible);
        if (event == 0)
            state.buttonDown();
        else if (event == 1)
            state.ownerDeactivated();
        else
            state.removeTarget(&a);
        EXPECT_FALSE(host.visible) << event;
        EXPECT_EQ(state.current(), nullptr) << event;
        EXPECT_TRUE(host.due.empty()) << event;
    }
    EXPECT_FALSE(state.isWatched(&a));
    moveOver(&a, 40, 40);
    EXPECT_EQ(state.current(), nullptr) << "a removed window is not watched";
}

TEST_F(ToolTipStateTest, AWindowWithoutTextShowsAnEmptyTip) {
    int c = 0;
    state.addTarget(&c);
    moveOver(&c, 1, 1);
    host.advance(600, state);
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(host.windowText, "");
}

TEST(ToolTipPlacement, OpensLeftOfThePointerNearTheRightScreenEdge) {
    struct Case {
        int x, width, expectedX;
    } cases[] = {{100, 50, 100}, {942, 50, 942}, {943, 50, 890}, {1000, 50, 947}};
    for (const Case& c : cases) {
        // The box is the text width plus 8: 942 + 58 = 1000 still fits the screen, 943 + 58 = 1001
        // does not. The tip then moves left by the text width plus 3, to 943 - 53 = 890.
        const TipPlacement p = placeTip(c.x, 30, c.width, 13, 1000);
        EXPECT_EQ(p.x, c.expectedX) << c.x;
        EXPECT_EQ(p.y, 30);
        EXPECT_EQ(p.width, c.width + 8);
        EXPECT_EQ(p.height, 15);
    }
}

}  // namespace
