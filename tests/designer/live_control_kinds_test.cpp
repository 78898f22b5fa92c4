// The live window and style bits of each control kind.
#include <gtest/gtest.h>

#include "designer/canvas/live_control_kinds.h"

// Each row runs one kind through liveControlPlan() and checks class, style bits and background
// together. The last rows cover kinds without a live window, including numbers below and above the
// known ones, and there the style comes back unchanged.
TEST(LiveControlKinds, EachKindGetsItsClassStyleAndBackground) {
    struct Case {
        int kind;
        uint32_t style;
        // For kind 6 this text chooses the class, while the low bits of the style are cleared.
        // CBS_DROPDOWNLIST contains CBS_DROPDOWN, so a search for the shorter word alone would
        // take the list variant for the plain one.
        const char* styleText;
        // Kind 1 replaces the low style bits instead of adding to them: 0x50000003 with "1" gives
        // 0x50000001, whereas an OR would leave the 3.
        const char* alignment;
        LiveClass liveClass;
        uint32_t expectedStyle;
        bool background;
    } cases[] = {
        {0, 0x50010080, "", "", LiveClass::edit, 0x50010080, false},
        {1, 0x50000003, "", "", LiveClass::staticText, 0x50000003, true},  // no Alignment
        {1, 0x50000003, "", "1", LiveClass::staticText, 0x50000001, true},
        {1, 0x50000003, "", "2", LiveClass::staticText, 0x50000002, true},
        {1, 0x50000003, "", "0", LiveClass::staticText, 0x5000000C, true},
        {1, 0x50000003, "", "x", LiveClass::staticText, 0x5000000C, true},
        {10, 0x50000007, "", "1", LiveClass::staticText, 0x50000007, true},  // not read
        {3, 0x5001000F, "", "", LiveClass::radioButton, 0x50010002, true},
        {4, 0x50010003, "", "", LiveClass::checkBox, 0x50010000, true},
        {5, 0x50A10101, "", "", LiveClass::listBox, 0x50A11001, false},
        {6, 0x50010003, "CBS_SIMPLE", "", LiveClass::simpleComboBox, 0x50010000, false},
        {6, 0x50010002, "CBS_DROPDOWN", "", LiveClass::dropDownComboBox, 0x50010000, false},
        {6, 0x50010003, "WS_TABSTOP CBS_DROPDOWNLIST", "", LiveClass::dropDownListComboBox,
         0x50010000, false},
        {7, 0x50000007, "", "", LiveClass::frameOnly, 0x50000007, false},
        {12, 0x50000003, "", "", LiveClass::icon, 0x50000003, false},
        {18, 0x50010000, "", "", LiveClass::bitmapButton, 0x50010000, false},
        {27, 0x12345678, "", "", LiveClass::staticText, 0x50000005, true},
        {19, 0x50000000, "", "", LiveClass::none, 0x50000000, false},
        {26, 0x50000000, "", "", LiveClass::none, 0x50000000, false},
        {-1, 0x50000000, nullptr, nullptr, LiveClass::none, 0x50000000, false},
        {99, 0x50000000, "", "", LiveClass::none, 0x50000000, false},
    };
    for (const Case& c : cases) {
        const LiveControlPlan plan = liveControlPlan(c.kind, c.style, c.styleText, c.alignment);
        EXPECT_EQ(plan.liveClass, c.liveClass) << c.kind << " " << c.styleText;
        // The kind is printed in hex here, so a failure in the row of kind 27 reads 1b.
        EXPECT_EQ(plan.style, c.expectedStyle) << std::hex << c.kind;
        EXPECT_EQ(plan.containerBackground, c.background) << c.kind;
    }
}
