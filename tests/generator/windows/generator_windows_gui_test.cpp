// The generator's windows under Wine: the progress window of a run through the windows seam,
// and the Generation Options dialog on its own and through the seam.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "generator/run/generation_progress.h"
#include "generator/run/run_context.h"
#include "generator/run/generator_ui.h"
#include "generator/language/name_compare.h"
#include "generator/windows/generation_options_dialog.h"
#include "generator/windows/generator_window_ids.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "tests/generator/windows/generator_window_reading.h"
#include "tests/qarvo/core_fixture.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

// Runs the installed Win32 generator windows for real and reads the state of their controls back.
// Most tests go through generatorUi(); two build the options dialog directly on application_, so
// that its run() and accepted() results can be checked as well. A modal call does not return until
// its dialog closes, so the input has to be arranged first: either a message already posted to the
// dialog, or a timer whose callback finds the window by its caption and presses a button. The
// fixture swaps process-wide settings in SetUp and puts them back in TearDown.
class GeneratorWindowsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The earlier UI is taken out and remembered before the Win32 one is installed; in the
        // other order previousUi_ would hold the Win32 UI and TearDown would leave it in place for
        // later tests.
        previousUi_ = setGeneratorUi(nullptr);
        installWin32GeneratorUi(nullptr);
        previousMode_ = setNameCompareMode(0);
        // The default module's name comes from this one: its first eight letters in lower case, so
        // "MyApplication" is listed as "myapplic (default)".
        application_.setProperty("Name", YxCString("MyApplication"));
    }
    void TearDown() override {
        setNameCompareMode(previousMode_);
        setGeneratorUi(previousUi_);
        CoreTest::TearDown();
    }
    // PrevModule starts as "old" so that a test can tell whether the dialog touched it: OK empties
    // it, Cancel leaves "old".
    void addWindow(const char* module) {
        auto* window = new ObjectInstance;
        window->setProperty("ModuleName", YxCString(module));
        window->setProperty("PrevModule", YxCString("old"));
        application_.container("Windows")->add(window);
    }

    GeneratorUi* previousUi_ = nullptr;
    int previousMode_ = 1;
    ObjectInstance application_;
};

TEST_F(GeneratorWindowsTest, ARunShowsOneProgressWindowWithItsFileSpinnerAndCancel) {
    ASSERT_FALSE(progressWindow());
    RunContext run;  // the active run, whose progress the window shows
    GenerationProgress& progress = run.progress;
    generatorUi().enableWindows(nullptr, false);
    HWND window = progressWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(itemText(window, IDC_GENERATE_FILE), "");

    // A nested run keeps the one window.
    generatorUi().enableWindows(nullptr, false);
    // This call only balances the inner false. The window has to survive it and goes away with the
    // outer true at the end of the test.
    generatorUi().enableWindows(nullptr, true);
    ASSERT_EQ(progressWindow(), window);

    progress.showOutputFile("C:\\out\\a.java");
    progress.showOutputFile("C:\\out\\b.java");
    EXPECT_EQ(itemText(window, IDC_GENERATE_FILE), "Generating File: C:\\out\\b.java");
    std::vector<std::string> steps;
    // The position is global and may be left anywhere by earlier turns, so it is reset to make the
    // first step known. The cycle has five steps, the fifth an empty text, so the sixth turn shows
    // "|" again.
    spinnerPosition = 0;
    for (int turn = 0; turn < 6; ++turn) {
        progress.turnSpinner();
        steps.push_back(itemText(window, IDC_GENERATE_SPINNER));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"|", "/", "-", "\\", "", "|"}));
    HFONT font = HFONT(SendDlgItemMessageA(window, IDC_GENERATE_SPINNER, WM_GETFONT, 0, 0));
    LOGFONTA described = {};
    // GetObjectA fills the description from the font handle, which is null if the control was
    // never given a font; both are checked before the face name is read.
    ASSERT_TRUE(font && GetObjectA(font, sizeof described, &described));
    EXPECT_STREQ(described.lfFaceName, "Courier");
    EXPECT_EQ(described.lfWeight, FW_BOLD);

    // Cancel, twice, during a pump: the run is cancelled and the window stays.
    for (int press = 0; press < 2; ++press)
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     LPARAM(GetDlgItem(window, IDCANCEL)));
    // The posted presses are handled only here. The second must neither raise the count above 1
    // nor close the window.
    generatorUi().pumpMessages();
    EXPECT_EQ(progress.cancelled, 1);
    EXPECT_EQ(progressWindow(), window);

    generatorUi().enableWindows(nullptr, true);
    // The window must be destroyed, not just hidden: IsWindow would still be true for a hidden
    // one.
    EXPECT_FALSE(IsWindow(window));
}

