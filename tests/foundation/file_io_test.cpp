// The bounded readers and the safe writer, with its failure seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/file_io.h"
#include "foundation/file_read_seam.h"
#include "foundation/file_write_seam.h"

namespace fs = std::filesystem;

namespace {

// A directory of the test's own, emptied before and removed after; the seam is cleared after.
class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A relative path, so the directory appears under the current working directory, one for
        // each test name. Removing it first clears leftovers from a run that ended before
        // TearDown.
        dir_ =
            fs::path("file_io_") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The failure plan belongs to the process and not to a writer, so one left set would make
        // another test's writes fail.
        clearWriteFailurePlan();
    }
    void TearDown() override {
        clearWriteFailurePlan();
        // With an error code remove_all reports a failure instead of throwing, so a file that
        // cannot be deleted does not fail a finished test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void put(const std::string& file, const std::string& bytes) {
        // Binary mode keeps CR and LF as given; text mode on Windows would alter them. The stream
        // closes when the function returns, so the bytes are in the file before the test reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string contents(const std::string& file) {
        std::string bytes;
        EXPECT_EQ(readWholeFile(file, bytes), FileRead::Read) << file;
        return bytes;
    }
    // Lists everything in the directory, which is how the tests notice a temporary file left
    // behind. Directory iteration has no fixed order, hence the sort.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(dir_))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }
    fs::path dir_;
};

TEST_F(FileIoTest, WholeFileReadsEveryByteUpToTheLimit) {
    const std::string bytes("a\0b\r\n\xff", 6);
    put(path("f"), bytes);
    std::string read = "stale";
    EXPECT_EQ(readWholeFile(path("f"), read), FileRead::Read);
    EXPECT_EQ(read, bytes);
    // The limit is inclusive: six bytes fit a limit of 6 and fail with 5. On failure the output is
    // emptied, so a caller never sees earlier contents or a partial read.
    EXPECT_EQ(readWholeFile(path("f"), read, 6), FileRead::Read);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(readWholeFile(path("f"), read, 5), FileRead::TooLarge);
    EXPECT_TRUE(read.empty());
}

TEST_F(FileIoTest, LargeFileAcrossReadChunksAndLimit) {
    const std::string bytes(200000, 'x');
    put(path("f"), bytes);
    std::string read;
    EXPECT_EQ(readWholeFile(path("f"), read), FileRead::Read);
    EXPECT_EQ(read.size(), bytes.size());
    EXPECT_EQ(readWholeFile(path("f"), read, 199999), FileRead::TooLarge);
    // A limit of 0 means no bytes at all, not unlimited.
    EXPECT_EQ(readWholeFile(path("f"), read, 0), FileRead::TooLarge);
}

TEST_F(FileIoTest, FailedReadsSayWhy) {
    std::string read = "stale";
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(readWholeFile(path("none"), read), FileRead::Missing);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(readFileLines(path("none"), lines), FileRead::Missing);
    EXPECT_TRUE(lines.empty());
    // A directory exists but cannot be read as a file, so the answer is Unreadable and not
    // Missing. An empty file, below, is a successful read; callers must look at the result, not at
    // whether the bytes are empty.
    EXPECT_EQ(readWholeFile(dir_.string(), read), FileRead::Unreadable);
    put(path("empty"), "");
    EXPECT_EQ(readWholeFile(path("empty"), read), FileRead::Read);
    EXPECT_TRUE(read.empty());
}

// Running out of memory for a file's bytes is a failed read that the caller answers, never an
// exception; a safe writer that compares with its target still writes the new contents.
TEST_F(FileIoTest, NoMemoryForTheBytesIsAFailedRead) {
    put(path("f"), "one\ntwo\n");
    std::string read = "stale";
    std::vector<std::string> lines{"stale"};
    refuseReadAllocations(true);
    // The results are only stored while allocations are refused and are checked after the refusal
    // ends, since contents() below has to read the file normally.
    const FileRead whole = readWholeFile(path("f"), read);
    const FileRead byLines = readFileLines(path("f"), lines);
    SafeFileWriter writer(path("f"));
    // The writer cannot load the old bytes for its comparison here, so it has to treat the target
    // as changed and replace it.
    const bool written = writer.openKeepingUnchanged() && writer.write("three") && writer.commit();
    refuseReadAllocations(false);
    // Running out of memory is reported with the same value as exceeding the limit.
    EXPECT_EQ(whole, FileRead::TooLarge);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(byLines, FileRead::TooLarge);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(written);
    EXPECT_EQ(contents(path("f")), "three");
    EXPECT_EQ(names(), std::vector<std::string>{"f"});
}

