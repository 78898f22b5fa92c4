// A dialog template holding every kind of bound control: loaded from an object's properties,
// validated, stored after OK and left alone on Cancel.
#include <cstdlib>
#include <string>
#include <vector>

#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "qarvo/format/qarvo_format.h"
#include "tests/ui/dialogs/scripted_dialog.h"
#include "tests/ui/dialogs/ui_fixture.h"
#include "tests/ui/dialogs/ui_test_dialog_ids.h"
#include "ui/dialogs/bound_edits.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/multi_select_list_box.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

using Values = std::vector<std::string>;

// Runs real modal dialogs whose controls are bound to the properties of an ObjectInstance, and
// checks what is loaded, refused, stored and dropped. BoundDialog runs its message loop inside its
// constructor, so a test looks at the living controls only in the steps it queues beforehand.
// setUp makes the controls and starts the steps, handleMessage lets them act, and a step posts the
// command that moves the dialog on. Once the constructor has returned, the test reads the result
// code, 1 for OK and 2 for cancel, and the properties.
Values valuesOf(ObjectInstance& object, const char* name) {
    Values values;
    // An absent property gives no values at all, which the tests tell apart from a property
    // holding one empty value.
    if (PropertyValue* property = object.findProperty(name)) {
        for (const YxCString& value : property->values())
            values.emplace_back(value.data());
    }
    return values;
}

// Value i goes to index i of the property, in rising order from 0, so the property ends up with
// the values in the order given.
void setValues(ObjectInstance& object, const char* name, const Values& values) {
    for (size_t i = 0; i < values.size(); ++i)
        object.setProperty(name, values[i].c_str(), static_cast<unsigned>(i));
}

// Every kind of bound control on one object; the kind-4 combo takes its choices from the
// Static type ("Alignment": Left, Center, Right), the editable one from the Edit type
// ("FormatType"), the free combo has the entries Apple and Banana of its own.
class BoundDialog : public ModalDialog {
public:
    // The object, the steps and the list are kept as pointers or references and belong to the
    // test, which must keep them alive while the dialog runs.
    BoundDialog(QarvoWindow* owner, ObjectInstance* object, Steps<BoundDialog>& steps,
                QarvoPtrList* chosen = nullptr)
        : ModalDialog(owner, TEST_BOUND_DIALOG), object_(object), steps_(steps), chosen_(chosen) {
        // Run from this constructor and not from the base's, so that the virtual calls reach the
        // overrides below. The member initialisers are done by then and cannot wipe the pointers
        // that setUp stores.
        run();
    }
    void setUp() override {
        text = new BoundTextField(this, TEST_TEXT_FIELD, object_, "Caption");
        // FLD_NOTREQUIRED lets the field stay empty on OK; the picture "-###" takes a sign and up
        // to three digits.
        line = new BoundEditLine(this, TEST_EDIT_LINE,
                                 new QarvoNumberFormat(FLD_NOTREQUIRED, "-###", 0), object_,
                                 "Spacing");
        lines = new BoundMultiLineEdit(this, TEST_MULTI_LINE, object_, "Notes");
        sorted = new BoundListBox(this, TEST_SORTED_LIST, object_, "Items");
        unsorted = new BoundUnsortedListBox(this, TEST_UNSORTED_LIST, object_, "Order");
        choice = new BoundComboBox(this, TEST_CHOICE_COMBO, object_, "Alignment",
                                   findObjectDefinition("Static"));
        editable = new BoundEditComboBox(this, TEST_EDIT_COMBO, object_, "FormatType",
                                         findObjectDefinition("Edit"));
        free = new BoundEditComboBox(this, TEST_FREE_COMBO, object_, "Fruit", nullptr);
        free->addString("Apple");
        free->addString("Banana");
        check = new BoundCheckBox(this, TEST_CHECK_BOX, object_, "Visible");
        multi = new MultiSelectListBox(this, TEST_MULTI_LIST);
        for (const char* entry : {"e0", "e1", "e2", "e3", "e4"})
            multi->addString(entry);
        // With a list, the box selects the indexes in it at the start and writes the selected ones
        // back on OK.
        if (chosen_)
            multi->bindIndexes(chosen_);
        // Started last, so that the first step finds every control pointer set.
        steps_.start(hwnd());
    }
    // A message that belongs to the steps is used up here; all others take the normal way through
    // ModalDialog.
    LRESULT handleMessage(QarvoEvent& e) override {
        if (steps_.handle(*this, e))
            return 0;
        return ModalDialog::handleMessage(e);
    }
    // The command is noted before the base class sees it, since the base may end the dialog on it.
    int command(QarvoEvent& e) override {
        if (HIWORD(e.wParam) == BN_CLICKED)  // the buttons' commands, not the edits' changes
            commands.push_back(LOWORD(e.wParam));
        return ModalDialog::command(e);
    }
    // Counts the calls, so that a test can tell that cancelling or closing came through here
    // exactly once.
    int onCancel() override {
        ++cancels;
        return 0;  // not consulted
    }