// The hook is a plain function without a context argument, so the calls are collected in a global,
// which the test clears first.
std::vector<bool> workWindowCalls;
void recordWorkWindows(bool enable) {
    workWindowCalls.push_back(enable);
}

TEST_F(GeneratorWindowsTest, ARunKeepsTheWorkWindowsDisabledFromItsStartToItsEnd) {
    workWindowCalls.clear();
    const ModalWindowsHook previous = setModalWindowsHook(recordWorkWindows);
    RunContext run;
    generatorUi().enableWindows(nullptr, false);
    // The braces make a list of one element, false: one call that disabled the windows, not an
    // empty list.
    EXPECT_EQ(workWindowCalls, std::vector<bool>{false});
    // A nested run, and a dialog that the driver opens, leave them as they are.
    generatorUi().enableWindows(nullptr, false);
    { ModalRun dialog; }
    // Still a single recorded call: neither the nested pair nor the dialog's ModalRun may enable
    // the work windows while the outer run is open.
    generatorUi().enableWindows(nullptr, true);
    EXPECT_EQ(workWindowCalls, std::vector<bool>{false});
    generatorUi().enableWindows(nullptr, true);
    EXPECT_EQ(workWindowCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(modalDepth(), 0);
    setModalWindowsHook(previous);
}

TEST_F(GeneratorWindowsTest, OptionsOnAnEmptyArrayOpenInCompleteModeAndOkStoresTheDefault) {
    addWindow("tools");
    std::vector<std::string> options;
    GenerationOptionsDialog dialog(nullptr, application_, options);
    HWND window = dialog.hwnd();
    ASSERT_TRUE(window);
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GENOPT_COMPLETE), BST_CHECKED);
    for (int id :
         {IDC_GENOPT_APP_HEADER, IDC_GENOPT_MAKEFILE, IDC_GENOPT_LINKER_DEF,
          IDC_GENOPT_RESOURCE_HEADER, IDC_GENOPT_RESOURCE_FILE, IDC_GENOPT_DIALOG_RESOURCES})
        EXPECT_EQ(IsDlgButtonChecked(window, id), BST_CHECKED) << id;
    HWND modules = GetDlgItem(window, IDC_GENOPT_MODULES);
    EXPECT_FALSE(IsWindowEnabled(modules));
    // Two entries: the default module and the "tools" module of the added window.
    ASSERT_EQ(SendMessageA(modules, LB_GETCOUNT, 0, 0), 2);
    char entry[64] = "";
    SendMessageA(modules, LB_GETTEXT, 0, LPARAM(entry));
    EXPECT_STREQ(entry, "myapplic (default)");

    // Posted, not sent, so that OK waits in the queue until run() starts its message loop. Run
    // then returns 1 for OK; the next test gets 2 for Cancel.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.run(), 1);
    EXPECT_EQ(dialog.accepted(), 1);
    EXPECT_EQ(options, (std::vector<std::string>{"0YYYYYY"}));
    EXPECT_EQ(toStdString(application_.container("Windows")->at(0)->getProperty("PrevModule")), "");
}

