// Regular expressions: compilation status, the matcher's rules, and the guarded faults (escapes
// beyond a byte, over-long patterns, and patterns that failed to compile).
#include <gtest/gtest.h>

#include <string>

#include "foundation/yxpattern.h"
#include "tests/foundation/trap_errors.h"

namespace {

// Drives the pattern class mostly through find, which compiles a pattern, searches a string from a
// start position and returns position and length as a Match. Tables pin down the matching rules
// and the status after compilation, and further tests build patterns right at the limit of the
// compiled buffer. Using a pattern that failed to compile has to raise an error, which raisedBy
// turns into text for comparison.
struct Match {
    uint32_t position;
    uint32_t length;
};

// The length starts at 99, a value no test expects, so a 0 after a failed search shows that index
// really wrote it.
Match find(const char* pattern, const YxCString& s, uint32_t start = 0) {
    YxCPattern compiled(pattern);
    Match m{0, 99};
    m.position = compiled.index(s, &m.length, start);
    return m;
}

TEST(Pattern, SegmentsOfAnObjectPath) {
    YxCString path("ab.c");
    Match m = find("[^.]+", path, 0);
    EXPECT_EQ(m.position, 0u);
    EXPECT_EQ(m.length, 2u);
    // Position 2 is the dot, which the class excludes, so the match begins one further on.
    m = find("[^.]+", path, 2);
    EXPECT_EQ(m.position, 3u);
    EXPECT_EQ(m.length, 1u);
    // Start 4 equals the length and 5 lies beyond it; both give no match, not an error.
    m = find("[^.]+", path, 4);
    EXPECT_EQ(m.position, YxCString::npos);
    EXPECT_EQ(m.length, 0u);
    m = find("[^.]+", path, 5);
    EXPECT_EQ(m.position, YxCString::npos);
}

// "a?a" fails on "a" because the optional part keeps the character it took, whereas "a*ab" matches
// all of "aaab" because the star gives characters back. A reversed range such as [z-a] works like
// a-z.
TEST(Pattern, MatchTable) {
    struct Case {
        const char* pattern;
        const char* subject;
        // npos with length 0 means no match, while "$" on "abc" gives 3 with length 0, an empty
        // match at the end. "^" and "$" anchor only at the start and end of a pattern; in "b^" and
        // "a$b" they are literals.
        uint32_t position, length;
    } cases[] = {
        {"x*", "abc", 0, 0},
        {"x*", "xxab", 0, 2},
        {"a?a", "a", YxCString::npos, 0},
        {"a?a", "aa", 0, 2},
        {"[z-a]+", "0mq9", 1, 2},
        {"$", "abc", 3, 0},
        {"^b", "ab", YxCString::npos, 0},
        {"^a", "ab", 0, 1},
        {"b.d", "abcd", 1, 3},
        {"a+b", "xaaab", 1, 4},
        {"a*ab", "aaab", 0, 4},
        {"c$", "abc", 2, 1},
        {"c$", "acb", YxCString::npos, 0},
        {"a$b", "xa$b", 1, 3},
        {"b^", "ab^", 1, 2},
        {"\\.", "a.b", 1, 1},
        {"\\x41", "zA", 1, 1},
        {"\\101", "zA", 1, 1},
        {"\\t", "a\tb", 1, 1},
        {"\\^A", "x\001", 1, 1},
        {"[-a]+", "b-a-", 1, 3},
        {"[a-]+", "b-a-", 1, 3},
        {"[\\]]", "a]", 1, 1},
        {"\\", "a\\", 1, 1},
        {"[0-9]+", "ab123c", 2, 3},
        {"a.*b", "xaxxbxb", 1, 6},
    };
    for (const Case& c : cases) {
        Match m = find(c.pattern, YxCString(c.subject));
        EXPECT_EQ(m.position, c.position) << c.pattern << " on " << c.subject;
        EXPECT_EQ(m.length, c.length) << c.pattern << " on " << c.subject;
    }
}

TEST(Pattern, StartAnchorHoldsAtTheSearchStart) {
    // The anchor refers to where the search begins: from 1, "^b" matches in "ab", though from 0 it
    // does not.
    Match m = find("^b", YxCString("ab"), 1);
    EXPECT_EQ(m.position, 1u);
    EXPECT_EQ(m.length, 1u);
}

TEST(Pattern, EmbeddedNulIsAnOrdinaryCharacter) {
    YxCPattern any("a.b");
    uint32_t length = 0;
    // The length argument keeps the text after the NUL, and the dot has to match the NUL itself.
    EXPECT_EQ(any.index(YxCString("xa\0b", 4), &length, 0), 1u);
    EXPECT_EQ(length, 3u);
}

TEST(Pattern, StatusOfCompilation) {
    struct Case {
        std::string pattern;
        // 0 means compiled, 1 an empty pattern or one that begins with a repetition sign, and 3
        // the other rejected forms. Octal escapes above 377 are among those: \400 is 256 and does
        // not fit a byte.
        uint32_t status;
    } cases[] = {
        {"", 1},
        {"*a", 1},
        {"+a", 1},
        {"?a", 1},
        {"a**", 3},
        {"a+?", 3},
        {"[abc", 3},
        {"^*", 3},
        {"a$*", 0 /* $ not last: literal */},
        {std::string(130, 'a'), 3},
        {std::string(127, 'a'), 0},
        {std::string(128, 'a'), 3},
        {"[^.]+", 0},
        {"\\777", 3},
        {"[\\400]", 3},
        {"[a-\\777]", 3},
    };
    for (const Case& c : cases) {
        YxCPattern pattern(c.pattern.c_str());
        EXPECT_EQ(pattern.status(), c.status) << c.pattern;
    }
}

TEST(Pattern, ClassesNearTheEndOfTheBuffer) {
    // Seven classes take 7 * 17 = 119 words; an eighth would pass the 127 words before the end.
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += "[ab]";
    YxCPattern fits(seven.c_str());
    EXPECT_EQ(fits.status(), 0u);
    uint32_t length = 0;
    // One letter for each of the seven classes, after the x is passed over.
    EXPECT_EQ(fits.index(YxCString("xabababa"), &length, 0), 1u);
    EXPECT_EQ(length, 7u);
    YxCPattern tooLong((seven + "[ab]").c_str());
    EXPECT_EQ(tooLong.status(), 3u);
    // A class must leave its 16 words and the end code inside the 128 words.
    YxCPattern classLast((std::string(110, 'a') + "[ab]").c_str());
    // 110 + 17 = 127 words, which leaves the last one for the end code; one more letter makes 128
    // and is refused.
    EXPECT_EQ(classLast.status(), 0u);
    YxCPattern classPastEnd((std::string(111, 'a') + "[ab]").c_str());
    EXPECT_EQ(classPastEnd.status(), 3u);
    // A repetition takes one word too: 127 words may precede the end code, not 128.
    YxCPattern repeatedFits((std::string(126, 'a') + "*").c_str());
    EXPECT_EQ(repeatedFits.status(), 0u);
    // Of the 126 letters the star applies to the last alone, so 125 are required and the star
    // matches nothing.
    EXPECT_EQ(repeatedFits.index(YxCString(std::string(125, 'a').c_str()), &length, 0), 0u);
    EXPECT_EQ(length, 125u);
    YxCPattern repeatedPastEnd((std::string(127, 'a') + "*").c_str());
    EXPECT_EQ(repeatedPastEnd.status(), 3u);
}

TEST(Pattern, InvalidPatternRaisesAndStaysInvalid) {
    YxCPattern empty("");
    uint32_t length = 0;
    const char* badre = "[BADRE] Attempt to use invalid regular expression";
    EXPECT_EQ(raisedBy([&] { empty.index(YxCString("abc"), &length, 0); }), badre);
    YxCPattern malformed("a**");
    EXPECT_EQ(malformed.status(), 3u);
    EXPECT_EQ(malformed.status(), 0u);  // reading resets the status ...
    EXPECT_EQ(raisedBy([&] { malformed.index(YxCString("aaa"), &length, 0); }),
              badre);  // ... not the fault
    YxCString s("abc");
    // Slicing a string by an invalid pattern has to raise the same error as index.
    EXPECT_EQ(raisedBy([&] { s(malformed); }), badre);
}

TEST(Pattern, CopyAssignAndStringForms) {
    YxCPattern original("b+");
    YxCPattern copy(original);
    YxCPattern assigned("x");
    assigned = original;
    // Self-assignment must leave a usable pattern, which the searches below rely on.
    assigned = assigned;
    YxCString s("abbbc");
    uint32_t length = 0;
    EXPECT_EQ(copy.index(s, &length, 0), 1u);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(s.index(assigned, &length, 0), 1u);
    // Starting inside the run finds the rest of it, at 2.
    EXPECT_EQ(s.index(assigned, 2u), 2u);
    YxCStringSlice slice = s(original);
    EXPECT_TRUE(slice == "bbb");
    EXPECT_TRUE(s(YxCPattern("z")).isNull());
    // Assigning text compiles it anew, so the earlier "b+" no longer applies.
    assigned = "c";
    EXPECT_EQ(s.index(assigned, 0u), 4u);
    assigned = YxCString("[");
    EXPECT_EQ(assigned.status(), 3u);
}

}  // namespace
