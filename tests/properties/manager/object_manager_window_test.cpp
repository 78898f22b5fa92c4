// The Object Manager under Wine on the starter project's objects: rows per page, storing and
// dropping typed text, Escape, list rows, the font command, placement, the grid's whole rows and
// arrow keys, the "..." launchers (answered by the dialog script) and help. The designer and the
// shell are reached only through the recording host.
#include "properties/manager/system_headers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "properties/manager/event_target_choice.h"
#include "properties/manager/object_manager_entry.h"
#include "properties/manager/object_manager_window.h"
#include "properties/manager/property_grid.h"
#include "properties/manager/property_sheet_controls.h"
#include "properties/manager/property_sheet_view.h"
#include "properties/sheet/property_message_ids.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "shell/state/program_state.h"
#include "tests/controlpack/pack_fixture.h"
#include "tests/objects/text_form.h"
#include "tools/starter_project.h"
#include "ui/common/screen_metrics.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// All callbacks write into one list, so a test can compare their order as well as their number.
// The launcher tests depend on this: the work windows must be enabled again before the property is
// reported as stored.
class RecordingHost : public ObjectManagerHost {
public:
    HWND mainWindow() override { return main; }
    void propertyStored(ObjectInstance*, const std::string& name) override {
        calls.push_back("stored " + name);
    }
    void enableWorkWindows(bool enable) override { calls.push_back(enable ? "enable" : "disable"); }
    int editSource(ObjectInstance*, const char* member) override {
        calls.push_back(std::string("source ") + member);
        return 1;
    }
    // Keeps the action without running it, so no dialog opens. Setting actionAnswer to 0 plays a
    // dialog that the user cancelled.
    int runAction(ObjectAction chosen, HWND, ObjectInstance*) override {
        calls.push_back("action");
        action = chosen;
        return actionAnswer;
    }
    HWND main = nullptr;
    std::vector<std::string> calls;
    ObjectAction action = nullptr;
    int actionAnswer = 1;
};

// A second row source without rows: it only counts the sheet's change notices.
class ChangeCounter : public PropertyRowList {
public:
    void rowChanged(SheetValue& row) override { changed.push_back(row.name()); }
    std::vector<std::string> changed;
};

// Filled by a plain function that has no test object to write to, so the test that uses it clears
// it first.
std::vector<int> recordedHelp;
void recordHelp(int context) {
    recordedHelp.push_back(context);
}

// The chooser of event targets: records what it was shown and answers with `answer` (empty:
// cancelled).
struct TargetChoice {
    std::string title;
    std::vector<std::string> names;
    // What the caller had put into chosen before the call, that is the target to start from.
    std::string initial;
};
std::vector<TargetChoice> targetChoices;
std::string targetAnswer;
bool recordTargetChoice(QarvoWindow*, const std::string& title,
                        const std::vector<std::string>& names, std::string& chosen) {
    // chosen carries the start value in and the answer out, so it has to be recorded before it is
    // overwritten.
    targetChoices.push_back({title, names, chosen});
    // On a cancel, chosen keeps the value it came with.
    if (targetAnswer.empty())
        return false;
    chosen = targetAnswer;
    return true;
}

// Returns at most 511 characters, and an empty string when the window has no text.
std::string text(HWND hwnd) {
    char buffer[512] = "";
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

}  // namespace

// One application, one hidden main window and one Object Manager for the whole process: a GUI
// window costs Wine seconds to make and destroy. Each test shows its own starter project.
class ObjectManagerTest : public ::testing::Test, public MessagePump {
protected:
    void SetUp() override {
        // Only the first test gets here with a null app_. The statics then keep the application
        // and main window for the later tests, and TearDown leaves them alone.
        if (app_ == nullptr) {
            static char empty[] = "";
            app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
            qarvoApp = app_;
            main_ = new QarvoWindow(nullptr, new QarvoSizer(0, 0, 200, 100), WS_OVERLAPPEDWINDOW,
                                    "main", 0);
            main_->createWindow();
        }
        previousMode_ = setStringCompareMode(0);
        // The type definitions are loaded before the project is made and the window opened, since
        // the sheet takes its rows and choices from them.
        loadHomeDefinitions();
        host.main = main_->hwnd();
        // The host is a member of this test's fixture, so the window that outlives the test must
        // be given the new one each time. TearDown takes it away again before the member is
        // destroyed.
        setObjectManagerHost(&host);
        options_ = new ObjectInstance("Options");
        options_->setProperty("SourceExtension", ".java");
        systemOptions = options_;
        project_ = makeStarterProject();
        currentProject = project_;
        openObjectManager();
        window_ = objectManagerWindow();
        ASSERT_NE(window_, nullptr);
        // Opening the window may leave messages waiting. They are handled first and their calls
        // dropped, so that a test starts with an empty list.
        drain();
        host.calls.clear();
    }
    void TearDown() override {
        // The window must let go of the shown object before the project that owns it is deleted,
        // as it stays alive for the next test. The global pointers are cleared before their
        // objects for the same reason.
        objectManagerShowObject(nullptr);
        setObjectManagerHost(nullptr);
        currentProject = nullptr;
        delete project_;
        systemOptions = nullptr;
        delete options_;
        setObjectManagerHelpHandler(nullptr);
        setStringCompareMode(previousMode_);
        drain();
    }
    static void loadHomeDefinitions() {
        // The directory that holds objdefs.obd. The tests cannot run without this variable.
        const char* home = std::getenv("VELSANT_TEST_HOME");
        ASSERT_NE(home, nullptr) << "VELSANT_TEST_HOME is not set";
        ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
    }

