// Current drive and directory, listings, file times and the options directory under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ui/system/directories.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder with a.bmp of 5 bytes, b.bmp of 1 and an empty c.gif. The current
// directory belongs to the whole process, so it is remembered in start_ and put back.
class Directories : public ::testing::Test {
protected:
    void SetUp() override {
        start_ = fs::current_path();
        dir_ = fs::temp_directory_path() / "velsant ui dirs";
        // Files left by a run that broke off would turn up in the listings below.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "with.dot");
        std::ofstream(dir_ / "a.bmp") << "12345";
        std::ofstream(dir_ / "b.bmp") << "1";
        std::ofstream(dir_ / "c.gif") << "";
    }
    void TearDown() override {
        // This must come before the removal, since Windows does not delete a directory that is the
        // current one of a process.
        fs::current_path(start_);
        // With an error code the removal reports a failure instead of throwing out of TearDown.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    // Windows paths ignore case, so both sides are lowered before a comparison. The cast to
    // unsigned char is needed because tolower is undefined for negative values.
    static std::string lower(std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    fs::path start_;
    fs::path dir_;
};

TEST_F(Directories, SetCurrentDirectoryTakesDirectoriesFilesAndRoots) {
    const std::string dotted = (dir_ / "with.dot").string();
    EXPECT_EQ(setCurrentDirectory(dotted.c_str(), 0), 0);  // a dot in a directory name
    EXPECT_EQ(lower(fs::current_path().string()), lower(dotted));
    const std::string file = (dir_ / "a.bmp").string();
    // With 1 as the second argument the path names a file, and the directory holding it becomes
    // current.
    EXPECT_EQ(setCurrentDirectory(file.c_str(), 1), 0);
    EXPECT_EQ(lower(fs::current_path().string()), lower(dir_.string()));
    const std::string missing = (dir_ / "none").string();
    EXPECT_EQ(setCurrentDirectory(missing.c_str(), 0), -1);
    EXPECT_EQ(setCurrentDirectory("C:\\", 0), 0);
    EXPECT_EQ(lower(fs::current_path().string()), "c:\\");
    // Drives count from 1 for A, so C is 3.
    EXPECT_EQ(currentDrive(), 3);
    EXPECT_EQ(lower(getDriveDirectory(3)), "c:\\");
    EXPECT_EQ(changeDrive(3), 0);
}

TEST_F(Directories, FileListHoldsTheMatchingNamesAndSizes) {
    FileList bitmaps((dir_ / "*.bmp").string().c_str());
    std::set<std::string> names;
    YxTPtrChainIterator<FileEntry> next(bitmaps);
    std::uint32_t total = 0;
    while (FileEntry* entry = next.next()) {
        names.insert(entry->name.data());
        total += entry->size;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a.bmp", "b.bmp"}));
    // 5 + 1 bytes. The empty c.gif would not change this sum, so only the set of names shows that
    // it was left out.
    EXPECT_EQ(total, 6u);
    FileList none((dir_ / "*.xyz").string().c_str());
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(Directories, FileTimesAreSecondsAndZeroForMissingFiles) {
    const std::time_t now = currentTime();
    const std::time_t written = fileModificationTime((dir_ / "a.bmp").string().c_str());
    EXPECT_GT(written, now - 600);
    EXPECT_LE(written, now + 600);
    EXPECT_EQ(fileModificationTime((dir_ / "none.bmp").string().c_str()), 0);
    EXPECT_EQ(fileModificationTime(nullptr), 0);
}

TEST_F(Directories, TheOptionsDirectoryComesFromTheEnvironmentOrIsCurrent) {
    // 3 + 400 = 403 characters, well over MAX_PATH (260), must come back uncut.
    const std::string longValue = "C:\\" + std::string(400, 'o');  // longer than any old buffer
    SetEnvironmentVariableA("VUZEDUROZEVU", longValue.c_str());
    EXPECT_EQ(getOptionsDirectory(), longValue);
    // A null value removes the variable, so the current directory is answered.
    SetEnvironmentVariableA("VUZEDUROZEVU", nullptr);
    EXPECT_EQ(lower(getOptionsDirectory()), lower(fs::current_path().string()));
}

}  // namespace
