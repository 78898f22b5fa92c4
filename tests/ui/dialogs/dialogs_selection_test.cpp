// Nested modal dialogs, the multi-selection list, the Selection Dialog and the prompt window.
#include <string>
#include <vector>

#include "foundation/yxcollections.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "tests/ui/dialogs/scripted_dialog.h"
#include "tests/ui/dialogs/ui_fixture.h"
#include "tests/ui/dialogs/ui_test_dialog_ids.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/multi_select_list_box.h"
#include "ui/dialogs/prompt_window.h"
#include "ui/dialogs/selection_dialog.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

// Checks dialogs that run their own message loop: nested ones, one that quits the application, the
// Selection Dialog and the prompt window; the multi-selection list is tried directly on a window.
// A running dialog holds up the test that made it, so it is driven from inside by commands posted
// in setUp, by queued steps or by a timer. The hook set by the modal tests adds each enabling or
// disabling of the work windows to this list, which a test clears first. Hooks and globals changed
// by a test are put back before it ends.
std::vector<bool> windowsEnabled;

void recordWindows(bool enable) {
    windowsEnabled.push_back(enable);
}

// A dialog that opens a second one of its kind on the Nest button.
class NestingDialog : public ModalDialog {
public:
    NestingDialog(QarvoWindow* owner, bool inner)
        : ModalDialog(owner, TEST_BOUND_DIALOG), inner_(inner) {
        run();
    }
    void setUp() override {
        // Read before this dialog's own loop counts: 0 for the outer dialog, 1 for the inner.
        depthInside = modalDepth();
        // The loop has not started yet, so the command waits in the queue until it does. The inner
        // dialog cancels itself at once, which also keeps the nesting at two levels.
        postCommand(hwnd(), inner_ ? IDCANCEL : TEST_NEST_BUTTON);
    }
    int command(QarvoEvent& e) override {
        if (LOWORD(e.wParam) != TEST_NEST_BUTTON)
            return ModalDialog::command(e);
        {
            // The constructor comes back only when the inner dialog has ended. Its depth and
            // result are copied out before the block destroys it.
            NestingDialog nested(this, true);
            innerDepth = nested.depthInside;
            innerResult = nested.resultCode();
        }
        // A copy taken while the outer dialog still runs; its end adds one more entry to the
        // shared list.
        callsAfterInner = windowsEnabled;
        postCommand(hwnd(), IDOK);
        return 1;
    }
    bool inner_;
    int depthInside = -1;
    int innerDepth = -1;
    int innerResult = 0;
    std::vector<bool> callsAfterInner;
};

using Dialogs = UiTest;