    PropertySheetView& sheet() { return window_->propertySheet(); }
    PropertyGrid& grid() { return *sheet().grid(); }
    HWND editLine() { return sheet().editLine()->hwnd(); }
    ObjectInstance* mainWindow() {
        return project_->findContainer("Windows", kExistingContainer)->at(0);
    }
    // The first control of that type in the main window, or a recorded failure and null.
    ObjectInstance* control(const char* type) {
        for (ObjectInstance* object :
             *mainWindow()->findContainer("Controls", kExistingContainer)) {
            if (toStdString(object->getProperty("isA")) == type)
                return object;
        }
        ADD_FAILURE() << "no control " << type;
        return nullptr;
    }
    // Drains and then clears the calls, so a test sees only what happens after the object is on
    // display.
    void show(ObjectInstance* object) {
        objectManagerShowObject(object);
        drain();
        host.calls.clear();
    }
    // An unknown name is recorded as a failure and answers row 0, so the caller goes on with a
    // valid index.
    int rowOf(const std::string& name) {
        for (int i = 0; i < sheet().rowCount(); ++i) {
            if (sheet().rowName(i) == name)
                return i;
        }
        ADD_FAILURE() << "no row " << name;
        return 0;
    }
    void select(const std::string& name) {
        grid().selectRow(rowOf(name));
        drain();
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (int i = 0; i < sheet().rowCount(); ++i)
            names.push_back(sheet().rowName(i));
        return names;
    }
    // A property can hold several values, and index picks one. The Constructor event, for example,
    // has its response at 0 and its target or code at 1.
    static std::string value(ObjectInstance* object, const char* name, unsigned index = 0) {
        return toStdString(object->getProperty(name, index));
    }
    // SendMessage goes round the message loop, so no WM_CHAR follows from this key. That is why
    // arrows are sent with pressKey, while Enter and Escape go through typeChar.
    void pressKey(HWND target, WPARAM key) {
        SendMessageA(target, WM_KEYDOWN, key, 0);
        drain();
    }
    void typeChar(HWND target, WPARAM character) {
        SendMessageA(target, WM_CHAR, character, 0);
        drain();
    }
    // BM_CLICK returns only after the click is handled, with any dialog run inside it. The dialog
    // script or chooser answer must therefore be in place before this call.
    void clickEllipsis() {
        ASSERT_TRUE(IsWindowVisible(sheet().ellipsisButton()->hwnd()));
        SendMessageA(sheet().ellipsisButton()->hwnd(), BM_CLICK, 0, 0);
        drain();
    }
    // With a zero high word and no control handle the message looks like a menu choice, so id
    // alone decides what runs.
    LRESULT command(int id) {
        LRESULT answer = SendMessageA(window_->hwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
        drain();
        return answer;
    }

    RecordingHost host;
    MessageBoxRecorder messages;
    ObjectManagerWindow* window_ = nullptr;
    ObjectInstance* project_ = nullptr;
    ObjectInstance* options_ = nullptr;
    int previousMode_ = 0;
    static inline QarvoApp* app_ = nullptr;
    static inline QarvoWindow* main_ = nullptr;
};

TEST_F(ObjectManagerTest, EachPageShowsItsRowsAndTheCaptionNamesTheType) {
    show(mainWindow());
    EXPECT_EQ(text(window_->hwnd()), "Object Manager [Window]");
    const std::vector<std::string> properties{
        "Name",           "X",        "Y",           "W",          "H",        "Caption",
        "Color",          "FontName", "FontSize",    "FontStyle",  "MenuName", "ToolBarName",
        "StatusLineName", "IconFile", "DisplayMode", "ModuleName", "Style",    "Resizable",
        "DefaultSize"};
    EXPECT_EQ(rowNames(), properties) << "never-shown rows and events stay off this page";
    sheet().selectPage(1);
    drain();
    EXPECT_EQ(sheet().currentPage(), 1);
    EXPECT_EQ(rowNames(), std::vector<std::string>{"Constructor"});
    // The window and its page outlive the test, so page 0 is put back for the next one.
    sheet().selectPage(0);
    drain();

    ObjectInstance* edit = control("Edit");
    show(edit);
    EXPECT_EQ(text(window_->hwnd()), "Object Manager [Edit]");
    EXPECT_EQ(rowNames().front(), "Name");
    EXPECT_EQ(host.calls, std::vector<std::string>{}) << "completing an object is no change";

    show(nullptr);
    EXPECT_EQ(text(window_->hwnd()), "Object Manager");
    EXPECT_EQ(sheet().rowCount(), 0);
}

TEST_F(ObjectManagerTest, ShowingTheSameObjectAgainKeepsTheOpenField) {
    show(mainWindow());
    select("Caption");
    // This text is not stored yet. Had the second call reloaded the sheet, the field would show
    // the stored caption again or be closed.
    SetWindowTextA(editLine(), "Typed");
    objectManagerShowObject(mainWindow());
    drain();
    EXPECT_EQ(grid().selectedRow(), rowOf("Caption"));
    EXPECT_EQ(text(editLine()), "Typed");
    EXPECT_EQ(sheet().activeControl(), sheet().editLine());
}

TEST_F(ObjectManagerTest, TheMainWindowsEditCommandsReachTheOpenField) {
    show(mainWindow());
    HWND manager = objectManagerWindow()->hwnd();
    // Another active window is not the Object Manager's business.
    EXPECT_EQ(objectManagerEditCommand(nullptr, 596), -1);
    select("Caption");
    SetWindowTextA(editLine(), "abcdef");
    // Selects "abc", so that Cut leaves "def" and puts "abc" on the clipboard for the Paste at the
    // end of the text.
    SendMessageA(editLine(), EM_SETSEL, 0, 3);
    EXPECT_EQ(objectManagerEditCommand(manager, 595), 1);  // Cut
    EXPECT_EQ(text(editLine()), "def");
    SendMessageA(editLine(), EM_SETSEL, 3, 3);
    EXPECT_EQ(objectManagerEditCommand(manager, 597), 1);  // Paste
    EXPECT_EQ(text(editLine()), "defabc");
    // Deletes only the "d", which the Undo below brings back.
    SendMessageA(editLine(), EM_SETSEL, 0, 1);
    EXPECT_EQ(objectManagerEditCommand(manager, 598), 1);  // Delete
    EXPECT_EQ(text(editLine()), "efabc");
    EXPECT_EQ(objectManagerEditCommand(manager, 617), 1);  // Undo
    EXPECT_EQ(text(editLine()), "defabc");
    // The three answers differ: -1 when the Object Manager is not the active window, 0 when it is
    // but does not know the command, and 1 when the command was carried out.
    EXPECT_EQ(objectManagerEditCommand(manager, 4711), 0);
}

TEST_F(ObjectManagerTest, MovingToTheNextRowStoresTheTypedTextOnce) {
    ObjectInstance* window = mainWindow();
    show(window);
    // A second source on the same sheet shows that the change notice goes to the other sources,
    // not just to the one that owns the row.
    ChangeCounter counter;
    sheet().addSource(&counter);
    select("Caption");
    EXPECT_EQ(text(editLine()), "Velsant Starter");
    EXPECT_EQ(sheet().statusText(), "Caption");
    SetWindowTextA(editLine(), "Hello");
    // Leaving the row is what stores the text. No Enter is sent here.
    pressKey(editLine(), VK_DOWN);
    EXPECT_EQ(value(window, "Caption"), "Hello");
    EXPECT_EQ(counter.changed, std::vector<std::string>{"Caption"});
    EXPECT_EQ(host.calls, std::vector<std::string>{"stored Caption"});
    EXPECT_EQ(grid().selectedRow(), rowOf("Caption") + 1);

    // The same text again is no change.
    pressKey(sheet().activeControl()->hwnd(), VK_UP);
    // Caption is left a second time with "Hello" both typed and stored, so neither the counter nor
    // the host may be told again.
    pressKey(editLine(), VK_DOWN);
    EXPECT_EQ(counter.changed.size(), 1u);
    EXPECT_EQ(host.calls.size(), 1u);
    // The counter is a local and the sheet lives on, so it must be taken out before the test
    // returns.
    sheet().removeSource(&counter);
}

TEST_F(ObjectManagerTest, SwitchingPagesDropsTextNotYetStored) {
    ObjectInstance* window = mainWindow();
    show(window);
    select("Caption");
    SetWindowTextA(editLine(), "Dropped");
    // Unlike a move to another row, a change of page closes the field without storing it.
    sheet().selectPage(1);
    drain();
    EXPECT_EQ(grid().selectedRow(), kNoGridRow);
    EXPECT_EQ(sheet().statusText(), "");
    EXPECT_EQ(value(window, "Caption"), "Velsant Starter");
    EXPECT_TRUE(host.calls.empty());
    sheet().selectPage(0);
    drain();
    // Coming back to the page must not bring the dropped text to life either.
    EXPECT_EQ(value(window, "Caption"), "Velsant Starter");
}

TEST_F(ObjectManagerTest, EnterStoresEscapeRevertsAndARefusalKeepsTheTypedText) {
    ObjectInstance* window = mainWindow();
    show(window);
    select("Caption");
    SetWindowTextA(editLine(), "Not kept");
    // Escape puts the stored text back into the field and leaves the object untouched.
    typeChar(editLine(), VK_ESCAPE);
    EXPECT_EQ(text(editLine()), "Velsant Starter");
    EXPECT_TRUE(host.calls.empty());

    SetWindowTextA(editLine(), "Entered");
    typeChar(editLine(), VK_RETURN);
    EXPECT_EQ(value(window, "Caption"), "Entered");
    EXPECT_EQ(host.calls, std::vector<std::string>{"stored Caption"});

    host.calls.clear();
    select("X");
    // X has its number at index 1, so that is the value which must survive the refused input.
    const std::string x = value(window, "X", 1);
    SetWindowTextA(editLine(), "abc");
    typeChar(editLine(), VK_RETURN);
    EXPECT_EQ(value(window, "X", 1), x);
    // The refusal leaves three traces to check: one message, an unchanged value, and the typed
    // text still in the field so that the user can correct it.
    EXPECT_EQ(messages.ids(), std::vector<unsigned>{msgPropInvalidNumber});
    EXPECT_EQ(text(editLine()), "abc") << "the field keeps what was typed";
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ObjectManagerTest, AListRowShowsAValueThatIsNoChoiceAsAnExtraItem) {
    ObjectInstance* edit = control("Edit");
    const PropertyDefinition* format =
        findObjectDefinition("Edit")->findPropertyDefinition("FormatType");
    // Taken from the loaded definition, so the test does not depend on how many formats it lists.
    const int choices = static_cast<int>(format->choices().size());
    const struct {
        const char* stored;
        int items;
    } cases[] = {{"qEditBox", choices}, {"Bogus", choices + 1}};
    // "qEditBox" is one of the choices, so the list has just those. "Bogus" is not, so it is added
    // as one more item and selected, which keeps the stored value visible.
    for (const auto& c : cases) {
        edit->setProperty("FormatType", c.stored);
        show(edit);
        select("FormatType");
        ASSERT_EQ(sheet().activeControl(), sheet().list()) << c.stored;
        EXPECT_EQ(sheet().list()->count(), c.items) << c.stored;
        EXPECT_EQ(std::string(sheet().list()->itemText(sheet().list()->selectedIndex()).c_str()),
                  c.stored);
        // Showing the same object again would keep the open field, so the sheet is emptied first
        // to make it read the next stored value.
        show(nullptr);
    }
}

TEST_F(ObjectManagerTest, ChoosingAListItemStoresItAtOnce) {
    ObjectInstance* window = mainWindow();
    show(window);
    select("Resizable");
    QarvoComboBox* list = sheet().list();
    ASSERT_EQ(sheet().activeControl(), list);
    const int no = list->findStringExact("False");
    ASSERT_GE(no, 0);
    // CB_SETCURSEL sends no notification of its own. The CBN_SELCHANGE that a user's choice would
    // cause is therefore sent by hand to the grid, with the list's control id 105.
    SendMessageA(list->hwnd(), CB_SETCURSEL, static_cast<WPARAM>(no), 0);
    SendMessageA(grid().hwnd(), WM_COMMAND, MAKEWPARAM(105, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list->hwnd()));
    drain();
    // The list shows "False" but the object stores "N": the displayed choice and the stored value
    // are different texts.
    EXPECT_EQ(value(window, "Resizable"), "N");
    EXPECT_EQ(host.calls, std::vector<std::string>{"stored Resizable"});
}

TEST_F(ObjectManagerTest, UpAndDownStopAtTheFirstAndLastRows) {
    show(mainWindow());
    const int last = sheet().rowCount() - 1;
    const struct {
        int from;
        WPARAM key;
        int to;
    } cases[] = {
        {kNoGridRow, VK_DOWN, kNoGridRow}, {0, VK_UP, 0}, {0, VK_DOWN, 1}, {last, VK_DOWN, last},
        {last, VK_UP, last - 1},
    };
    // With no row selected, Down selects nothing. At either end the key is still taken, though the
    // selection stays where it is.
    for (const auto& c : cases) {
        grid().selectRow(c.from);
        EXPECT_EQ(SendMessageA(grid().hwnd(), WM_KEYDOWN, c.key, 0), 1) << "the hook takes it";
        drain();
        EXPECT_EQ(grid().selectedRow(), c.to) << c.from;
    }
    // Moving through rows without typing must not count as a change.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ObjectManagerTest, ClickingARowSelectsItAndItDrawsSunken) {
    show(mainWindow());
    const int rowHeight = grid().rowHeight();
    // Three pixels below the first row's height lies in the second row, index 1.
    SendMessageA(grid().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, rowHeight + 3));
    SendMessageA(grid().hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(10, rowHeight + 3));
    drain();
    ASSERT_EQ(grid().selectedRow(), 1);
    EXPECT_EQ(sheet().rowName(1), "X");

