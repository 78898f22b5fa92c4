// Options Setup under Wine on options made from the defaults, driven through its controls while
// it runs: what it shows, the editor rows, the directory checks, what OK stores and writes, and
// that Cancel stores nothing.
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/dialogs/shell_dialog_message_ids.h"
#include "shell/dialogs/shell_dialogs.h"
#include "tests/shell/dialogs/shell_dialogs_fixture.h"
#include "tests/shell/dialogs/window_shot.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

// DialogSteps finds the dialog by this text, so it has to match the window's title or every step
// times out.
constexpr const char* kCaption = "Options Setup";

// Returns "(none)" when no row is selected, because CB_GETCURSEL then answers a negative value
// that is no valid row to ask for.
std::string selectedEditor(HWND dialog) {
    HWND combo = GetDlgItem(dialog, IDC_OPTIONS_EDITOR_TYPE);
    const LRESULT row = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (row < 0)
        return "(none)";
    // CB_GETLBTEXT is given no buffer size, so the text of a row has to stay below 128 characters.
    char text[128] = "";
    SendMessageA(combo, CB_GETLBTEXT, WPARAM(row), LPARAM(text));
    return text;
}

// CB_SETCURSEL does not send CBN_SELCHANGE by itself, so the notification is sent by hand. It is
// sent and not posted, so the dialog has already reacted when this returns.
void chooseEditor(HWND dialog, int row) {
    SendDlgItemMessageA(dialog, IDC_OPTIONS_EDITOR_TYPE, CB_SETCURSEL, WPARAM(row), 0);
    notifyDialog(dialog, IDC_OPTIONS_EDITOR_TYPE, CBN_SELCHANGE);
}

bool checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// The Unix path Wine maps a Windows path to (empty when it cannot say).
std::string unixPathOf(const std::string& path) {
    using UnixFileName = char*(CDECL*)(LPCWSTR);
    // The function is exported by Wine's kernel32 only, so it is looked up at run time; linking to
    // it would tie the test program to Wine.
    const auto unixFileName = reinterpret_cast<UnixFileName>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    if (!unixFileName)
        return "";
    // Each char becomes one wide character, which is right for ASCII paths.
    std::wstring wide(path.begin(), path.end());
    char* mapped = unixFileName(wide.c_str());
    if (!mapped)
        return "";
    std::string result = mapped;
    // The mapped name is allocated on the process heap and belongs to the caller, so it is copied
    // first and then freed.
    HeapFree(GetProcessHeap(), 0, mapped);
    return result;
}

// Makes the directory read-only for the system's access check, or writable again. Wine takes
// a directory's read-only state from its Unix mode and ignores the attribute set on it, so the
// mode is changed from outside; answers whether the directory shows the state asked for.
bool setReadOnly(const std::string& directory, bool readOnly) {
    const DWORD before = GetFileAttributesA(directory.c_str());
    // The error value has every bit set and would otherwise pass for a read-only directory.
    if (before == INVALID_FILE_ATTRIBUTES)
        return false;
    // Nothing is started when the state is already right, which makes the unconditional calls in
    // TearDown cheap.
    if (((before & FILE_ATTRIBUTE_READONLY) != 0) == readOnly)
        return true;
    const std::string unixPath = unixPathOf(directory);
    if (unixPath.empty())
        return false;
    // 555 takes the write permission from everyone; 755 gives it back to the owner.
    const std::string line = std::string("/bin/chmod ") + (readOnly ? "555 " : "755 ") + unixPath;
    // WinExec does not wait for chmod to end, so the loop below watches the attribute instead: 200
    // looks 10 ms apart, about two seconds, before giving up.
    WinExec(line.c_str(), SW_HIDE);
    for (int poll = 0; poll < 200; ++poll) {
        const DWORD now = GetFileAttributesA(directory.c_str());
        if (((now & FILE_ATTRIBUTE_READONLY) != 0) == readOnly)
            return true;
        Sleep(10);
    }
    return false;
}

// Directs the dialog's options file to a path under the home directory, so that a test can tell
// from that file whether anything was written.
class OptionsSetupTest : public ShellDialogsTest {
protected:
    void SetUp() override {
        ShellDialogsTest::SetUp();
        optionsFile_ = homePath("velsant.syd");
        setOptionsSetupFilePath(optionsFile_);
    }
    void TearDown() override {
        // A test stopped by a failed ASSERT may leave a directory read-only, so both are made
        // writable before the base class tears down.
        setReadOnly(homePath("objlib"), false);
        setReadOnly(homePath("backups"), false);
        // The path is kept outside the fixture and would otherwise carry over into the next test.
        setOptionsSetupFilePath("");
        ShellDialogsTest::TearDown();
    }
    bool optionsFileExists() const { return std::ifstream(optionsFile_).good(); }