TEST_F(Dialogs, NestedDialogsDisableTheWorkWindowsOnceAndEnableThemAtTheOutermostEnd) {
    windowsEnabled.clear();
    // The hook is global, so the previous one is kept and put back after the run.
    const ModalWindowsHook previous = setModalWindowsHook(recordWindows);
    NestingDialog outer(owner_, false);
    setModalWindowsHook(previous);
    EXPECT_EQ(outer.innerResult, 2);
    EXPECT_EQ(outer.innerDepth, 1);  // set up before its own loop, inside the outer one
    EXPECT_EQ(outer.callsAfterInner, std::vector<bool>{false});  // the inner end enabled nothing
    // One disabling at the outer start and one enabling at the outer end; the inner dialog adds
    // neither.
    EXPECT_EQ(windowsEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(outer.resultCode(), 1);
    EXPECT_EQ(modalDepth(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner_->hwnd()));
}

// A dialog that quits the application from inside its modal loop.
class QuittingDialog : public ModalDialog {
public:
    explicit QuittingDialog(QarvoWindow* owner) : ModalDialog(owner, TEST_BOUND_DIALOG) { run(); }
    // Quits through a posted command, because the quit has to happen while the modal loop is
    // running.
    void setUp() override { postCommand(hwnd(), TEST_OTHER_BUTTON); }
    int command(QarvoEvent& e) override {
        if (LOWORD(e.wParam) != TEST_OTHER_BUTTON)
            return ModalDialog::command(e);
        // Inside the running loop the depth counts this dialog too and is 1, where setUp of an
        // outermost dialog still sees 0.
        depthInside = modalDepth();
        qarvoApp->quit(5);
        return 1;
    }
    int depthInside = -1;
};

TEST_F(Dialogs, AQuitEndsTheDialogAndGivesTheWorkWindowsBack) {
    // The quit ends the application it is given to: a second one for this test.
    QarvoApp* shared = qarvoApp;
    // A writable, static buffer, so that the command line given to the application outlives it.
    static char empty[] = "";
    QarvoApp* quitting = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
    // The dialog quits whatever application the global points to, so the second one must be in
    // place before the dialog is made.
    qarvoApp = quitting;
    windowsEnabled.clear();
    const ModalWindowsHook previous = setModalWindowsHook(recordWindows);
    {
        // The block destroys the dialog while the application it ran under still exists.
        QuittingDialog dialog(owner_);
        EXPECT_EQ(dialog.depthInside, 1);
        // A dialog ended by a quit must not look as if OK had been pressed.
        EXPECT_NE(dialog.resultCode(), 1);
        EXPECT_EQ(modalDepth(), 0);
        EXPECT_EQ(windowsEnabled, (std::vector<bool>{false, true}));
        EXPECT_TRUE(IsWindow(dialog.hwnd()));
    }
    setModalWindowsHook(previous);
    EXPECT_TRUE(quitting->isQuitting());
    EXPECT_EQ(quitting->exitCode(), 5);
    // The quit is left for the outer loop.
    MSG msg;
    bool quitPending = false;
    // Empties the queue to the end. Windows hands out WM_QUIT after the other posted messages, and
    // one left behind would end the next message loop of this thread.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        quitPending = quitPending || msg.message == WM_QUIT;
    EXPECT_TRUE(quitPending);
    // The global is put back before the second application is deleted, so it does not point to a
    // deleted object.
    qarvoApp = shared;
    delete quitting;
}

TEST_F(Dialogs, MultiSelectListsSelectAndCollectByIndexAndText) {
    MultiSelectListBoxA* list =
        new MultiSelectListBoxA(owner_, new QarvoSizer(5, 5, 100, 100), 0, "", 950);
    EXPECT_EQ(GetWindowLongA(list->hwnd(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_SORT),
              LBS_MULTIPLESEL | LBS_SORT);
    EXPECT_NE(list->options() & qarvoAllowEmptySelection, 0u);
    for (const char* entry : {"d", "b", "a", "c", "b"})
        list->addString(entry);  // sorted: a b b c d
    QarvoPtrList indexes;
    indexes.append(new int(3));
    indexes.append(new int(0));
    indexes.append(new int(42));  // not there: ignored
    // An index beyond the entries is passed over and the call still answers 1.
    EXPECT_EQ(list->selectIndexes(indexes), 1);
    QarvoPtrList strings;
    strings.append(new QarvoString("b"));  // two entries share it
    strings.append(new QarvoString("D"));  // another case selects nothing
    list->selectStrings(strings);
    QarvoPtrList found;
    found.append(new int(77));  // emptied first
    list->selectedIndexes(found);
    std::vector<int> got;
    for (int i = 0; i < found.count(); ++i)
        got.push_back(*static_cast<int*>(found.at(i)));
    // Indexes 3 and 0 came from the numbers, 1 and 2 from the two entries "b". They come back in
    // list order, not in the order of selecting, and the old 77 is gone.
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3}));
    QarvoPtrList texts;
    list->selectedStrings(texts);
    std::vector<std::string> gotTexts;
    for (int i = 0; i < texts.count(); ++i)
        gotTexts.push_back(static_cast<QarvoString*>(texts.at(i))->c_str());
    EXPECT_EQ(gotTexts, (std::vector<std::string>{"a", "b", "b", "c"}));
    // Bound to texts: store collects, clear and load select them again.
    list->bindStrings(&strings);
    EXPECT_EQ(list->validate(), 1);
    list->storeData();
    // Storing replaces the old contents "b" and "D" by the four selected texts, with "b" in twice.
    EXPECT_EQ(strings.count(), 4);
    list->clearSelection();
    EXPECT_EQ(SendMessageA(list->hwnd(), LB_GETSELCOUNT, 0, 0), 0);
    EXPECT_EQ(list->validate(), 1);  // an empty selection is allowed
    list->loadData();
    // Loading selects by text again. "b" stands twice in the bound list, and both of its entries
    // end up selected, not switched off by the second mention.
    EXPECT_EQ(SendMessageA(list->hwnd(), LB_GETSELCOUNT, 0, 0), 4);
    MultiSelectListBox::freeIndexes(indexes);
    MultiSelectListBox::freeIndexes(found);
    MultiSelectListBox::freeStrings(strings);
    MultiSelectListBox::freeStrings(texts);
    MultiSelectListBoxB* other =
        new MultiSelectListBoxB(owner_, new QarvoSizer(110, 5, 100, 100), 0, "", 951);
    // This second kind has a border and leaves the entries unsorted.
    EXPECT_EQ(GetWindowLongA(other->hwnd(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_SORT | WS_BORDER),
              LBS_MULTIPLESEL | WS_BORDER);
    delete other;
    delete list;
}

