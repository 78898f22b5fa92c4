// The shell dialogs' tests: one application and owner window per process (the toolkit's
// fixture), system options made from the defaults in a scratch home directory that holds the
// object library and backup directories, and recorders for help requests and the work windows.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "objects/object_instance.h"
#include "shell/core/options_defaults.h"
#include "shell/core/system_options_file.h"
#include "shell/state/program_state.h"
#include "tests/shell/dialogs/dialog_steps.h"
#include "tests/ui/dialogs/ui_fixture.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/modal_dialog.h"

// Gives a test its own system options and puts the two hooks it replaces back afterwards. SetUp
// builds the options in an emptied scratch directory named after the test, publishes them through
// the global systemOptions and installs the recorders; TearDown undoes this. The options are owned
// through options_, not through the global, so a test may set systemOptions to null and they are
// still freed.
class ShellDialogsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const std::filesystem::path scratch =
            std::filesystem::absolute("scratch") /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run that did not reach TearDown would otherwise show up in this
        // one.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch / "objlib");
        std::filesystem::create_directories(scratch / "backups");
        home_ = scratch.string();
        options_ = makeDefaultSystemOptions(home_, nullptr);
        systemOptions = options_;
        helpRequests().clear();
        windowsCalls().clear();
        previousHelp_ = setDialogHelpHandler(recordHelp);
        previousHook_ = setModalWindowsHook(recordWindows);
    }
    void TearDown() override {
        setModalWindowsHook(previousHook_);
        setDialogHelpHandler(previousHelp_);
        systemOptions = nullptr;
        delete options_;
        // Takes a failed removal as an error code instead of an exception, so that
        // UiTest::TearDown still runs.
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
        UiTest::TearDown();
    }

    std::string option(const char* key, unsigned index = 0) {
        return options_->getProperty(key, index).data();
    }
    std::string homePath(const char* name) const { return joinHomePath(home_, name); }

    // The hooks are static functions without a fixture to write to, so their records live in
    // function statics. These outlast a test, which is why SetUp empties them.
    static std::vector<int>& helpRequests() {
        static std::vector<int> requests;
        return requests;
    }
    static std::vector<bool>& windowsCalls() {
        static std::vector<bool> calls;
        return calls;
    }

    std::string home_;
    ObjectInstance* options_ = nullptr;

private:
    static void recordHelp(int helpId) { helpRequests().push_back(helpId); }
    static void recordWindows(bool enable) { windowsCalls().push_back(enable); }

    DialogHelpHandler previousHelp_ = nullptr;
    ModalWindowsHook previousHook_ = nullptr;
};