    std::string optionsFile_;
};

TEST_F(OptionsSetupTest, OpensOnTheDefaultsWithTheIntegratedEditorAndItsCommandLineDisabled) {
    DialogSteps steps;
    std::vector<std::string> fields;
    std::vector<bool> states;
    std::vector<std::string> editors;
    // The step has to be registered before the dialog is run, because runOptionsSetupDialog
    // returns only after the dialog closes. The step therefore copies what it sees into locals,
    // which are compared afterwards, when the controls are gone.
    steps.on(kCaption, [&](HWND dialog) {
        saveWindowShot(dialog, "options_setup");
        for (int id : {IDC_OPTIONS_COMMON_DIR, IDC_OPTIONS_BACKUP_DIR, IDC_OPTIONS_PROGRAMMER,
                       IDC_OPTIONS_COMPANY, IDC_OPTIONS_MAKE_COMMAND, IDC_OPTIONS_RUN_APP_COMMAND,
                       IDC_OPTIONS_RUN_APPLET_COMMAND, IDC_OPTIONS_TEXT_EDITOR})
            fields.push_back(itemText(dialog, id));
        // In order: backups on, debug on, command line enabled, its label enabled, dialog centred
        // on the screen.
        states = {checked(dialog, IDC_OPTIONS_BACKUPS), checked(dialog, IDC_OPTIONS_USE_DEBUG),
                  itemEnabled(dialog, IDC_OPTIONS_TEXT_EDITOR),
                  itemEnabled(dialog, IDC_OPTIONS_EDITOR_LABEL), centredOnScreen(dialog)};
        HWND combo = GetDlgItem(dialog, IDC_OPTIONS_EDITOR_TYPE);
        for (int row = 0; row < int(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++row) {
            char text[128] = "";
            SendMessageA(combo, CB_GETLBTEXT, WPARAM(row), LPARAM(text));
            editors.push_back(text);
        }
        // The selected row is added after the eight listed ones, which is why the expected list
        // starts and ends with the same name.
        editors.push_back(selectedEditor(dialog));
        // The click is posted, so the dialog closes only after this step has returned.
        clickButton(dialog, IDCANCEL);
    });
    // The dialog answers 0 for Cancel and 1 for OK.
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 0);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(fields, (std::vector<std::string>{homePath("objlib"), homePath("backups"), "", "",
                                                option("MakeCmd"), "javaw %s",
                                                "appletviewer %s.html", ""}));
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(editors, (std::vector<std::string>{"Velsant Integrated Editor", "Codewright", "Brief",
                                                 "Epsilon", "Visual SlickEdit", "Emacs", "vi",
                                                 "Custom", "Velsant Integrated Editor"}));
}

// The stored type is the row number, 0 to 7. Text that is not a number, such as "x2", and a number
// past the last row, such as "99", fall back to row 0. The stored command is shown in each case,
// even where the field is disabled.
TEST_F(OptionsSetupTest, TheStoredEditorTypeSelectsItsRowAndTheFieldShowsTheStoredCommand) {
    struct Case {
        const char* editorType;
        const char* shown;
        bool fieldEnabled;
    };
    const Case cases[] = {
        {"7", "Custom", true},   {"1", "Codewright", true},
        {"0", "Velsant Integrated Editor", false}, {"", "Velsant Integrated Editor", false},
        {"x2", "Velsant Integrated Editor", false}, {"99", "Velsant Integrated Editor", false},
    };
    options_->setProperty("TextEditor", YxCString("myedit +%l %f"));
    for (const Case& c : cases) {
        options_->setProperty("EditorType", YxCString(c.editorType));
        std::string shown;
        std::string field;
        // Starts as the opposite of what is expected, so a step that never ran fails the check.
        bool enabled = !c.fieldEnabled;
        DialogSteps steps;
        steps.on(kCaption, [&](HWND dialog) {
            shown = selectedEditor(dialog);
            field = itemText(dialog, IDC_OPTIONS_TEXT_EDITOR);
            enabled = itemEnabled(dialog, IDC_OPTIONS_TEXT_EDITOR);
            clickButton(dialog, IDCANCEL);
        });
        runOptionsSetupDialog(owner_->hwnd());
        EXPECT_EQ(shown, c.shown) << c.editorType;
        EXPECT_EQ(field, "myedit +%l %f") << c.editorType;
        EXPECT_EQ(enabled, c.fieldEnabled) << c.editorType;
        // Showing row 0 for an unusable type must not rewrite the stored value, so "x2" is still
        // "x2" after Cancel.
        EXPECT_EQ(option("EditorType"), c.editorType);
    }
}

