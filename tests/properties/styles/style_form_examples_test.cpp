// Style texts through the forms: the old text is read as set-up reads it, the listed actions
// change the controls, and OK writes the new text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/yxstring.h"
#include "properties/styles/style_form.h"

namespace {

// Actions, separated by blanks: "defaults"; "+id" / "-id" checks or unchecks a box;
// "first=id" selects a radio button of the group starting at first (the window form: list id
// and entry index); "bevel=n" and "border=n" type into the panel's fields.
StyleFormState apply(const StyleForm& form, StyleFormState state, const std::string& actions) {
    // Steps run left to right on the same state, so order matters: "defaults bevel=9" ends with 9,
    // while the reverse would end with the default width of 1. An empty text has no steps and
    // gives the state back unchanged.
    std::istringstream steps(actions);
    std::string step;
    while (steps >> step) {
        if (step == "defaults") {
            state = defaultStyleForm(form, state);
        } else if (step[0] == '+' || step[0] == '-') {
            // The sign is cut off before parsing, so "-124" unchecks box 124 and "+167" checks box
            // 167.
            state.checked[std::stoi(step.substr(1))] = step[0] == '+';
        } else if (step.rfind("bevel=", 0) == 0) {
            // Stored as typed, even out of range; the limit shows only in the written text, where
            // 9 becomes 7 and appears as 0x38, that is 7 times 8.
            state.bevel = std::stoi(step.substr(6));
        } else if (step.rfind("border=", 0) == 0) {
            state.border = std::stoi(step.substr(7));
        } else {
            // Must stay the last branch: "bevel=9" also contains an equals sign, and std::stoi
            // throws on "bevel". For "176=178" the key is 176, the group's first button, and the
            // value 178 is the button now selected.
            size_t equals = step.find('=');
            state.selected[std::stoi(step.substr(0, equals))] = std::stoi(step.substr(equals + 1));
        }
    }
    return state;
}

// One run of a form, inputs first and expected results after. The rows of kExamples fill the
// fields by position, so moving a field means reordering the rows too.
struct Example {
    int form;
    const char* isA;
    const char* typeValue;  // "Type", or "FormatType" for the edit form
    const char* oldStyle;
    const char* actions;
    // Compared as one string, so the order of the names counts as much as their presence.
    const char* newStyle;
    // Decimal text of the combined flags, filled for form 511 only and empty elsewhere. 1342242817
    // is 0x50010001: WS_CHILD 0x40000000, WS_VISIBLE 0x10000000, WS_TABSTOP 0x10000 and
    // BS_DEFPUSHBUTTON 1.
    const char* longStyle;
    const char* caption;  // null: the form's own
    // True in the Window rows whose written text has neither WS_CAPTION nor qSTDFRAME.
    bool clearsCaption;
};

// Style names count only in their exact case: the lower-case ws_visible neither checks a box nor
// survives as an unknown token, while the type name qdefpushbutton works like qDefPushButton.
// Numbers are taken apart by bits: in the panel row with 0x1840, the part 0x1800 is the border
// width, and the remaining 0x40 belongs to neither width and is written back as a token of its own
// at the end.
const Example kExamples[] = {
    // Rewritten in the form's order, head first.
    {520, "GroupBox", "", "WS_VISIBLE|WS_CHILD", "", "WS_CHILD|BS_GROUPBOX|WS_VISIBLE", "", nullptr,
     false},
    {520, "GroupBox", "", "ws_visible|WS_CHILD", "", "WS_CHILD|BS_GROUPBOX", "", nullptr, false},
    {522, "StaticIcon", "", "", "", "WS_CHILD|SS_ICON", "", nullptr, false},
    {518, "CheckBox", "", "WS_CHILD|BS_LEFTTEXT|WS_GROUP", "",
     "WS_CHILD|WS_GROUP|BS_AUTOCHECKBOX|BS_LEFTTEXT", "", nullptr, false},
    {519, "RadioButton", "", "", "+167", "WS_CHILD|WS_TABSTOP|BS_AUTORADIOBUTTON", "", nullptr,
     false},
    // Push buttons write the number too.
    {511, "Button", "qDefPushButton", "WS_CHILD|WS_VISIBLE|WS_TABSTOP", "",
     "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE|WS_TABSTOP", "1342242817", nullptr, false},
    {511, "Button", "qdefpushbutton", "WS_CHILD|WS_VISIBLE|WS_TABSTOP", "",
     "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE|WS_TABSTOP", "1342242817", nullptr, false},
    {511, "Button", "qPushButton", "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE|WS_TABSTOP", "",
     "WS_CHILD|BS_PUSHBUTTON|WS_VISIBLE|WS_TABSTOP", "1342242816", nullptr, false},
    {511, "Button", "qPushButton", "WS_CHILD|0x4", "", "WS_CHILD|BS_PUSHBUTTON|0x4", "1073741828",
     nullptr, false},
    // Combo boxes: the longer type name is tested first.
    {513, "ComboBox", "", "CBS_DROPDOWNLIST|CBS_SORT", "", "WS_CHILD|CBS_SORT|CBS_DROPDOWNLIST", "",
     nullptr, false},
    {513, "ComboBox", "", "WS_CHILD|CBS_DROPDOWN", "", "WS_CHILD|CBS_DROPDOWN", "", nullptr, false},
    {513, "ComboBox", "", "", "187=187 +190", "WS_CHILD|CBS_SORT|CBS_SIMPLE", "", nullptr, false},
    // List boxes: LBS_STANDARD checks two boxes; LBS_SORT follows the "Type".
    {514, "ListBox", "", "WS_CHILD|LBS_STANDARD", "",
     "WS_CHILD|WS_BORDER|LBS_NOTIFY|LBS_SORT|WS_VSCROLL", "", nullptr, false},
    {514, "ListBox", "qListBox", "WS_CHILD|LBS_STANDARD", "",
     "WS_CHILD|WS_BORDER|LBS_NOTIFY|LBS_SORT|WS_VSCROLL", "", nullptr, false},
    {514, "ListBox", "qlistboxunsorted", "WS_CHILD|LBS_SORT", "", "WS_CHILD|LBS_NOTIFY", "",
     nullptr, false},
    {514, "ListBox", "qListBoxUnsorted", "WS_CHILD|WS_CLIPSIBLINGS|ws_visible", "",
     "WS_CHILD|LBS_NOTIFY|WS_CLIPSIBLINGS", "", nullptr, false},
    // Tokens that are none of the form's names survive OK, in their order, after its names.
    {554, "Pane", "", "WS_CHILD|WS_CLIPSIBLINGS|0x10", "", "WS_CHILD|WS_CLIPSIBLINGS|0x10", "",
     nullptr, false},
    {554, "Pane", "", "WS_VSCROLL|WS_BORDER|WS_HSCROLL", "",
     "WS_CHILD|WS_BORDER|WS_HSCROLL|WS_VSCROLL", "", nullptr, false},
    {521, "StaticFrame", "", "WS_CHILD|WS_DISABLED|WS_VISIBLE|WS_CLIPCHILDREN", "",
     "WS_CHILD|WS_VISIBLE|SS_BLACKFRAME|WS_DISABLED|WS_CLIPCHILDREN", "", nullptr, false},
    {522, "StaticIcon", "", "WS_CHILD|SS_ICON|WS_DISABLED", "", "WS_CHILD|SS_ICON|WS_DISABLED", "",
     nullptr, false},
    // Static text: No wrap writes no justification name beside it.
    {516, "Static", "", "WS_CHILD|SS_LEFTNOWORDWRAP", "", "WS_CHILD|SS_LEFTNOWORDWRAP", "", nullptr,
     false},
    {516, "Static", "", "WS_CHILD|SS_CENTER", "+197", "WS_CHILD|SS_LEFTNOWORDWRAP", "", nullptr,
     false},
    {516, "Static", "", "WS_CHILD|SS_RIGHT|SS_NOPREFIX", "", "WS_CHILD|SS_NOPREFIX|SS_RIGHT", "",
     nullptr, false},
    {516, "Static", "", "", "", "WS_CHILD|SS_LEFT", "", nullptr, false},
    // Orientation and frame-or-rectangle: from the text, else from the type.
    {517, "VScrollBar", "", "WS_CHILD|WS_VISIBLE", "", "WS_CHILD|WS_VISIBLE|SBS_VERT", "", nullptr,
     false},
    {517, "HScrollBar", "", "WS_CHILD|WS_VISIBLE", "", "WS_CHILD|WS_VISIBLE|SBS_HORZ", "", nullptr,
     false},
    {517, "VScrollBar", "", "WS_CHILD|SBS_HORZ", "", "WS_CHILD|SBS_HORZ", "", nullptr, false},
    {517, "HScrollBar", "", "WS_CHILD|SBS_VERT", "", "WS_CHILD|SBS_VERT", "", nullptr, false},
    {521, "StaticRect", "", "WS_CHILD|WS_VISIBLE", "", "WS_CHILD|WS_VISIBLE|SS_BLACKRECT", "",
     "Rectangle Style", false},
    {521, "StaticFrame", "", "WS_CHILD|WS_VISIBLE", "", "WS_CHILD|WS_VISIBLE|SS_BLACKFRAME", "",
     nullptr, false},
    {521, "StaticFrame", "", "WS_CHILD|SS_GRAYRECT", "", "WS_CHILD|SS_GRAYRECT", "",
     "Rectangle Style", false},
    {521, "StaticRect", "", "WS_CHILD|SS_WHITEFRAME", "", "WS_CHILD|SS_WHITEFRAME", "", nullptr,
     false},
    // 3-D controls.
    {562, "qCheckBox3d", "", "WS_CHILD|QCHK3D_CHECK|WS_GROUP", "defaults",
     "WS_CHILD|BS_AUTOCHECKBOX|WS_VISIBLE|WS_TABSTOP", "", nullptr, false},
    {562, "qCheckBox3d", "", "", "", "WS_CHILD|BS_AUTOCHECKBOX", "", nullptr, false},
    {563, "qRadioButton3d", "", "BS_LEFTTEXT|QRDO3D_RAISED|QTXT3D_RAISED", "",
     "WS_CHILD|BS_AUTORADIOBUTTON|BS_LEFTTEXT|QRDO3D_RAISED|QTXT3D_RAISED", "", nullptr, false},
    {565, "qGroupBox3d", "", "", "defaults",
     "WS_CHILD|WS_VISIBLE|WS_GROUP|QTXT3D_LEFT|QGRP3D_RAISED|QGRP3D_GRAY", "", nullptr, false},
    {564, "qStaticText3d", "", "WS_CHILD|QTXT3D_INSETHEAVY", "",
     "WS_CHILD|SS_CENTER|QTXT3D_INSETHEAVY", "", nullptr, false},
    {564, "qStaticText3d", "", "SS_LEFTNOWORDWRAP|QTXT3D_RAISEDHEAVY", "",
     "WS_CHILD|SS_LEFT|QTXT3D_RAISEDHEAVY", "", nullptr, false},
    {564, "qStaticText3d", "", "WS_CHILD|QTXT3D_DEFFONT", "defaults",
     "WS_CHILD|WS_VISIBLE|WS_GROUP|SS_LEFT|QTXT3D_DEFFONT", "", nullptr, false},
    // The panel's widths: numbers of the 3-bit fields, clamped to 0 to 7.
    {566, "qPanel3d", "", "", "defaults 202=202",
     "WS_CHILD|WS_VISIBLE|SS_CENTER|QPNL3D_GRAY|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x8|0x0", "",
     nullptr, false},
    {566, "qPanel3d", "", "", "defaults bevel=9 border=12",
     "WS_CHILD|WS_VISIBLE|SS_CENTER|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x38|0x3800", "", nullptr,
     false},
    {566, "qPanel3d", "", "", "bevel=-3 border=-1",
     "WS_CHILD|SS_CENTER|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x0|0x0", "", nullptr, false},
    {566, "qPanel3d", "", "WS_CHILD|WS_VISIBLE|SS_LEFT", "",
     "WS_CHILD|WS_VISIBLE|SS_LEFT|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x0|0x0", "", nullptr, false},
    {566, "qPanel3d", "", "WS_CHILD|0x10|0x1840|QPNL3D_BLACK", "",
     "WS_CHILD|SS_CENTER|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x10|0x1800|0x40", "", nullptr, false},
    // The bitmap button: option boxes checked when their names are absent; position buttons
    // write the opposite side.
    {567, "qBitmapButton", "", "", "", "WS_CHILD|QBB_ONESTATE|QBB_OFFONLY|QBB_BOTTOM", "", nullptr,
     false},
    {567, "qBitmapButton", "", "WS_CHILD|QBB_RIGHT", "",
     "WS_CHILD|QBB_ONESTATE|QBB_OFFONLY|QBB_RIGHT", "", nullptr, false},
    {567, "qBitmapButton", "", "WS_CHILD", "176=178", "WS_CHILD|QBB_ONESTATE|QBB_OFFONLY|QBB_RIGHT",
     "", nullptr, false},
    {567, "qBitmapButton", "", "WS_CHILD|QBB_BORDEROFF", "-124",
     "WS_CHILD|QBB_BORDEROFF|QBB_FULL|QBB_ONESTATE|QBB_OFFONLY|QBB_BOTTOM", "", nullptr, false},
    {567, "qBitmapButton", "", "QBB_OFFDEPON|QBB_TWOSTATE|QBB_TOP", "",
     "WS_CHILD|QBB_TWOSTATE|QBB_OFFDEPON|QBB_TOP", "", nullptr, false},
    {567, "qBitmapButton", "", "QBB_OFFON|QBB_FOCUSRECTOFF", "defaults",
     "WS_CHILD|WS_VISIBLE|WS_TABSTOP|QBB_ONESTATE|QBB_OFFONLY|QBB_BOTTOM", "", nullptr, false},
    // Edit fields: ES_MULTILINE follows the format type, one justification name always.
    {512, "Edit", "qEditBox", "WS_CHILD|WS_BORDER|ES_RIGHT", "",
     "WS_CHILD|WS_BORDER|ES_MULTILINE|ES_RIGHT", "", nullptr, false},
    {512, "Edit", "qIntEdit", "WS_CHILD|WS_BORDER|ES_MULTILINE|ES_CENTER", "",
     "WS_CHILD|WS_BORDER|ES_CENTER", "", nullptr, false},
    {512, "Edit", "", "", "", "WS_CHILD|ES_LEFT", "", nullptr, false},
    {512, "Edit", "qEditLine", "ES_READONLY|WS_VSCROLL|ES_AUTOHSCROLL|WS_DISABLED", "",
     "WS_CHILD|ES_AUTOHSCROLL|WS_VSCROLL|WS_DISABLED|ES_LEFT|ES_READONLY", "", nullptr, false},
    // Windows and dialogs.
    {503, "Window", "", "qSTDFRAME|WS_VSCROLL", "", "qSTDFRAME|WS_VSCROLL", "", nullptr, false},
    {503, "Dialog", "", "qSTDFRAME|WS_VSCROLL", "", "WS_OVERLAPPEDWINDOW", "", "Dialog Style",
     false},
    {503, "Dialog", "", "WS_CHILD|WS_CAPTION", "", "WS_CHILD|WS_CAPTION", "", "Dialog Style",
     false},
    {503, "Window", "", "WS_POPUP|WS_CAPTION|WS_CLIPCHILDREN|WS_VISIBLE", "-126",
     "WS_POPUP|WS_CLIPCHILDREN|WS_VISIBLE", "", nullptr, true},
    {503, "Window", "", "WS_OVERLAPPED|DS_MODALFRAME|WS_SYSMENU|WS_CAPTION", "124=3 +127 +128",
     "qSTDFRAME", "", nullptr, false},
    {503, "window", "", "", "123=1 124=1", "WS_POPUP|WS_BORDER", "", nullptr, true},
};

// Takes each row from the old text to the written one on a state of its own, so that no row
// depends on the one before it. The messages name the form and the old text to find a failing row
// by.
TEST(StyleFormExamples, OkWritesTheExpectedText) {
    // The compare mode outlives the call, so the earlier value is kept for restoring; the expected
    // texts are checked under mode 0.
    int previousMode = setStringCompareMode(0);
    for (const Example& example : kExamples) {
        const StyleForm* form = findStyleForm(example.form);
        // Fatal, unlike the comparisons below, because form is dereferenced right after.
        ASSERT_NE(form, nullptr) << example.form;
        // One value fills both type facts: the edit form goes by the format type and the others by
        // "Type", so a row needs just one.
        StyleObjectFacts facts{example.isA, example.typeValue, example.typeValue};
        StyleFormState state = readStyleForm(*form, example.oldStyle, facts);
        // Compared before the actions because set-up alone decides it. The text outranks the
        // object's type: a StaticFrame with SS_GRAYRECT gets "Rectangle Style", and a StaticRect
        // with SS_WHITEFRAME keeps the form's own caption.
        EXPECT_EQ(state.caption, example.caption ? example.caption : form->caption)
            << example.form << " " << example.oldStyle;
        state = apply(*form, state, example.actions);
        // The old text is passed along with the state because the controls don't show every token:
        // WS_CLIPSIBLINGS is no name of form 554, yet its row expects it in the result.
        StyleFormResult result = writeStyleForm(*form, state, example.oldStyle, facts);
        EXPECT_EQ(result.style, example.newStyle) << example.form << " " << example.oldStyle;
        EXPECT_EQ(result.longStyle, example.longStyle) << example.form << " " << example.oldStyle;
        EXPECT_EQ(result.clearCaption, example.clearsCaption)
            << example.form << " " << example.oldStyle;
    }
    // Later tests in the same process would otherwise run with mode 0.
    setStringCompareMode(previousMode);
}

// Some names begin with another name of the same group, so a search for the short one would also
// hit the long one. QTXT3D_INSETHEAVY must select 374; if QTXT3D_INSET were tried first, it would
// match too and select 372. Short names have rows as well, to show that they are still found.
TEST(StyleFormExamples, SetUpReadsTheLongerNameFirst) {
    const struct {
        int form;
        const char* style;
        int group;
        // Empty text selects a default that need not be the first button: 371 in group 371 of form
        // 564, but 177 in group 176 of form 566.
        int selected;
    } cases[] = {{564, "QTXT3D_INSETHEAVY", 371, 374},
                 {564, "QTXT3D_INSET", 371, 372},
                 {564, "QTXT3D_RAISEDHEAVY", 371, 375},
                 {564, "QTXT3D_RAISED", 371, 373},
                 {564, "", 371, 371},
                 {567, "QBB_OFFDEPON", 420, 423},
                 {567, "QBB_OFFDEP", 420, 421},
                 {567, "QBB_OFFONLY", 420, 420},
                 {567, "QBB_OFFON", 420, 422},
                 {567, "QBB_RIGHT", 176, 178},
                 {567, "QBB_BOTTOM", 176, 179},
                 {513, "CBS_DROPDOWNLIST", 187, 189},
                 {566, "", 176, 177},
                 {564, "SS_LEFTNOWORDWRAP", 176, 176}};
    for (const auto& c : cases) {
        StyleFormState state = readStyleForm(*findStyleForm(c.form), c.style, {});
        EXPECT_EQ(state.selected[c.group], c.selected) << c.form << " " << c.style;
    }
}

// The lower-case name must not check box 166, yet the exact name after it must still check 167: a
// token that fails to match doesn't end the reading.
TEST(StyleFormExamples, SetUpTestsAreCaseSensitive) {
    StyleFormState state = readStyleForm(*findStyleForm(514), "ws_visible|WS_TABSTOP", {});
    EXPECT_FALSE(state.checked[166]);
    EXPECT_TRUE(state.checked[167]);
}

TEST(StyleFormExamples, ThePanelReadsItsWidthsFromTheNumbers) {
    // Each width has its own 3 bits: 0x10 divided by 8 gives 2 for the bevel, and 0x1800 divided
    // by 2048 gives 3 for the border.
    StyleFormState state = readStyleForm(*findStyleForm(566), "WS_CHILD|0x10|0x1800", {});
    EXPECT_EQ(state.bevel, 2);
    EXPECT_EQ(state.border, 3);
    // Defaults replace the widths read from the text instead of keeping them; a bevel of 1 and a
    // border of 0 are written as 0x8 and 0x0.
    state = defaultStyleForm(*findStyleForm(566), state);
    EXPECT_EQ(state.bevel, 1);
    EXPECT_EQ(state.border, 0);
}

// Out-of-range widths move to the nearer limit and are not cut to their low three bits: 8 gives 7,
// where masking with 7 would give 0, and -1 gives 0, where masking would give 7.
TEST(StyleFormExamples, PanelWidthsAreClampedToTheirField) {
    const int cases[][2] = {{-100, 0}, {-1, 0}, {0, 0}, {5, 5}, {7, 7}, {8, 7}, {1000, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(clampPanelWidth(c[0]), c[1]) << c[0];
}

}  // namespace
