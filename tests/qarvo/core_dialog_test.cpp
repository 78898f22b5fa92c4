// Dialogs built from a template: every control kind attached, loaded, validated and stored;
// the store order with a refusing field; the default commands and the modal loop.
#include <cstring>

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/controls/qarvo_radio_group.h"
#include "qarvo/controls/qarvo_text_format.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "tests/qarvo/core_dialog_ids.h"
#include "tests/qarvo/core_fixture.h"

namespace {

// A format that refuses every text holding "bad".
class NoBadText : public QarvoTextFormat {
public:
    // The text is shown as it is, so what the edit holds is also what gets stored.
    QarvoString format(const char* text) const override { return text; }
    // The search covers the whole text: "bad code" is refused, while "good" and the empty text
    // fit.
    bool fits(const char* text) const override { return std::strstr(text, "bad") == nullptr; }
};

// The values the dialog's controls are bound to.
struct Values {
    QarvoString name = "Ada";
    QarvoString code = "X1";
    QarvoString notes = "first\r\nsecond";
    int check = 1;
    // The second button, like the second list entry below, so a load that did nothing or fell back
    // to the first choice would be noticed.
    int radio = TEST_RADIO_TWO;
    int listIndex = 1;
    QarvoString combo = "Apple";
};

// The test dialog with every control kind attached to its template's items.
class EveryControlDialog : public QarvoDialog {
public:
    // The controls keep pointers to the fields of v, so v must outlive the dialog.
    EveryControlDialog(QarvoWindow* owner, Values& v)
        : QarvoDialog(owner, TEST_DIALOG_EVERY_CONTROL) {
        // The window must exist before the controls are made, because each one attaches to an item
        // of it by id. The order of the lines below is also the order in children().
        createWindow();
        label = new QarvoStatic(this, TEST_STATIC);
        name = new qEditLine(this, TEST_EDIT_NAME, &v.name);
        code = new QarvoFieldEdit(this, TEST_EDIT_CODE, &v.code, &format);
        notes = new qEditBox(this, TEST_EDIT_NOTES, &v.notes);
        check = new QarvoCheckBox(this, TEST_CHECK, &v.check);
        group = new QarvoGroupBox(this, TEST_GROUP);
        radios = new QarvoRadioGroup(this, TEST_RADIO_ONE, TEST_RADIO_TWO, &v.radio);
        list = new QarvoListBox(this, TEST_LIST);
        for (const char* t : {"red", "green", "blue"})
            list->addString(t);
        // The entries have to be in the list by the time loadControls selects one of them by
        // index.
        list->bind(&v.listIndex);
        combo = new QarvoComboBox(this, TEST_COMBO);
        for (const char* t : {"Apple", "Banana"})
            combo->addString(t);
        combo->bind(&v.combo);
        scroll = new QarvoScrollBarControl(this, TEST_SCROLL);
    }
    // Handles the test's own commands and records the owner's state, then leaves everything else,
    // OK and Cancel included, to QarvoDialog::onCommand.
    int onCommand(QarvoEvent& e) override {
        int id = LOWORD(e.wParam);
        if (id == TEST_NEST) {
            Values inner;
            EveryControlDialog nested(this, inner);
            // Queued before run, so the nested loop finds it at once and answers 2.
            PostMessageA(nested.hwnd(), WM_COMMAND, IDCANCEL, 0);
            nestedResult = nested.run();
            // Copied here because the nested dialog is gone at the end of this block.
            ownerEnabledInside = nested.ownerEnabledAtEnd;
            // Ends the outer run once the nested one is over.
            PostMessageA(hwnd(), WM_COMMAND, IDOK, 0);
            return 1;
        }
        // The state must be read before the base class handles the command, since the owner is
        // enabled again when the run ends.
        if (id == IDOK || id == IDCANCEL)
            ownerEnabledAtEnd = IsWindowEnabled(parent()->hwnd()) != FALSE;
        if (id == TEST_QUIT) {
            qarvoApp->quit(4);
            return 1;
        }
        return QarvoDialog::onCommand(e);
    }