// Rows 0 and 7 both empty the command line, but only 7, the custom editor, leaves it open for
// typing.
TEST_F(OptionsSetupTest, ChoosingAnEditorPutsItsTemplateInTheCommandLineReplacingWhatWasTyped) {
    struct Choice {
        int row;
        const char* field;
        bool enabled;
    };
    const Choice choices[] = {
        {1, "cw.exe %f -g%l", true},
        {2, "b.pif -m\"goto_line %l\" %f", true},
        {0, "", false},
        {6, "vi +%l %f", true},
        {7, "", true},
    };
    DialogSteps steps;
    std::vector<std::string> fields;
    std::vector<bool> enabled;
    steps.on(kCaption, [&](HWND dialog) {
        for (const Choice& choice : choices) {
            // Text is typed before each choice, so an empty field afterwards shows that the choice
            // cleared it and not that it was empty all along.
            SetDlgItemTextA(dialog, IDC_OPTIONS_TEXT_EDITOR, "typed %f");
            chooseEditor(dialog, choice.row);
            fields.push_back(itemText(dialog, IDC_OPTIONS_TEXT_EDITOR));
            enabled.push_back(itemEnabled(dialog, IDC_OPTIONS_TEXT_EDITOR) &&
                              itemEnabled(dialog, IDC_OPTIONS_EDITOR_LABEL));
        }
        clickButton(dialog, IDCANCEL);
    });
    runOptionsSetupDialog(owner_->hwnd());
    // Has to stop the test here: if the step did not run, the vectors are empty and the indexing
    // below would go out of range.
    ASSERT_TRUE(steps.finished());
    for (size_t i = 0; i < std::size(choices); ++i) {
        EXPECT_EQ(fields[i], choices[i].field) << choices[i].row;
        EXPECT_EQ(enabled[i], choices[i].enabled) << choices[i].row;
    }
}

