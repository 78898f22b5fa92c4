/*
 * Picks a live window's mode and placement from plain flags, and separately adjusts its style
 * bits; no window is touched.
 */
#include "testrun/window_mode.h"

namespace {
constexpr uint32_t kChild = 0x40000000;
constexpr uint32_t kPopup = 0x80000000;
constexpr uint32_t kThickFrame = 0x40000;
constexpr uint32_t kModalFrame = 0x80;
}  // namespace

WindowModeDecision decideWindowMode(const WindowModeInput& input) {
    WindowModeDecision decision;
    if (!input.hasParent) {
        if (input.applicationMdi) {
            decision.mode = input.isDialog ? modePopup : modeMdiFrame;
            decision.applicationBecomesSdi = input.isDialog;
        }
        // Without MDI the defaults stand, so a parentless dialog also gets modeSdiFrame.
        return decision;
    }
    decision.isChild = input.styleHasChild;
    // WS_CHILD without an open MDI frame gives modePopup with isChild still true, so the mode
    // alone cannot identify a child.
    if (input.styleHasChild && input.mdiFrameOpen) {
        decision.mode = input.isDialog ? modeMdiChildDialog : modeMdiChildWindow;
    } else {
        decision.mode = modePopup;
    }
    // A child window is placed in its parent's client coordinates already; only a popup needs
    // the parent's screen position added.
    decision.shiftByParent = input.isDialog && !decision.isChild;
    return decision;
}

uint32_t liveWindowStyle(uint32_t styleBits, bool isDialog, bool resizableYes, bool resizableNo) {
    // A Window with 0x40040000 and resizableNo drops to 0x40000 here and ends as 0x80.
    uint32_t bits = styleBits & ~(kChild | kPopup);
    if (!isDialog && resizableNo) {
        bits = (bits & ~kThickFrame) | kModalFrame;
    }
    if (isDialog && resizableYes) {
        bits = (bits & ~kModalFrame) | kThickFrame;
    }
    return bits;
}
