// The action table, its exact lookup, its binding into the object definitions, and the style,
// design and menu rows reaching their seams.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "tests/objects/text_form.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// Every case runs with the comparison mode of a started program (ignoring case), no object
// definitions and recording seams.
class PropertyActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousMode_ = setStringCompareMode(0);
        clearObjectDefinitions();
        // Installs an empty set of seams and keeps the former one, which TearDown puts back.
        previousSeams_ = setPropertyActionSeams(PropertyActionSeams{});
        // The list is static and outlives a test, so it has to be emptied here. The dialog answer
        // is not reset, so a test that relies on it sets it first.
        dialogsRun().clear();
    }
    void TearDown() override {
        setPropertyActionSeams(previousSeams_);
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
    }

    // The seam is a plain function pointer that cannot carry the fixture along, so the recorder
    // keeps its state in function-local statics.
    static std::vector<int>& dialogsRun() {
        static std::vector<int> ids;
        return ids;
    }
    static int& dialogAnswer() {
        static int answer = 1;
        return answer;
    }
    // Records the id and gives back the prepared answer: 1 stands for OK, and the tests use 2 for
    // a dialog left another way.
    static int recordDialog(int resourceId, ObjectInstance*) {
        dialogsRun().push_back(resourceId);
        return dialogAnswer();
    }

    MessageBoxRecorder messages;

private:
    int previousMode_ = 1;
    PropertyActionSeams previousSeams_;
};

TEST_F(PropertyActionsTest, TheTableHoldsEachNameOnceAndEndsWithANullRow) {
    std::set<std::string> names;
    unsigned rows = 0;
    // The row with a null name ends the walk and is not counted, so it sits at index
    // kPropertyActionCount.
    for (const PropertyAction* row = propertyActions; row->name; ++row, ++rows) {
        EXPECT_NE(row->action, nullptr) << row->name;
        // insert() reports false in second when the name is already in the set, which catches a
        // repeated row.
        EXPECT_TRUE(names.insert(row->name).second) << row->name;
    }
    EXPECT_EQ(rows, kPropertyActionCount);
    EXPECT_EQ(propertyActions[kPropertyActionCount].action, nullptr);
}

TEST_F(PropertyActionsTest, LookupIsExactWhateverTheComparisonMode) {
    EXPECT_NE(lookupPropertyAction("_EditStyle"), nullptr);
    // The fixture runs in the mode that ignores case, and still the other spelling is not found.
    EXPECT_EQ(lookupPropertyAction("_editstyle"), nullptr);
    EXPECT_EQ(lookupPropertyAction("_EditStyle "), nullptr);
    EXPECT_EQ(lookupPropertyAction(""), nullptr);
    EXPECT_EQ(lookupPropertyAction(nullptr), nullptr);
    // A row that does nothing is still a row: it gives the handler noAction, whereas an unknown
    // name gives null. noAction can be called without an object and answers 0.
    EXPECT_EQ(lookupPropertyAction("_BitmapStyle"), noAction);
    EXPECT_EQ(noAction(nullptr, nullptr, 0), 0);
}

TEST_F(PropertyActionsTest, RowsOfOneDialogOrOneActionShareTheirHandler) {
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"_WindowStyle", "_DialogStyle"},
        {"_VScrollBarStyle", "_HScrollBarStyle"},
        {"_StaticRectStyle", "_StaticFrameStyle"},
        {"_WindowDesign", "_DialogDesign"},
        {"_WindowTest", "_DialogTest"}};
    for (const auto& pair : pairs) {
        // Compares the function pointers, so two separate handlers that behave alike would fail
        // here.
        EXPECT_EQ(lookupPropertyAction(pair.first), lookupPropertyAction(pair.second))
            << pair.first;
    }
    // Guards against a lookup that returns the same handler for different rows.
    EXPECT_NE(lookupPropertyAction("_EditStyle"), lookupPropertyAction("_StaticStyle"));
    EXPECT_NE(lookupPropertyAction("_WindowTest"), lookupPropertyAction("_ApplicationTest"));
}

