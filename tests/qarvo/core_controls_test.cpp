// Standard controls made by the framework: subclassing, notifications, the field edit's keys,
// the combo's child edit, and the window-destroyed notification.
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/controls/qarvo_text_format.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "tests/qarvo/core_fixture.h"

namespace {

// Creates framework controls on a host window, sends them real messages and checks what arrives at
// the C++ objects. Each test gets a fresh host, and controls that a test does not delete are left
// to it. Notifications travel to the host as WM_COMMAND and from there to the handler set on the
// control. Keys and mouse presses go through the control's own window procedure to onChar or
// onButtonDown. The logging subclasses store what they receive and return a value the test can
// set, which decides whether the system control sees the message as well.
class ControlTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        host_ = new RecordingWindow(nullptr, WS_OVERLAPPEDWINDOW, new QarvoSizer(10, 10, 400, 300));
    }
    void TearDown() override {
        // The host goes before the base teardown, the reverse of SetUp, so none of this test's
        // windows outlives what the base class prepared.
        delete host_;
        CoreTest::TearDown();
    }
    // The new sizer is passed straight to a control's constructor; the tests do not delete it.
    QarvoSizer* at(int x, int y, int w = 120, int h = 22) { return new QarvoSizer(x, y, w, h); }
    RecordingWindow* host_ = nullptr;
};

// A field edit that logs what its key handling received and takes the keys it is told to.
class LoggingField : public QarvoFieldEdit {
public:
    LoggingField(QarvoWindow* parent, QarvoSizer* sizer)
        : QarvoFieldEdit(parent, sizer, WS_VISIBLE | WS_BORDER, nullptr, 31, nullptr, 0) {}
    int onChar(QarvoEvent& e) override {
        // Calls are logged before the answer is given, so declined keys show up in the log too.
        seen.push_back({e.message, e.wParam});
        return take;
    }
    struct Key {
        UINT message;
        WPARAM key;
        // EXPECT_EQ on the two vectors of keys needs this comparison.
        bool operator==(const Key& o) const { return message == o.message && key == o.key; }
    };
    std::vector<Key> seen;
    int take = 0;
};