    // Held as a member, so it is already built when the constructor body hands its address to the
    // field edit.
    NoBadText format;
    QarvoStatic* label;
    qEditLine* name;
    QarvoFieldEdit* code;
    qEditBox* notes;
    QarvoCheckBox* check;
    QarvoGroupBox* group;
    QarvoRadioGroup* radios;
    QarvoListBox* list;
    QarvoComboBox* combo;
    QarvoScrollBarControl* scroll;
    // These starting values are the opposite of what the nested test expects, so a handler that
    // never ran cannot pass for a correct result.
    int nestedResult = -1;
    bool ownerEnabledInside = true;
    bool ownerEnabledAtEnd = true;
};

class DialogTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        owner_ = new RecordingWindow;
    }
    void TearDown() override {
        // Dialogs held as locals in a test are gone by now, so the owner is deleted after them.
        delete owner_;
        CoreTest::TearDown();
    }
    RecordingWindow* owner_ = nullptr;
};

std::string windowText(QarvoWindow* w) {
    // Copies the characters into a std::string, so that EXPECT_EQ compares contents and not
    // pointers.
    return w->text().c_str();
}

TEST_F(DialogTest, EveryControlKindIsAttachedLoadedValidatedAndStored) {
    Values v;
    EveryControlDialog d(owner_, v);
    ASSERT_NE(d.hwnd(), nullptr);
    EXPECT_STREQ(d.frameworkClassName(), "DialogFrameCL");
    // 0 means that the dialog has not ended; OK gives 1 and Cancel 2.
    EXPECT_EQ(d.result(), 0);
    // Every attached control is mapped, in creation order, and knows it was attached.
    const std::vector<QarvoWindow*>& kids = d.children();
    // The radio group counts as one child although it covers two buttons, which makes ten in all.
    // The assertion also guards the indexes used next.
    ASSERT_EQ(kids.size(), 10u);
    EXPECT_EQ(kids[1], d.name);
    EXPECT_EQ(kids[6], d.radios);
    for (QarvoWindow* k : kids) {
        // The group stands for a range of two buttons and not for one item, so the check of one
        // handle for each control is not made on it.
        if (k == d.radios)
            continue;
        EXPECT_EQ(QarvoWindow::fromHandle(k->hwnd()), k);
        EXPECT_EQ(static_cast<QarvoControl*>(k)->creationKind(), qarvoAttachedControl);
    }
    EXPECT_EQ(windowText(d.label), "Name");
    EXPECT_EQ(d.itemControl(999), nullptr);  // no such item
    EXPECT_NE(d.scroll->bar(), nullptr);

    // Creating the dialog attaches the controls; the values bound to them are checked after this
    // call.
    d.loadControls();
    EXPECT_EQ(windowText(d.name), "Ada");
    EXPECT_EQ(windowText(d.code), "X1");
    EXPECT_EQ(windowText(d.notes), "first\r\nsecond");
    EXPECT_EQ(d.check->isChecked(), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d.hwnd(), TEST_RADIO_ONE), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d.hwnd(), TEST_RADIO_TWO), BST_CHECKED);
    EXPECT_EQ(d.list->selectedIndex(), 1);
    EXPECT_EQ(d.combo->selectedIndex(), 0);

    // The user's changes, then OK: validated, stored, ended with 1.
    d.name->setText("Grace");
    d.code->setText("Y2");
    d.notes->setText("one\r\ntwo\r\nthree");
    d.check->setChecked(BST_UNCHECKED);
    // Also clears the other button of the range, so exactly one stays checked.
    CheckRadioButton(d.hwnd(), TEST_RADIO_ONE, TEST_RADIO_TWO, TEST_RADIO_ONE);
    d.list->select(2);
    // "Cherry" is not among the entries, so the combo has to store its text and not a selected
    // entry.
    d.combo->setText("Cherry");
    PostMessageA(d.hwnd(), WM_COMMAND, IDOK, 0);
    // The edits above were made before this call, so the modal run must not load the bound values
    // again over them.
    EXPECT_EQ(d.runModal(), 1);
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(IsWindow(d.hwnd()));  // the window outlives the modal run
    EXPECT_EQ(std::string(v.name.c_str()), "Grace");
    EXPECT_EQ(std::string(v.code.c_str()), "Y2");
    EXPECT_EQ(std::string(v.notes.c_str()), "one\r\ntwo\r\nthree");
    EXPECT_EQ(v.check, 0);
    EXPECT_EQ(v.radio, TEST_RADIO_ONE);
    EXPECT_EQ(v.listIndex, 2);
    EXPECT_EQ(std::string(v.combo.c_str()), "Cherry");
}