TEST_F(OptionsSetupTest, OkStoresEveryFieldTheFlagsAndTheEditorRowAndWritesTheOptionsFile) {
    // Cleared first, so that the check further down can only see a change made by this run.
    projectModified = 0;
    DialogSteps steps;
    steps.on(kCaption, [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_OPTIONS_PROGRAMMER, "Ann Example");
        SetDlgItemTextA(dialog, IDC_OPTIONS_COMPANY, "Example Ltd");
        SetDlgItemTextA(dialog, IDC_OPTIONS_MAKE_COMMAND, "nmake %?");
        SetDlgItemTextA(dialog, IDC_OPTIONS_RUN_APP_COMMAND, "java %s");
        SetDlgItemTextA(dialog, IDC_OPTIONS_RUN_APPLET_COMMAND, "av %s.html");
        CheckDlgButton(dialog, IDC_OPTIONS_BACKUPS, BST_UNCHECKED);
        // The editor is chosen before its command is typed, because choosing a row replaces the
        // command line. The other order would store the template of row 5 instead of the typed
        // text.
        chooseEditor(dialog, 5);
        SetDlgItemTextA(dialog, IDC_OPTIONS_TEXT_EDITOR, "emacs -nw +%l %f");
        clickButton(dialog, IDOK);
    });
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 1);
    ASSERT_TRUE(steps.finished());
    EXPECT_TRUE(recorder_.ids().empty());
    // UseDebug and SetMakeOpts are not touched by the step: the first keeps its default, the
    // second is set to "Y" by the dialog itself.
    const std::pair<const char*, const char*> expected[] = {
        {"Programmer", "Ann Example"},  {"Company", "Example Ltd"},
        {"MakeCmd", "nmake %?"},
        {"RunAppCmd", "java %s"},       {"RunAppletCmd", "av %s.html"},
        {"Backups", "N"},               {"UseDebug", "Y"},
        {"EditorType", "5"},            {"TextEditor", "emacs -nw +%l %f"},
        {"SetMakeOpts", "Y"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(option(key), value) << key;
    EXPECT_EQ(option("CommonDir"), homePath("objlib"));
    // Options are no part of the project.
    EXPECT_EQ(projectModified, 0);
    // The file holds the options as they are now, written under the wait cursor.
    EXPECT_EQ(recorder_.cursorCalls(), (std::vector<bool>{true, false}));
    ObjectInstance* written = nullptr;
    // Reads the file back through the real loader, so the test covers what a later start would
    // see. The assertion also keeps the null pointer from being used when loading fails.
    ASSERT_EQ(loadSystemOptionsFile(optionsFile_, written), OptionsLoad::Loaded);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(std::string(written->getProperty(key).data()), value) << key;
    EXPECT_EQ(std::string(written->getProperty("CommonDir").data()), homePath("objlib"));
    // The loaded options are a separate object that the test owns; options_ is not affected.
    delete written;
}

TEST_F(OptionsSetupTest, CancelStoresNothingButTheSetMakeOptsDefaultAndWritesNoFile) {
    // Has to be empty at the start, or the "Y" found after Cancel would not prove that running the
    // dialog stored it.
    ASSERT_EQ(option("SetMakeOpts"), "");
    const std::string makeCommand = option("MakeCmd");
    DialogSteps steps;
    steps.on(kCaption, [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_OPTIONS_PROGRAMMER, "Typed");
        SetDlgItemTextA(dialog, IDC_OPTIONS_MAKE_COMMAND, "typed %s");
        CheckDlgButton(dialog, IDC_OPTIONS_USE_DEBUG, BST_UNCHECKED);
        // Choosing a row also changes the command line, so both EditorType and TextEditor must
        // still be empty after Cancel.
        chooseEditor(dialog, 3);
        clickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 0);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(option("SetMakeOpts"), "Y");
    EXPECT_EQ(option("Programmer"), "");
    EXPECT_EQ(option("MakeCmd"), makeCommand);
    EXPECT_EQ(option("UseDebug"), "Y");
    EXPECT_EQ(option("EditorType"), "");
    EXPECT_EQ(option("TextEditor"), "");
    EXPECT_FALSE(optionsFileExists());
    EXPECT_EQ(windowsCalls(), (std::vector<bool>{false, true}));
}

// The library directory is checked before the backup directory, and the first failure ends the
// checks. In the second case both are bad, yet only the library message is expected.
TEST_F(OptionsSetupTest, DirectoriesThatAreMissingOrReadOnlyAreRefusedInOrderBeforeAnythingIsStored) {
    struct Case {
        const char* name;
        const char* libraryDirectory;  // in the home directory
        bool libraryReadOnly;
        const char* backupDirectory;
        bool backupReadOnly;
        unsigned message;
        int focused;
    };
    const Case cases[] = {
        {"library missing", "nolib", false, "backups", false, msgDialogLibraryDirMissing,
         IDC_OPTIONS_COMMON_DIR},
        {"library read-only, backup missing", "objlib", true, "nobackups", false,
         msgDialogLibraryDirReadOnly, IDC_OPTIONS_COMMON_DIR},
        {"backup missing", "objlib", false, "nobackups", false, msgDialogBackupDirMissing,
         IDC_OPTIONS_BACKUP_DIR},
        {"backup read-only", "objlib", false, "backups", true, msgDialogBackupDirReadOnly,
         IDC_OPTIONS_BACKUP_DIR},
        {"library empty", "", false, "backups", false, msgDialogLibraryDirMissing,
         IDC_OPTIONS_COMMON_DIR},
    };
    const std::string commonDir = option("CommonDir");
    for (const Case& c : cases) {
        // The recorder collects over the whole test, so it is emptied to leave just the message of
        // this case.
        recorder_.clear();
        // Both directories are set in every case, which also undoes the read-only state left by
        // the case before.
        ASSERT_TRUE(setReadOnly(homePath("objlib"), c.libraryReadOnly)) << c.name;
        ASSERT_TRUE(setReadOnly(homePath("backups"), c.backupReadOnly)) << c.name;
        // An empty name stays an empty field and is not joined to the home directory, which exists
        // and would not count as missing.
        const std::string library = *c.libraryDirectory ? homePath(c.libraryDirectory) : "";
        std::vector<unsigned> ids;
        std::string text;
        bool focusOnField = false;
        DialogSteps steps;
        // Both steps wait for the same caption. The OK click is only posted, so its outcome can be
        // seen no earlier than the second step, and that step finds a window only because the
        // refusal left the dialog open.
        steps
            .on(kCaption,
                [&](HWND dialog) {
                    SetDlgItemTextA(dialog, IDC_OPTIONS_COMMON_DIR, library.c_str());
                    SetDlgItemTextA(dialog, IDC_OPTIONS_BACKUP_DIR,
                                    homePath(c.backupDirectory).c_str());
                    SetDlgItemTextA(dialog, IDC_OPTIONS_PROGRAMMER, "Typed");
                    clickButton(dialog, IDOK);
                })
            .on(kCaption, [&](HWND dialog) {
                ids = recorder_.ids();
                text = recorder_.messages().empty() ? "" : recorder_.messages()[0].text;
                // The focus has to be read while the dialog is open. The steps run on the dialog's
                // own thread, the one whose focus GetFocus reports.
                focusOnField = GetFocus() == GetDlgItem(dialog, c.focused);
                clickButton(dialog, IDCANCEL);
            });
        EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 0) << c.name;
        ASSERT_TRUE(steps.finished()) << c.name;
        // Comparing the whole list also proves that no second message followed the first.
        EXPECT_EQ(ids, (std::vector<unsigned>{c.message})) << c.name;
        EXPECT_TRUE(focusOnField) << c.name;
        // A read-only directory is named as typed.
        const std::string named = c.libraryReadOnly ? library
                                  : c.backupReadOnly ? homePath(c.backupDirectory)
                                                     : "";
        // Where a directory is missing or empty, the name is left blank and the wording is not
        // checked.
        if (!named.empty()) {
            EXPECT_NE(text.find(named + "."), std::string::npos) << c.name << ": " << text;
        }
        // The programmer was typed in the same run, so an empty option shows that the refusal came
        // before any field was stored.
        EXPECT_EQ(option("Programmer"), "") << c.name;
        EXPECT_EQ(option("CommonDir"), commonDir) << c.name;
        EXPECT_FALSE(optionsFileExists()) << c.name;
    }
}