TEST_F(PropertyActionsTest, EachStyleRowRunsItsDialogAndAnswersOneOnlyAfterOk) {
    const struct {
        const char* row;
        int resourceId;
    } rows[] = {
        {"_WindowStyle", 503},        {"_DialogStyle", 503},        {"_EditStyle", 512},
        {"_StaticStyle", 516},        {"_ButtonStyle", 511},        {"_RadioButtonStyle", 519},
        {"_CheckBoxStyle", 518},      {"_ListBoxStyle", 514},       {"_ComboBoxStyle", 513},
        {"_GroupBoxStyle", 520},      {"_VScrollBarStyle", 517},    {"_HScrollBarStyle", 517},
        {"_StaticRectStyle", 521},    {"_StaticFrameStyle", 521},   {"_StaticIconStyle", 522},
        {"_qBitmapButtonStyle", 567}, {"_PaneStyle", 554},          {"_qPanel3dStyle", 566},
        {"_qGroupBox3dStyle", 565},   {"_qStaticText3dStyle", 564}, {"_qCheckBox3dStyle", 562},
        {"_qRadioButton3dStyle", 563}};
    PropertyActionSeams seams;
    // Only this seam is set, and the others stay empty.
    seams.runStyleDialog = recordDialog;
    setPropertyActionSeams(seams);
    ObjectInstance object;
    for (const auto& row : rows) {
        ObjectAction action = lookupPropertyAction(row.row);
        // Stops the test before a null function pointer is called.
        ASSERT_NE(action, nullptr) << row.row;
        dialogsRun().clear();
        dialogAnswer() = 1;
        EXPECT_EQ(action(nullptr, &object, 0), 1) << row.row;
        dialogAnswer() = 2;
        EXPECT_EQ(action(nullptr, &object, 0), 0) << row.row;
        // Two entries with the same id show that each call ran its dialog once, with the first
        // answered by OK and the second not.
        EXPECT_EQ(dialogsRun(), (std::vector<int>{row.resourceId, row.resourceId})) << row.row;
    }
    for (const char* quiet :
         {"_BitmapStyle", "_StatusLineStyle", "_StatusItemStyle", "_TableStyle"}) {
        dialogsRun().clear();
        // The recording seam is still installed, so the empty list shows that these rows do not
        // reach it, not merely that they answer 0.
        EXPECT_EQ(lookupPropertyAction(quiet)(nullptr, &object, 0), 0) << quiet;
        EXPECT_TRUE(dialogsRun().empty()) << quiet;
    }
}

TEST_F(PropertyActionsTest, RowsWhoseSeamIsMissingDoNothing) {
    ObjectInstance object;
    // SetUp left the seams empty. A handler must check its seam before calling it, and it answers
    // 0 without showing a message.
    for (const char* row : {"_EditStyle", "_MenuSetup", "_MenuItemSetup", "_WindowDesign",
                            "_WindowTest", "_ApplicationTest"}) {
        EXPECT_EQ(lookupPropertyAction(row)(nullptr, &object, 0), 0) << row;
    }
    EXPECT_TRUE(messages.messages().empty());
}

int menuSetupDouble(void* owner, ObjectInstance*, int) {
    // The answer depends on the owner, so the test can tell whether the handler passed that
    // argument on.
    return owner ? 1 : 0;
}
int menuItemSetupDouble(void*, ObjectInstance*, int) {
    // Neither 0 nor 1, so the test sees that the handler returns this result as it is.
    return 7;
}
int designCalls = 0;
int openDesignerDouble(ObjectInstance*) {
    // Returns the running count: 1 for the first call and 2 for the second.
    return ++designCalls;
}

