// The About box, Custom Tools Setup and Tool Setup under Wine, driven through their controls
// while they run.
#include <string>
#include <vector>

#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/dialogs/shell_dialog_message_ids.h"
#include "shell/dialogs/shell_dialogs.h"
#include "shell/dialogs/tool_setup_dialog.h"
#include "tests/shell/dialogs/shell_dialogs_fixture.h"
#include "tests/shell/dialogs/window_shot.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

// Runs the modal dialogs and checks what they show, return and store. A dialog call blocks until
// the dialog has closed, so a test first queues handlers by caption in DialogSteps and then makes
// the call; the handlers work the open window and copy what they see into locals. The expectations
// on those locals follow once the call has returned. A tool is one text, the menu text and the
// command joined by " - ", and the list of them is kept under the "Tools" option.
constexpr const char* kToolsCaption = "Custom Tools Setup ";
constexpr const char* kToolCaption = "Tool Setup";

using Strings = std::vector<std::string>;

// LB_SETCURSEL does not make a list box send LBN_SELCHANGE, so the notification a user's click
// would cause is sent by hand. An index of -1 clears the selection.
void selectEntry(HWND dialog, int index) {
    SendDlgItemMessageA(dialog, IDC_TOOLS_LIST, LB_SETCURSEL, WPARAM(index), 0);
    notifyDialog(dialog, IDC_TOOLS_LIST, LBN_SELCHANGE);
}

void fillTool(HWND dialog, const char* menuText, const char* command) {
    SetDlgItemTextA(dialog, IDC_TOOL_MENU_TEXT, menuText);
    SetDlgItemTextA(dialog, IDC_TOOL_COMMAND, command);
}

using AboutBoxTest = ShellDialogsTest;

TEST_F(AboutBoxTest, ShowsNameVersionAndIconCentredAndAnswersOneForOkZeroWhenClosed) {
    DialogSteps steps;
    std::string product;
    bool versionShown = false;
    bool iconLoaded = false;
    bool centred = false;
    steps.on("About Velsant", [&](HWND box) {
        saveWindowShot(box, "about");
        product = itemText(box, IDC_ABOUT_PRODUCT);
        // Looks through the direct children by content instead of by control ID. The flags are
        // or-ed together, so a match stays true whatever the later children hold.
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char text[64] = "";
            GetWindowTextA(child, text, sizeof text);
            versionShown = versionShown || std::string(text) == "Version 1.0.1";
            iconLoaded = iconLoaded || SendMessageA(child, STM_GETICON, 0, 0) != 0;
        }
        centred = centredOnScreen(box);
        clickButton(box, IDOK);
    });
    EXPECT_EQ(runAboutBox(owner_->hwnd()), 1);
    EXPECT_TRUE(steps.finished());
    EXPECT_EQ(product, "Velsant for Win32");
    EXPECT_TRUE(versionShown);
    EXPECT_TRUE(iconLoaded);
    EXPECT_TRUE(centred);
    // The work windows are disabled while it is open.
    EXPECT_EQ(windowsCalls(), (std::vector<bool>{false, true}));

    // A second run without an owner covers closing by the window's close command, which answers 0
    // where OK answered 1. The hook calls were compared before it, so that list holds the first
    // run's alone.
    DialogSteps closing;
    closing.on("About Velsant", [](HWND box) { PostMessageA(box, WM_CLOSE, 0, 0); });
    EXPECT_EQ(runAboutBox(nullptr), 0);
    EXPECT_TRUE(closing.finished());
}

using ToolsSetupTest = ShellDialogsTest;