TEST_F(ControlTest, CreatedControlsAreSubclassedWithTheirSystemClass) {
    struct Case {
        QarvoControl* control;
        const char* systemClass;
    };
    // These two are made outside the table because the checks after the loop need them by their
    // own types.
    auto* check = new QarvoCheckBox(host_, at(0, 0), WS_VISIBLE, "check", 10);
    auto* radio = new QarvoRadioButton(host_, at(0, 30), WS_VISIBLE, "radio", 11);
    const Case cases[] = {
        {new QarvoStatic(host_, at(0, 60), WS_VISIBLE, "static", 12, 1, -1, -1), "Static"},
        {new QarvoPushButton(host_, at(0, 90), WS_VISIBLE, "push", 13), "Button"},
        {check, "Button"},
        {radio, "Button"},
        {new QarvoGroupBox(host_, at(150, 0), WS_VISIBLE, "group", 14), "Button"},
        {new qEditLine(host_, at(150, 30), WS_VISIBLE, "line", 15), "Edit"},
        {new qEditBox(host_, at(150, 60, 120, 60), WS_VISIBLE, "box", 16), "Edit"},
        {new QarvoListBox(host_, at(280, 0, 100, 80), WS_VISIBLE, nullptr, 17), "ListBox"},
        {new QarvoComboBox(host_, at(280, 90, 100, 80), WS_VISIBLE, "combo", 18), "ComboBox"},
        {new QarvoScrollBarControl(host_, at(150, 130, 120, 16), WS_VISIBLE | SBS_HORZ, nullptr,
                                   19),
         "ScrollBar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemClass);
        ASSERT_NE(c.control->hwnd(), nullptr);
        char name[32] = {};
        GetClassNameA(c.control->hwnd(), name, sizeof name);
        // Window class names do not depend on case, so "EDIT" and "Edit" count as the same class.
        EXPECT_EQ(lstrcmpiA(name, c.systemClass), 0) << name;
        EXPECT_EQ(QarvoWindow::fromHandle(c.control->hwnd()), c.control);
        EXPECT_EQ(GetWindowLongA(c.control->hwnd(), GWL_ID), c.control->id());
        EXPECT_EQ(c.control->creationKind(), qarvoCreatedControl);
        c.control->disable();
        EXPECT_FALSE(c.control->isEnabled());
        c.control->enable();
        EXPECT_TRUE(c.control->isEnabled());
    }
    // Buttons without a type get the automatic one of their kind.
    EXPECT_EQ(GetWindowLongA(check->hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
    EXPECT_EQ(GetWindowLongA(radio->hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    check->setChecked(1);
    EXPECT_EQ(check->isChecked(), 1);
    // Index 6 is the qEditBox row; a row added before it would shift the index and break the cast.
    // The constructor was given only WS_VISIBLE, so the multiline style must come from the class
    // itself.
    EXPECT_TRUE(static_cast<qEditBox*>(cases[6].control)->style() & ES_MULTILINE);
}

TEST_F(ControlTest, TheListBoxSortsAndItsUnsortedFormKeepsTheOrder) {
    auto* sorted = new QarvoListBox(host_, at(0, 0, 100, 80), WS_VISIBLE, nullptr, 20);
    // LBS_SORT is passed on purpose: the class has to drop it, or "apple" would come first here as
    // well.
    auto* unsorted =
        new QarvoUnsortedListBox(host_, at(110, 0, 100, 80), WS_VISIBLE | LBS_SORT, nullptr, 21);
    for (const char* t : {"pear", "apple", "fig"}) {
        sorted->addString(t);
        unsorted->addString(t);
    }
    EXPECT_STREQ(sorted->textAt(0).c_str(), "apple");
    EXPECT_STREQ(unsorted->textAt(0).c_str(), "pear");
    EXPECT_STREQ(unsorted->textAt(2).c_str(), "fig");
    EXPECT_STREQ(unsorted->textAt(3).c_str(), "");  // no such entry
}

TEST_F(ControlTest, MainNotificationsReachTheirHandlers) {
    // One receiver for each notification, so a call that goes to the wrong handler shows in the
    // counts.
    Receiver clicked, changed, selected, chosen;
    auto* button = new QarvoButton(host_, at(0, 0), WS_VISIBLE, "push", 40);
    button->setClickHandler(&clicked, &Receiver::take);
    auto* edit = new qEditLine(host_, at(0, 30), WS_VISIBLE, "", 41);
    edit->setClickHandler(&changed, &Receiver::take);  // an edit's click is its text change
    auto* list = new QarvoListBox(host_, at(0, 60, 100, 80), WS_VISIBLE, nullptr, 42);
    list->setSelectHandler(&selected, &Receiver::take);
    list->setChooseHandler(&chosen, &Receiver::take);

    SendMessageA(button->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicked.calls, 1);
    // Setting the text makes the edit send its change notification before the call returns, so the
    // count can be checked at once.
    edit->setText("typed");
    EXPECT_EQ(changed.calls, 1);
    HWND l = list->hwnd();
    // Sent by hand in the form a list box uses: id in the low word, notification code in the high
    // word, the control's handle in lParam. One selection change and two double clicks must give 1
    // and 2 calls.
    SendMessageA(host_->hwnd(), WM_COMMAND, MAKEWPARAM(42, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(l));
    SendMessageA(host_->hwnd(), WM_COMMAND, MAKEWPARAM(42, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(l));
    SendMessageA(host_->hwnd(), WM_COMMAND, MAKEWPARAM(42, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(l));
    EXPECT_EQ(selected.calls, 1);
    EXPECT_EQ(chosen.calls, 2);
    // The list's messages left the button's handler alone.
    EXPECT_EQ(clicked.calls, 1);
}

TEST_F(ControlTest, FieldEditGivesOnCharTheCharactersAndTheExtendedNavigationKeys) {
    auto* field = new LoggingField(host_, at(0, 0));
    // KF_EXTENDED is defined for the high word of lParam, so it has to be shifted up by 16 bits.
    const LPARAM extended = static_cast<LPARAM>(KF_EXTENDED) << 16;
    struct Case {
        UINT message;
        WPARAM key;
        LPARAM lParam;
        bool reaches;
    };
    // Arrow, Home and page keys reach onChar only with the extended bit, which tells them from the
    // keypad. Return and Escape arrive as WM_CHAR only; their WM_KEYDOWN is held back, so one
    // press is not handled twice.
    const Case cases[] = {
        {WM_CHAR, 'a', 0, true},
        {WM_CHAR, VK_RETURN, 0, true},
        {WM_CHAR, VK_ESCAPE, 0, true},
        {WM_KEYDOWN, VK_LEFT, extended, true},
        {WM_KEYDOWN, VK_DOWN, extended, true},
        {WM_KEYDOWN, VK_HOME, extended, true},
        {WM_KEYDOWN, VK_NEXT, extended, true},
        {WM_KEYDOWN, VK_UP, 0, false},  // keypad 8
        {WM_KEYDOWN, VK_RETURN, 0, false},
        {WM_KEYDOWN, VK_ESCAPE, 0, false},
        {WM_KEYDOWN, 'A', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The field is shared by all rows, so the log is emptied to compare just this row's
        // message.
        field->seen.clear();
        SendMessageA(field->hwnd(), c.message, c.key, c.lParam);
        std::vector<LoggingField::Key> expected;
        if (c.reaches)
            expected.push_back({c.message, c.key});
        EXPECT_EQ(field->seen, expected);
    }
    // A key onChar declines goes on to the edit control; one it takes does not.
    field->setText("abc");
    // Puts the caret at the start, so that a character let through lands in front: "abc" becomes
    // "xabc".
    field->setSelection(0, 0);
    SendMessageA(field->hwnd(), WM_CHAR, 'x', 0);
    EXPECT_STREQ(field->text().c_str(), "xabc");
    field->take = 1;
    SendMessageA(field->hwnd(), WM_CHAR, 'y', 0);
    EXPECT_STREQ(field->text().c_str(), "xabc");
}

// A format that shows digits grouped as "ddd-ddd" and fits only texts of that shape.
class GroupedDigits : public QarvoTextFormat {
public:
    // "123456" has six characters and becomes "123-456". Any other length comes back unchanged, so
    // a text already grouped is not grouped again.
    QarvoString format(const char* text) const override {
        std::string t(text);
        return t.size() == 6 ? QarvoString((t.substr(0, 3) + "-" + t.substr(3)).c_str())
                             : QarvoString(text);
    }
    bool fits(const char* text) const override {
        std::string t(text);
        // The length is tested first, so index 3 exists when it is read. "654-321" fits; "65432"
        // and "" fail on their length.
        return t.size() == 7 && t[3] == '-';
    }
};

TEST_F(ControlTest, FormattedEditShowsTheBufferThroughItsFormatAndStoresOnlyWhatFits) {
    GroupedDigits format;
    QarvoString buffer = "123456";
    auto* edit =
        new QarvoFormattedEdit(host_, at(0, 0), WS_VISIBLE, 70, &buffer, &format, 0x200000);
    EXPECT_STREQ(edit->text().c_str(), "123-456");
    EXPECT_EQ(edit->fieldFlags(), 0x200000u);
    struct Case {
        const char* typed;
        int valid;
    };
    for (const Case& c : {Case{"654-321", 1}, Case{"65432", 0}, Case{"", 0}}) {
        // The typed text is judged as it stands: validate does not insert the hyphen for the user.
        edit->setText(c.typed);
        EXPECT_EQ(edit->validate(), c.valid) << c.typed;
    }
    edit->setText("654-321");
    // The text is stored as shown, hyphen included, so the buffer goes from "123456" to "654-321".
    edit->storeData();
    EXPECT_STREQ(buffer.c_str(), "654-321");
}

// A combo that records the mouse presses its own operations receive.
class RecordingCombo : public QarvoComboBox {
public:
    RecordingCombo(QarvoWindow* parent, QarvoSizer* sizer)
        : QarvoComboBox(parent, sizer, WS_VISIBLE | CBS_DROPDOWN, "", 50) {}
    int onButtonDown(QarvoEvent& e) override {
        presses.push_back(QarvoMouseEvent(e).point());
        // The window handle is kept beside the point, because a press redirected from the child
        // edit must name the combo's window, not the edit's.
        lastWindow = e.hwnd;
        return take;
    }
    std::vector<QarvoPoint> presses;
    HWND lastWindow = nullptr;
    int take = 1;
};

TEST_F(ControlTest, MouseInputOverTheCombosEditReachesTheCombo) {
    auto* combo = new RecordingCombo(host_, at(20, 20, 150, 100));
    HWND edit = combo->editWindow();
    ASSERT_NE(edit, nullptr);
    // Finds where the edit's corner lies in the combo's coordinates. A press at (5, 4) in the edit
    // must be reported at that offset plus (5, 4); with the corner at (3, 3) that would be (8, 7).
    POINT origin = {0, 0};
    MapWindowPoints(edit, combo->hwnd(), &origin, 1);
    SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 4));
    ASSERT_EQ(combo->presses.size(), 1u);
    EXPECT_EQ(combo->presses[0].x, origin.x + 5);
    EXPECT_EQ(combo->presses[0].y, origin.y + 4);
    EXPECT_EQ(combo->lastWindow, combo->hwnd());
    delete combo;  // the edit gets its own procedure back
    // Deleting the combo must also take it out of the host's list of children.
    EXPECT_EQ(host_->children().size(), 0u);
}

TEST_F(ControlTest, TheDestroyedNotificationRunsOnceForDestructionOrDeletion) {
    struct Holder : QarvoObject {
        QarvoWindow* held = nullptr;
        int calls = 0;
        HWND seen = nullptr;
        int forget(QarvoEvent& e) {
            ++calls;
            seen = e.hwnd;
            // Clears the pointer, as an object that refers to a control it does not own would do.
            held = nullptr;
            return 0;
        }
    };
    Holder holder;
    auto* button = new QarvoButton(host_, at(0, 0), WS_VISIBLE, "b", 60);
    holder.held = button;
    HWND hwnd = button->hwnd();
    button->addDestroyHandler(&holder, &Holder::forget);
    // This destroys only the window; the C++ object lives on until the delete below, which must
    // not notify a second time.
    DestroyWindow(hwnd);
    EXPECT_EQ(holder.calls, 1);
    EXPECT_EQ(holder.seen, hwnd);
    EXPECT_EQ(holder.held, nullptr);
    delete button;
    EXPECT_EQ(holder.calls, 1);

    auto* other = new QarvoButton(host_, at(0, 30), WS_VISIBLE, "c", 61);
    other->addDestroyHandler(&holder, &Holder::forget);
    // Removal needs the same object and method as the registration. Deleting this button then adds
    // no call, so only the third raises the count from 1 to 2.
    other->removeDestroyHandler(&holder, &Holder::forget);
    auto* third = new QarvoButton(host_, at(0, 60), WS_VISIBLE, "d", 62);
    third->addDestroyHandler(&holder, &Holder::forget);
    delete other;
    delete third;  // deleted with its window still there
    EXPECT_EQ(holder.calls, 2);
}

}  // namespace
