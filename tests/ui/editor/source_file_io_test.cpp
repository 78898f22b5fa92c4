/*
 * Checks the reading and saving of source files against real files in a scratch directory. Loads
 * are judged by the returned status together with what is left in the output string, which has to
 * be empty after a refused load. Saves are judged by reading the file back, including saves made
 * to fail through a write failure plan. That plan is set outside the fixture object, so it has to
 * be cleared before other writes are expected to work.
 */
#include "ui/editor/source_file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/file_io.h"
#include "foundation/file_write_seam.h"
#include "tests/support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kEditorLimit = 983040;

class SourceFileIoTest : public ScratchDirectoryTest {
protected:
    // Clearing the plan here covers a test that leaves early with one still set, which would
    // otherwise make writes in later tests fail.
    void TearDown() override {
        clearWriteFailurePlan();
        ScratchDirectoryTest::TearDown();
    }
};

TEST_F(SourceFileIoTest, LoadsUpToOneByteBelowTheLimit) {
    // The limit is exclusive: 983039 bytes load, while 983040 are already too large.
    const struct {
        size_t size;
        SourceFileLoad expected;
    } cases[] = {
        {0, SourceFileLoad::Loaded},
        {70000, SourceFileLoad::Loaded},
        {kEditorLimit - 1, SourceFileLoad::Loaded},
        {kEditorLimit, SourceFileLoad::TooLarge},
    };
    for (const auto& c : cases) {
        const std::string file = put("f.java", std::string(c.size, 'x'));
        // The old content shows that a refused load empties the string and an empty file replaces
        // it.
        std::string text = "old";
        EXPECT_EQ(readSourceFile(file, kEditorLimit, text), c.expected) << c.size;
        EXPECT_EQ(text.size(), c.expected == SourceFileLoad::Loaded ? c.size : 0u) << c.size;
    }
}

TEST_F(SourceFileIoTest, KeepsLineEndsAndRefusesNulBytesAndMissingFiles) {
    const std::string bytes = "a\r\nb\nc\r\xe9";
    std::string text;
    EXPECT_EQ(readSourceFile(put("crlf", bytes), kEditorLimit, text), SourceFileLoad::Loaded);
    EXPECT_EQ(text, bytes);
    // The explicit length 5 matters: built from the literal alone, the string would stop at the
    // NUL and the file would hold just "ab".
    EXPECT_EQ(readSourceFile(put("zero.java", std::string("ab\0cd", 5)), kEditorLimit, text),
              SourceFileLoad::HoldsNul);
    EXPECT_EQ(text, "");
    EXPECT_EQ(readSourceFile(path("missing"), kEditorLimit, text), SourceFileLoad::Unreadable);
    EXPECT_EQ(readSourceFile("", kEditorLimit, text), SourceFileLoad::Unreadable);
}

TEST_F(SourceFileIoTest, TheLargestLimitDoesNotAllocateItUpFront) {
    std::string text;
    EXPECT_EQ(readSourceFile(put("small", "abc"), 0x7FFFFFFF, text), SourceFileLoad::Loaded);
    EXPECT_EQ(text, "abc");
}

TEST_F(SourceFileIoTest, SaveWritesBytesOrKeepsTheOldFile) {
    const std::string file = put("out.java", "old");
    EXPECT_TRUE(writeSourceFile(file, "new\r\ntext"));
    std::string read;
    ASSERT_EQ(readWholeFile(file, read), FileRead::Read);
    EXPECT_EQ(read, "new\r\ntext");
    EXPECT_FALSE(writeSourceFile("", "x"));

    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(writeSourceFile(file, "read-only"));
    // Write permission comes back before the failure plans run, so that the refusals below stem
    // from the plan alone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    WriteFailurePlan closeFails;
    closeFails.failClose = true;
    WriteFailurePlan writeFails;
    writeFails.failingWrite = 1;
    for (const WriteFailurePlan& plan : {closeFails, writeFails}) {
        setWriteFailurePlan(plan);
        EXPECT_FALSE(writeSourceFile(file, "lost"));
        clearWriteFailurePlan();
        ASSERT_EQ(readWholeFile(file, read), FileRead::Read);
        // Whether the write or the close fails, the file must still hold the bytes of the last
        // successful save.
        EXPECT_EQ(read, "new\r\ntext");
    }
}

}  // namespace