    ObjectInstance* object_;
    Steps<BoundDialog>& steps_;
    QarvoPtrList* chosen_;
    BoundTextField* text = nullptr;
    BoundEditLine* line = nullptr;
    BoundMultiLineEdit* lines = nullptr;
    BoundListBox* sorted = nullptr;
    BoundUnsortedListBox* unsorted = nullptr;
    BoundComboBox* choice = nullptr;
    BoundEditComboBox* editable = nullptr;
    BoundEditComboBox* free = nullptr;
    BoundCheckBox* check = nullptr;
    MultiSelectListBox* multi = nullptr;
    std::vector<int> commands;
    int cancels = 0;
};

class BoundControls : public UiTest {
protected:
    // The definitions are shared by all tests of the suite and loaded once. The combo boxes look
    // up "Static" and "Edit" in them while the dialog is being set up, so they must be there
    // before any dialog is made.
    static void SetUpTestSuite() {
        const char* home = std::getenv("VELSANT_TEST_HOME");
        // Stops here when the variable is not set: building a std::string from null is undefined.
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(loadObjectDefinitions((std::string(home) + "\\objdefs.obd").c_str()), 1);
    }
    static void TearDownTestSuite() { clearObjectDefinitions(); }
};

std::string textOf(QarvoWindow* window) {
    return window->text().c_str();
}

TEST_F(BoundControls, LoadFromThePropertiesAndStoreAfterOk) {
    ObjectInstance object;
    object.setProperty("Caption", "Hello");
    setValues(object, "Notes", {"a", "", "b"});
    setValues(object, "Items", {"b", "", "a"});
    setValues(object, "Order", {"z", "y"});
    object.setProperty("Alignment", "2");
    object.setProperty("FormatType", "qCustom");  // not among the choices
    object.setProperty("Fruit", "A");             // an entry only begins with it
    object.setProperty("Visible", "True");
    // The list holds pointers to ints made with new; freeIndexes releases them at the end of the
    // test.
    QarvoPtrList chosen;
    chosen.append(new int(1));
    chosen.append(new int(3));
    Steps<BoundDialog> steps;
    steps.add([](BoundDialog& d) {
        EXPECT_EQ(textOf(d.text), "Hello");
        EXPECT_EQ(textOf(d.line), "");
        // The values are joined by line breaks and an empty one keeps its line, unlike in the list
        // boxes, which skip it.
        EXPECT_EQ(textOf(d.lines), "a\r\n\r\nb");
        EXPECT_EQ(d.sorted->entries(), (Values{"a", "b"}));
        EXPECT_EQ(d.unsorted->entries(), (Values{"z", "y"}));
        EXPECT_EQ(d.choice->count(), 3);
        // The property holds an index counted from 0, so "2" is the third choice, Right.
        EXPECT_EQ(d.choice->selectedIndex(), 2);
        EXPECT_EQ(textOf(d.editable), "qCustom");
        // "Apple" only begins with "A"; an entry must match in full to be selected, and otherwise
        // the text stays as typed.
        EXPECT_EQ(d.free->selectedIndex(), -1);
        EXPECT_EQ(textOf(d.free), "A");
        EXPECT_EQ(d.check->isChecked(), 0);  // "True" is no "Y"
        QarvoPtrList selected;
        d.multi->selectedIndexes(selected);
        ASSERT_EQ(selected.count(), 2);
        EXPECT_EQ(*static_cast<int*>(selected.at(0)), 1);
        EXPECT_EQ(*static_cast<int*>(selected.at(1)), 3);
        // The ints that selectedIndexes puts into the list belong to the caller.
        MultiSelectListBox::freeIndexes(selected);
        // The user's edits.
        d.lines->setText("x\r\ny\r\n");
        d.unsorted->replaceEntry(0, "w");
        const char* more[] = {"e4"};
        // Adds to the selection: 1 and 3 stay selected, so OK stores the three indexes 1, 3 and 4.
        d.multi->selectTexts(more, 1);
        // Posted, not sent: the dialog handles OK after this step has returned, so it cannot end
        // in the middle of it.
        postCommand(d.hwnd(), IDOK);
    });
    BoundDialog dialog(owner_, &object, steps, &chosen);
    // Had the step never run, none of its checks would have failed; this count shows that it did.
    EXPECT_EQ(steps.ran(), 1u);
    EXPECT_EQ(dialog.resultCode(), 1);
    EXPECT_EQ(valuesOf(object, "Caption"), Values{"Hello"});
    EXPECT_EQ(valuesOf(object, "Spacing"), Values{""});  // added when the dialog was set up
    // The line break at the end adds no empty value, and of the three old values none is left over
    // behind the two new ones.
    EXPECT_EQ(valuesOf(object, "Notes"), (Values{"x", "y"}));
    EXPECT_EQ(valuesOf(object, "Items"), (Values{"a", "b"}));
    EXPECT_EQ(valuesOf(object, "Order"), (Values{"w", "y"}));
    EXPECT_EQ(valuesOf(object, "Alignment"), Values{"2"});
    EXPECT_EQ(valuesOf(object, "FormatType"), Values{"qCustom"});
    EXPECT_EQ(valuesOf(object, "Fruit"), Values{"A"});  // not "Apple"
    // The check box writes its own state over the old text, so "True", which loaded as unchecked,
    // becomes "N".
    EXPECT_EQ(valuesOf(object, "Visible"), Values{"N"});
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(*static_cast<int*>(chosen.at(2)), 4);
    MultiSelectListBox::freeIndexes(chosen);
}