    SendMessageA(grid().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5000));
    drain();
    EXPECT_EQ(grid().selectedRow(), 1) << "below the last row nothing changes";

    InvalidateRect(grid().hwnd(), nullptr, TRUE);
    // Paints at once instead of waiting for the message loop, so the copy below holds the new
    // state of the rows.
    UpdateWindow(grid().hwnd());
    PixelCopy copy(grid().hwnd());
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT) & 0xFFFFFF;
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF;
    // Column 0 at half a row's height is the left edge of the row's frame: light for a raised row,
    // dark for the sunken one.
    EXPECT_EQ(copy.at(0, rowHeight / 2), light) << "row 0 is raised";
    EXPECT_EQ(copy.at(0, rowHeight + rowHeight / 2), dark) << "the selected row is sunken";
    EXPECT_EQ(copy.at(0, 2 * rowHeight + rowHeight / 2), light);
}

TEST_F(ObjectManagerTest, TheGridSnapsToWholeRows) {
    show(mainWindow());
    RECT r;
    GetWindowRect(grid().hwnd(), &r);
    // GetWindowRect answers in screen coordinates, but MoveWindow on a child window needs those of
    // the parent's client area.
    POINT at = {r.left, r.top};
    ScreenToClient(GetParent(grid().hwnd()), &at);
    EXPECT_EQ(grid().rowHeight(), 23) << "Arial 8 points on the screen";
    MoveWindow(grid().hwnd(), at.x, at.y, r.right - r.left, 100, TRUE);
    drain();
    GetWindowRect(grid().hwnd(), &r);
    // 100 pixels hold four rows of 23, and 4 * 23 + 1 = 93.
    EXPECT_EQ(r.bottom - r.top, 93);
}