TEST(FileLines, SplitAtLineFeedsDroppingTheCarriageReturn) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A line feed ends a line and does not start another, so "a\n" is one line and "\n\n" two
    // empty ones. One carriage return at the end of a line is dropped, even on a last line without
    // a line feed; one inside a line, as in "a\rb", stays.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r", {"a"}},
        {"\n\n", {"", ""}},
        {"a\n\r\n", {"a", ""}},
        {"a\rb\n", {"a\rb"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitFileLines(c.bytes), c.lines) << c.bytes;
}

TEST_F(FileIoTest, LinesOfAFile) {
    put(path("f"), "one\r\ntwo\n\nthree");
    std::vector<std::string> lines;
    EXPECT_EQ(readFileLines(path("f"), lines), FileRead::Read);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
    // The limit counts bytes: the file has 15 of them but just four lines, so a limit of 4 lines
    // would have let it through.
    EXPECT_EQ(readFileLines(path("f"), lines, 4), FileRead::TooLarge);
    EXPECT_TRUE(lines.empty());
}

TEST_F(FileIoTest, SafeWriterCreatesAndReplacesLeavingNothingBeside) {
    EXPECT_TRUE(writeFileSafely(path("t"), std::string("first\0", 6)));
    EXPECT_EQ(contents(path("t")), std::string("first\0", 6));
    // The shorter contents must not leave the tail of the longer ones behind.
    EXPECT_TRUE(writeFileSafely(path("t"), "2"));
    EXPECT_EQ(contents(path("t")), "2");
    EXPECT_TRUE(writeFileSafely(path("t"), ""));
    EXPECT_EQ(contents(path("t")), "");
    EXPECT_EQ(names(), std::vector<std::string>{"t"});
}

TEST_F(FileIoTest, NewFileNeverWritesOverAFileOfTheSameName) {
    put(path("t"), "old");
    put(path("t.partial"), "a user's file");
    SafeFileWriter writer(path("t"));
    ASSERT_TRUE(writer.open());
    // The name t.partial is taken, so the writer moves on to t.partial1. Until commit the new
    // bytes live there and the target keeps its old contents.
    EXPECT_EQ(names(), (std::vector<std::string>{"t", "t.partial", "t.partial1"}));
    EXPECT_TRUE(writer.write("new"));
    EXPECT_TRUE(writer.commit());
    EXPECT_EQ(contents(path("t")), "new");
    EXPECT_EQ(contents(path("t.partial")), "a user's file");
    EXPECT_EQ(names(), (std::vector<std::string>{"t", "t.partial"}));
}

TEST_F(FileIoTest, UncommittedWriterLeavesTheTargetAsItWas) {
    put(path("t"), "old");
    {
        // The inner block destroys the writer without a commit, which must discard the new file
        // just as an explicit abandon does.
        SafeFileWriter writer(path("t"));
        ASSERT_TRUE(writer.open());
        writer.write("new and longer");
    }
    EXPECT_EQ(contents(path("t")), "old");
    SafeFileWriter writer(path("t"));
    ASSERT_TRUE(writer.open());
    writer.write("x");
    writer.abandon();
    // After abandon there is nothing left to put in place, so commit has to answer false.
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(contents(path("t")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"t"});
}

