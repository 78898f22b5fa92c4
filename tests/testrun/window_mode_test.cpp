/*
 * Checks two pure decisions made before a window is created: which mode it gets and which style
 * bits it keeps. Both tests feed rows of inputs to a function and compare the result, with no real
 * window and no state shared between rows. The row's name is printed when a check fails.
 */
#include <gtest/gtest.h>

#include "testrun/window_mode.h"

namespace {

TEST(WindowMode, ParentApplicationTypeStyleAndOpenFrameDecideTheMode) {
    struct Case {
        const char* name;
        WindowModeInput input;  // parent, dialog, MDI application, WS_CHILD, MDI frame open
        int mode;
        // Set in a single row, where a dialog is the main window of an MDI application; it gets
        // mode 4.
        bool becomesSdi;
        // WS_CHILD alone is not enough: the main window that carries it has no parent and so
        // counts as no child.
        bool isChild;
        // Expected only for a dialog that has a parent but no WS_CHILD; a popup window with a
        // parent is not shifted.
        bool shift;
    } cases[] = {
        {"SDI main window", {false, false, false, false, false}, 0, false, false, false},
        {"SDI main dialog", {false, true, false, false, false}, 0, false, false, false},
        {"MDI main window", {false, false, true, false, false}, 1, false, false, false},
        {"MDI main dialog", {false, true, true, false, false}, 4, true, false, false},
        {"main window with WS_CHILD", {false, false, false, true, true}, 0, false, false, false},
        {"MDI child window", {true, false, true, true, true}, 2, false, true, false},
        {"MDI child dialog", {true, true, true, true, true}, 3, false, true, false},
        {"child window in an SDI frame", {true, false, false, true, false}, 4, false, true, false},
        {"child dialog in an SDI frame", {true, true, false, true, false}, 4, false, true, false},
        {"popup dialog", {true, true, false, false, false}, 4, false, false, true},
        {"popup dialog over an MDI frame", {true, true, true, false, true}, 4, false, false, true},
        {"popup window", {true, false, false, false, false}, 4, false, false, false},
    };
    for (const Case& c : cases) {
        const WindowModeDecision d = decideWindowMode(c.input);
        EXPECT_EQ(d.mode, c.mode) << c.name;
        EXPECT_EQ(d.applicationBecomesSdi, c.becomesSdi) << c.name;
        EXPECT_EQ(d.isChild, c.isChild) << c.name;
        EXPECT_EQ(d.shiftByParent, c.shift) << c.name;
    }
}

TEST(WindowMode, LiveStyleDropsChildAndPopupAndSwapsTheBorderByResizable) {
    struct Case {
        const char* name;
        // WS_CHILD (0x40000000) and WS_POPUP (0x80000000) are dropped from the bits, so 0xD0CF0000
        // becomes 0x10CF0000.
        uint32_t bits;
        bool dialog;
        // Yes and no are separate inputs; when neither is set the border stays as it was.
        bool resizableYes;
        bool resizableNo;
        // Not resizable takes WS_THICKFRAME (0x40000) away and adds DS_MODALFRAME (0x80), so
        // 0x00CF0000 becomes 0x00CB0080. Resizable does the reverse: 0x80C80080 loses the popup
        // bit and 0x80, gains 0x40000 and ends as 0x00CC0000.
        uint32_t style;
    } cases[] = {
        {"plain", 0xD0CF0000, false, false, false, 0x10CF0000},
        {"window not resizable", 0x00CF0000, false, false, true, 0x00CB0080},
        {"window resizable", 0x00CF0000, false, true, false, 0x00CF0000},
        {"dialog resizable", 0x80C80080, true, true, false, 0x00CC0000},
        {"dialog not resizable", 0x80C80080, true, false, true, 0x00C80080},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(liveWindowStyle(c.bits, c.dialog, c.resizableYes, c.resizableNo), c.style)
            << c.name;
    }
}

}  // namespace
