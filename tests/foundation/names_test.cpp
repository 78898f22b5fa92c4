// Name comparison, search and hashing on pointer-and-length texts, and the string conversions.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/yxcollections.h"
#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"

namespace {

using namespace std::string_literals;

// Tests on this fixture start with the comparison mode at 1, exact, and TearDown puts back the
// mode found before, so a switch inside a test does not reach other tests even when an expectation
// fails. The tables hold the exact and the case-ignoring answer side by side and check each row
// under both modes. A row that switches to 0 returns to 1 before the next one begins.
class NamesUnderMode : public ::testing::Test {
protected:
    void SetUp() override { saved_ = setStringCompareMode(1); }
    void TearDown() override { setStringCompareMode(saved_); }
    int saved_ = 1;
};

TEST_F(NamesUnderMode, EqualityFollowsTheModeAndCountsEveryByte) {
    struct Case {
        std::string a, b;
        bool exact, folded;
    };
    // "[" and "{", like "@" and "`", differ by the same single bit as an upper- and lower-case
    // letter, so folding by flipping that bit without a range check would wrongly make them equal.
    // The s suffix keeps the characters after an embedded NUL.
    const Case cases[] = {
        {"Name", "Name", true, true},
        {"Name", "nAME", false, true},
        {"Name", "Nam", false, false},
        {"", "", true, true},
        {"[", "{", false, false},
        {"@", "`", false, false},
        {"\xc9", "\xe9", false, false},  // only ASCII letters fold
        {"a\0B"s, "A\0b"s, false, true},
        {"a\0b"s, "a\0c"s, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yxNamesEqual(c.a, c.b, YxCString::exactCase), c.exact) << c.a << "|" << c.b;
        // The shared mode is still exact here, so a folded answer can come only from the argument.
        EXPECT_EQ(yxNamesEqual(c.a, c.b, YxCString::foldCase), c.folded) << c.a << "|" << c.b;
        setStringCompareMode(0);
        EXPECT_EQ(yxNamesEqual(c.a, c.b), c.folded) << c.a << "|" << c.b;
        // The string class's own operator must give the same answer as the free function, in this
        // mode and in the exact one below.
        EXPECT_EQ(toYxCString(c.a) == toYxCString(c.b), c.folded) << c.a << "|" << c.b;
        setStringCompareMode(1);
        EXPECT_EQ(yxNamesEqual(c.a, c.b), c.exact) << c.a << "|" << c.b;
        EXPECT_EQ(toYxCString(c.a) == toYxCString(c.b), c.exact) << c.a << "|" << c.b;
    }
}

TEST_F(NamesUnderMode, SearchAndPrefix) {
    struct Case {
        std::string text, pattern;
        size_t start, exact, folded;
    };
    constexpr size_t none = std::string_view::npos;
    // Positions count from the beginning of the text, not from start: "abc" in "abcabc" from 1 is
    // found at 3. An empty pattern is found at start itself as long as start does not pass the
    // length, so 3 works for "abc" and 4 does not.
    const Case cases[] = {
        {"//BEGIN user code", "begin", 0, none, 2},
        {"//BEGIN user code", "BEGIN", 0, 2, 2},
        {"abcabc", "abc", 1, 3, 3},
        {"abc", "", 1, 1, 1},
        {"abc", "", 3, 3, 3},
        {"abc", "", 4, none, none},
        {"ab", "abc", 0, none, none},
        {"", "a", 0, none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yxFindName(c.text, c.pattern, c.start), c.exact) << c.text << "|" << c.pattern;
        setStringCompareMode(0);
        EXPECT_EQ(yxFindName(c.text, c.pattern, c.start), c.folded) << c.text << "|" << c.pattern;
        setStringCompareMode(1);
    }
    EXPECT_TRUE(yxNameStartsWith("Button1", "Button"));
    EXPECT_FALSE(yxNameStartsWith("Button1", "button"));
    EXPECT_FALSE(yxNameStartsWith("But", "Button"));
    setStringCompareMode(0);
    EXPECT_TRUE(yxNameStartsWith("Button1", "bUTTON"));
}

TEST_F(NamesUnderMode, FoldedHashAndKeyAgreeWithEquality) {
    EXPECT_EQ(yxFoldedTextHash("Main.java"), yxFoldedTextHash("MAIN.JAVA"));
    // Case is ignored although the mode is exact, and the hash of a plain text equals that of a
    // string object.
    EXPECT_EQ(yxFoldedTextHash("Main.java"), yxFoldedHash(YxCString("main.Java")));
    // The NUL counts as a byte: two characters against three.
    EXPECT_NE(yxFoldedTextHash("ab"s), yxFoldedTextHash("ab\0"s));
    EXPECT_EQ(yxNameKey("Main"), "Main");
    setStringCompareMode(0);
    // With case ignored the key is the upper-case form, so names that compare equal share a key;
    // in exact mode it is the name unchanged.
    EXPECT_EQ(yxNameKey("Main_1"), "MAIN_1");
    EXPECT_EQ(yxNameKey("main_1"), yxNameKey("MAIN_1"));
    EXPECT_EQ(yxFoldedCopy("a\xe9z"), "A\xe9Z");
}

TEST(StringConversions, KeepEveryByte) {
    // The explicit length 4 is needed, since construction from the literal alone would stop at the
    // NUL.
    const std::string text("a\0b\xff", 4);
    const YxCString string = toYxCString(text);
    EXPECT_EQ(string.length(), 4u);
    EXPECT_EQ(toStdString(string), text);
    EXPECT_EQ(toStringView(string), text);
    EXPECT_EQ(toStdString(toYxCString("")), "");
}

}  // namespace
