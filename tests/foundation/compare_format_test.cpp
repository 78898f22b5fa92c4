// The program-wide comparison switch, the operators and the name comparisons on pointer and
// length that follow it, the string conversions, and formatString.
#include <gtest/gtest.h>

#include <cctype>

#include <random>

#include <string>
#include <string_view>

#include "foundation/yxcollections.h"
#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"

namespace {

using namespace std::string_literals;

// Restores the switch that a test changed.
class CompareMode : public ::testing::Test {
protected:
    // The setter returns the mode it replaces, so one call both forces exact comparison for the
    // test and saves what TearDown has to put back.
    void SetUp() override { saved_ = setStringCompareMode(1); }
    // The switch is global to the program, so a test that left it at 0 would change the results of
    // whatever runs after it in the same process.
    void TearDown() override { setStringCompareMode(saved_); }
    int saved_ = 1;
};

TEST_F(CompareMode, StartsExactAndSetterReturnsPrevious) {
    // The 1 read here is the one SetUp has just set. The setter calls below then answer 1 and 0,
    // in each case the mode before the call.
    EXPECT_EQ(stringCompareExact, 1);
    EXPECT_EQ(setStringCompareMode(0), 1);
    EXPECT_EQ(stringCompareExact, 0);
    EXPECT_EQ(setStringCompareMode(1), 0);
}

TEST_F(CompareMode, SwitchDecidesCaseOfEquality) {
    // Three spellings of one name: they differ in every exact comparison and become one value once
    // letters fold.
    YxCString upper("Name"), lower("name"), mixed("nAmE");
    EXPECT_FALSE(upper == lower);
    EXPECT_TRUE(upper != lower);
    EXPECT_FALSE(upper == "name");
    EXPECT_FALSE("name" == upper);
    setStringCompareMode(0);
    EXPECT_TRUE(upper == lower);
    EXPECT_TRUE(upper == "NAME");
    EXPECT_TRUE("nAME" == upper);
    // Folded, the two strings are equal, so neither sorts before the other and both <= and >= must
    // hold. An ordering that ignored the switch while equality followed it would contradict itself
    // here.
    EXPECT_FALSE(upper < mixed);
    EXPECT_FALSE(mixed < upper);
    EXPECT_TRUE(upper <= mixed);
    EXPECT_TRUE(upper >= mixed);
}

TEST_F(CompareMode, DifferentLengthsNeverEqual) {
    for (int mode : {1, 0}) {
        setStringCompareMode(mode);
        EXPECT_FALSE(YxCString("abc") == YxCString("ab")) << mode;
        // Folded, "ab" matches the first two bytes of "ABC", so only the length keeps the two
        // apart.
        EXPECT_FALSE(YxCString("ab") == YxCString("ABC")) << mode;
        EXPECT_FALSE(YxCString("abc") == "ab") << mode;
    }
}

TEST_F(CompareMode, OnlyLettersFold) {
    setStringCompareMode(0);
    // '[' (0x5B) and '{' (0x7B) differ by 0x20, just as 'A' and 'a' do. A fold that masks that bit
    // without first checking for a letter would make them equal; '@' (0x40) and '`' (0x60) are the
    // same trap at the other end of the alphabet.
    EXPECT_TRUE(YxCString("A[") == YxCString("a["));
    EXPECT_FALSE(YxCString("[") == YxCString("{"));
    EXPECT_FALSE(YxCString("@") == YxCString("`"));
}

TEST_F(CompareMode, EmbeddedNulStringWithTextVersusString) {
    // The length argument keeps the bytes after the NUL. Compared with a plain text, the string
    // counts only up to its first NUL, so it equals "a"; compared with another YxCString all three
    // bytes count, so "a" and "a\0c" both differ.
    YxCString withNul("a\0b", 3);
    EXPECT_TRUE(withNul == "a");
    EXPECT_FALSE(withNul == YxCString("a"));
    EXPECT_FALSE(withNul == YxCString("a\0c", 3));
    EXPECT_TRUE(withNul == YxCString("a\0b", 3));
}

TEST_F(CompareMode, OrderingOperatorsBothOperandKinds) {
    YxCString b("b");
    EXPECT_TRUE(YxCString("a") < b);
    EXPECT_TRUE(b > YxCString("a"));
    EXPECT_TRUE(b < "c");
    EXPECT_TRUE(b > "a");
    EXPECT_TRUE("a" < b);
    EXPECT_TRUE("c" > b);
    EXPECT_TRUE("b" <= b);
    EXPECT_TRUE("b" >= b);
    EXPECT_FALSE("c" <= b);
    // A high byte sorts below ASCII against a text, above it against a string.
    EXPECT_TRUE(b > "\xE9");
    // Read as an unsigned byte 0xE9 is 233, above 'b' at 98; read as a signed char it is -23,
    // below it. The two kinds of operand keep these different orders, so a sort must not mix them.
    EXPECT_TRUE(b < YxCString("\xE9"));
    setStringCompareMode(0);
    // Exact order would give the opposite answer, since 'B' is 66 and 'a' is 97. Folded, the
    // letters compare as B against A.
    EXPECT_TRUE(YxCString("B") > "a");
    EXPECT_TRUE(YxCString("a") < YxCString("B"));
}

TEST_F(CompareMode, EqualityFollowsTheModeAndCountsEveryByte) {
    // Each row gives the expected answer with exact comparison and with letters folded.
    struct Case {
        std::string a, b;
        bool exact, folded;
    };
    // The s suffix builds the string from the literal's full length; without it the rows with an
    // embedded NUL would shrink to "a" and "A".
    const Case cases[] = {
        {"Name", "Name", true, true},    {"Name", "nAME", false, true},
        {"Name", "Nam", false, false},   {"", "", true, true},
        {"[", "{", false, false},        {"@", "`", false, false},
        {"\xc9", "\xe9", false, false},  // only ASCII letters fold
        {"a\0B"s, "A\0b"s, false, true}, {"a\0b"s, "a\0c"s, false, false},
    };
    for (const Case& c : cases) {
        // With an explicit mode the answer must not depend on the switch: it is still at 1 here,
        // yet the next line expects the folded result.
        EXPECT_EQ(yxNamesEqual(c.a, c.b, YxCString::exactCase), c.exact) << c.a << "|" << c.b;
        EXPECT_EQ(yxNamesEqual(c.a, c.b, YxCString::foldCase), c.folded) << c.a << "|" << c.b;
        // Without a mode argument the comparison reads the switch, and it must agree with the
        // YxCString operator under both settings.
        setStringCompareMode(0);
        EXPECT_EQ(yxNamesEqual(c.a, c.b), c.folded) << c.a << "|" << c.b;
        EXPECT_EQ(toYxCString(c.a) == toYxCString(c.b), c.folded) << c.a << "|" << c.b;
        // Back to exact, which is also the state the next row starts from.
        setStringCompareMode(1);
        EXPECT_EQ(yxNamesEqual(c.a, c.b), c.exact) << c.a << "|" << c.b;
        EXPECT_EQ(toYxCString(c.a) == toYxCString(c.b), c.exact) << c.a << "|" << c.b;
    }
}

TEST_F(CompareMode, SearchAndPrefix) {
    // start is the offset where the search begins; exact and folded are the offsets expected in
    // each mode, counted from the beginning of the text and not from start.
    struct Case {
        std::string text, pattern;
        size_t start, exact, folded;
    };
    constexpr size_t none = std::string_view::npos;
    // An empty pattern is found at start itself as long as start is no greater than the length: in
    // "abc" offset 3 still matches and 4 does not. Searching "abcabc" from 1 skips the match at 0
    // and gives 3.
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
        // The first expectation of the next row needs exact mode again.
        setStringCompareMode(1);
    }
    EXPECT_TRUE(yxNameStartsWith("Button1", "Button"));
    EXPECT_FALSE(yxNameStartsWith("Button1", "button"));
    EXPECT_FALSE(yxNameStartsWith("But", "Button"));
    setStringCompareMode(0);
    EXPECT_TRUE(yxNameStartsWith("Button1", "bUTTON"));
}