TEST_F(ObjectManagerTest, PlacementComesFromTheStoredRectangleOrTheLayout) {
    const int W = screenMetrics().screenWidth;
    const int H = screenMetrics().usableScreenHeight;
    const struct {
        const char* stored;
        bool useLayout;
        int layout;
        RECT rect;
    } cases[] = {
        {"", false, 0, {0, 0, W / 4, H / 2}},
        {"", false, 3, {W - W / 4, H / 2, W, H / 2 + H / 2}},
        {"", false, 7, {W - W / 4, 0, W, H / 2}},
        {"10 20 300 200", false, 0, {10, 20, 310, 220}},
        {"10 20 300 200", true, 0, {0, 0, W / 4, H / 2}},
    };
    // The stored text is left, top, width and height, so "10 20 300 200" ends at 310 and 220. It
    // wins over the layout unless useLayout is set. The layout gives a quarter of the width and
    // half of the height. For layout 3 the bottom is H / 2 + H / 2, which is one less than H when
    // H is odd.
    for (const auto& c : cases) {
        options_->setProperty("ObjMgrPos", c.stored);
        options_->setIntProperty("WinLayout", c.layout);
        window_->place(c.useLayout);
        RECT r;
        GetWindowRect(window_->hwnd(), &r);
        EXPECT_EQ(r.left, c.rect.left) << c.stored << " layout " << c.layout;
        EXPECT_EQ(r.top, c.rect.top) << c.stored << " layout " << c.layout;
        EXPECT_EQ(r.right, c.rect.right) << c.stored << " layout " << c.layout;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.stored << " layout " << c.layout;
    }
}