TEST_F(ToolsSetupTest, OpensSortedWithChangeAndDeleteDisabledAndOkStoresTheListInItsOrder) {
    // Out of order and with a blank value: the list must show three entries, and OK must write
    // back those three, sorted and without the blank.
    setOptionValues(*options_, "Tools", {"Zed - z.exe", "", "Alpha - a.exe", "Mid - m.exe"});
    DialogSteps steps;
    Strings shown;
    // Both flags start as the opposite of what is expected, so a handler that never ran could not
    // pass for disabled buttons.
    bool changeEnabled = true;
    bool deleteEnabled = true;
    bool centred = false;
    steps.on(kToolsCaption, [&](HWND dialog) {
        saveWindowShot(dialog, "custom_tools_setup");
        shown = listEntries(dialog, IDC_TOOLS_LIST);
        changeEnabled = itemEnabled(dialog, IDC_TOOLS_CHANGE);
        deleteEnabled = itemEnabled(dialog, IDC_TOOLS_DELETE);
        centred = centredOnScreen(dialog);
        clickButton(dialog, IDOK);
    });
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 1);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(shown, (Strings{"Alpha - a.exe", "Mid - m.exe", "Zed - z.exe"}));
    EXPECT_FALSE(changeEnabled);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(centred);
    EXPECT_EQ(optionValues(*options_, "Tools"), shown);
}

TEST_F(ToolsSetupTest, ChangeAndDeleteStayEnabledOnceSelectedAndCancelKeepsTheTools) {
    // Stored as B, A, C but listed as A, B, C. Index 1 below is therefore B, and after Cancel the
    // option must still hold the unsorted order.
    const Strings tools{"B - b.exe", "A - a.exe", "C - c.exe"};
    setOptionValues(*options_, "Tools", tools);
    DialogSteps steps;
    std::vector<bool> enabled;
    Strings afterDeletes;
    steps.on(kToolsCaption, [&](HWND dialog) {
        selectEntry(dialog, 1);
        enabled.push_back(itemEnabled(dialog, IDC_TOOLS_CHANGE));
        enabled.push_back(itemEnabled(dialog, IDC_TOOLS_DELETE));
        // Delete removes the selected entry at once; without a selection nothing goes.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TOOLS_DELETE, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, IDC_TOOLS_DELETE)));
        // Clearing the selection does not disable the buttons again, so Delete can still be
        // pressed with nothing selected. That second press must leave A and C alone.
        selectEntry(dialog, -1);
        enabled.push_back(itemEnabled(dialog, IDC_TOOLS_CHANGE));
        enabled.push_back(itemEnabled(dialog, IDC_TOOLS_DELETE));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TOOLS_DELETE, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, IDC_TOOLS_DELETE)));
        // The two Delete commands were sent, not posted, so the dialog has already handled them
        // when the list is read.
        afterDeletes = listEntries(dialog, IDC_TOOLS_LIST);
        clickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 0);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(afterDeletes, (Strings{"A - a.exe", "C - c.exe"}));
    EXPECT_EQ(optionValues(*options_, "Tools"), tools);
}

