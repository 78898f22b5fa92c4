// Strings on value streams: the length, then the characters as one string value, on both forms;
// and damaged data, which must leave the reader failed, never end the program, and never leave
// unread bytes in the string.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxstream.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "tests/foundation/stream_support.h"
#include "tests/foundation/trap_errors.h"

namespace {

// Strings are written with saveOn and read back with restoreFrom, in the text and the binary form.
// The tests fix the exact output, then check that awkward contents survive a round trip, and then
// feed damaged input through expectCleanFailures. Comparisons go through this conversion, which
// keeps embedded NULs, so differences after a NUL are seen too.
std::string text(const YxCString& s) {
    return toStdString(s);
}

TEST(Persistence, LayoutOnBothForms) {
    YxCString name("Name");
    EXPECT_EQ(written<YxTextWriter>([&](YxWriter& w) {
                  name.saveOn(w);
                  // The number after the string shows where separators fall: the closing quote is
                  // followed directly by 1, and the line break comes after the number.
                  w << 1;
              }),
              "4\n\"Name\"1\n");
    // Two counts of four bytes, lowest byte first: the string's length, then the count belonging
    // to the string value, then the characters.
    EXPECT_EQ(written<YxBinaryWriter>([&](YxWriter& w) { name.saveOn(w); }),
              bytesOf({4, 0, 0, 0, 4, 0, 0, 0, 0x4E, 0x61, 0x6D, 0x65}));
    YxCString empty;
    EXPECT_EQ(written<YxTextWriter>([&](YxWriter& w) { empty.saveOn(w); }), "0\n\"\"");
    // Both counts are still written for an empty string, hence eight zero bytes.
    EXPECT_EQ(written<YxBinaryWriter>([&](YxWriter& w) { empty.saveOn(w); }), std::string(8, '\0'));
}

template <class Writer, class Reader>
void expectRoundTrip(const YxCString& original) {
    std::string bytes = written<Writer>([&](YxWriter& w) {
        original.saveOn(w);
        // A value behind the string: it reads back as 77 only if restoreFrom consumed exactly the
        // string's own data.
        w << 77;
    });
    std::istringstream in(bytes);
    Reader reader(in);
    // Starts out with other contents, so anything left over from before would show in the result.
    YxCString back("something else entirely, forty characters");
    back.restoreFrom(reader);
    int after = 0;
    reader >> after;
    EXPECT_TRUE(reader.good());
    EXPECT_EQ(back.length(), original.length());
    EXPECT_EQ(text(back), text(original));
    EXPECT_EQ(after, 77);
}

TEST(Persistence, AwkwardStringsRoundTrip) {
    std::string all;
    // Puts each byte value from 0 to 255 into one string, covering quotes, backslash, control
    // characters and the upper half.
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    // The last entry looks like an escape sequence but is five plain characters, and must come
    // back as those five.
    const YxCString cases[] = {
        YxCString("a\0\"\n\xC8 z", 7),
        YxCString(),
        YxCString("plain"),
        YxCString(all.data(), uint32_t(all.size())),
        YxCString(std::string(1000, '{').c_str()),
        YxCString("\\x41\\"),
    };
    for (const YxCString& s : cases) {
        expectRoundTrip<YxTextWriter, YxTextReader>(s);
        expectRoundTrip<YxBinaryWriter, YxBinaryReader>(s);
    }
}

TEST(Persistence, ReadReplacesLongerContents) {
    std::istringstream in("3\n\"abc\"");
    YxTextReader reader(in);
    YxCString s(std::string(40, 'z').c_str());
    s.restoreFrom(reader);
    EXPECT_EQ(text(s), "abc");
    EXPECT_EQ(s.length(), 3u);
}

TEST(Persistence, FailedCountLeavesTheString) {
    // "x" is no number, so reading fails at the count, before the string may be touched.
    std::istringstream in("x");
    YxTextReader reader(in);
    YxCString s("kept");
    s.restoreFrom(reader);
    EXPECT_TRUE(reader.fail());
    EXPECT_EQ(text(s), "kept");
}

struct HostileCase {
    const char* name;
    // A std::string and not a C string, because the binary cases contain zero bytes.
    std::string bytes;
    std::string longest;  // the characters really there: the string may hold a prefix of them
};

// Each damaged input leaves the reader not good, raises nothing, and leaves the string holding at
// most the characters that were really there, in a block not sized by the count alone.
template <class Reader>
void expectCleanFailures(const std::vector<HostileCase>& cases) {
    for (const HostileCase& c : cases) {
        std::istringstream in(c.bytes);
        Reader reader(in);
        YxCString s;
        // An error raised here would show up as text; damaged data must be reported through the
        // reader's state alone.
        std::string raised = raisedBy([&] { s.restoreFrom(reader); });
        EXPECT_EQ(raised, "") << c.name;
        EXPECT_FALSE(reader.good()) << c.name;
        EXPECT_LE(s.length(), c.longest.size()) << c.name;
        // A partial result is allowed, but what is there must be a true prefix: for "ab", the
        // string may hold "", "a" or "ab".
        EXPECT_EQ(text(s), c.longest.substr(0, s.length())) << c.name;
        // A count of 4294967295 with two characters behind it must not lead to a block of that
        // size.
        EXPECT_LE(s.capacity(), 4096u) << c.name;
    }
}

// 4294967295 is the largest 32-bit count and 99999999999 does not fit 32 bits at all. A count that
// is too small fails as well: 2 before "abcd" may leave at most "ab".
TEST(Persistence, HostileTextInputs) {
    expectCleanFailures<YxTextReader>({
        {"count -1", "-1\n\"abc\"", "abc"},
        {"count past the data", "5\n\"ab\"", "ab"},
        {"huge count", "4294967295\n\"ab\"", "ab"},
        {"count overflow", "99999999999\n\"ab\"", "ab"},
        {"count without data", "2000000000\n", ""},
        {"no opening quote", "3\nabc", ""},
        {"cut inside the string", "3\n\"ab", "ab"},
        {"cut inside an escape", "3\n\"a\\x", "a"},
        {"more characters than counted", "2\n\"abcd\"", "ab"},
        {"empty data", "", ""},
        {"count only", "3", ""},
    });
}

// The bytes FF FF FF 7F are an inner count of 2147483647 with two characters behind it. In the
// case of disagreeing counts the inner value is complete, yet the reader must still end up failed.
TEST(Persistence, HostileBinaryInputs) {
    expectCleanFailures<YxBinaryReader>({
        {"count -1", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'}), "abc"},
        {"count past the data", bytesOf({5, 0, 0, 0, 5, 0, 0, 0, 'a', 'b'}), "ab"},
        {"huge inner count", bytesOf({2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}), "ab"},
        {"counts disagree", bytesOf({4, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}), "ab"},
        {"cut count", bytesOf({4, 0}), ""},
        {"cut inner count", bytesOf({4, 0, 0, 0, 4}), ""},
        {"empty data", "", ""},
    });
}

}  // namespace
