// Whole generation runs of the starter project under Wine through the real windows: the progress
// window names each output file, the Generation Options dialog opens over it in Complete mode
// and OK gives the driver "0YYYYYY", and a Cancel pressed during a run, answered with restore,
// brings every written file back.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/file_io.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "generator/generator_message_ids.h"
#include "generator/run/generation_run.h"
#include "generator/run/generator_ui.h"
#include "generator/windows/generator_window_ids.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/generator/windows/generator_window_reading.h"
#include "tests/support/scratch_window_test.h"
#include "tools/starter_project.h"
#include "ui/messages/message_box_recorder.h"

namespace fs = std::filesystem;

namespace {

// What the Generation Options dialog showed when it opened.
struct OptionsSeen {
    bool opened = false;
    bool overProgressWindow = false;
    bool complete = false;
    int checkedFiles = 0;
    bool modulesEnabled = true;
    LRESULT modulesSelected = -1;
};
OptionsSeen* optionsSeen = nullptr;

// Reads the dialog once it is open and presses its OK button.
void CALLBACK pressOptionsOk(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowA(nullptr, "Generation Options");
    if (!dialog || !IsWindowVisible(dialog) || !optionsSeen)
        return;
    KillTimer(nullptr, timer);
    OptionsSeen& seen = *optionsSeen;
    seen.opened = true;
    seen.overProgressWindow = GetWindow(dialog, GW_OWNER) == progressWindow();
    seen.complete = IsDlgButtonChecked(dialog, IDC_GENOPT_COMPLETE) == BST_CHECKED;
    for (int id :
         {IDC_GENOPT_APP_HEADER, IDC_GENOPT_MAKEFILE, IDC_GENOPT_LINKER_DEF,
          IDC_GENOPT_RESOURCE_HEADER, IDC_GENOPT_RESOURCE_FILE, IDC_GENOPT_DIALOG_RESOURCES})
        seen.checkedFiles += IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
    const HWND modules = GetDlgItem(dialog, IDC_GENOPT_MODULES);
    seen.modulesEnabled = IsWindowEnabled(modules) != FALSE;
    seen.modulesSelected = SendMessageA(modules, LB_GETSELCOUNT, 0, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 LPARAM(GetDlgItem(dialog, IDOK)));
}

// The installed Win32 windows, watched: what the progress window's file line shows after each
// output file opens, the options the dialog gives the driver, and a Cancel pressed on the
// progress window's button once a chosen number of files has opened.
class WatchedWindows : public GeneratorUi {
public:
    explicit WatchedWindows(GeneratorUi& windows) : windows_(windows) {}

    void pumpMessages() override { windows_.pumpMessages(); }
    void showProgressFile(const std::string& text) override {
        windows_.showProgressFile(text);
        HWND window = progressWindow();
        fileLines.push_back(window ? itemText(window, IDC_GENERATE_FILE) : "(no window)");
        if (int(fileLines.size()) == cancelAtFile && window)
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         LPARAM(GetDlgItem(window, IDCANCEL)));
    }
    void showSpinner(const std::string& step) override { windows_.showSpinner(step); }
    bool prompt(const std::string& caption, const std::string& text, std::string& value) override {
        return windows_.prompt(caption, text, value);
    }
    bool generationOptions(ObjectInstance* object, std::vector<std::string>& files) override {
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, pressOptionsOk);
        const bool accepted = windows_.generationOptions(object, files);
        KillTimer(nullptr, timer);
        options.push_back(files);
        return accepted;
    }
    void runProgram(const std::string& commandLine) override { windows_.runProgram(commandLine); }
    void enableWindows(void* owner, bool enable) override { windows_.enableWindows(owner, enable); }
    bool sourceEditorOpen(std::string& fileName) override {
        return windows_.sourceEditorOpen(fileName);
    }
    bool sourceEditorNewFile() override { return windows_.sourceEditorNewFile(); }
    void sourceEditorLoad(const std::string& fileName) override {
        windows_.sourceEditorLoad(fileName);
    }

    std::vector<std::string> fileLines;
    std::vector<std::vector<std::string>> options;
    int cancelAtFile = 0;  // 0: never

private:
    GeneratorUi& windows_;
};

class GenerationThroughWindowsTest : public ScratchWindowTest {
protected:
    static void SetUpTestSuite() {
        const char* home = std::getenv("VELSANT_TEST_HOME");
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
    }
    static void TearDownTestSuite() { clearObjectDefinitions(); }