TEST_F(ObjectManagerTest, TheFontCommandStoresTheChosenFont) {
    show(mainWindow());
    {
        // Each script has a block of its own, so its answers end with it and cannot reach the next
        // dialog.
        QarvoDialogScript script;
        script.cancel();
        EXPECT_EQ(command(621), 1);
        // A cancel stores nothing and leaves the grid in its old font.
        EXPECT_EQ(value(options_, "ObjMgrFont"), "");
        EXPECT_STREQ(grid().font()->faceName(), "Arial");
    }
    {
        QarvoDialogScript script;
        // The size is in tenths of a point: 120 is stored as "12".
        script.chooseFont("Courier New", 120, 700, QarvoColour(0, 0, 0));
        EXPECT_EQ(command(621), 1);
    }
    EXPECT_EQ(value(options_, "ObjMgrFont", 0), "Courier New");
    EXPECT_EQ(value(options_, "ObjMgrFont", 1), "12");
    EXPECT_EQ(value(options_, "ObjMgrFont", 2), "700");
    EXPECT_STREQ(grid().font()->faceName(), "Courier New");
    EXPECT_EQ(grid().font()->weight(), 700);
    // The grid is shared by later tests, and the row height of 23 is measured with Arial at 8
    // points, so that font is put back.
    grid().setFont(new QarvoFont("Arial", 80, FW_NORMAL));
}

