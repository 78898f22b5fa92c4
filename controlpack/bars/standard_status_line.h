// StandardStatusLine: a status line that makes its usual panes from its line flags: a clock,
// NUM and CAP indicators along the right edge (in that order), a main text pane (id 0) that
// fills what they leave, and the kind of menu help.
#pragma once

#include "controlpack/bars/status_line.h"

// Line flags.
enum : unsigned {
    statusMainPane = 0x100,
    statusNumLock = 0x800,
    statusClock = 0x1000,
    statusLineHelp = 0x2000,
    statusCapsLock = 0x4000,
    statusPaneHelp = 0x8100,  // both bits: help in the main pane
};

class StandardStatusLine : public StatusLine {
public:
    StandardStatusLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags, DWORD style,
                       QarvoFont* font);
    StandardStatusLine(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, DWORD lineFlags,
                       DWORD style, QarvoFont* font);
    ~StandardStatusLine() override;
    // The first show gives the main pane the rest of the line, after every pane made so far.
    int show(int showCode) override;

    void addStandardPanes(DWORD lineFlags);
};
