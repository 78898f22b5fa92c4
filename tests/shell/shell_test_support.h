// Shared set-up of the shell's tests: comparisons ignore case (as after start-up), messages are
// recorded, and a directory of the test's own is made empty and removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/file_write_seam.h"
#include "foundation/yxstring.h"
#include "ui/messages/message_box_recorder.h"

// Derived tests that override the set-up or tear-down must call these versions, since the
// directory and the comparison mode depend on them.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousMode_ = setStringCompareMode(0);
        dir_ = std::filesystem::path("shell_") /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Leftovers of an interrupted run are removed first, as they would upset the file counts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // The failure plan outlives a test that stops at a failed assertion, so it is cleared here
        // for every test.
        clearWriteFailurePlan();
        // With an error code the removal does not throw, so the comparison mode is restored in any
        // case.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        setStringCompareMode(previousMode_);
    }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    // Replaces the contents of an existing file, bypassing the failure plan's writer.
    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static bool exists(const std::string& file) { return std::filesystem::exists(file); }
    size_t fileCount() const {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            (void)entry;
            ++count;
        }
        return count;
    }

    MessageBoxRecorder messages;

private:
    int previousMode_ = 1;
    std::filesystem::path dir_;
};
