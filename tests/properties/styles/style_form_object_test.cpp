// A form run on an object, from its properties to what OK stores.
#include <gtest/gtest.h>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "properties/styles/style_form_object.h"

namespace {

// Runs style forms against the properties of an object and checks what ends up stored. okUnchanged
// takes the style text and type facts from the object, reads them into a state, turns that state
// into a result and stores it. The tests set properties beforehand and read them afterwards
// through value. Because no control is changed in between, differences between old and new
// properties come from the form's own rules.
std::string value(ObjectInstance& object, const char* name) {
    return toStdString(object.getProperty(name));
}

// Opens the form on the object and presses OK without a change.
void okUnchanged(int resourceId, ObjectInstance& object) {
    const StyleForm& form = *findStyleForm(resourceId);
    const std::string old = styleTextOf(object);
    StyleFormState state = readStyleForm(form, old, styleFactsOf(object));
    storeStyleResult(object, writeStyleForm(form, state, old, styleFactsOf(object)));
}

TEST(StyleFormObject, AnObjectWithoutStyleGetsThePropertyMade) {
    ObjectInstance group;
    group.setProperty("isA", "GroupBox");
    okUnchanged(520, group);
    EXPECT_EQ(value(group, "Style"), "WS_CHILD|BS_GROUPBOX");
    // Asks for the property itself, to show that none was made, not even an empty one.
    EXPECT_EQ(group.findProperty("LongStyle"), nullptr);
    EXPECT_EQ(group.findProperty("Caption"), nullptr);
}

TEST(StyleFormObject, OnlyTheButtonFormWritesLongStyle) {
    ObjectInstance button;
    button.setProperty("isA", "Button");
    button.setProperty("Type", "qDefPushButton");
    button.setProperty("Style", "WS_CHILD|WS_VISIBLE|WS_TABSTOP");
    okUnchanged(511, button);
    EXPECT_EQ(value(button, "Style"), "WS_CHILD|BS_DEFPUSHBUTTON|WS_VISIBLE|WS_TABSTOP");
    EXPECT_EQ(value(button, "LongStyle"), "1342242817");

    ObjectInstance check;
    check.setProperty("LongStyle", "5");
    okUnchanged(518, check);
    // The check box form gives no number, and that must leave the old 5 in place.
    EXPECT_EQ(value(check, "LongStyle"), "5");
}

TEST(StyleFormObject, AWindowWithoutCaptionStyleLosesItsCaptionText) {
    ObjectInstance window;
    window.setProperty("isA", "Window");
    window.setProperty("Style", "WS_POPUP|WS_VISIBLE");
    window.setProperty("Caption", "Main");
    okUnchanged(503, window);
    EXPECT_EQ(value(window, "Style"), "WS_POPUP|WS_VISIBLE");
    EXPECT_EQ(value(window, "Caption"), "");

    // The first pass emptied the caption, so it is set again; qSTDFRAME counts as a captioned
    // style and keeps it.
    window.setProperty("Style", "qSTDFRAME");
    window.setProperty("Caption", "Main");
    okUnchanged(503, window);
    EXPECT_EQ(value(window, "Caption"), "Main");
}

TEST(StyleFormObject, TheStoredTypeDecidesTheWrittenNames) {
    ObjectInstance list;
    list.setProperty("isA", "ListBox");
    list.setProperty("Type", "qListBox");
    okUnchanged(514, list);
    // With no old text, LBS_SORT can only come from the stored "Type".
    EXPECT_EQ(value(list, "Style"), "WS_CHILD|LBS_NOTIFY|LBS_SORT");

    ObjectInstance edit;
    edit.setProperty("isA", "Edit");
    // The edit form goes by this property instead of "Type"; qEditBox brings in ES_MULTILINE.
    edit.setProperty("FormatType", "qEditBox");
    okUnchanged(512, edit);
    EXPECT_EQ(value(edit, "Style"), "WS_CHILD|ES_MULTILINE|ES_LEFT");
}

}  // namespace
