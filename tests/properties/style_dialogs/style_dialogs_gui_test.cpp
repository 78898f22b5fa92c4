// Each style dialog opened from its template on an object and driven from inside its modal
// loop: what OK writes, that Cancel and Help write nothing, and the Edit Style dialog's picture
// check.
#include <map>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "properties/style_dialogs/style_dialog_entry.h"
#include "properties/style_dialogs/style_dialog_ids.h"
#include "tests/properties/style_dialogs/dialog_script.h"
#include "tests/properties/style_dialogs/style_dialogs_fixture.h"

namespace {

using Step = DialogScript::Step;

// What the dialogs may change on an object.
const char* const kWatched[] = {"Style",         "LongStyle", "Caption",   "Type",  "FormatType",
                                "FormatPicture", "Complete",  "StripLits", "Guides"};

// Takes in only the properties the object has. Comparing two such maps therefore also notices a
// property that a dialog added, not just a changed value.
std::map<std::string, std::string> watchedValues(ObjectInstance& object) {
    std::map<std::string, std::string> values;
    for (const char* name : kWatched) {
        if (object.findProperty(name))
            values[name] = toStdString(object.getProperty(name));
    }
    return values;
}

std::string value(ObjectInstance& object, const char* name) {
    return toStdString(object.getProperty(name));
}

// Gives the style dialogs the test's window as owner. That is the same window the scripts leave
// alone, so the dialog is what their search finds.
class StyleDialogs : public StyleDialogsTest {
protected:
    void SetUp() override {
        StyleDialogsTest::SetUp();
        setStyleDialogOwner(owner_->hwnd());
    }
    void TearDown() override {
        setStyleDialogOwner(nullptr);
        StyleDialogsTest::TearDown();
    }
    // Runs the dialog of the resource on the object with the steps; the first step reads the
    // open dialog's caption.
    int runScripted(int resourceId, ObjectInstance& object, const std::vector<Step>& steps) {
        // Emptied first, so that a dialog that does not open cannot pass with the caption of the
        // run before.
        caption_.clear();
        DialogScript script(owner_->hwnd());
        script.then([this](HWND dialog) { caption_ = windowText(dialog); });
        for (const Step& step : steps)
            script.then(step);
        // Must come before the next call, which blocks until the dialog closes; the steps run
        // inside it.
        script.start();
        const int result = runStyleDialog(resourceId, &object);
        // Steps left over mean that the dialog closed too early or did not open.
        EXPECT_TRUE(script.finished()) << resourceId;
        return result;
    }
    std::string caption_;
};

// OK and Cancel are posted because they end the modal loop. Defaults and Help below are sent: the
// dialog stays open, and their work is done when the next step begins.
const Step ok = DialogScript::post(IDOK);
const Step cancel = DialogScript::post(IDCANCEL);
const Step defaults = DialogScript::command(IDC_STYLE_DEFAULTS);
const Step help = DialogScript::command(IDC_STYLE_HELP);

// One row per dialog (and a few more for its controls): the object, its old text, what the
// user does before OK, and what OK writes.
struct DialogCase {
    // Also the topic number that the dialog's Help button is expected to ask for.
    int resourceId;
    const char* type;
    const char* oldStyle;
    const char* caption;
    // Run after the caption is read and before the closing button. With an empty list, OK writes
    // what the dialog made of the old text alone.
    std::vector<Step> actions;
    const char* written;
};

const std::vector<DialogCase>& dialogCases() {
    using S = DialogScript;
    // Rows of the same resource must stay next to each other, because the Cancel test leaves out a
    // row only when the one before it has the same number. The expected text is the dialog's own
    // wording, not the old text with additions: "WS_VISIBLE" on a button comes back as
    // "WS_CHILD|BS_PUSHBUTTON|WS_VISIBLE". Choosing the unsorted list box drops the sorting from
    // LBS_STANDARD, so its remaining parts are written out: WS_BORDER, LBS_NOTIFY and WS_VSCROLL.
    static const std::vector<DialogCase> cases = {
        {503, "Window", "", "Window Style", {}, "WS_OVERLAPPED"},
        {503, "Dialog", "WS_CHILD|WS_CAPTION", "Dialog Style", {}, "WS_CHILD|WS_CAPTION"},
        {511, "Button", "WS_VISIBLE", "Button Style", {}, "WS_CHILD|BS_PUSHBUTTON|WS_VISIBLE"},
        {512, "Edit", "", "Edit Style", {}, "WS_CHILD|ES_LEFT"},
        {513, "ComboBox", "", "Combo Box Style", {}, "WS_CHILD|CBS_DROPDOWN"},
        {513,
         "ComboBox",
         "",
         "Combo Box Style",
         {S::click(IDC_COMBO_DROPDOWN_LIST), S::click(IDC_COMBO_SORTED)},
         "WS_CHILD|CBS_SORT|CBS_DROPDOWNLIST"},
        {514, "ListBox", "", "List Box Style", {}, "WS_CHILD|LBS_NOTIFY|LBS_SORT"},
        {514,
         "ListBox",
         "WS_CHILD|LBS_STANDARD",
         "List Box Style",
         {S::selectEntry(IDC_STYLE_TYPE, "qListBoxUnsorted")},
         "WS_CHILD|WS_BORDER|LBS_NOTIFY|WS_VSCROLL"},
        {516, "Static", "", "Static Style", {}, "WS_CHILD|SS_LEFT"},
        {516,
         "Static",
         "WS_CHILD",
         "Static Style",
         {S::click(IDC_STYLE_POSITION_3)},
         "WS_CHILD|SS_RIGHT"},
        {517, "VScrollBar", "", "Scroll Bar Style", {}, "WS_CHILD|SBS_VERT"},
        {517, "HScrollBar", "", "Scroll Bar Style", {}, "WS_CHILD|SBS_HORZ"},
        {518, "CheckBox", "", "Check Box Style", {}, "WS_CHILD|BS_AUTOCHECKBOX"},
        {519,
         "RadioButton",
         "",
         "Radio Button Style",
         {S::click(IDC_STYLE_POSITION_1)},
         "WS_CHILD|BS_AUTORADIOBUTTON|BS_LEFTTEXT"},
        {520,
         "GroupBox",
         "WS_VISIBLE|WS_CHILD",
         "Group Box Style",
         {},
         "WS_CHILD|BS_GROUPBOX|WS_VISIBLE"},
        {521, "StaticFrame", "", "Frame Style", {}, "WS_CHILD|SS_BLACKFRAME"},
        {521,
         "StaticRect",
         "WS_CHILD|SS_GRAYRECT",
         "Rectangle Style",
         {S::click(IDC_COLOUR_WHITE)},
         "WS_CHILD|SS_WHITERECT"},
        {522, "StaticIcon", "", "Icon Style", {}, "WS_CHILD|SS_ICON"},
        {554, "Pane", "", "Pane Style", {S::click(IDC_STYLE_HSCROLL)}, "WS_CHILD|WS_HSCROLL"},
        {562,
         "qCheckBox3d",
         "WS_CHILD|WS_DISABLED|QCHK3D_CHECK|QTXT3D_INSET",
         "Qarvo 3D CheckBox Style",
         {defaults},
         "WS_CHILD|BS_AUTOCHECKBOX|WS_VISIBLE|WS_TABSTOP"},
        {563,
         "qRadioButton3d",
         "WS_CHILD|WS_DISABLED|QRDO3D_RAISED|QTXT3D_INSET",
         "Qarvo 3D RadioButton Style",
         {defaults},
         "WS_CHILD|BS_AUTORADIOBUTTON|WS_VISIBLE|WS_TABSTOP"},
        {564,
         "qStaticText3d",
         "WS_CHILD|WS_BORDER|SS_RIGHT|QTXT3D_RAISEDHEAVY",
         "Qarvo 3D Static Text Style",
         {defaults},
         "WS_CHILD|WS_VISIBLE|WS_GROUP|SS_LEFT"},
        {565,
         "qGroupBox3d",
         "WS_CHILD|QTXT3D_RIGHT|QGRP3D_INSET|QTXT3D_INSET",
         "Qarvo 3D GroupBox Style",
         {defaults},
         "WS_CHILD|WS_VISIBLE|WS_GROUP|QTXT3D_LEFT|QGRP3D_RAISED|QGRP3D_GRAY"},
        {566,
         "qPanel3d",
         "WS_CHILD|SS_RIGHT|QPNL3D_GRAY|QPNL3D_ININSET|0x1818",
         "Qarvo 3D Panel Style",
         {defaults, S::click(IDC_COLOUR_GRAY)},
         "WS_CHILD|WS_VISIBLE|SS_CENTER|QPNL3D_GRAY|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x8|0x0"},
        {566,
         "qPanel3d",
         "WS_CHILD",
         "Qarvo 3D Panel Style",
         {S::setItemText(IDC_PANEL_BEVEL, "9"), S::setItemText(IDC_PANEL_BORDER, "-2")},
         "WS_CHILD|SS_CENTER|QPNL3D_INRAISED|QPNL3D_OUTRAISED|0x38|0x0"},
        {567,
         "qBitmapButton",
         "WS_CHILD|QBB_FULL|QBB_TWOSTATE|QBB_OFFDEPON|QBB_RIGHT",
         "Qarvo Bitmap Button Style",
         {defaults},
         "WS_CHILD|WS_VISIBLE|WS_TABSTOP|QBB_ONESTATE|QBB_OFFONLY|QBB_BOTTOM"},
        {567,
         "qBitmapButton",
         "",
         "Qarvo Bitmap Button Style",
         {S::click(IDC_STYLE_BORDER), S::click(IDC_STYLE_POSITION_1)},
         "WS_CHILD|QBB_FULL|QBB_ONESTATE|QBB_OFFONLY|QBB_LEFT"},
    };
    return cases;
}

TEST_F(StyleDialogs, EachOpensFromItsTemplateAndOkWritesTheTextOfWhatIsShown) {
    for (const DialogCase& c : dialogCases()) {
        // Names the row in a failure message; the old style is included because some resources and
        // types occur twice.
        SCOPED_TRACE(std::to_string(c.resourceId) + " " + c.type + " \"" + c.oldStyle + "\"");
        ObjectInstance object(c.type);
        object.setProperty("Style", c.oldStyle);
        // A copy, since the table is shared by the tests and the closing step differs between
        // them.
        std::vector<Step> steps = c.actions;
        steps.push_back(ok);
        EXPECT_EQ(runScripted(c.resourceId, object, steps), 1);
        EXPECT_EQ(caption_, c.caption);
        EXPECT_EQ(value(object, "Style"), c.written);
    }
}

// Uses the first row of each dialog. Its actions change the controls, Help is asked for while
// those changes are pending, and Cancel must then drop them all.
TEST_F(StyleDialogs, CancelAndHelpWriteNothingAndHelpAsksForTheDialogsTopic) {
    std::vector<int> dialogs;
    for (const DialogCase& c : dialogCases()) {
        // Looking at the last number alone is enough as long as rows of one dialog are neighbours
        // in the table.
        if (!dialogs.empty() && dialogs.back() == c.resourceId)
            continue;
        dialogs.push_back(c.resourceId);
        SCOPED_TRACE(std::to_string(c.resourceId) + " " + c.type);
        ObjectInstance object(c.type);
        object.setProperty("Style", c.oldStyle);
        object.setProperty("Caption", "Main");
        // Taken after the style and caption are set, so it holds exactly what the dialog finds.
        const auto before = watchedValues(object);
        helpRequests.clear();
        // Defaults and clicks first, where the dialog has them: Cancel drops them all.
        std::vector<Step> steps = c.actions;
        steps.push_back(help);
        steps.push_back(cancel);
        EXPECT_EQ(runScripted(c.resourceId, object, steps), 0);
        // One request and no more, with the dialog's own resource number.
        EXPECT_EQ(helpRequests, std::vector<int>{c.resourceId});
        EXPECT_EQ(watchedValues(object), before);
    }
    // Guards the table: the count is off when a dialog is left out, or when rows of one dialog are
    // separated and it is run twice.
    EXPECT_EQ(dialogs.size(), 19u);
}

TEST_F(StyleDialogs, TheButtonDialogAlsoWritesTheStyleAsANumber) {
    ObjectInstance button("Button");
    // The old style names no button kind, so the BS_DEFPUSHBUTTON that OK writes comes from this
    // type.
    button.setProperty("Type", "qDefPushButton");
    button.setProperty("Style", "WS_CHILD|WS_VISIBLE|WS_TABSTOP");
    EXPECT_EQ(runScripted(IDD_BUTTON_STYLE, button, {ok}), 1);
    EXPECT_EQ(value(button, "Style"), "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE|WS_TABSTOP");
    // The sum of the four styles: WS_CHILD 0x40000000, WS_VISIBLE 0x10000000, WS_TABSTOP 0x10000
    // and BS_DEFPUSHBUTTON 1 make 0x50010001, which is 1342242817 in decimal.
    EXPECT_EQ(value(button, "LongStyle"), "1342242817");
}

// The Type list offers the push-button kinds of the Button definition; the kind chosen there
// is stored and decides the button style OK writes.
TEST_F(StyleDialogs, TheButtonDialogListsThePushButtonKindsAndStoresTheChosenOne) {
    const struct {
        const char* chosen;
        const char* style;
    } cases[] = {
        {"qDefPushButton", "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE"},
        {"qPushButton", "WS_CHILD|BS_PUSHBUTTON|WS_VISIBLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // A new button for each case, so that the kind stored by the first does not carry over
        // into the second.
        ObjectInstance button("Button");
        button.setProperty("Style", "WS_CHILD|WS_VISIBLE");
        std::vector<std::string> listed;
        // Runs inside the dialog, the only time the list exists, and keeps the entries for the
        // comparison after it has closed.
        auto readList = [&listed](HWND dialog) {
            HWND list = GetDlgItem(dialog, IDC_STYLE_TYPE);
            const int count = int(SendMessageA(list, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char entry[64] = {};
                // CB_GETLBTEXT takes no buffer size, so the length is asked for first. It does not
                // count the closing null, hence "less than": 63 characters still fit. A longer
                // entry is listed as empty text and fails the comparison.
                if (SendMessageA(list, CB_GETLBTEXTLEN, i, 0) < LRESULT(sizeof entry))
                    SendMessageA(list, CB_GETLBTEXT, i, LPARAM(entry));
                listed.push_back(entry);
            }
        };
        EXPECT_EQ(runScripted(IDD_BUTTON_STYLE, button,
                              {readList, DialogScript::selectEntry(IDC_STYLE_TYPE, c.chosen), ok}),
                  1);
        // The order counts as well as the entries.
        EXPECT_EQ(listed, (std::vector<std::string>{"qPushButton", "qDefPushButton"}));
        EXPECT_EQ(value(button, "Type"), c.chosen);
        EXPECT_EQ(value(button, "Style"), c.style);
    }
}

// Opening a dialog and pressing OK must not replace a kind that its list does not know.
// "qCustomKind" has to survive in Type and in FormatType, while the style is still written as
// usual.
TEST_F(StyleDialogs, ATypeListKeepsAValueThatIsNoneOfItsChoices) {
    const struct {
        int resourceId;
        const char* type;
        const char* property;
        const char* style;  // what OK writes
    } cases[] = {
        {IDD_LIST_BOX_STYLE, "ListBox", "Type", "WS_CHILD|LBS_NOTIFY|LBS_SORT"},
        {IDD_EDIT_STYLE, "Edit", "FormatType", "WS_CHILD|ES_LEFT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ObjectInstance object(c.type);
        object.setProperty("Style", "");
        object.setProperty(c.property, "qCustomKind");
        object.setProperty("FormatPicture", "###");
        EXPECT_EQ(runScripted(c.resourceId, object, {ok}), 1);
        EXPECT_EQ(value(object, c.property), "qCustomKind");
        EXPECT_EQ(value(object, "Style"), c.style);
    }
}

// The same resource serves windows and dialogs. For a dialog both scroll bar boxes are hidden and
// the old WS_VSCROLL is dropped, so together with the caption being switched off only WS_POPUP
// remains. The window run is the counterpart: its boxes are visible and its style and caption come
// back unchanged.
TEST_F(StyleDialogs, TheWindowDialogHidesTheScrollBarsOfADialogAndEmptiesAnUncheckedCaption) {
    struct Seen {
        // Both start as true, so the checks for false can only pass if the look step has run. The
        // window run then starts from false and expects true.
        bool vertical = true, horizontal = true;
    } seen;
    // The visibility has to be read while the dialog is open; after it closes there are no
    // controls to ask.
    auto look = [&seen](HWND dialog) {
        seen.vertical = IsWindowVisible(GetDlgItem(dialog, IDC_STYLE_VSCROLL));
        seen.horizontal = IsWindowVisible(GetDlgItem(dialog, IDC_STYLE_HSCROLL));
    };
    ObjectInstance dialog("Dialog");
    dialog.setProperty("Style", "WS_POPUP|WS_CAPTION|WS_VSCROLL");
    dialog.setProperty("Caption", "About");
    // The click unchecks the caption box, which the old style had checked.
    EXPECT_EQ(
        runScripted(IDD_WINDOW_STYLE, dialog, {look, DialogScript::click(IDC_WINDOW_CAPTION), ok}),
        1);
    EXPECT_FALSE(seen.vertical);
    EXPECT_FALSE(seen.horizontal);
    EXPECT_EQ(value(dialog, "Style"), "WS_POPUP");
    EXPECT_EQ(value(dialog, "Caption"), "");

    ObjectInstance window("Window");
    window.setProperty("Style", "qSTDFRAME|WS_VSCROLL");
    window.setProperty("Caption", "Main");
    EXPECT_EQ(runScripted(IDD_WINDOW_STYLE, window, {look, ok}), 1);
    EXPECT_TRUE(seen.vertical);
    EXPECT_TRUE(seen.horizontal);
    // The name qSTDFRAME is kept as written and not broken up into single styles.
    EXPECT_EQ(value(window, "Style"), "qSTDFRAME|WS_VSCROLL");
    EXPECT_EQ(value(window, "Caption"), "Main");
}

// An integer field cannot take the picture "abc", so OK shows message 132 and leaves the dialog
// open. The next step proves that it is still there, and Cancel then ends it with 0 and nothing
// written.
TEST_F(StyleDialogs, TheEditDialogRefusesAPictureItsFormattedTypeCannotTake) {
    ObjectInstance edit("Edit");
    edit.setProperty("Style", "WS_CHILD|WS_BORDER");
    edit.setProperty("FormatType", "qIntEdit");
    edit.setProperty("FormatPicture", "abc");
    const auto before = watchedValues(edit);
    // Stays false if the step never runs, so a dialog that closed on OK would be noticed.
    bool openAfterOk = false;
    EXPECT_EQ(
        runScripted(IDD_EDIT_STYLE, edit,
                    {ok, [&openAfterOk](HWND dialog) { openAfterOk = IsWindow(dialog); }, cancel}),
        0);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(recorder_.ids(), std::vector<unsigned>{132});
    // The refused OK must not have stored part of its values, such as the style, before the
    // picture was checked.
    EXPECT_EQ(watchedValues(edit), before);
}

// Each case starts from a qLongEdit field with the picture "##,###" and chooses another type.
// qIntEdit takes the picture typed afterwards, and qStringEdit keeps the old one. qEditLine and
// qEditBox have no picture, so it is emptied and its controls are disabled. Only qEditBox enables
// Center and Right and adds ES_MULTILINE.
TEST_F(StyleDialogs, TheEditDialogStoresTheFormatWithTheStyle) {
    const struct {
        const char* formatType;     // chosen in the Type list
        const char* typedPicture;   // typed after the choice (null: none typed)
        bool pictureEnabled;        // the picture box and its options, after the choice
        bool justificationEnabled;  // Center and Right, after the choice
        const char* picture;        // what OK stores
        const char* style;
    } cases[] = {
        // A numeric picture the integer field takes.
        {"qIntEdit", "-##,###", true, false, "-##,###", "WS_CHILD|WS_BORDER|ES_LEFT"},
        // The plain field empties the picture; the multi-line one adds its name.
        {"qEditLine", nullptr, false, false, "", "WS_CHILD|WS_BORDER|ES_LEFT"},
        {"qEditBox", nullptr, false, true, "", "WS_CHILD|WS_BORDER|ES_MULTILINE|ES_LEFT"},
        // A string picture keeps what was in the box.
        {"qStringEdit", nullptr, true, false, "##,###", "WS_CHILD|WS_BORDER|ES_LEFT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formatType);
        ObjectInstance edit("Edit");
        edit.setProperty("Style", "WS_CHILD|WS_BORDER");
        edit.setProperty("FormatType", "qLongEdit");
        edit.setProperty("FormatPicture", "##,###");
        // All four start as the opposite of what is expected, so a step that did not run fails the
        // checks.
        bool pictureEnabled = !c.pictureEnabled, centerEnabled = !c.justificationEnabled,
             rightEnabled = !c.justificationEnabled, completeEnabled = !c.pictureEnabled;
        // The lambda writes to the locals above by reference, which holds because the steps run
        // before runScripted returns.
        std::vector<Step> steps = {
            DialogScript::selectEntry(IDC_STYLE_TYPE, c.formatType), [&](HWND dialog) {
                pictureEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_EDIT_PICTURE));
                completeEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_EDIT_COMPLETE));
                centerEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_STYLE_POSITION_2));
                rightEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_STYLE_POSITION_3));
            }};
        // Typed after the type is chosen, because choosing a type can itself change the picture.
        if (c.typedPicture)
            steps.push_back(DialogScript::setItemText(IDC_EDIT_PICTURE, c.typedPicture));
        steps.push_back(ok);
        EXPECT_EQ(runScripted(IDD_EDIT_STYLE, edit, steps), 1);
        EXPECT_EQ(pictureEnabled, c.pictureEnabled);
        // The Complete box goes with the picture box: both are enabled or neither is.
        EXPECT_EQ(completeEnabled, c.pictureEnabled);
        EXPECT_EQ(centerEnabled, c.justificationEnabled);
        EXPECT_EQ(rightEnabled, c.justificationEnabled);
        EXPECT_EQ(value(edit, "FormatType"), c.formatType);
        EXPECT_EQ(value(edit, "FormatPicture"), c.picture);
        EXPECT_EQ(value(edit, "Style"), c.style);
    }
    // Covers all four cases: none of the accepted pictures may raise a message.
    EXPECT_TRUE(recorder_.ids().empty());
}

// No script runs here, so a dialog that did open would wait for a user and block the test.
// Resource 515 is not one of the dialogs in the table.
TEST_F(StyleDialogs, NoDialogOpensForANullObjectOrAnotherResource) {
    ObjectInstance object("Static");
    EXPECT_EQ(runStyleDialog(IDD_STATIC_STYLE, nullptr), 0);
    EXPECT_EQ(runStyleDialog(515, &object), 0);
    // The style that a new Static object starts with, unchanged by either call.
    EXPECT_EQ(value(object, "Style"), "WS_CHILD|WS_VISIBLE|SS_LEFT");
}

}  // namespace
