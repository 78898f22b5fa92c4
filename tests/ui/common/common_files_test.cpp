// Copying files with the replace question, and file names relative to the working directory.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/common/file_copy.h"
#include "ui/common/relative_path.h"
#include "ui/messages/message_box_recorder.h"

namespace {

namespace fs = std::filesystem;

// Tries copyFile and makeRelativePath, mostly on real files in a scratch folder. The fixture gives
// a test its own folder under the temp directory, named after the test, emptied before it and
// deleted after it, so the tests share no files. A MessageBoxRecorder in a test must exist before
// copyFile is called: it gives the preset answer to the replace question and keeps the ids, texts,
// styles and owners of the messages for checking. The table of Windows path names works on text
// and needs no folder.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Lower case, so that the lower-cased name of a file in it is that file's name.
        std::string name = std::string("velsant_ui_") + info->name();
        // The cast to unsigned char comes first because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        dir_ = fs::temp_directory_path() / name;
        // A run that was cut short leaves its files behind; a leftover new.txt, for one, would
        // bring up a replace question nobody expects.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code error;
        // The overload with an error code does not throw, so a file that cannot be deleted does
        // not fail a test that has passed.
        fs::remove_all(dir_, error);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    void write(const char* name, const std::string& bytes) const {
        // Binary mode keeps "\r\n" and "\n" as they are on Windows. The temporary stream closes at
        // the end of the statement, so the file is complete before copyFile opens it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const char* name) const {
        // In text mode Windows would end the reading at the byte 0x1a. A file that cannot be
        // opened reads as an empty string, so existence has to be checked separately.
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    fs::path dir_;
};

TEST_F(Files, CopyFileChecksSourceThenSameFileThenReplaceQuestion) {
    // The length is given because the text holds a null byte: without it the string would end
    // after "line\r\n", at 6 bytes instead of 15.
    const std::string bytes("line\r\n\x00\x1a binary", 15);
    write("source.txt", bytes);
    write("old.txt", "previous");
    struct Case {
        const char* target;
        const char* source;
        int answer;  // what the replace question answers
        int result;
        std::vector<unsigned> messages;
        const char* targetAfter;  // null: the target does not exist afterwards
    };
    // Message 124 is the failure to open a file and 125 the replace question. The second row has
    // an existing target and a missing source and still gets 124 alone, which fixes the order:
    // source first, question second.
    const Case cases[] = {
        {"new.txt", "missing.txt", MessageButtonYes, 0, {124}, nullptr},
        {"old.txt", "missing.txt", MessageButtonYes, 0, {124}, "previous"},  // no question
        {"new.txt", "source.txt", MessageButtonNo, 1, {}, "copy"},           // nothing asked
        {"old.txt", "source.txt", MessageButtonNo, 0, {125}, "previous"},
        {"old.txt", "source.txt", MessageButtonYes, 1, {125}, "copy"},
    };
    for (const Case& c : cases) {
        // Earlier rows may have made new.txt or replaced old.txt, so both are put back before each
        // row. Removing a file that is not there is no error here.
        fs::remove(path("new.txt"));
        write("old.txt", "previous");
        MessageBoxRecorder recorder;
        recorder.answerWith(c.answer);
        EXPECT_EQ(copyFile(path(c.target).c_str(), path(c.source).c_str(), nullptr), c.result)
            << c.target << " from " << c.source;
        EXPECT_EQ(recorder.ids(), c.messages) << c.target << " from " << c.source;
        // The word "copy" in the table stands for the source's bytes, whose null byte would cut
        // them short as a C string.
        if (!c.targetAfter)
            EXPECT_FALSE(fs::exists(path(c.target)));
        else
            EXPECT_EQ(read(c.target), std::string(c.targetAfter) == "copy" ? bytes : c.targetAfter);
        // No outcome may leave a ".partial" file beside the target, neither a refusal nor a
        // finished copy.
        EXPECT_FALSE(fs::exists(path(c.target) + ".partial"));
    }
}

TEST_F(Files, CopyFileNamesThePathsInItsMessages) {
    write("source.txt", "x");
    write("target.txt", "y");
    MessageBoxRecorder recorder;
    recorder.answerWith(MessageButtonNo);
    // Only the address matters: it is passed as the owner and must come back unchanged in the
    // recorded message.
    int owner = 0;
    copyFile(path("target.txt").c_str(), path("source.txt").c_str(), &owner);
    copyFile(path("target.txt").c_str(), path("none.txt").c_str(), &owner);
    // An assertion that stops the test, since the lines below index both messages.
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0].text,
              "File " + path("target.txt") + " already exists. Replace existing file?");
    EXPECT_EQ(recorder.messages()[0].style, unsigned(MessageStyleYesNo | MessageStyleQuestion));
    EXPECT_EQ(recorder.messages()[0].owner, &owner);
    // The second call fails on its source, so the message names none.txt and not the target.
    EXPECT_EQ(recorder.messages()[1].text, "Unable to open file " + path("none.txt"));
    EXPECT_EQ(recorder.messages()[1].style, unsigned(MessageStyleExclamation));
}

