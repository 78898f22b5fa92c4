// The typed stdio file: raw values with success answers, texts bounded by the caller's buffer,
// and strings with their length.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/yxstdiofile.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"

namespace {

// A file in the test's working directory, removed before and after.
class StdioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name goes into the path, so the tests of this fixture don't work on
        // one another's files.
        path_ = std::string("stdiofile_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
        // A run that ended before TearDown may have left its file. Opening without a mode keeps
        // existing bytes, so they would turn up in the size and content checks.
        remove(path_.c_str());
    }
    void TearDown() override { remove(path_.c_str()); }
    std::string contents() const {
        // Binary mode keeps the bytes untranslated. The tests call this after the writing object's
        // block has closed, so nothing is still held in its buffer.
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string path_;
};

TEST_F(StdioFileTest, MissingFileIsCreatedEmpty) {
    EXPECT_FALSE(YxStdioFile::exists(path_.c_str()));
    YxStdioFile file(path_.c_str());
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.isEmpty(), 1);
    EXPECT_EQ(file.exists(), 1);
    EXPECT_STREQ(file.name(), path_.c_str());
}

TEST_F(StdioFileTest, RawValuesAndTheirBytes) {
    {
        YxStdioFile file(path_.c_str());
        EXPECT_EQ(file.write(258), 1);
        EXPECT_EQ(file.write(short(-2)), 1);
        EXPECT_EQ(file.write(1.0), 1);
        EXPECT_EQ(file.write(-1L), 1);
        EXPECT_EQ(file.write('c'), 1);
        const unsigned short array[] = {1, 2};
        EXPECT_EQ(file.write(array, 2), 1);
        EXPECT_EQ(file.flush(), 1);
    }
    // Values are laid out little-endian without padding: 258 is 0x0102 and gives 02 01 00 00, -2
    // gives FE FF, and the long takes four bytes. Pieces with zero bytes need an explicit length,
    // since a plain literal would end at its first NUL.
    std::string expected = std::string("\x02\x01\x00\x00", 4) + "\xFE\xFF" +
                           std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8) + "\xFF\xFF\xFF\xFF" +
                           "c" + std::string("\x01\x00\x02\x00", 4);
    EXPECT_EQ(contents(), expected);
    YxStdioFile file(path_.c_str());
    int i = 0;
    short s = 0;
    double d = 0;
    long l = 0;
    char c = 0;
    unsigned short array[2] = {};
    EXPECT_EQ(file.read(i), 1);
    EXPECT_EQ(file.read(s), 1);
    EXPECT_EQ(file.read(d), 1);
    EXPECT_EQ(file.read(l), 1);
    EXPECT_EQ(file.read(c), 1);
    EXPECT_EQ(file.read(array, 2u), 1);
    EXPECT_EQ(i, 258);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(l, -1L);
    EXPECT_EQ(c, 'c');
    EXPECT_EQ(array[1], 2);
    // The reads above used up all 23 bytes, so this one answers 0 and marks the end of the file,
    // which is not counted as an error.
    EXPECT_EQ(file.read(i), 0);
    EXPECT_EQ(file.atEnd(), 1);
    EXPECT_EQ(file.hasError(), 0);
}

TEST_F(StdioFileTest, TextsAreBoundedByTheBuffer) {
    {
        YxStdioFile file(path_.c_str());
        EXPECT_EQ(file.write("ab"), 1);
        // The terminating NUL is written too, so "ab" takes three bytes. The reader relies on it
        // to find where a text ends.
        EXPECT_EQ(file.currentOffset(), 3);
        EXPECT_EQ(file.write("a much longer text"), 1);
        EXPECT_EQ(file.write("z"), 1);
    }
    EXPECT_EQ(contents(), std::string("ab\0a much longer text\0z\0", 24));
    YxStdioFile file(path_.c_str());
    char buffer[8];
    EXPECT_EQ(file.read(buffer, uint32_t(sizeof buffer)), 1);
    EXPECT_STREQ(buffer, "ab");
    // The filler leaves no old NUL in the buffer, so the length of 7 below proves that the cut
    // text was terminated in the last of the eight bytes.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(file.read(buffer, uint32_t(sizeof buffer)),
              0);  // does not fit: cut, the rest skipped
    EXPECT_EQ(strlen(buffer), 7u);
    EXPECT_EQ(file.read(buffer, uint32_t(sizeof buffer)), 1);
    EXPECT_STREQ(buffer, "z");
}

TEST_F(StdioFileTest, SeekEraseAndOffsets) {
    YxStdioFile file(path_.c_str());
    // Four ints of four bytes each start at 0, 4, 8 and 12, so offset 8 holds the value 2 and the
    // end is at 16.
    for (int v = 0; v < 4; ++v)
        file.write(v);
    EXPECT_EQ(file.seekTo(8), 1);
    int value = -1;
    EXPECT_EQ(file.read(value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(file.seekToEnd(), 1);
    EXPECT_EQ(file.currentOffset(), 16);
    EXPECT_EQ(file.isEmpty(), 0);
    EXPECT_EQ(file.erase(), 1);
    EXPECT_EQ(file.isEmpty(), 1);
    EXPECT_EQ(file.write(5), 1);
    // Stdio needs a repositioning between writing and reading on one stream, and the value just
    // written lies before the current offset.
    EXPECT_EQ(file.seekTo(0), 1);
    EXPECT_EQ(file.read(value), 1);
    EXPECT_EQ(value, 5);
}

TEST_F(StdioFileTest, StringsWithTheirLength) {
    {
        YxStdioFile file(path_.c_str());
        // The length goes first as four little-endian bytes, then the characters without a
        // terminator, which lets the embedded NUL survive.
        EXPECT_EQ(YxCString("ab\0c", 4).saveOn(file), 1);
    }
    EXPECT_EQ(contents(), std::string("\x04\x00\x00\x00"
                                      "ab\0c",
                                      8));
    YxStdioFile file(path_.c_str());
    YxCString s("previous");
    s.restoreFrom(file);
    ASSERT_EQ(s.length(), 4u);
    EXPECT_EQ(toStdString(s), std::string("ab\0c", 4));
    YxCString unchanged("kept");
    unchanged.restoreFrom(file);  // nothing left: unchanged
    EXPECT_EQ(std::string(unchanged.data()), "kept");
}

TEST_F(StdioFileTest, DamagedLengthsDoNotOverreach) {
    {
        std::ofstream out(path_, std::ios::binary);
        // The length field claims 4294967295 characters, but three follow.
        out.write(
            "\xFF\xFF\xFF\xFF"
            "abc",
            7);
    }
    YxStdioFile file(path_.c_str());
    YxCString s;
    s.restoreFrom(file);
    ASSERT_LE(s.length(), 3u);
    EXPECT_EQ(toStdString(s), std::string("abc").substr(0, s.length()));
    // A small capacity shows that the claimed length was not reserved before the data was found to
    // be missing.
    EXPECT_LE(s.capacity(), 4096u);
}

TEST_F(StdioFileTest, ModeAndFailures) {
    // Mode "rb" does not create a missing file, unlike opening without a mode. Calls on the
    // unopened object must answer 0.
    YxStdioFile missing((path_ + ".none").c_str(), "rb");
    EXPECT_FALSE(missing.isOpen());
    int value = 0;
    EXPECT_EQ(missing.read(value), 0);
    EXPECT_EQ(missing.write(value), 0);
    EXPECT_EQ(missing.flush(), 0);
    EXPECT_EQ(missing.seekTo(0), 0);
}

}  // namespace