// The Selection Dialog, run by the test after its own set-up (the run-now argument).
class ScriptedSelection : public SelectionDialog {
public:
    // The last argument, false, keeps the base constructor from running the dialog: steps_ is not
    // bound yet at that point, and virtual calls would not reach this class.
    ScriptedSelection(QarvoWindow* owner, const YxTPtrChain<YxCString>& strings,
                      const char* initial, Steps<ScriptedSelection>& steps)
        : SelectionDialog(owner, IDD_SELECTION, "Designer Windows", strings, initial, false),
          steps_(steps) {
        run();
    }
    // The base comes first, since it makes and fills the list that the steps use.
    void setUp() override {
        SelectionDialog::setUp();
        steps_.start(hwnd());
    }
    LRESULT handleMessage(QarvoEvent& e) override {
        if (steps_.handle(*this, e))
            return 0;
        return SelectionDialog::handleMessage(e);
    }
    Steps<ScriptedSelection>& steps_;
};

class SelectionDialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Given out of alphabetical order, so that sorting shows: About, Main, Options.
        for (const char* s : {"Main", "About", "Options"})
            strings_.append(new YxCString(s));
    }
    void TearDown() override {
        // The chain holds pointers to strings made with new, and this call deletes them as well as
        // emptying it.
        strings_.clearAndDestroy();
        UiTest::TearDown();
    }
    YxTPtrChain<YxCString> strings_;
};

TEST_F(SelectionDialogs, OkTakesTheSelectedEntry) {
    Steps<ScriptedSelection> steps;
    steps.add([](ScriptedSelection& d) {
        EXPECT_EQ(std::string(d.text().c_str()), "Designer Windows");
        EXPECT_EQ(d.list()->count(), 3);
        EXPECT_EQ(std::string(d.list()->textAt(0).c_str()), "About");  // sorted
        EXPECT_EQ(d.list()->selectedIndex(), 1);                       // "Main", as given
        d.list()->select(2);
        postCommand(d.hwnd(), IDOK);
    });
    ScriptedSelection dialog(owner_, strings_, "Main", steps);
    EXPECT_EQ(dialog.resultCode(), 1);
    EXPECT_STREQ(dialog.selection().data(), "Options");
}

TEST_F(SelectionDialogs, ADoubleClickChoosesAtOnce) {
    Steps<ScriptedSelection> steps;
    steps.add([](ScriptedSelection& d) {
        EXPECT_EQ(d.list()->selectedIndex(), 0);  // no initial text: the first entry
        d.list()->select(1);
        // The notification a list box sends its parent on a double click; it has to end the dialog
        // with the selected entry, as OK does.
        postCommand(d.hwnd(), IDC_SELECTION_LIST, LBN_DBLCLK);
    });
    ScriptedSelection dialog(owner_, strings_, nullptr, steps);
    EXPECT_EQ(dialog.resultCode(), 1);
    EXPECT_STREQ(dialog.selection().data(), "Main");
}