TEST_F(ObjectManagerTest, HelpOpensTheTopicOfTheControlKindAndPage) {
    setObjectManagerHelpHandler(recordHelp);
    recordedHelp.clear();
    show(control("Edit"));
    EXPECT_EQ(command(110), 1);
    sheet().selectPage(1);
    drain();
    command(110);
    sheet().selectPage(0);
    // Windows and the other designer kinds have topics of their own; a type that is no control
    // kind has the general one.
    show(mainWindow());
    // The window kind has 128 on page 0, in the same series as the 100 of Edit.
    command(110);
    ObjectInstance other("Styled");
    other.setProperty("isA", "Styled");
    show(&other);
    command(110);
    // This also takes the local object off the sheet before it is destroyed at the end of the
    // test.
    show(nullptr);
    command(110);
    EXPECT_EQ(recordedHelp, (std::vector<int>{100, 200, 128, 581, 581}));
}

TEST_F(ObjectManagerTest, RowsShowTheButtonOnlyWhereSomethingAnswersIt) {
    ObjectInstance* window = mainWindow();
    const struct {
        const char* row;
        int mode;
        bool button;
    } cases[] = {
        {"Style", EditorModeNone, true},        {"IconFile", EditorModeLine, true},
        {"Color", EditorModeList, true},        {"Caption", EditorModeLine, false},
        {"DisplayMode", EditorModeList, false},
    };
    show(window);
    // The button does not depend on the kind of editor: Style has a button and no field, while
    // Color and DisplayMode both have a list but only Color has the button.
    for (const auto& c : cases) {
        select(c.row);
        EXPECT_EQ(sheet().editorMode(), c.mode) << c.row;
        EXPECT_EQ(sheet().ellipsisShown(), c.button) << c.row;
        EXPECT_EQ(IsWindowVisible(sheet().ellipsisButton()->hwnd()) != 0, c.button) << c.row;
    }

    const struct {
        const char* response;
        bool button;
    } events[] = {{"SourceCode", true}, {"Window", true}, {"UserCode", false}, {"AppExit", false}};
    for (const auto& e : events) {
        // Changed directly on the object, behind the sheet's back. The sheet is then emptied and
        // filled again so that it reads the new response.
        window->setProperty("Constructor", e.response);
        show(nullptr);
        show(window);
        sheet().selectPage(1);
        drain();
        select("Constructor");
        EXPECT_EQ(sheet().editorMode(), EditorModeList) << e.response;
        EXPECT_EQ(sheet().ellipsisShown(), e.button) << e.response;
        sheet().selectPage(0);
        drain();
    }
}

TEST_F(ObjectManagerTest, TheColourDialogStoresItsColourAndTheEditorGoesOn) {
    ObjectInstance* window = mainWindow();
    show(window);
    select("Color");
    // Remembered to show that storing the colour reloads the row through the same editor instead
    // of making a new one.
    SheetEditor* editor = sheet().editor();
    {
        QarvoDialogScript script;
        script.chooseColour(QarvoColour(1, 2, 3));
        clickEllipsis();
    }
    EXPECT_EQ(value(window, "Color"), "RGB(1,2,3)");
    // The work windows are disabled only while the dialog is open, and the change is reported
    // after they are enabled again.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "enable", "stored Color"}));
    EXPECT_EQ(sheet().editor(), editor) << "the row reloads in place";
    QarvoComboBox* list = sheet().list();
    // The colour is not necessarily a named choice, yet the list has to show it as the selected
    // item.
    EXPECT_EQ(std::string(list->itemText(list->selectedIndex()).c_str()), "RGB(1,2,3)");

    host.calls.clear();
    {
        QarvoDialogScript script;
        script.cancel();
        clickEllipsis();
    }
    EXPECT_EQ(value(window, "Color"), "RGB(1,2,3)");
    // After a cancel the windows are enabled as before, but no store is reported.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "enable"}));
}