TEST_F(CompareMode, FoldedHashAndKeyAgreeWithEquality) {
    EXPECT_EQ(yxFoldedTextHash("Main.java"), yxFoldedTextHash("MAIN.JAVA"));
    // The hash of a raw text and the hash of a YxCString must be the same value, so that either
    // form of a name leads to the same place.
    EXPECT_EQ(yxFoldedTextHash("Main.java"), yxFoldedHash(YxCString("main.Java")));
    // The trailing NUL is a third byte and has to change the hash, because equality counts it too.
    EXPECT_NE(yxFoldedTextHash("ab"s), yxFoldedTextHash("ab\0"s));
    // In exact mode the key is the name unchanged; in folding mode it is the upper-case copy. Keys
    // made under different settings therefore do not match: "Main" gives "Main" under one and
    // "MAIN" under the other.
    EXPECT_EQ(yxNameKey("Main"), "Main");
    setStringCompareMode(0);
    EXPECT_EQ(yxNameKey("Main_1"), "MAIN_1");
    EXPECT_EQ(yxNameKey("main_1"), yxNameKey("MAIN_1"));
    EXPECT_EQ(yxFoldedCopy("a\xe9z"), "A\xe9Z");
}

// Texts equal ignoring case share the quick hash at every length around the eight-byte blocks;
// texts that differ in one byte (a letter against the byte that differs from it by its case bit,
// a trailing NUL) do not.
TEST_F(CompareMode, QuickFoldedHashFollowsFoldedEquality) {
    // The text is 26 bytes long, so the growing prefix passes 8, 16 and 24 and ends in each
    // possible remainder of a block.
    const std::string base = "identItemDup_Button12@[`{\xe4";
    for (size_t length = 0; length <= base.size(); ++length) {
        const std::string text = base.substr(0, length);
        EXPECT_EQ(yxFoldedQuickHash(text), yxFoldedQuickHash(yxFoldedCopy(text))) << text;
        if (length == 0)
            continue;
        std::string other = text;
        // Flipping bit 0 can never produce the other case of the same letter, as that differs in
        // 0x20. The changed text is thus unequal under folding too: 't' becomes 'u', '@' becomes
        // 'A'.
        other[length - 1] = char(other[length - 1] ^ 0x01);
        EXPECT_NE(yxFoldedQuickHash(text), yxFoldedQuickHash(other)) << text;
        EXPECT_NE(yxFoldedQuickHash(text), yxFoldedQuickHash(text + '\0')) << text;
    }
    EXPECT_NE(yxFoldedQuickHash("@"), yxFoldedQuickHash("`"));
    EXPECT_NE(yxFoldedQuickHash("\xc4"), yxFoldedQuickHash("\xe4"));
}

