// Source Driver Setup under Wine: the driver files of a directory with their records, Delete of
// one entry's file, new records reaching the drivers file only on OK, and a drivers file that
// cannot be written.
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
#include "generator/windows/source_driver_setup_dialog.h"
#include "objects/object_container.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tests/support/scratch_window_test.h"
#include "ui/messages/message_box_recorder.h"

namespace fs = std::filesystem;

namespace {

class DriverManagerTest : public ScratchWindowTest {
protected:
    void SetUp() override {
        ScratchWindowTest::SetUp();
        directory_ = fs::absolute(dir_).string();
        options_.setProperty("DriverDir", toYxCString(directory_));
        options_.setProperty("DriverExtension", YxCString("*.sdv"));
        for (const char* name : {"a - b.sdv", "app.sdv", "notes.txt"})
            put(name, "x\n");
    }
    static std::vector<std::string> entries(HWND dialog) {
        std::vector<std::string> texts;
        const HWND list = GetDlgItem(dialog, IDC_DRIVER_LIST);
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
    put("drivers.drd", "not an object file");
    SourceDriverSetupDialog dialog(nullptr, options_);
    HWND window = dialog.hwnd();
    EXPECT_EQ(entries(window), (std::vector<std::string>{"a - b.sdv - ", "app.sdv - "}));
    messages_.clear();  // the damaged drivers file was reported

    // Delete the entry of "a - b.sdv": only that file goes.
    SendDlgItemMessageA(window, IDC_DRIVER_LIST, LB_SETCURSEL, 0, 0);
    messages_.answer(msgConfirmDelete, MessageButtonYes);
    SendMessageA(window, WM_COMMAND, IDC_DRIVER_DELETE, 0);
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{msgConfirmDelete}));
    EXPECT_FALSE(fs::exists(path("a - b.sdv")));
    EXPECT_TRUE(fs::exists(path("app.sdv")));
    EXPECT_EQ(entries(window), (std::vector<std::string>{"app.sdv - "}));

    PostMessageA(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.run(), 1);
    std::unique_ptr<ObjectInstance> saved(
        loadObjectFile(driversFilePath(directory_).c_str(), kTextObjectFile));
    ASSERT_TRUE(saved);
    ObjectContainer* drivers = saved->findContainer("Drivers", kExistingContainer);
    ASSERT_TRUE(drivers);
    ASSERT_EQ(drivers->count(), 1u);
    EXPECT_EQ(toStdString(drivers->at(0)->getProperty("Name")), "app.sdv");
}

TEST_F(DriverManagerTest, CancelWritesNothingAndAnUnwritableDriversFileKeepsTheDialogOpen) {
    {
        SourceDriverSetupDialog dialog(nullptr, options_);
        PostMessageA(dialog.hwnd(), WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(dialog.run(), 2);
    }
    EXPECT_FALSE(fs::exists(driversFilePath(directory_)));

    SourceDriverSetupDialog dialog(nullptr, options_);
    HWND window = dialog.hwnd();
    const std::string missing = directory_ + "\\missing";
    SetDlgItemTextA(window, IDC_DRIVER_DIRECTORY, missing.c_str());
    drain();
    EXPECT_TRUE(entries(window).empty());  // the list follows the directory
    messages_.clear();
    SendMessageA(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(messages_.messages().size(), 1u);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(toStdString(options_.getProperty("DriverDir")), directory_);

    // Back in the first directory its files are listed again.
    SetDlgItemTextA(window, IDC_DRIVER_DIRECTORY, directory_.c_str());
    drain();
    EXPECT_EQ(entries(window).size(), 2u);
}

}  // namespace
