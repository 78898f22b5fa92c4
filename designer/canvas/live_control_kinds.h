// What live window the canvas builds for each control kind, and how the kind changes the style
// bits before the window is made.
#pragma once

#include <cstdint>

enum class LiveClass {
    none,  // the kind has a design object of its own, or no window at all
    edit,
    staticText,
    button,
    radioButton,
    checkBox,
    listBox,
    simpleComboBox,
    dropDownComboBox,
    dropDownListComboBox,
    vScrollBar,
    hScrollBar,
    checkBox3d,
    radioButton3d,
    groupBox3d,
    panel3d,
    staticText3d,
    bitmapButton,
    frameOnly,  // a group box drawn by the canvas
    icon,       // a static icon drawn by the canvas
};

struct LiveControlPlan {
    LiveClass liveClass = LiveClass::none;
    uint32_t style = 0;
    bool containerBackground = false;  // painted in the container's background colour
};

// The plan for the kind code, from the style bits of the object's "Style", its style text and
// its "Alignment" text.
LiveControlPlan liveControlPlan(int kindCode, uint32_t style, const char* styleText,
                                const char* alignment);