TEST_F(BoundControls, CancelStoresNothingButTheMissingPropertiesExist) {
    ObjectInstance object;
    Steps<BoundDialog> steps;
    steps.add([](BoundDialog& d) {
        EXPECT_EQ(d.check->isChecked(), 0);
        // Both controls are changed before the cancel, so that a stored value would show up below.
        d.text->setText("typed");
        d.check->setChecked(1);
        postCommand(d.hwnd(), IDCANCEL);
    });
    BoundDialog dialog(owner_, &object, steps);
    EXPECT_EQ(dialog.resultCode(), 2);
    EXPECT_EQ(dialog.cancels, 1);
    for (const char* name :
         {"Caption", "Spacing", "Notes", "Alignment", "FormatType", "Fruit", "Visible"})
        EXPECT_EQ(valuesOf(object, name), Values{""}) << name;
    // The list properties were added with their one empty value, which the lists skip.
    EXPECT_EQ(valuesOf(object, "Items"), Values{""});
}

// Shows that OK validates all fields before it stores any: one refused field keeps even the valid
// changes out of the object.
TEST_F(BoundControls, ARefusingFieldKeepsEveryPropertyUntilItIsCorrected) {
    ObjectInstance object;
    object.setProperty("Caption", "Old");
    object.setProperty("Visible", "Y");
    object.setProperty("Fruit", "Banana");
    Steps<BoundDialog> steps;
    steps.add([](BoundDialog& d) {
        EXPECT_EQ(d.check->isChecked(), 1);
        EXPECT_EQ(d.free->selectedIndex(), 1);
        d.text->setText("New");
        d.line->setText("12345");  // more digits than "-###" has
        d.check->setChecked(0);
        postCommand(d.hwnd(), IDOK);
    });
    steps.add([&object](BoundDialog& d) {
        // The result code stays 0 until the dialog ends.
        EXPECT_EQ(d.resultCode(), 0);  // still running
        EXPECT_EQ(valuesOf(object, "Caption"), Values{"Old"});
        EXPECT_EQ(valuesOf(object, "Visible"), Values{"Y"});
        // The refusal puts the focus on the field that caused it.
        EXPECT_EQ(GetFocus(), d.line->hwnd());
        d.line->setText("-12");
        // Takes the selection away; OK does not refuse that and stores the index -1 as text.
        d.choice->select(-1);
        postCommand(d.hwnd(), IDOK);
    });
    BoundDialog dialog(owner_, &object, steps);
    EXPECT_EQ(steps.ran(), 2u);
    EXPECT_EQ(dialog.resultCode(), 1);
    EXPECT_EQ(valuesOf(object, "Caption"), Values{"New"});
    EXPECT_EQ(valuesOf(object, "Spacing"), Values{"-12"});
    EXPECT_EQ(valuesOf(object, "Visible"), Values{"N"});
    EXPECT_EQ(valuesOf(object, "Alignment"), Values{"-1"});  // nothing selected
    EXPECT_EQ(valuesOf(object, "Fruit"), Values{"Banana"});
}

// A global, because the help handler is a plain function and has nowhere else to leave the id.
int shownHelp = 0;

void recordHelp(int helpId) {
    shownHelp = helpId;
}

TEST_F(BoundControls, HelpAndOtherCommandsKeepTheDialogAndClosingCancels) {
    ObjectInstance object;
    shownHelp = 0;
    // The handler is shared by all dialogs, so the one found here is put back after the run.
    const DialogHelpHandler previous = setDialogHelpHandler(recordHelp);
    Steps<BoundDialog> steps;
    steps.add([](BoundDialog& d) {
        postCommand(d.hwnd(), IDC_DIALOG_HELP);
        postCommand(d.hwnd(), TEST_OTHER_BUTTON);
        d.text->setText("closed");
    });
    steps.add([](BoundDialog& d) {
        EXPECT_EQ(d.resultCode(), 0);
        // The help id of the dialog is the number of its template, and the handler receives the
        // same one.
        EXPECT_EQ(d.helpId, TEST_BOUND_DIALOG);
        PostMessageA(d.hwnd(), WM_CLOSE, 0, 0);
    });
    BoundDialog dialog(owner_, &object, steps);
    setDialogHelpHandler(previous);
    EXPECT_EQ(shownHelp, TEST_BOUND_DIALOG);
    // The close adds no command to the two posted ones, yet it still reaches onCancel and gives
    // result 2.
    EXPECT_EQ(dialog.commands, (std::vector<int>{IDC_DIALOG_HELP, TEST_OTHER_BUTTON}));
    EXPECT_EQ(dialog.resultCode(), 2);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(valuesOf(object, "Caption"), Values{""});
}

}  // namespace