TEST_F(ToolsSetupTest, AddSortsTheNewToolInAndChangeReplacesAnEntryInItsPlace) {
    setOptionValues(*options_, "Tools", {"Zed - z.exe", "Alpha - a.exe"});
    DialogSteps steps;
    Strings addOpened;
    Strings afterAdd;
    Strings changeOpened;
    Strings afterChange;
    int selectedAfterChange = -1;
    bool centredOnOwner = false;
    // The handlers follow the nesting of the dialogs: Add opens Tool Setup, its OK leads back to
    // the list, Change opens Tool Setup again, and the last handler sees the list after that.
    // Custom Tools Setup stays open throughout, inside the single call below.
    steps.on(kToolsCaption, [](HWND dialog) { clickButton(dialog, IDC_TOOLS_ADD); })
        .on(kToolCaption,
            [&](HWND tool) {
                addOpened = {itemText(tool, IDC_TOOL_MENU_TEXT), itemText(tool, IDC_TOOL_COMMAND)};
                fillTool(tool, "Mid", "m.exe");
                clickButton(tool, IDOK);
            })
        .on(kToolsCaption,
            [&](HWND dialog) {
                afterAdd = listEntries(dialog, IDC_TOOLS_LIST);
                // With Mid sorted in, the list is Alpha, Mid, Zed, so index 2 is the Zed entry
                // that Change must load.
                selectEntry(dialog, 2);
                clickButton(dialog, IDC_TOOLS_CHANGE);
            })
        .on(kToolCaption,
            [&](HWND tool) {
                saveWindowShot(tool, "tool_setup");
                centredOnOwner = centredOver(tool, GetWindow(tool, GW_OWNER));
                changeOpened = {itemText(tool, IDC_TOOL_MENU_TEXT),
                                itemText(tool, IDC_TOOL_COMMAND)};
                // Only the menu text is replaced. The command loaded from the old entry stays,
                // which gives "Beta - z.exe"; sorted, it would have moved up to index 1.
                SetDlgItemTextA(tool, IDC_TOOL_MENU_TEXT, "Beta");
                clickButton(tool, IDOK);
            })
        .on(kToolsCaption, [&](HWND dialog) {
            afterChange = listEntries(dialog, IDC_TOOLS_LIST);
            selectedAfterChange = int(SendDlgItemMessageA(dialog, IDC_TOOLS_LIST, LB_GETCURSEL, 0, 0));
            clickButton(dialog, IDOK);
        });
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 1);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(addOpened, (Strings{"", ""}));
    EXPECT_EQ(afterAdd, (Strings{"Alpha - a.exe", "Mid - m.exe", "Zed - z.exe"}));
    EXPECT_EQ(changeOpened, (Strings{"Zed", "z.exe"}));
    // The changed entry keeps the place of the one it replaced, out of sorted order.
    EXPECT_EQ(afterChange, (Strings{"Alpha - a.exe", "Mid - m.exe", "Beta - z.exe"}));
    EXPECT_EQ(selectedAfterChange, 2);
    EXPECT_TRUE(centredOnOwner);
    // OK stores the list as it stands and does not sort it again, so Beta stays last in the option
    // too.
    EXPECT_EQ(optionValues(*options_, "Tools"), afterChange);
}

TEST_F(ToolsSetupTest, ADoubleClickChangesTheEntryAndACancelledToolDialogChangesNothing) {
    setOptionValues(*options_, "Tools", {"Editor - notepad.exe"});
    DialogSteps steps;
    Strings opened;
    Strings afterCancel;
    steps
        .on(kToolsCaption,
            [](HWND dialog) {
                selectEntry(dialog, 0);
                // Posted, because handling the double click opens the modal Tool Setup: a sent
                // message would not return to this handler until that dialog had closed. The
                // notification carries no index, so the entry has to be selected first.
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TOOLS_LIST, LBN_DBLCLK),
                             LPARAM(GetDlgItem(dialog, IDC_TOOLS_LIST)));
            })
        .on(kToolCaption,
            [&](HWND tool) {
                opened = {itemText(tool, IDC_TOOL_MENU_TEXT), itemText(tool, IDC_TOOL_COMMAND)};
                // The fields are changed before Cancel so that an edit wrongly kept would show up
                // in the list.
                fillTool(tool, "Other", "other.exe");
                clickButton(tool, IDCANCEL);
            })
        .on(kToolsCaption, [&](HWND dialog) {
            afterCancel = listEntries(dialog, IDC_TOOLS_LIST);
            clickButton(dialog, IDOK);
        });
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 1);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(opened, (Strings{"Editor", "notepad.exe"}));
    EXPECT_EQ(afterCancel, (Strings{"Editor - notepad.exe"}));
    EXPECT_EQ(optionValues(*options_, "Tools"), afterCancel);
}