TEST_F(PropertyActionsTest, MenuAndDesignRowsReachTheirSeams) {
    PropertyActionSeams seams;
    seams.menuSetup = menuSetupDouble;
    seams.menuItemSetup = menuItemSetupDouble;
    seams.openFormDesigner = openDesignerDouble;
    setPropertyActionSeams(seams);
    ObjectInstance object;
    int owner = 0;
    EXPECT_EQ(lookupPropertyAction("_MenuSetup")(&owner, &object, 0), 1);
    EXPECT_EQ(lookupPropertyAction("_MenuSetup")(nullptr, &object, 0), 0);
    EXPECT_EQ(lookupPropertyAction("_MenuItemSetup")(nullptr, &object, 0), 7);
    designCalls = 0;
    EXPECT_EQ(lookupPropertyAction("_WindowDesign")(nullptr, &object, 0), 1);
    // The double returns 2 on this second call but the action answers 1, so the design handler
    // reduces the result to 0 or 1, unlike the menu item handler.
    EXPECT_EQ(lookupPropertyAction("_DialogDesign")(nullptr, &object, 0), 1);
    EXPECT_EQ(designCalls, 2);
    // Without an object the designer is not opened. The double would have returned 3, which the
    // handler would have turned into 1.
    EXPECT_EQ(lookupPropertyAction("_WindowDesign")(nullptr, nullptr, 0), 0);
}

TEST_F(PropertyActionsTest, BindingFollowsTheComparisonModeAndLeavesUnknownNamesUnbound) {
    TypeFixture edit;
    edit.typeName = "Edit";
    // Differs from the table row "_EditStyle" only in case, so it binds in mode 0 and not in mode
    // 1.
    edit.styleAction = "_editstyle";
    edit.designAction = "_NoSuchDesign";
    edit.testAction = "";
    TypeFixture window;
    window.typeName = "Window";
    window.designAction = "_WindowDesign";
    window.styleAction = "_WINDOWSTYLE";
    window.testAction = "_WindowTest";
    TypeFixture twice;
    twice.typeName = "Twice";
    twice.designAction = twice.styleAction = twice.testAction = "_ApplicationTest";
    // The result is 1 for three types, so it tells of success and is not a count.
    ASSERT_EQ(readObjectDefinitions(objdefsText({edit, window, twice})), 1);

    // The definitions have to be read first, because binding resolves the action names that they
    // hold.
    bindPropertyActions();
    const ObjectDefinition* editType = findObjectDefinition("Edit");
    EXPECT_EQ(editType->styleAction(), lookupPropertyAction("_EditStyle"));
    // An unknown name and an empty one both leave the action null, and binding goes on with the
    // other types.
    EXPECT_EQ(editType->designAction(), nullptr);
    EXPECT_EQ(editType->testAction(), nullptr);
    const ObjectDefinition* windowType = findObjectDefinition("Window");
    EXPECT_EQ(windowType->designAction(), lookupPropertyAction("_WindowDesign"));
    EXPECT_EQ(windowType->styleAction(), lookupPropertyAction("_WindowStyle"));
    EXPECT_EQ(windowType->testAction(), testWindowOrDialog);
    const ObjectDefinition* twiceType = findObjectDefinition("Twice");
    // One row may serve several actions, here the design, style and test actions of the same type.
    EXPECT_EQ(twiceType->designAction(), testApplication);
    EXPECT_EQ(twiceType->styleAction(), testApplication);
    EXPECT_EQ(twiceType->testAction(), testApplication);

    // In exact mode the lower-case name binds nothing.
    setStringCompareMode(1);
    // Binding again must also reset what no longer matches: the style action of "Edit" was set by
    // the first call and has to be null after this one.
    bindPropertyActions();
    EXPECT_EQ(findObjectDefinition("Edit")->styleAction(), nullptr);
    EXPECT_EQ(findObjectDefinition("Window")->designAction(),
              lookupPropertyAction("_WindowDesign"));
}

}  // namespace