TEST_F(SelectionDialogs, CancelKeepsTheInitialTextAndAnEmptyListAnswersEmpty) {
    Steps<ScriptedSelection> steps;
    steps.add([](ScriptedSelection& d) {
        EXPECT_EQ(d.list()->selectedIndex(), -1);  // "main" differs in case: nothing selected
        d.list()->select(0);
        postCommand(d.hwnd(), IDCANCEL);
    });
    ScriptedSelection dialog(owner_, strings_, "main", steps);
    EXPECT_EQ(dialog.resultCode(), 2);
    // Cancel gives back the initial text as it was passed in, though it matches no entry and
    // another one was selected.
    EXPECT_STREQ(dialog.selection().data(), "main");

    YxTPtrChain<YxCString> none;
    Steps<ScriptedSelection> okAtOnce;
    okAtOnce.add([](ScriptedSelection& d) { postCommand(d.hwnd(), IDOK); });
    ScriptedSelection empty(owner_, none, "Main", okAtOnce);
    EXPECT_EQ(empty.resultCode(), 1);
    // After OK only a selected entry counts: with none there, the answer is empty and not the
    // initial "Main".
    EXPECT_STREQ(empty.selection().data(), "");
}

// The prompt runs inside its constructor: a timer acts in its loop.
struct PromptAction {
    const char* typed;  // null: cancel
    std::string shownPrompt;
    std::string shownCaption;
};
// A timer callback takes no argument of its own, so the action reaches it through this pointer;
// null means that no prompt is to be answered.
PromptAction* promptAction = nullptr;

void CALLBACK answerPrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    // The timer may fire before the window is there. Returning without stopping it gives another
    // try 20 milliseconds later.
    HWND prompt = FindWindowA(nullptr, "Enter it");
    if (!prompt || !promptAction)
        return;
    // Stopped before anything else, so that the prompt is answered once.
    KillTimer(nullptr, timer);
    char text[128] = {};
    GetDlgItemTextA(prompt, IDC_PROMPT_TEXT, text, sizeof text);
    promptAction->shownPrompt = text;
    GetWindowTextA(prompt, text, sizeof text);
    promptAction->shownCaption = text;
    if (promptAction->typed) {
        SetDlgItemTextA(prompt, IDC_PROMPT_EDIT, promptAction->typed);
        postCommand(prompt, IDOK);
    } else {
        postCommand(prompt, IDCANCEL);
    }
}

TEST_F(Dialogs, ThePromptWindowShowsItsTextAndTakesTheEntryOnOkOnly) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* result;
    };
    const Case cases[] = {{"Main.java", true, "Main.java"}, {nullptr, false, "initial"}};
    for (const Case& c : cases) {
        PromptAction action{c.typed, "", ""};
        promptAction = &action;
        // A preset text, so that a cancelled prompt can be seen to leave it alone.
        QarvoString result("initial");
        // Set before the prompt is made, because the constructor below does not return until the
        // prompt is closed. Without a window Windows chooses the timer's id itself and passes it
        // to the callback.
        SetTimer(nullptr, 0, 20, answerPrompt);
        PromptWindow* prompt =
            new PromptWindow(owner_, IDD_USER_INPUT, "Enter it", "Enter FileName:", &result, 1);
        // The action lives only for this turn of the loop, so the pointer must not outlast it.
        promptAction = nullptr;
        EXPECT_EQ(prompt->accepted(), c.accepted);
        EXPECT_EQ(action.shownPrompt, "Enter FileName:");
        EXPECT_EQ(action.shownCaption, "Enter it");
        EXPECT_STREQ(result.c_str(), c.result);
        EXPECT_EQ(modalDepth(), 0);
        delete prompt;
    }
}

}  // namespace