TEST_F(Files, CopyFileOntoItselfAnswers1AndKeepsTheBytes) {
    write("same.txt", "keep me");
    const std::string plain = path("same.txt");
    // The extra "." makes another text for the same file, so comparing the two names as strings
    // would miss that they are one.
    const std::string spelledOtherwise = (dir_ / "." / "same.txt").string();
    MessageBoxRecorder recorder;
    recorder.answerWith(MessageButtonYes);
    EXPECT_EQ(copyFile(plain.c_str(), plain.c_str(), nullptr), 1);
    EXPECT_EQ(copyFile(spelledOtherwise.c_str(), plain.c_str(), nullptr), 1);
    // The target exists, yet no question is asked: the same-file check comes before it. The preset
    // Yes would otherwise allow a file to be written over itself.
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(read("same.txt"), "keep me");
}

TEST_F(Files, CopyFileThatCannotWriteTheTargetGives124AndKeepsIt) {
    write("source.txt", "x");
    fs::create_directories(dir_ / "nodir");
    MessageBoxRecorder recorder;
    recorder.answerWith(MessageButtonYes);
    // The target's folder does not exist: the new file cannot be made.
    const std::string target = (dir_ / "absent" / "t.txt").string();
    EXPECT_EQ(copyFile(target.c_str(), path("source.txt").c_str(), nullptr), 0);
    EXPECT_EQ(recorder.ids(), std::vector<unsigned>{124u});
    // The message names the target here, where a missing source would be named instead.
    EXPECT_EQ(recorder.messages()[0].text, "Unable to open file " + target);
    // An empty target name.
    recorder.clear();
    EXPECT_EQ(copyFile("", path("source.txt").c_str(), nullptr), 0);
    EXPECT_EQ(recorder.ids(), std::vector<unsigned>{124u});
}

TEST(MakeRelativePath, NamesFilesRelativeToTheWorkingDirectory) {
    struct Case {
        const char* name;
        const char* working;
        const char* result;
    };
    // The working directory is compared without regard to case and must end at a separator, so
    // "C:\\Work" does not match "C:\\Workshop". What is left keeps its case, and backslashes
    // become slashes even in a name that stays absolute.
    const Case cases[] = {
        {"C:\\Work\\Img\\Pic.BMP", "c:\\work", "Img/Pic.BMP"},
        {"C:\\Work\\Img\\Pic.BMP", "c:\\work\\", "Img/Pic.BMP"},
        {"C:\\Work\\Pic.bmp", "C:\\WORK", "Pic.bmp"},
        {"C:\\Work\\a\\b\\c.gif", "C:\\Work", "a/b/c.gif"},
        {"C:\\Workshop\\c.gif", "C:\\Work", "C:/Workshop/c.gif"},  // a longer name, not below
        {"D:\\Other\\A.bmp", "C:\\Work", "D:/Other/A.bmp"},
        {"C:\\a.bmp", "C:\\", "a.bmp"},
        {"a.bmp", "C:\\Work", "a.bmp"},
        {"", "C:\\Work", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeRelativePath(c.name, c.working), c.result) << c.name;
    // No fixed buffer: a long name comes back whole.
    const std::string deep = "C:\\Work\\" + std::string(600, 'd') + "\\f.bmp";
    // The whole name has 614 characters, well beyond the 260 of MAX_PATH.
    EXPECT_EQ(makeRelativePath(deep.c_str(), "C:\\Work"), std::string(600, 'd') + "/f.bmp");
    EXPECT_EQ(makeRelativePath(nullptr, nullptr), "");
}

TEST_F(Files, MakeRelativePathLowerCasesNamesOfExistingLowerCaseFiles) {
    fs::create_directories(dir_ / "img");
    std::ofstream(dir_ / "img" / "pic.bmp") << "x";
    const std::string working = dir_.string();
    // The folder and file exist in lower case, and only the part below the working directory is
    // written in capitals. The result takes the lower case because a file of that name is found.
    const std::string upper = working + "/IMG/PIC.BMP";
    EXPECT_EQ(makeRelativePath(upper.c_str(), working.c_str()), "img/pic.bmp");
    const std::string absent = working + "/IMG/NONE.BMP";
    // No such file exists, so the name keeps its capitals and only loses the directory in front.
    EXPECT_EQ(makeRelativePath(absent.c_str(), working.c_str()), "IMG/NONE.BMP");
}

}  // namespace