TEST_F(ToolsSetupTest, ToolSetupSplitsTheToolTextAtTheFirstSeparator) {
    struct Case {
        const char* tool;
        const char* menuText;
        const char* command;
    };
    // The split is at the first " - " only: "Run - a - b.bat" gives "Run" and leaves "a - b.bat"
    // whole as the command. A text without a separator fills neither field, not even the menu
    // text.
    const Case cases[] = {
        {"Editor - notepad.exe", "Editor", "notepad.exe"},
        {"Run - a - b.bat", "Run", "a - b.bat"},
        {"no separator", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string tool = c.tool;
        Strings fields;
        DialogSteps steps;
        steps.on(kToolCaption, [&](HWND dialog) {
            fields = {itemText(dialog, IDC_TOOL_MENU_TEXT), itemText(dialog, IDC_TOOL_COMMAND)};
            clickButton(dialog, IDCANCEL);
        });
        // The constructor runs the dialog to its end, so the handler must be queued before this
        // line and resultCode can be read straight after it. The result is 1 for OK and 2 for
        // Cancel, unlike runToolsSetupDialog, which answers 0 when cancelled.
        ToolSetupDialog dialog(owner_, IDD_TOOL_SETUP, tool);
        EXPECT_EQ(dialog.resultCode(), 2) << c.tool;
        EXPECT_EQ(fields, (Strings{c.menuText, c.command})) << c.tool;
        // Cancel must leave the caller's text as it was, even where it could not be split into
        // fields.
        EXPECT_EQ(tool, c.tool);
    }
}

TEST_F(ToolsSetupTest, ToolSetupRefusesAnEmptyFieldOrASeparatorInTheMenuTextAndStaysOpen) {
    struct Case {
        const char* menuText;
        const char* command;
        unsigned message;
        int focused;
    };
    // With both fields empty there is one message, for the menu text, and the focus goes there. A
    // separator in the menu text is refused because the joined text would split elsewhere: "Build
    // - all" with "make.exe" would read back as "Build" and "all - make.exe".
    const Case cases[] = {
        {"", "x.exe", msgFieldRequiresInput, IDC_TOOL_MENU_TEXT},
        {"Name", "", msgFieldRequiresInput, IDC_TOOL_COMMAND},
        {"", "", msgFieldRequiresInput, IDC_TOOL_MENU_TEXT},
        {"Build - all", "make.exe", msgToolMenuTextHoldsSeparator, IDC_TOOL_MENU_TEXT},
    };
    for (const Case& c : cases) {
        // Messages from the case before would otherwise be counted in this one, where exactly one
        // is expected.
        recorder_.clear();
        std::string tool = "Old - old.exe";
        std::vector<unsigned> ids;
        bool stillOpen = false;
        bool focusOnField = false;
        DialogSteps steps;
        steps
            .on(kToolCaption,
                [&](HWND dialog) {
                    fillTool(dialog, c.menuText, c.command);
                    clickButton(dialog, IDOK);
                })
            .on(kToolCaption, [&](HWND dialog) {
                // This handler runs on the dialog after the refused OK. What it reads has to be
                // taken now, since the focus is gone once the dialog closes.
                ids = recorder_.ids();
                stillOpen = true;
                focusOnField = GetFocus() == GetDlgItem(dialog, c.focused);
                clickButton(dialog, IDCANCEL);
            });
        ToolSetupDialog dialog(owner_, IDD_TOOL_SETUP, tool);
        EXPECT_EQ(dialog.resultCode(), 2) << c.menuText << "|" << c.command;
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(ids, (std::vector<unsigned>{c.message})) << c.menuText << "|" << c.command;
        EXPECT_TRUE(focusOnField) << c.menuText << "|" << c.command;
        EXPECT_EQ(tool, "Old - old.exe");
    }
    // The recorder is cleared only at the start of a case, so the last case's message is still
    // there. The assertion keeps back() from being called on an empty list.
    ASSERT_FALSE(recorder_.messages().empty());
    EXPECT_EQ(recorder_.messages().back().caption, "Velsant");
    EXPECT_EQ(recorder_.messages().back().style, unsigned(MessageStyleExclamation));
}

// The caller's string is passed by reference and rewritten on OK: "Notepad" and "notepad.exe %f"
// become "Notepad - notepad.exe %f". The placeholder is kept as typed.
TEST_F(ToolsSetupTest, ToolSetupOkJoinsTheFieldsIntoTheCallersText) {
    std::string tool = "Old - old.exe";
    DialogSteps steps;
    steps.on(kToolCaption, [](HWND dialog) {
        fillTool(dialog, "Notepad", "notepad.exe %f");
        clickButton(dialog, IDOK);
    });
    ToolSetupDialog dialog(owner_, IDD_TOOL_SETUP, tool);
    EXPECT_EQ(dialog.resultCode(), 1);
    EXPECT_EQ(tool, "Notepad - notepad.exe %f");
    EXPECT_TRUE(recorder_.ids().empty());
}

TEST_F(ToolsSetupTest, BrowsePutsTheChosenProgramsFullPathInTheCommandAndRestoresTheDirectory) {
    // The current directory belongs to the whole process, so it is noted here and put back before
    // the test ends.
    const std::string startDirectory = std::filesystem::current_path().string();
    workingDirectory = home_;
    QarvoDialogScript script;
    // The scripted answers are used in order: the first Browse picks a file, the second is
    // cancelled.
    script.chooseFile("C:\\progs\\tool.exe");
    script.cancel();
    std::string tool = "Tool - typed.exe";
    Strings commands;
    std::string directoryAfter;
    DialogSteps steps;
    steps.on(kToolCaption, [&](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TOOL_BROWSE, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, IDC_TOOL_BROWSE)));
        commands.push_back(itemText(dialog, IDC_TOOL_COMMAND));
        directoryAfter = std::filesystem::current_path().string();
        // A cancelled file dialog leaves the command as it is.
        SetDlgItemTextA(dialog, IDC_TOOL_COMMAND, "typed.exe");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TOOL_BROWSE, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, IDC_TOOL_BROWSE)));
        commands.push_back(itemText(dialog, IDC_TOOL_COMMAND));
        clickButton(dialog, IDCANCEL);
    });
    ToolSetupDialog dialog(owner_, IDD_TOOL_SETUP, tool);
    // Put back before the first ASSERT, which would leave the test at once on failure. SetUp
    // resolves "scratch" against the current directory, so a later test would otherwise build its
    // home inside this one's.
    workingDirectory.clear();
    std::filesystem::current_path(startDirectory);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(commands, (Strings{"C:\\progs\\tool.exe", "typed.exe"}));
    // After Browse the process is in the directory set as workingDirectory, here home_, and not in
    // the one the test started from.
    EXPECT_EQ(directoryAfter, home_);
    // Both presses must have opened a file dialog; the check also guards the indexing below.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].kind, QarvoDialogKind::openFile);
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Select File");
    EXPECT_STREQ(script.shown()[0].text.c_str(), "*.exe;*.pif;*.com;*.bat");
    // The path chosen with Browse only reached the edit field, so cancelling Tool Setup drops it.
    EXPECT_EQ(tool, "Tool - typed.exe");
}

