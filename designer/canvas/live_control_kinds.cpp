/*
 * Looks a control kind up in a table that gives the window class, a function that adapts the style
 * bits, and whether the container's background is used. liveControlPlan finds the row and runs its
 * function; for kind 6 the class comes from the style text instead of the row.
 */
#include "designer/canvas/live_control_kinds.h"

#include <cstdlib>
#include <string_view>

#include "foundation/yxcompare.h"

namespace {

struct KindInputs {
    uint32_t style;
    const char* styleText;
    const char* alignment;
};

using StyleTweak = uint32_t (*)(const KindInputs&);

uint32_t keepStyle(const KindInputs& in) {
    return in.style;
}

// A non-empty "Alignment" replaces the alignment bits: 1 centred, 2 right, else left without
// word wrap.
uint32_t staticAlignment(const KindInputs& in) {
    if (!in.alignment || !*in.alignment)
        return in.style;
    // Text without a leading number reads as 0 and so gives the left alignment. Style 0x50000002
    // with "1" becomes 0x50000001.
    const long value = std::strtol(in.alignment, nullptr, 10);
    const uint32_t bits = value == 1 ? 0x1 : value == 2 ? 0x2 : 0xC;
    return (in.style & ~0x3u) | bits;
}

// Clears bits 0, 2 and 3 and leaves bit 1 alone, so 0x50000009 becomes 0x50000000.
uint32_t clearRadioBits(const KindInputs& in) {
    return in.style & ~0xDu;
}
// For the combo box these two bits hold the CBS_ type, which comboBoxClass has already expressed
// as a class.
uint32_t clearLowBits(const KindInputs& in) {
    return in.style & ~0x3u;
}
// Scroll bars always shown (LBS_DISABLENOSCROLL) and any height (LBS_NOINTEGRALHEIGHT off), so
// that the list lies exactly on its bounds.
uint32_t listBoxStyle(const KindInputs& in) {
    return (in.style | 0x1000u) & ~0x100u;
}
// WS_CHILD, WS_VISIBLE and SS_GRAYRECT: a user control shows as a grey rectangle.
uint32_t userControlStyle(const KindInputs&) {
    return 0x50000005u;
}

struct KindRow {
    int kind;
    LiveClass liveClass;
    StyleTweak tweak;
    bool containerBackground;
};

// Codes without a row, such as 19 to 26, get the plan with class none. Kinds 1, 10, 11 and 27
// share the static text class, but only kind 1 reads the alignment.
const KindRow kKindRows[] = {
    {0, LiveClass::edit, keepStyle, false},
    {1, LiveClass::staticText, staticAlignment, true},
    {2, LiveClass::button, keepStyle, false},
    {3, LiveClass::radioButton, clearRadioBits, true},
    {4, LiveClass::checkBox, clearLowBits, true},
    {5, LiveClass::listBox, listBoxStyle, false},
    {6, LiveClass::simpleComboBox, clearLowBits, false},
    {7, LiveClass::frameOnly, keepStyle, false},
    {8, LiveClass::vScrollBar, keepStyle, false},
    {9, LiveClass::hScrollBar, keepStyle, false},
    {10, LiveClass::staticText, keepStyle, true},
    {11, LiveClass::staticText, keepStyle, true},
    {12, LiveClass::icon, keepStyle, false},
    {13, LiveClass::checkBox3d, keepStyle, false},
    {14, LiveClass::radioButton3d, keepStyle, false},
    {15, LiveClass::groupBox3d, keepStyle, false},
    {16, LiveClass::panel3d, keepStyle, false},
    {17, LiveClass::staticText3d, keepStyle, false},
    {18, LiveClass::bitmapButton, keepStyle, false},
    {27, LiveClass::staticText, userControlStyle, true},
};

LiveClass comboBoxClass(const char* styleText) {
    const std::string_view text = styleText ? styleText : "";
    // The longer name goes first because it begins with the shorter one, and a search for the
    // shorter could find it there too. A null text counts as empty and ends as the simple combo
    // box.
    if (yxFindName(text, "CBS_DROPDOWNLIST") != std::string_view::npos)
        return LiveClass::dropDownListComboBox;
    if (yxFindName(text, "CBS_DROPDOWN") != std::string_view::npos)
        return LiveClass::dropDownComboBox;
    return LiveClass::simpleComboBox;
}

}  // namespace

LiveControlPlan liveControlPlan(int kindCode, uint32_t style, const char* styleText,
                                const char* alignment) {
    for (const KindRow& row : kKindRows) {
        if (row.kind != kindCode)
            continue;
        LiveControlPlan plan;
        plan.liveClass = row.kind == 6 ? comboBoxClass(styleText) : row.liveClass;
        plan.style = row.tweak(KindInputs{style, styleText, alignment});
        plan.containerBackground = row.containerBackground;
        return plan;
    }
    // An unknown kind keeps the caller's style bits unchanged.
    LiveControlPlan none;
    none.style = style;
    return none;
}
