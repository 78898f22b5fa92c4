// Source Driver Setup under Wine: the driver files of a directory with their records, Delete of
// one entry's file, new records reaching the drivers file only on OK, and a drivers file that
// cannot be written. Select Source Drivers through its entry, over a list of another window.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "generator/generator_message_ids.h"
#include "generator/windows/driver_manager_ids.h"
#include "generator/windows/driver_records.h"
#include "generator/windows/select_source_drivers_dialog.h"
#include "generator/windows/source_driver_setup_dialog.h"
#include "objects/object_container.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_form_window.h"
#include "shell/state/program_state.h"
#include "ui/dialogs/modal_dialog.h"
#include "tests/support/scratch_window_test.h"
#include "ui/messages/message_box_recorder.h"

namespace fs = std::filesystem;

namespace {

// Provides a scratch directory with two files matching "*.sdv" and one that does not, and options
// pointing at it. The options are also installed as the global systemOptions, for code that is not
// handed them directly, as selectSourceDrivers is not.
class DriverManagerTest : public ScratchWindowTest {
protected:
    void SetUp() override {
        ScratchWindowTest::SetUp();
        directory_ = fs::absolute(dir_).string();
        options_.setProperty("DriverDir", toYxCString(directory_));
        options_.setProperty("DriverExtension", YxCString("*.sdv"));
        for (const char* name : {"a - b.sdv", "app.sdv", "notes.txt"})
            put(name, "x\n");
        systemOptions = &options_;
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it is cleared before that member is
        // destroyed.
        systemOptions = nullptr;
        ScratchWindowTest::TearDown();
    }
    static std::vector<std::string> entries(HWND dialog) {
        return listTexts(GetDlgItem(dialog, IDC_DRIVER_LIST));
    }
    // Reads the texts from the control itself, so the tests compare what the user would see.
    // LB_GETTEXT takes no buffer size: entries have to stay shorter than 256 characters,
    // terminator included.
    static std::vector<std::string> listTexts(HWND list) {
        std::vector<std::string> texts;
        for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[256] = "";
            SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
            texts.push_back(text);
        }
        return texts;
    }

    MessageBoxRecorder messages_;
    ObjectInstance options_;
    std::string directory_;
};

TEST_F(DriverManagerTest, ListsDriverFilesDeletesOneAndWritesTheRecordsOnOk) {
    // The text cannot be loaded as records, so the dialog starts without descriptions and the
    // entries end in a bare " - ".
    put("drivers.drd", "not an object file");
    SourceDriverSetupDialog dialog(nullptr, options_);
    HWND window = dialog.hwnd();
    EXPECT_EQ(entries(window), (std::vector<std::string>{"a - b.sdv - ", "app.sdv - "}));
    messages_.clear();  // the damaged drivers file was reported

    // Delete the entry of "a - b.sdv": only that file goes.
    SendDlgItemMessageA(window, IDC_DRIVER_LIST, LB_SETCURSEL, 0, 0);
    // The answer is scripted first because SendMessage returns only after the delete command, its
    // question included, has been handled.
    messages_.answer(msgConfirmDelete, MessageButtonYes);
    SendMessageA(window, WM_COMMAND, IDC_DRIVER_DELETE, 0);
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{msgConfirmDelete}));
    EXPECT_FALSE(fs::exists(path("a - b.sdv")));
    EXPECT_TRUE(fs::exists(path("app.sdv")));
    EXPECT_EQ(entries(window), (std::vector<std::string>{"app.sdv - "}));

    // Posted, not sent: the command waits in the queue until the loop inside run() takes it, so
    // run() ends by itself with 1 for OK.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.run(), 1);
    std::unique_ptr<ObjectInstance> saved(
        loadObjectFile(driversFilePath(directory_).c_str(), kTextObjectFile));
    ASSERT_TRUE(saved);
    ObjectContainer* drivers = saved->findContainer("Drivers", kExistingContainer);
    ASSERT_TRUE(drivers);
    // One record is left: the entry deleted above must not come back through the saved file.
    ASSERT_EQ(drivers->count(), 1u);
    EXPECT_EQ(toStdString(drivers->at(0)->getProperty("Name")), "app.sdv");
}