TEST_F(ObjectManagerTest, TheFileChooserStoresThePathAndPutsTheWorkingDirectoryBack) {
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof directory, directory);
    // A file dialog can change the process's current directory. The launcher goes back to
    // workingDirectory afterwards, so it is set to the real current directory here and compared at
    // the end.
    workingDirectory = directory;
    ObjectInstance* window = mainWindow();
    show(window);
    select("IconFile");
    QarvoDialogScript script;
    script.chooseFile("C:\\icons\\app.ico");
    clickEllipsis();
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Select File");
    // The dialog starts with a pattern that fits the row, here icon files.
    EXPECT_STREQ(script.shown()[0].text.c_str(), "*.ico");
    EXPECT_EQ(value(window, "IconFile"), "C:\\icons\\app.ico");
    EXPECT_EQ(text(editLine()), "C:\\icons\\app.ico");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "enable", "stored IconFile"}));
    char after[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof after, after);
    EXPECT_STREQ(after, directory);
    // A global, so it is emptied again for the tests that follow.
    workingDirectory.clear();
}

TEST_F(ObjectManagerTest, TheStyleActionRunsByNameWithTheWorkWindowsDisabled) {
    ObjectInstance* window = mainWindow();
    show(window);
    select("Style");
    clickEllipsis();
    // Compares the function itself, which proves that the row's action name was looked up in the
    // same table.
    EXPECT_EQ(host.action, lookupPropertyAction("_WindowStyle"));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"disable", "action", "enable", "stored Style"}));

    host.calls.clear();
    // 0 is the host's answer for a dialog that changed nothing, so "stored Style" must be missing
    // from the next list.
    host.actionAnswer = 0;
    clickEllipsis();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "action", "enable"}))
        << "a cancelled style dialog changes nothing";
}

TEST_F(ObjectManagerTest, ASourceCodeEventOpensItsMemberThroughTheHost) {
    ObjectInstance* window = mainWindow();
    window->setProperty("Constructor", "SourceCode");
    show(window);
    sheet().selectPage(1);
    drain();
    select("Constructor");
    clickEllipsis();
    // The member name is the window's name and the event joined by an underscore. The host answers
    // 1, so the event is also reported as stored.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "source MainWin_Constructor",
                                                    "enable", "stored Constructor"}));
    // The Object Manager must be usable again once the source call has returned.
    EXPECT_TRUE(IsWindowEnabled(window_->hwnd()));
    sheet().selectPage(0);
}

TEST_F(ObjectManagerTest, TheFontDialogStartsFromTheStoredFontAndLeavesThreeValues) {
    // The starter project's types have no font row: a type of its own has one.
    TextForm form;
    form.number(1).string("Styled");
    for (int i = 0; i < 7; ++i)
        form.string("");
    form.number(0).strings({}).number(0).number(1);
    form.string("Font")
        .string("Font of the text")
        .strings({})
        .strings({})
        .number(1)
        .number(1)
        .number(0)
        .number(8);
    ASSERT_EQ(readObjectDefinitions(form.text()), 1);
    const struct {
        std::vector<std::string> stored;
        const char* startFace;
    } cases[] = {
        {{"Arial", "10", "RGB(1,2,3)"}, "Arial"},
        {{"Arial"}, ""},
    };
    // With three stored values the dialog starts from the stored face. With the face alone it
    // starts from none, but accepting a font still fills all three values.
    for (const auto& c : cases) {
        ObjectInstance styled("Styled");
        styled.setProperty("isA", "Styled");
        for (unsigned i = 0; i < c.stored.size(); ++i)
            styled.setProperty("Font", toYxCString(c.stored[i]), i);
        show(&styled);
        select("Font");
        QarvoDialogScript script;
        // 125 tenths of a point are stored as "12", without the fraction. The third value is the
        // colour and not the weight.
        script.chooseFont("Courier New", 125, 700, QarvoColour(4, 5, 6));
        clickEllipsis();
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_STREQ(script.shown()[0].text.c_str(), c.startFace);
        const PropertyValue* font = styled.findProperty("Font");
        ASSERT_EQ(font->valueCount(), 3u) << c.startFace;
        EXPECT_EQ(value(&styled, "Font", 0), "Courier New");
        EXPECT_EQ(value(&styled, "Font", 1), "12");
        EXPECT_EQ(value(&styled, "Font", 2), "RGB(4,5,6)");
        // The row shows just the face and size. The colour is stored but not shown.
        EXPECT_EQ(sheet().rowText(rowOf("Font")), "Courier New, 12");
        EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "enable", "stored Font"}));
        // styled is destroyed at the end of each round, so the sheet must drop it first.
        show(nullptr);
    }
}