// The byte-by-byte compare that the block compare must agree with.
bool foldedEqualOneByOne(const std::string& a, const std::string& b) {
    // The size check comes first so that one index is valid for both strings in the loop.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (yxFoldedChar(a[i]) != yxFoldedChar(b[i]))
            return false;
    return true;
}

TEST_F(CompareMode, FoldedEqualityAgreesWithTheByteByByteCompare) {
    const std::string base = "ControlName_with-MIXED.case0123456789zZaA{}[]`@\xe4\xc4\x7f";
    // A fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (size_t length = 0; length <= base.size(); ++length) {
        for (int variant = 0; variant < 40; ++variant) {
            std::string a = base.substr(0, length);
            std::string b = a;
            // Flip the case of some letters, and now and then change one byte to another that
            // folds alike or not (a letter beside @ [ ` {, a high byte).
            for (char& c : b)
                if (random() % 3 == 0 && std::isalpha(static_cast<unsigned char>(c)))
                    c = char(c ^ 0x20);
            // The length test guards the modulo, which would divide by zero for an empty text. The
            // index % 6 covers the six listed bytes and leaves out the literal's closing NUL.
            if (length > 0 && variant % 4 == 0)
                b[random() % length] = "@[`{\xc4\xe4"[random() % 6];
            for (YxCString::CaseMode mode : {YxCString::exactCase, YxCString::foldCase}) {
                const bool expected =
                    mode == YxCString::exactCase ? a == b : foldedEqualOneByOne(a, b);
                EXPECT_EQ(yxTextsEqual(a.data(), a.size(), b.data(), b.size(), mode), expected)
                    << a << " / " << b << " mode " << mode;
                // Both texts have this length, so comparing the prefix must give the same answer
                // as comparing the whole.
                EXPECT_EQ(yxPrefixEqual(a.data(), b.data(), length, mode), expected) << a;
            }
        }
    }
}

// The place-by-place search that the fast searches must agree with.
size_t foundOneByOne(const std::string& text, const std::string& pattern, size_t start,
                     YxCString::CaseMode mode) {
    // Adding the pattern size to the position, instead of subtracting it from the text size,
    // avoids unsigned wrap-around when the pattern is longer than the text.
    for (size_t at = start; at + pattern.size() <= text.size(); ++at) {
        bool equal = true;
        for (size_t i = 0; i < pattern.size() && equal; ++i)
            equal = mode == YxCString::exactCase
                        ? text[at + i] == pattern[i]
                        : yxFoldedChar(text[at + i]) == yxFoldedChar(pattern[i]);
        if (equal)
            return at;
    }
    return std::string_view::npos;
}

