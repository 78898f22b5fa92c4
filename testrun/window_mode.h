// How a Window or Dialog object of a project opens as a live window.
#pragma once

#include <cstdint>

enum WindowMode {
    modeSdiFrame = 0,
    modeMdiFrame = 1,
    modeMdiChildWindow = 2,
    modeMdiChildDialog = 3,
    modePopup = 4,  // a dialog or popup window, or a child window inside its parent
};

struct WindowModeInput {
    bool hasParent = false;
    bool isDialog = false;        // "isA" is "Dialog"
    bool applicationMdi = false;  // the application's "Type" is "MDI"
    bool styleHasChild = false;   // the "Style" text holds "WS_CHILD"
    bool mdiFrameOpen = false;    // the last frame built was an MDI frame
};

struct WindowModeDecision {
    int mode = modeSdiFrame;
    bool applicationBecomesSdi = false;  // a Dialog as main window of an MDI application
    bool isChild = false;                // opens inside its parent (or the MDI frame)
    bool shiftByParent = false;          // a popup dialog placed relative to the parent's client
};

WindowModeDecision decideWindowMode(const WindowModeInput& input);

// The window style of a live window from its Style bits: the child and popup bits are the live
// window's own choice; "Resizable" "N" on a Window or "Y" on a Dialog swaps the sizing border and
// the modal frame.
uint32_t liveWindowStyle(uint32_t styleBits, bool isDialog, bool resizableYes, bool resizableNo);