TEST_F(GeneratorWindowsTest, NoneOpensWithoutFilesAndIncrementalProposesMissingHeaders) {
    addWindow("tools");
    // The leading 2 opens the dialog in None mode, and the file boxes are clear although all six
    // letters are Y.
    std::vector<std::string> options{"2YYYYYY"};
    GenerationOptionsDialog dialog(nullptr, application_, options);
    HWND window = dialog.hwnd();
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GENOPT_NONE), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GENOPT_APP_HEADER), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GENOPT_DIALOG_RESOURCES), BST_UNCHECKED);

    // The working directory holds no headers: every module is proposed.
    HWND incremental = GetDlgItem(window, IDC_GENOPT_INCREMENTAL);
    // BM_CLICK makes the button notify the dialog as a user's click does; setting the check mark
    // alone would not, and the module list would stay disabled.
    SendMessageA(incremental, BM_CLICK, 0, 0);
    drain();
    HWND modules = GetDlgItem(window, IDC_GENOPT_MODULES);
    EXPECT_TRUE(IsWindowEnabled(modules));
    EXPECT_EQ(SendMessageA(modules, LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GENOPT_MAKEFILE), BST_CHECKED);

    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(dialog.run(), 2);
    EXPECT_EQ(dialog.accepted(), 0);
    EXPECT_EQ(options, (std::vector<std::string>{"2YYYYYY"}));
    EXPECT_EQ(toStdString(application_.container("Windows")->at(0)->getProperty("PrevModule")),
              "old");
}

// Presses OK in the Generation Options dialog once it is open.
void CALLBACK pressOptionsOk(HWND, UINT, UINT_PTR timer, DWORD) {
    // Until the dialog exists, each tick finds nothing and the timer keeps running. The first hit
    // kills it, so OK is posted once.
    if (HWND dialog = FindWindowA(nullptr, "Generation Options")) {
        KillTimer(nullptr, timer);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
}

TEST_F(GeneratorWindowsTest, GenOptionsThroughTheSeamOpensTheDialogOverTheProgressWindow) {
    RunContext run;  // the active run, whose progress the window shows
    generatorUi().enableWindows(nullptr, false);
    std::vector<std::string> options;
    // The timer has to be set before the modal call, whose own message loop delivers the ticks.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, pressOptionsOk);
    EXPECT_TRUE(generatorUi().generationOptions(&application_, options));
    KillTimer(nullptr, timer);
    EXPECT_EQ(options, (std::vector<std::string>{"0YYYYYY"}));
    // No timer is running now, so nothing would press a button: without an object the call must
    // return false without waiting in a dialog.
    EXPECT_FALSE(generatorUi().generationOptions(nullptr, options));
    generatorUi().enableWindows(nullptr, true);
}

// Answers the prompt once it is open: a new text and OK.
void CALLBACK answerPrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND prompt = FindWindowA(nullptr, "Generation Prompt")) {
        KillTimer(nullptr, timer);
        // The text is set at once while OK is only queued, so the prompt already holds "typed"
        // when it handles the button.
        SetDlgItemTextA(prompt, IDC_PROMPT_EDIT, "typed");
        PostMessageA(prompt, WM_COMMAND, IDOK, 0);
    }
}

// Cancels the prompt once it is open.
void CALLBACK cancelPrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND prompt = FindWindowA(nullptr, "Generation Prompt")) {
        KillTimer(nullptr, timer);
        // A different text is entered before Cancel, so a prompt that stored its edit field
        // regardless would turn the value into "dropped".
        SetDlgItemTextA(prompt, IDC_PROMPT_EDIT, "dropped");
        PostMessageA(prompt, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST_F(GeneratorWindowsTest, ThePromptShowsTheValueAndGivesTheEditedOneOnOkOnly) {
    std::string value = "initial";
    UINT_PTR timer = SetTimer(nullptr, 0, 20, answerPrompt);
    EXPECT_TRUE(generatorUi().prompt("Generation Prompt", "Enter a name:", value));
    KillTimer(nullptr, timer);
    EXPECT_EQ(value, "typed");
    // The first callback killed its own timer, so the second prompt needs a new one.
    timer = SetTimer(nullptr, 0, 20, cancelPrompt);
    EXPECT_FALSE(generatorUi().prompt("Generation Prompt", "Enter a name:", value));
    KillTimer(nullptr, timer);
    EXPECT_EQ(value, "typed");
}

}  // namespace