    void SetUp() override {
        ScratchWindowTest::SetUp();
        previousMode_ = setStringCompareMode(0);
        previousDirectory_ = fs::current_path();
        const std::string home = std::getenv("VELSANT_TEST_HOME");
        homeDirectory = home;
        driverLibraryPath = home + "/" + kDriverLibraryName;
        work_ = fs::absolute(dir_);
        fs::create_directories(work_ / "backups");
        workingDirectory = work_.string();
        options_.setProperty("BackupDir", toYxCString((work_ / "backups").string()));
        systemOptions = &options_;
        previousUi_ = setGeneratorUi(nullptr);
        installWin32GeneratorUi(nullptr);
        watched_.reset(new WatchedWindows(generatorUi()));
        setGeneratorUi(watched_.get());
        project_.reset(makeStarterProject());
        currentProject = project_.get();
        optionsSeen = &seen_;
    }
    void TearDown() override {
        optionsSeen = nullptr;
        currentProject = nullptr;
        systemOptions = nullptr;
        setGeneratorUi(previousUi_);
        setStringCompareMode(previousMode_);
        // A run makes the working directory current.
        fs::current_path(previousDirectory_);
        ScratchWindowTest::TearDown();
    }

    int generate() { return generateForObject(nullptr, project_.get()); }

    // The generated files (not the backups) and their bytes.
    std::map<std::string, std::string> generatedFiles() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(work_)) {
            if (!entry.is_regular_file())
                continue;
            std::string bytes;
            readWholeFile(entry.path().string(), bytes);
            files[entry.path().filename().string()] = bytes;
        }
        return files;
    }

    fs::path work_;
    ObjectInstance options_{"System"};
    std::unique_ptr<WatchedWindows> watched_;
    std::unique_ptr<ObjectInstance> project_;
    OptionsSeen seen_;
    MessageBoxRecorder messages_;

private:
    GeneratorUi* previousUi_ = nullptr;
    int previousMode_ = 1;
    fs::path previousDirectory_;
};

TEST_F(GenerationThroughWindowsTest, ACompleteRunNamesEachFileAndTheOptionsGiveTheDefault) {
    ASSERT_EQ(generate(), 1) << (messages_.messages().empty() ? "" : messages_.messages()[0].text);
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_FALSE(progressWindow());

    // The options dialog opened over the progress window on an empty array, in Complete mode.
    EXPECT_TRUE(seen_.opened);
    EXPECT_TRUE(seen_.overProgressWindow);
    EXPECT_TRUE(seen_.complete);
    EXPECT_EQ(seen_.checkedFiles, 6);
    EXPECT_FALSE(seen_.modulesEnabled);
    EXPECT_EQ(seen_.modulesSelected, 0);
    EXPECT_EQ(watched_->options, (std::vector<std::vector<std::string>>{{"0YYYYYY"}}));

    // Every file written was named in the progress window as it opened, as the driver names it.
    const std::map<std::string, std::string> files = generatedFiles();
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(files.count("Starter.java"));
    std::vector<std::string> expected;
    for (const auto& file : files)
        expected.push_back("Generating File: " + file.first);
    std::vector<std::string> shown = watched_->fileLines;
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(GenerationThroughWindowsTest, ACancelledRunRestoresTheWrittenFilesWhenAskedTo) {
    const struct {
        int answer;
        bool restored;
    } cases[] = {{MessageButtonYes, true}, {MessageButtonNo, false}};
    for (const auto& c : cases) {
        watched_->cancelAtFile = 0;
        ASSERT_EQ(generate(), 1);
        // The user's own version of every file, which the next run replaces.
        std::map<std::string, std::string> before = generatedFiles();
        for (auto& file : before) {
            file.second += "// the user's last line\r\n";
            ASSERT_TRUE(writeFileSafely((work_ / file.first).string(), file.second));
        }
        watched_->fileLines.clear();
        watched_->cancelAtFile = 1;
        messages_.clear();
        messages_.answer(msgRestoreAfterAbort, c.answer);
        EXPECT_EQ(generate(), 0);
        EXPECT_FALSE(progressWindow());
        EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{msgRestoreAfterAbort}));
        ASSERT_FALSE(watched_->fileLines.empty());

        const std::map<std::string, std::string> after = generatedFiles();
        if (c.restored) {
            EXPECT_EQ(after, before);
            continue;
        }
        // Without restore the file the run was writing is left as the run wrote it.
        const std::string prefix = "Generating File: ";
        ASSERT_EQ(watched_->fileLines[0].compare(0, prefix.size(), prefix), 0);
        const std::string name = watched_->fileLines[0].substr(prefix.size());
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_NE(after.at(name), before.at(name));
    }
}

}  // namespace