TEST_F(OptionsSetupTest, AnOptionsFileThatCannotBeWrittenIsReportedAndTheOptionsStayStored) {
    // The directory "missing" does not exist, so the file cannot be created.
    const std::string unwritable = homePath("missing\\velsant.syd");
    setOptionsSetupFilePath(unwritable);
    DialogSteps steps;
    steps.on(kCaption, [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_OPTIONS_COMPANY, "Kept Ltd");
        clickButton(dialog, IDOK);
    });
    // The answer is still 1: the options are stored before the file is written, and a failed write
    // brings a message but takes nothing back.
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 1);
    ASSERT_TRUE(steps.finished());
    EXPECT_EQ(recorder_.ids(), (std::vector<unsigned>{msgOptionsFileNotWritten}));
    EXPECT_NE(recorder_.messages()[0].text.find(unwritable), std::string::npos);
    EXPECT_EQ(option("Company"), "Kept Ltd");
    EXPECT_FALSE(std::ifstream(unwritable).good());
}

TEST_F(OptionsSetupTest, WithoutAPathGivenOkWritesTheOptionsFileInTheOptionsDirectory) {
    // Withdraws the path given in SetUp, so the dialog has to find the directory through the
    // environment variable. It names the home directory here, so the file lands where
    // optionsFileExists looks.
    setOptionsSetupFilePath("");
    SetEnvironmentVariableA("VUZEDUROZEVU", home_.c_str());
    DialogSteps steps;
    steps.on(kCaption, [](HWND dialog) { clickButton(dialog, IDOK); });
    const int answer = runOptionsSetupDialog(owner_->hwnd());
    // Passing null deletes the variable. This comes before the checks so that it cannot reach
    // another test, whatever they find.
    SetEnvironmentVariableA("VUZEDUROZEVU", nullptr);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(recorder_.ids().empty());
    EXPECT_TRUE(optionsFileExists());
}

TEST_F(OptionsSetupTest, HelpAsksForTopic510AndKeepsTheDialogOpen) {
    DialogSteps steps;
    // The second step needs the dialog to be there after the Help click; had Help closed it, the
    // step would never run and finished() would be false.
    steps.on(kCaption, [](HWND dialog) { clickButton(dialog, IDC_DIALOG_HELP); })
        .on(kCaption, [](HWND dialog) { clickButton(dialog, IDCANCEL); });
    EXPECT_EQ(runOptionsSetupDialog(owner_->hwnd()), 0);
    EXPECT_TRUE(steps.finished());
    // The help topic is the dialog's own resource id, so changing that id would also change the
    // topic asked for.
    EXPECT_EQ(helpRequests(), (std::vector<int>{IDD_OPTIONS_SETUP}));
}

}  // namespace