// Each Help press is followed by another handler for the same caption, which can only act if the
// dialog is still open. The topic asked for is the dialog's own resource ID.
TEST_F(ToolsSetupTest, HelpAsksForTheTopicOfEachDialogAndKeepsItOpen) {
    DialogSteps steps;
    steps.on(kToolsCaption, [](HWND dialog) { clickButton(dialog, IDC_DIALOG_HELP); })
        .on(kToolsCaption, [](HWND dialog) { clickButton(dialog, IDC_TOOLS_ADD); })
        .on(kToolCaption, [](HWND dialog) { clickButton(dialog, IDC_DIALOG_HELP); })
        .on(kToolCaption, [](HWND dialog) { clickButton(dialog, IDCANCEL); })
        .on(kToolsCaption, [](HWND dialog) { clickButton(dialog, IDCANCEL); });
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 0);
    EXPECT_TRUE(steps.finished());
    EXPECT_EQ(helpRequests(), (std::vector<int>{IDD_CUSTOM_TOOLS_SETUP, IDD_TOOL_SETUP}));
}

TEST_F(ToolsSetupTest, WithoutSystemOptionsNoDialogOpens) {
    // Only the global is cleared; options_ still holds the object for TearDown to delete. The
    // empty list of hook calls below shows that neither function got as far as disabling the work
    // windows.
    systemOptions = nullptr;
    EXPECT_EQ(runToolsSetupDialog(owner_->hwnd()), 0);
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 0);
    EXPECT_TRUE(windowsCalls().empty());
}

}  // namespace
