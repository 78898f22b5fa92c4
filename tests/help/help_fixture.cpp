/*
 * Turns page sources into archive bytes in memory and puts bytes into temporary files for the
 * reader. Both public build functions run the same parse-and-write helper and differ in what they
 * expect: one reports a test failure when it fails, the other returns the message. Pictures come
 * from a map in place of files on disk.
 */
#include "tests/help/help_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

TempHelpFile::TempHelpFile(const std::string& name) {
    namespace fs = std::filesystem;
    // Keeps the folders of one process apart even if rand repeats a value.
    static int counter = 0;
    fs::path dir = fs::temp_directory_path() / ("velsant-help-" + std::to_string(std::rand()) +
                                                "-" + std::to_string(++counter));
    fs::create_directories(dir);
    dir_ = dir.string();
    path_ = (dir / name).string();
}

TempHelpFile::~TempHelpFile() {
    // With an error code, remove_all reports a failed removal without throwing a filesystem error
    // out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TempHelpFile::write(const std::vector<unsigned char>& bytes) const {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    // A failed ASSERT leaves only this function; the caller runs on.
    ASSERT_NE(file, nullptr);
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    ASSERT_EQ(std::fclose(file), 0);
}

namespace {

bool build(const std::vector<std::string>& sources,
           const std::map<std::string, std::vector<unsigned char>>& pictures,
           std::vector<unsigned char>& bytes, std::string& error) {
    std::vector<HelpSourcePage> pages;
    // The first source that fails to parse ends the build before the archive writer is called.
    for (size_t i = 0; i < sources.size(); ++i) {
        HelpSourcePage page;
        if (!parseHelpSource(sources[i], "page" + std::to_string(i) + ".hlp", page, error))
            return false;
        pages.push_back(std::move(page));
    }
    auto load = [&](const std::string& name, std::vector<unsigned char>& data) {
        auto found = pictures.find(name);
        if (found == pictures.end())
            return false;
        data = found->second;
        return true;
    };
    return writeHelpArchive(pages, load, bytes, error);
}

}  // namespace

std::vector<unsigned char> buildArchive(
    const std::vector<std::string>& sources,
    const std::map<std::string, std::vector<unsigned char>>& pictures) {
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(build(sources, pictures, bytes, error)) << error;
    return bytes;
}

std::string buildError(const std::vector<std::string>& sources,
                       const std::map<std::string, std::vector<unsigned char>>& pictures) {
    std::vector<unsigned char> bytes;
    std::string error;
    if (build(sources, pictures, bytes, error))
        return std::string();
    EXPECT_TRUE(bytes.empty());
    // An empty string means success to the caller, so a failure without a message needs some text
    // of its own.
    return error.empty() ? std::string("(no message)") : error;
}

// size must be at least 2, as the first two bytes are overwritten.
std::vector<unsigned char> fakeBmp(unsigned char fill, size_t size) {
    std::vector<unsigned char> bytes(size, fill);
    bytes[0] = 'B';
    bytes[1] = 'M';
    return bytes;
}