TEST_F(FileIoTest, WriterThatCannotOpenFailsEverything) {
    SafeFileWriter writer(path("no-such-dir/t"));
    EXPECT_FALSE(writer.open());
    // Once open has failed, write and commit may still be called and simply answer false, so a
    // caller can check the outcome once at the end.
    EXPECT_FALSE(writer.write("x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_TRUE(writer.failed());
    EXPECT_FALSE(writeFileSafely(path("no-such-dir/t"), "x"));
}

// Three writes; failing any one of them, or the close, keeps the old file and leaves no new one.
TEST_F(FileIoTest, FailureAtAnyPointKeepsTheOldFile) {
    put(path("t"), "old contents");
    // The results of the writes are ignored on purpose: a failed write must be remembered and make
    // commit fail.
    auto save = [&] {
        SafeFileWriter writer(path("t"));
        if (!writer.open())
            return false;
        writer.write("one ");
        writer.write("two ");
        writer.write("three");
        return writer.commit();
    };
    // An empty plan fails nothing but restarts the count of writes, so the count read below covers
    // this save alone.
    setWriteFailurePlan({});
    ASSERT_TRUE(save());
    const uint32_t writes = writesSinceFailurePlan();
    EXPECT_EQ(writes, 3u);
    EXPECT_EQ(contents(path("t")), "one two three");
    put(path("t"), "old contents");
    // With false only the nth write fails and later ones would succeed, so commit must not be
    // misled by a good last write. With true every write from the nth on fails.
    for (bool everyAfter : {false, true}) {
        for (uint32_t n = 1; n <= writes; ++n) {
            setWriteFailurePlan({n, everyAfter, false});
            EXPECT_FALSE(save()) << n;
            EXPECT_EQ(contents(path("t")), "old contents") << n;
            EXPECT_EQ(names(), std::vector<std::string>{"t"}) << n;
        }
    }
    // The fourth write never comes, so the save succeeds; this shows that commit adds no counted
    // write of its own.
    setWriteFailurePlan({writes + 1, false, false});
    EXPECT_TRUE(save());
    put(path("t"), "old contents");
    // Write number 0 selects no write; the third field makes the close fail instead.
    setWriteFailurePlan({0, false, true});
    EXPECT_FALSE(save());
    EXPECT_EQ(contents(path("t")), "old contents");
    EXPECT_EQ(names(), std::vector<std::string>{"t"});
}

// A large file's writes after its first quarter megabyte go to a thread of their own: the file
// holds every byte in order, written directly or through the stream buffer; a failure of that
// thread, or of a write handed to it, and an abandoned writer keep the old file and leave no new
// one.
TEST_F(FileIoTest, LargeFilesAreWrittenWholeBehindTheWriter) {
    std::string bytes;
    // Successive multiples of 7919 make the text differ from place to place, so blocks swapped,
    // lost or repeated would show in the comparison. The total is a little over 7 MiB.
    for (size_t i = 0; bytes.size() < (7u << 20) + 12345; ++i)
        bytes += std::to_string(i * 7919) + (i % 5 ? ' ' : '\n');
    SafeFileWriter direct(path("t"));
    ASSERT_TRUE(direct.open());
    // The odd step of 65521 bytes keeps the pieces out of line with power-of-two blocks; min
    // shortens the last one.
    for (size_t at = 0; at < bytes.size(); at += 65521)
        ASSERT_TRUE(direct.write(bytes.data() + at, std::min<size_t>(65521, bytes.size() - at)));
    ASSERT_TRUE(direct.commit());
    EXPECT_EQ(contents(path("t")), bytes);

    SafeFileWriter streamed(path("u"));
    ASSERT_TRUE(streamed.open());
    {
        std::ostream out(streamed.buffer());
        for (size_t at = 0; at < bytes.size(); at += 40000)
            out.write(bytes.data() + at, std::streamsize(std::min<size_t>(40000, bytes.size() - at)));
        // Flushed and out of scope before the commit, so the stream has nothing more to hand over
        // once the writer finishes.
        out.flush();
    }
    ASSERT_TRUE(streamed.commit());
    EXPECT_EQ(contents(path("u")), bytes);

    // With commit false the writer is destroyed while blocks may still be waiting for the thread,
    // and that must end without touching the target.
    auto save = [&](bool commit) {
        SafeFileWriter writer(path("t"));
        if (!writer.open())
            return false;
        for (size_t at = 0; at < bytes.size(); at += 1 << 16)
            writer.write(bytes.data() + at, std::min<size_t>(1 << 16, bytes.size() - at));
        return commit && writer.commit();
    };
    put(path("t"), "old contents");
    setWriteFailurePlan({0, false, false, true});
    EXPECT_FALSE(save(true));
    // The text takes 113 pieces of 65536 bytes and the first four already make a quarter megabyte,
    // so the hundredth is one handed to the thread. Its failure must find its way back to commit.
    setWriteFailurePlan({100, false, false});
    EXPECT_FALSE(save(true));
    clearWriteFailurePlan();
    // The plan is cleared, so the false here comes from the missing commit alone.
    EXPECT_FALSE(save(false));
    EXPECT_EQ(contents(path("t")), "old contents");
    EXPECT_EQ(names(), (std::vector<std::string>{"t", "u"}));
}

TEST_F(FileIoTest, EveryWriteFromTheNthOnFailsAcrossWriters) {
    // The count runs on from one writer to the next: a makes write 1, b write 2, c write 3. With
    // the second field true both b and c fail; with false, further down, only b does.
    setWriteFailurePlan({2, true, false});
    EXPECT_TRUE(writeFileSafely(path("a"), "a"));
    EXPECT_FALSE(writeFileSafely(path("b"), "b"));
    EXPECT_FALSE(writeFileSafely(path("c"), "c"));
    setWriteFailurePlan({2, false, false});
    EXPECT_TRUE(writeFileSafely(path("a"), "a"));
    EXPECT_FALSE(writeFileSafely(path("b"), "b"));
    EXPECT_TRUE(writeFileSafely(path("c"), "c"));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
}

// Blocks handed to the stream buffer at once reach the writer in the same pieces as the same
// bytes put one by one: the same file, the same number of counted writes, and a refused piece
// fails the whole file.
TEST_F(FileIoTest, BlocksThroughTheStreamBufferGoInTheSamePiecesAsBytes) {
    std::string text;
    for (int i = 0; text.size() < 30000; ++i)
        text += "line " + std::to_string(i) + "\n";
    auto save = [&](size_t block) {
        SafeFileWriter writer(path("t"));
        if (!writer.open())
            return false;
        std::ostream out(writer.buffer());
        for (size_t at = 0; at < text.size(); at += block) {
            // A block size of 1 goes through put, one character at a time, and sets the number of
            // writes that the larger blocks must match.
            if (block == 1)
                out.put(text[at]);
            else
                out.write(text.data() + at, std::streamsize(std::min(block, text.size() - at)));
        }
        // The stream is not flushed first, so commit itself must pass on what the buffer still
        // holds.
        return writer.commit();
    };
    setWriteFailurePlan({});
    ASSERT_TRUE(save(1));
    const uint32_t bytewise = writesSinceFailurePlan();
    // Sizes just below, at and just above 4096, three times that, and a block of almost the whole
    // text, so that blocks both fit and straddle piece boundaries.
    for (size_t block :
         {size_t(100), size_t(4095), size_t(4096), size_t(4097), size_t(12288), size_t(30000)}) {
        setWriteFailurePlan({});
        EXPECT_TRUE(save(block)) << block;
        EXPECT_EQ(writesSinceFailurePlan(), bytewise) << block;
        EXPECT_EQ(contents(path("t")), text) << block;
        put(path("t"), "old");
        setWriteFailurePlan({2, false, false});
        EXPECT_FALSE(save(block)) << block;
        EXPECT_EQ(contents(path("t")), "old") << block;
        EXPECT_EQ(names(), std::vector<std::string>{"t"}) << block;
    }
}

TEST_F(FileIoTest, StreamBufferWritesInPiecesThroughTheWriter) {
    const std::string text(10000, 'v');
    setWriteFailurePlan({});
    {
        SafeFileWriter writer(path("t"));
        ASSERT_TRUE(writer.open());
        std::ostream out(writer.buffer());
        for (char c : text)
            out.put(c);
        out << "end";
        EXPECT_TRUE(writer.commit());
    }
    EXPECT_EQ(contents(path("t")), text + "end");
    // The 10003 bytes must take from 2 to 9 writes: not held back as a single piece, yet on
    // average more than 1100 bytes each.
    EXPECT_GT(writesSinceFailurePlan(), 1u);
    EXPECT_LT(writesSinceFailurePlan(), 10u);

    setWriteFailurePlan({1, false, false});
    SafeFileWriter writer(path("t"));
    ASSERT_TRUE(writer.open());
    std::ostream out(writer.buffer());
    for (char c : text)
        out.put(c);
    // The text is longer than one piece, so the refused write happens while characters are still
    // being put, and the stream shows the failure before commit is reached.
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(contents(path("t")), text + "end");
}

}  // namespace

// A writer that keeps unchanged targets: the same bytes leave the file itself alone (its time
// stamp stays), any difference replaces it, and no new file is left beside it either way.
TEST_F(FileIoTest, SameBytesLeaveTheTargetUntouched) {
    struct Case {
        const char* present;  // null: no file yet
        std::vector<std::string> writes;
        const char* expected;
        bool touched;
    };
    // With no file present even an empty result must create one, while an empty file that gets no
    // writes stays as it is. The shorter row matches byte for byte as far as it goes, so the
    // difference only emerges at commit, from the length.
    const Case cases[] = {
        {"one two", {"one ", "two"}, "one two", false},
        {"one two", {"one two"}, "one two", false},
        {"", {}, "", false},
        {"one two", {"one ", "tw0"}, "one tw0", true},
        {"one two", {"one "}, "one ", true},                 // shorter
        {"one", {"one", " more"}, "one more", true},         // longer
        {"one two", {"xne ", "two"}, "xne two", true},       // first byte differs
        {nullptr, {"new"}, "new", true},
        {nullptr, {}, "", true},
    };
    // A day back, so that a replaced file's fresh time cannot coincide with the old stamp.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const Case& c : cases) {
        const std::string t = path("t");
        std::error_code ignored;
        fs::remove(t, ignored);
        // The stamp as the file system keeps it (Windows keeps 100 ns steps).
        fs::file_time_type stamped = old;
        if (c.present) {
            put(t, c.present);
            fs::last_write_time(t, old);
            stamped = fs::last_write_time(t);
        }
        SafeFileWriter writer(t);
        ASSERT_TRUE(writer.openKeepingUnchanged()) << c.expected;
        for (const std::string& piece : c.writes)
            EXPECT_TRUE(writer.write(piece)) << c.expected;
        EXPECT_TRUE(writer.commit()) << c.expected;
        EXPECT_EQ(contents(t), c.expected);
        // Without a file beforehand stamped is still a day old, so a newly created file counts as
        // touched.
        EXPECT_EQ(fs::last_write_time(t) != stamped, c.touched) << c.expected;
        EXPECT_EQ(names(), std::vector<std::string>{"t"}) << c.expected;
    }
}

// Failing a write or the close of an unchanged target still answers the failure.
TEST_F(FileIoTest, KeptTargetStillReportsFailures) {
    // The bytes written equal the target's, so nothing would need replacing, yet the first write,
    // the second write and the close must each still be able to fail the commit. A caller thus
    // gets the same answer whether or not the contents changed.
    for (const WriteFailurePlan& plan : {WriteFailurePlan{1, false, false},
                                         WriteFailurePlan{2, false, false},
                                         WriteFailurePlan{0, false, true}}) {
        put(path("t"), "one two");
        setWriteFailurePlan(plan);
        SafeFileWriter writer(path("t"));
        ASSERT_TRUE(writer.openKeepingUnchanged());
        writer.write("one ");
        writer.write("two");
        EXPECT_FALSE(writer.commit()) << plan.failingWrite;
        EXPECT_EQ(contents(path("t")), "one two");
        EXPECT_EQ(names(), std::vector<std::string>{"t"});
    }
}