// Short and long texts (long ones are searched by skipping), patterns that begin with a letter or
// another byte, cut from the text or changed in one byte, and starts across the text.
TEST_F(CompareMode, SearchAgreesWithThePlaceByPlaceSearch) {
    // Only 17 different bytes, so partial matches are frequent and a wrong skip has many chances
    // to show.
    const std::string alphabet = "aAbBzZ $_@[`{\xc4\xe4|-";
    std::mt19937 random(11);
    for (size_t length : {0u, 1u, 7u, 40u, 255u, 256u, 300u, 1500u}) {
        for (int variant = 0; variant < 60; ++variant) {
            std::string text;
            for (size_t i = 0; i < length; ++i)
                text += alphabet[random() % alphabet.size()];
            const size_t patternLength = 1 + random() % (variant % 3 == 0 ? 300 : 12);
            std::string pattern;
            // Even variants cut the pattern from the text, so a match usually exists. As from is
            // below length, the piece has at least one byte even when substr stops at the end of
            // the text.
            if (length > 0 && variant % 2 == 0) {
                const size_t from = random() % length;
                pattern = text.substr(from, patternLength);
                for (char& c : pattern)
                    if (random() % 2 == 0 && std::isalpha(static_cast<unsigned char>(c)))
                        c = char(c ^ 0x20);
                if (variant % 8 == 0)
                    pattern[random() % pattern.size()] = alphabet[random() % alphabet.size()];
            } else {
                for (size_t i = 0; i < patternLength % 5 + 1; ++i)
                    pattern += alphabet[random() % alphabet.size()];
            }
            // The start ranges from 0 to length + 1: for 40 bytes up to 41, one past the last
            // offset a search may begin at.
            const size_t start = length == 0 ? 0 : random() % (length + 2);
            for (YxCString::CaseMode mode : {YxCString::exactCase, YxCString::foldCase}) {
                const size_t expected = start > text.size()
                                            ? std::string_view::npos
                                            : foundOneByOne(text, pattern, start, mode);
                EXPECT_EQ(yxFindText(text.data(), text.size(), pattern.data(), pattern.size(),
                                     start, mode),
                          expected)
                    << text << " | " << pattern << " from " << start << " mode " << mode;
            }
        }
    }
}

// Texts that share a long run of bytes with the pattern, and a pattern longer than the skip table
// can step.
TEST_F(CompareMode, SearchOfLongRepeats) {
    // The lone b's stand at offsets 601 and 1203. Folded, "aaB" ends on them and so begins at 599
    // and 1201; exact, the capital B at 1203 follows a capital A, so nothing matches.
    const std::string text = std::string(600, 'a') + "Ab" + std::string(600, 'a') + "AB";
    EXPECT_EQ(yxFindText(text.data(), text.size(), "aaB", 3, 0, YxCString::foldCase), 599u);
    EXPECT_EQ(yxFindText(text.data(), text.size(), "aaB", 3, 600, YxCString::foldCase), 1201u);
    EXPECT_EQ(yxFindText(text.data(), text.size(), "aaB", 3, 0, YxCString::exactCase),
              std::string_view::npos);
    // The pattern has 401 bytes with its b last, so the matches begin at 601 - 400 = 201 and 1203
    // - 400 = 803.
    const std::string pattern = std::string(400, 'A') + "b";
    EXPECT_EQ(yxFindText(text.data(), text.size(), pattern.data(), pattern.size(), 0,
                         YxCString::foldCase),
              201u);
    EXPECT_EQ(yxFindText(text.data(), text.size(), pattern.data(), pattern.size(), 202,
                         YxCString::foldCase),
              803u);
}

TEST(StringConversions, KeepEveryByte) {
    const std::string text("a\0b\xff", 4);
    const YxCString string = toYxCString(text);
    EXPECT_EQ(string.length(), 4u);
    EXPECT_EQ(toStdString(string), text);
    EXPECT_EQ(toStringView(string), text);
    EXPECT_EQ(toStdString(toYxCString("")), "");
}

TEST(FormatString, PrintfRules) {
    YxCString target("old contents");
    YxCString& result = formatString(target, "%06lu", 42ul);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(std::string(target.data()), "000042");
    EXPECT_EQ(target.length(), 6u);
    formatString(target, "%s=%d", "x", -3);
    EXPECT_EQ(std::string(target.data()), "x=-3");
    // An empty result must replace the earlier "x=-3", not leave it standing.
    formatString(target, "%s", "");
    EXPECT_EQ(target.length(), 0u);
}

TEST(FormatString, LongTextIsFormattedWhole) {
    // A long path in a progress message must neither overflow nor be cut.
    std::string path = "C:\\" + std::string(1000, 'p') + "\\Main.java";
    YxCString target;
    formatString(target, "Generating File: %s", path.c_str());
    std::string expected = "Generating File: " + path;
    EXPECT_EQ(target.length(), expected.size());
    EXPECT_EQ(toStdString(target), expected);
    for (size_t n : {298u, 299u, 300u, 301u}) {
        std::string exact(n, 'z');
        formatString(target, "%s", exact.c_str());
        EXPECT_EQ(toStdString(target), exact) << n;
    }
}

}  // namespace