TEST_F(DriverManagerTest, CancelWritesNothingAndAnUnwritableDriversFileKeepsTheDialogOpen) {
    {
        // The inner block ends this dialog before the second one is created on the same options.
        // Cancel makes run() answer 2, and no drivers file may appear.
        SourceDriverSetupDialog dialog(nullptr, options_);
        PostMessageA(dialog.hwnd(), WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(dialog.run(), 2);
    }
    EXPECT_FALSE(fs::exists(driversFilePath(directory_)));

    SourceDriverSetupDialog dialog(nullptr, options_);
    HWND window = dialog.hwnd();
    // This directory is never created, so there are no files to list and the save on OK has
    // nowhere to write.
    const std::string missing = directory_ + "\\missing";
    SetDlgItemTextA(window, IDC_DRIVER_DIRECTORY, missing.c_str());
    drain();
    EXPECT_TRUE(entries(window).empty());  // the list follows the directory
    messages_.clear();
    // Sent this time, since run() is not active here. The failed save has to produce one message,
    // leave the window alive and keep the result at 0, meaning not yet ended.
    SendMessageA(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(messages_.messages().size(), 1u);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(dialog.result(), 0);
    // The directory typed into the dialog must not reach the options when the save fails.
    EXPECT_EQ(toStdString(options_.getProperty("DriverDir")), directory_);

    // Back in the first directory its files are listed again.
    SetDlgItemTextA(window, IDC_DRIVER_DIRECTORY, directory_.c_str());
    drain();
    EXPECT_EQ(entries(window).size(), 2u);
}

// What the Select Source Drivers dialog showed when it opened, and what the test did in it.
struct SelectionVisit {
    bool opened = false;
    std::vector<std::string> listed;
    std::vector<std::string> preselected;
    std::vector<int> toggle;  // entries whose selection is flipped
    int button = IDOK;
};
// A timer callback receives no pointer from the test, so the current visit is passed through this
// global. It is null outside a case, and the callback then does nothing.
SelectionVisit* visit = nullptr;

std::vector<int> helpTopics;
void recordHelpTopic(int id) {
    helpTopics.push_back(id);
}

// Plays the user while selectSourceDrivers blocks the test: the dialog's own message loop
// dispatches the timer and so runs this function. Ticks that come before the dialog is visible
// return early and leave the timer running. The first one that finds it kills the timer, so the
// visit is acted out once, records the list before changing it, and then posts the buttons.
void CALLBACK actInSelectSourceDrivers(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowA(nullptr, "Select Source Drivers");
    if (!dialog || !visit || !IsWindowVisible(dialog))
        return;
    KillTimer(nullptr, timer);
    visit->opened = true;
    const HWND list = GetDlgItem(dialog, IDC_DRIVER_LIST);
    char text[256] = "";
    for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
        SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
        visit->listed.push_back(text);
        // LB_GETSEL answers a positive value for a selected entry, 0 for an unselected one and -1
        // on error, hence the comparison with 0.
        if (SendMessageA(list, LB_GETSEL, WPARAM(i), 0) > 0)
            visit->preselected.push_back(text);
    }
    for (int index : visit->toggle) {
        const BOOL on = SendMessageA(list, LB_GETSEL, WPARAM(index), 0) > 0 ? FALSE : TRUE;
        // LB_SETSEL takes the new state first and the index second, the reverse of LB_GETSEL's
        // index-first order.
        SendMessageA(list, LB_SETSEL, on, LPARAM(index));
    }
    // Help first: it keeps the dialog open for the button that ends it.
    for (int button : {IDC_DRIVER_HELP, visit->button})
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, button)));
}

TEST_F(DriverManagerTest, SelectSourceDriversPreselectsExactNamesAndOkKeepsTheSelection) {
    put("drivers.drd", "");
    put("zed.sdv", "x\n");
    QarvoFormWindow host(nullptr, new QarvoSizer(0, 0, 200, 200), WS_OVERLAPPEDWINDOW, "Host", 0);
    auto* target =
        new QarvoListBox(&host, new QarvoSizer(0, 0, 150, 150), WS_VISIBLE, nullptr, 148);
    const std::vector<std::string> all{"a - b.sdv", "app.sdv", "zed.sdv"};
    const DialogHelpHandler previousHelp = setDialogHelpHandler(recordHelpTopic);
    // Each case fills the target list with "before", flips the entries in "toggle" and ends with
    // "button". In the second case app.sdv (index 1) starts selected; flipping 0, 1 and 2 clears
    // it and selects the other two, so OK leaves "a - b.sdv" and "zed.sdv". The third clears the
    // only selection, and OK empties the list. The fourth flips entries too, but Cancel keeps the
    // old content.
    const struct {
        std::vector<std::string> before;
        std::vector<std::string> preselected;
        std::vector<int> toggle;
        int button;
        int result;
        std::vector<std::string> after;
    } cases[] = {
        // Byte for byte: "APP.SDV" differs in case and names no entry; "gone.sdv" has no file.
        {{"APP.SDV", "a - b.sdv", "gone.sdv"}, {"a - b.sdv"}, {}, IDOK, 1, {"a - b.sdv"}},
        {{"app.sdv"}, {"app.sdv"}, {0, 1, 2}, IDOK, 1, {"a - b.sdv", "zed.sdv"}},
        {{"zed.sdv"}, {"zed.sdv"}, {2}, IDOK, 1, {}},
        {{"app.sdv"}, {"app.sdv"}, {0, 2}, IDCANCEL, 2, {"app.sdv"}},
    };
    for (const auto& c : cases) {
        target->clear();
        for (const std::string& name : c.before)
            target->addString(name.c_str());
        helpTopics.clear();
        SelectionVisit seen;
        seen.toggle = c.toggle;
        seen.button = c.button;
        visit = &seen;
        // Without a window SetTimer ignores the id passed in and returns a new one, which is
        // needed to kill the timer.
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, actInSelectSourceDrivers);
        EXPECT_EQ(selectSourceDrivers(&host, *target), c.result);
        // Needed when the dialog never showed up and the callback therefore did not kill the timer
        // itself.
        KillTimer(nullptr, timer);
        // The visit lives only for this pass of the loop, so the global must not keep pointing at
        // it.
        visit = nullptr;
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.listed, all);  // sorted, without drivers.drd and notes.txt
        EXPECT_EQ(seen.preselected, c.preselected) << c.before[0];
        EXPECT_EQ(listTexts(target->hwnd()), c.after) << c.before[0];
        // One topic is expected per case: the posted Help press was handled before the button that
        // closes the dialog.
        EXPECT_EQ(helpTopics, std::vector<int>{537});
    }
    setDialogHelpHandler(previousHelp);
    EXPECT_FALSE(FindWindowA(nullptr, "Select Source Drivers"));
}

}  // namespace