TEST_F(DialogTest, ARefusingFieldStoresNothingAndTakesTheFocus) {
    Values v;
    EveryControlDialog d(owner_, v);
    d.loadControls();
    d.show(SW_SHOW);
    d.name->setText("Grace");
    d.code->setText("bad code");
    d.notes->setText("changed");
    // All fields are validated before any is stored. The name is valid and comes before the code,
    // yet it must stay "Ada", because a later field refuses.
    EXPECT_EQ(d.storeControls(), 0);
    EXPECT_EQ(std::string(v.name.c_str()), "Ada");
    EXPECT_EQ(std::string(v.code.c_str()), "X1");
    EXPECT_EQ(std::string(v.notes.c_str()), "first\r\nsecond");
    EXPECT_EQ(GetFocus(), d.code->hwnd());
    // OK is refused the same way: the dialog goes on.
    SendMessageA(d.hwnd(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(d.result(), 0);

    // Correcting the one refused field is enough: the next call stores all three texts.
    d.code->setText("good");
    EXPECT_EQ(d.storeControls(), 1);
    EXPECT_EQ(std::string(v.name.c_str()), "Grace");
    EXPECT_EQ(std::string(v.code.c_str()), "good");
    EXPECT_EQ(std::string(v.notes.c_str()), "changed");
}

TEST_F(DialogTest, ComboAndListSelectOnlyAnExactWholeText) {
    Values v;
    v.combo = "A";  // only the beginning of "Apple"
    EveryControlDialog d(owner_, v);
    d.loadControls();
    // A search by prefix would have picked "Apple" here and replaced the user's "A" with it.
    EXPECT_EQ(d.combo->selectedIndex(), -1);
    EXPECT_EQ(windowText(d.combo), "A");
    d.storeControls();
    EXPECT_EQ(std::string(v.combo.c_str()), "A");
    struct Case {
        const char* text;
        int index;
    };
    // "gree" fails as a mere prefix, "Green" because case counts, and "" matches no entry.
    const Case cases[] = {{"green", 1}, {"gree", -1}, {"Green", -1}, {"blue", 2}, {"", -1}};
    // Starts from a known selection. Over the rows the selected index then runs 1, 1, 1, 2, 2,
    // because misses leave it as it was.
    d.list->select(0);
    int selected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(d.list->selectText(c.text), c.index);
        if (c.index >= 0)
            selected = c.index;
        EXPECT_EQ(d.list->selectedIndex(), selected);  // a miss keeps the selection
        EXPECT_EQ(d.combo->findStringExact(c.text), -1);
    }
    EXPECT_EQ(d.combo->findStringExact("Banana"), 1);
    // The lookup also selects what it finds: the combo had no selection before it.
    EXPECT_EQ(d.combo->selectedIndex(), 1);
    // A bound list with entries refuses an empty selection unless allowed.
    d.list->select(-1);
    EXPECT_EQ(d.list->validate(), 0);
    d.list->setOptions(qarvoAllowEmptySelection);
    EXPECT_EQ(d.list->validate(), 1);
}

TEST_F(DialogTest, CancelCloseAndNestedRunsEndTheLoopAndReenableTheOwner) {
    Values v;
    EveryControlDialog d(owner_, v);
    PostMessageA(d.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(d.runModal(), 2);  // the close box acts as Cancel
    EXPECT_TRUE(IsWindow(d.hwnd()));
    EXPECT_EQ(d.runModal(), 2);  // ended: answers at once
    EXPECT_TRUE(IsWindowEnabled(owner_->hwnd()));

    EveryControlDialog outer(owner_, v);
    // One posted command drives the whole sequence: the outer handler runs the nested dialog,
    // which is cancelled with 2, then posts IDOK to itself, so the outer run answers 1.
    PostMessageA(outer.hwnd(), WM_COMMAND, TEST_NEST, 0);
    EXPECT_EQ(outer.run(), 1);
    EXPECT_EQ(outer.nestedResult, 2);
    EXPECT_FALSE(outer.ownerEnabledInside);  // the inner run disabled its owner, the outer dialog
    EXPECT_FALSE(outer.ownerEnabledAtEnd);   // and the outer run disabled the owner window
    EXPECT_TRUE(IsWindowEnabled(outer.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(owner_->hwnd()));
}

TEST_F(DialogTest, OnlyAClickOrAPlainCommandEndsTheDialog) {
    Values v;
    EveryControlDialog d(owner_, v);
    HWND edit = d.name->hwnd();  // any control window: only the notification code matters
    struct Case {
        WORD id;
        WORD code;
        HWND control;
        int result;
    };
    // The id alone does not end a dialog. Change notifications from a control whose id happens to
    // be IDCANCEL are ignored, while BN_CLICKED, or a command without a control handle, counts.
    const Case cases[] = {
        {IDCANCEL, EN_CHANGE, edit, 0},  {IDCANCEL, LBN_SELCHANGE, edit, 0},
        {IDCANCEL, BN_CLICKED, edit, 2}, {IDCANCEL, 1, nullptr, 2},  // an accelerator
        {IDOK, 0, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Every row needs a new dialog, because one that has ended stays ended.
        EveryControlDialog one(owner_, v);
        // Needed for the OK row: a bound list with entries refuses an empty selection, so without
        // loading, OK would be turned down and the result would stay 0.
        one.loadControls();
        SendMessageA(one.hwnd(), WM_COMMAND, MAKEWPARAM(c.id, c.code),
                     reinterpret_cast<LPARAM>(c.control));
        EXPECT_EQ(one.result(), c.result);
        // Ended outside a modal run, the dialog's window goes.
        EXPECT_EQ(IsWindow(one.hwnd()) != FALSE, c.result == 0);
    }
}

TEST_F(DialogTest, QuitInsideADialogEndsItsLoopAndTheApplicationRun) {
    Values v;
    // With no main window, no window's destruction can quit the application, so the exit code 4
    // must come from the command.
    app_->setMainWindow(nullptr);
    EveryControlDialog d(owner_, v);
    PostMessageA(d.hwnd(), WM_COMMAND, TEST_QUIT, 0);
    EXPECT_EQ(d.run(), 0);  // neither OK nor Cancel
    EXPECT_TRUE(IsWindowEnabled(owner_->hwnd()));
    // The quit must reach past the dialog's own loop to the application's.
    EXPECT_EQ(app_->run(), 4);
}

TEST_F(DialogTest, AModelessDialogMakesItsWindowAndCancelDestroysIt) {
    auto* d = new QarvoModelessDialog(owner_, TEST_DIALOG_EVERY_CONTROL);
    ASSERT_NE(d->hwnd(), nullptr);
    // The dialog frees itself with its window, so after the cancel the test looks only at the
    // counter and the owner's children.
    d->setAutoDelete(true);
    int gone = 0;
    struct Counter : QarvoObject {
        // Points to a variable of the test, so the count does not depend on the dialog still being
        // there.
        int* n;
        int seen(QarvoEvent&) {
            ++*n;
            return 0;
        }
    } counter;
    counter.n = &gone;
    d->addDestroyHandler(&counter, &Counter::seen);
    SendMessageA(d->hwnd(), WM_COMMAND, IDCANCEL, 0);  // not running modally: the window goes
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(owner_->children().empty());
}

}  // namespace