TEST_F(ObjectManagerTest, WindowDialogAndMenuResponsesChooseTheirTargetByName) {
    setEventTargetChooser(recordTargetChoice);
    ObjectInstance* window = mainWindow();
    const struct {
        const char* response;
        const char* title;
        const char* target;
    } cases[] = {
        {"Window", "Select Window", "MainWin"},
        {"Dialog", "Select Dialog", "AboutDlg"},
    };
    for (const auto& c : cases) {
        window->setProperty("Constructor", c.response);
        // Empties the target left from before, so that the chooser must start without one.
        window->setProperty("Constructor", "", 1);
        show(window);
        sheet().selectPage(1);
        drain();
        select("Constructor");
        targetChoices.clear();
        targetAnswer = c.target;
        clickEllipsis();
        ASSERT_EQ(targetChoices.size(), 1u) << c.response;
        EXPECT_EQ(targetChoices[0].title, c.title);
        EXPECT_EQ(targetChoices[0].names, std::vector<std::string>{c.target});
        EXPECT_EQ(targetChoices[0].initial, "");
        // What is stored is a path and not the bare name, so the test resolves it in the project
        // and compares the name of the object it finds.
        ObjectInstance* chosen = project_->findByPath(value(window, "Constructor", 1).c_str(), 0);
        ASSERT_NE(chosen, nullptr) << c.response;
        EXPECT_EQ(value(chosen, "Name"), c.target);

        // Again: the current target comes first; a cancel keeps it.
        targetChoices.clear();
        // An empty answer makes the chooser cancel from here on.
        targetAnswer.clear();
        const std::string link = value(window, "Constructor", 1);
        clickEllipsis();
        ASSERT_EQ(targetChoices.size(), 1u);
        // The stored path is turned back into a name for the chooser, and the cancel leaves the
        // path as it was.
        EXPECT_EQ(targetChoices[0].initial, c.target);
        EXPECT_EQ(value(window, "Constructor", 1), link);
        sheet().selectPage(0);
        show(nullptr);
    }
    setEventTargetChooser(nullptr);
}

TEST_F(ObjectManagerTest, ChoosingAResponseWithNoTargetKeepsTheOldOne) {
    setEventTargetChooser(recordTargetChoice);
    ObjectInstance* window = mainWindow();
    // The starter project's Constructor is a UserCode response with its code at index 1, the same
    // place where a Dialog response keeps its target.
    const std::string code = value(window, "Constructor", 1);
    show(window);
    sheet().selectPage(1);
    drain();
    select("Constructor");
    QarvoComboBox* list = sheet().list();
    const struct {
        const char* answer;
        const char* response;
    } cases[] = {{"", "UserCode"}, {"AboutDlg", "Dialog"}};
    // The order matters: the cancelled round needs the user code still in place, and the second
    // round overwrites it.
    for (const auto& c : cases) {
        targetChoices.clear();
        targetAnswer = c.answer;
        host.calls.clear();
        // Both rounds pick "Dialog" in the list, and choosing it opens the chooser without a click
        // on the button. Only the chooser's answer decides whether the response is stored.
        SendMessageA(list->hwnd(), CB_SETCURSEL,
                     static_cast<WPARAM>(list->findStringExact("Dialog")), 0);
        SendMessageA(grid().hwnd(), WM_COMMAND, MAKEWPARAM(105, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list->hwnd()));
        drain();
        EXPECT_EQ(targetChoices.size(), 1u) << c.answer;
        // After the cancel the object still says UserCode. Storing the new response before the
        // target was known would leave a Dialog response with user code as its target.
        EXPECT_EQ(value(window, "Constructor"), c.response);
        if (*c.answer == '\0') {
            EXPECT_EQ(value(window, "Constructor", 1), code) << "the user code stays";
            EXPECT_EQ(host.calls, (std::vector<std::string>{"disable", "enable"}))
                << "nothing is marked changed";
        } else {
            EXPECT_EQ(host.calls,
                      (std::vector<std::string>{"disable", "enable", "stored Constructor"}));
        }
    }
    sheet().selectPage(0);
    setEventTargetChooser(nullptr);
}
