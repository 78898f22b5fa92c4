// Slices, strip, the tokenizer, and strings on character streams.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "tests/foundation/trap_errors.h"

namespace {

// Covers slices, which mark a stretch of a string and write through to it, then the tokenizer,
// which hands out slices until a null one, and last the reading and writing of strings on standard
// streams. Many steps reuse one string or stream, so a later expectation depends on what the
// earlier calls changed or consumed.
std::string text(const YxCString& s) {
    return toStdString(s);
}

TEST(Slice, StripKinds) {
    YxCString s("  a b  ");
    YxCStringSlice both = s.strip(YxCString::stripBoth, ' ');
    // Two blanks are skipped in front; the blank between the letters stays, which gives length 3.
    EXPECT_EQ(both.start(), 2u);
    EXPECT_EQ(both.length(), 3u);
    EXPECT_TRUE(both == "a b");
    EXPECT_TRUE(s.strip(YxCString::stripLeading, ' ') == "a b  ");
    EXPECT_TRUE(s.strip(YxCString::stripTrailing, ' ') == "  a b");
    // When nothing remains after stripping, the result is a null slice.
    EXPECT_TRUE(YxCString("   ").strip(YxCString::stripBoth, ' ').isNull());
    EXPECT_TRUE(YxCString().strip(YxCString::stripBoth, ' ').isNull());
    EXPECT_TRUE(YxCString("xxaxx").strip(YxCString::stripBoth, 'x') == "a");
}

TEST(Slice, EqualityIsExactWhateverTheMode) {
    YxCString s("abc");
    YxCStringSlice ab = s(0, 2);
    // The characters behind the slice go on with "c", so the comparison has to respect the slice's
    // length and not run on to the string's end.
    EXPECT_FALSE(ab == "abc");
    EXPECT_TRUE(ab == "ab");
    EXPECT_TRUE(ab == YxCString("ab"));
    EXPECT_FALSE(ab == YxCString("AB"));
    int saved = setStringCompareMode(0);
    // The mode that ignores case affects strings, not slices.
    EXPECT_FALSE(ab == "AB");
    setStringCompareMode(saved);
    YxCStringSlice null;
    // A null slice equals an empty text and another null slice, but not a slice with characters,
    // whichever side it stands on.
    EXPECT_TRUE(null == "");
    EXPECT_TRUE(null == YxCString());
    EXPECT_TRUE(null == YxCStringSlice());
    EXPECT_FALSE(null == ab);
    EXPECT_FALSE(ab == null);
    YxCString other("xab");
    EXPECT_TRUE(ab == other(1, 2));
}

TEST(Slice, AssignmentReplacesTheStretch) {
    YxCString s("one two three");
    // Replacement may change the length: "two" shrinks to "2" here and the rest of the string
    // moves up.
    s.subString("two") = "2";
    EXPECT_EQ(text(s), "one 2 three");
    s.subString("three") = YxCString("drei");
    EXPECT_EQ(text(s), "one 2 drei");
    s.subString("absent") = "x";  // a null slice changes nothing
    EXPECT_EQ(text(s), "one 2 drei");
    // The search ignores case and finds "one", and the change is made in s itself.
    s.subString("ONE", 0, YxCString::foldCase).toUpper();
    EXPECT_EQ(text(s), "ONE 2 drei");
}

TEST(Slice, CopiesDetachBeforeWriting) {
    YxCString original("hello");
    YxCString copy(original);
    // Start 1 and length 3 cover "ell". The write goes through to copy and must leave original
    // alone, even if the two shared their characters until now.
    copy(1, 3).toUpper();
    EXPECT_EQ(text(copy), "hELLo");
    EXPECT_EQ(text(original), "hello");
    YxCStringSlice slice = copy(0, 2);
    slice[1] = 'X';
    EXPECT_EQ(text(copy), "hXLLo");
    EXPECT_EQ(text(YxCString(copy(1, 3))), "XLL");
    // Three characters get a capacity of 15.
    EXPECT_EQ(YxCString(copy(1, 3)).capacity(), 15u);
    EXPECT_EQ(YxCString(YxCStringSlice()).length(), 0u);
}

TEST(Slice, IndexCheck) {
    YxCString s("abcdef");
    YxCStringSlice slice = s(1, 3);
    // A slice of length 3 accepts indexes 0 to 2, whatever the length of the string behind it.
    EXPECT_EQ(raisedBy([&] { slice[3]; }), "[INDEX] Index (3) out of range [0->2]");
    // Index 2 of a slice that starts at 1 is index 3 of the string, the "d".
    EXPECT_EQ(raisedBy([&] { slice[2] = 'D'; }), "");
    EXPECT_EQ(text(s), "abcDef");
}

// Collects tokens until the splitter returns a null slice; without delimiters it uses the
// splitter's own default set.
std::vector<std::string> tokens(const YxCString& s, const char* delimiters = nullptr) {
    YxCStringSplitter splitter(s);
    std::vector<std::string> result;
    // The bound keeps a splitter that never returns null from hanging the test.
    for (int guard = 0; guard < 100; ++guard) {
        YxCStringSlice token = delimiters ? splitter.next(delimiters) : splitter.next();
        if (token.isNull())
            break;
        // Built from pointer and length, because a slice's data runs on into the rest of the
        // string.
        result.emplace_back(token.data(), token.length());
    }
    return result;
}

TEST(Splitter, TokensAndNullForEver) {
    YxCString s(" a  b c\t");
    EXPECT_EQ(tokens(s), (std::vector<std::string>{"a", "b", "c"}));
    YxCStringSplitter splitter(s);
    for (int i = 0; i < 3; ++i)
        splitter.next();
    // Once the text is used up, each further call gives null again.
    EXPECT_TRUE(splitter.next().isNull());
    EXPECT_TRUE(splitter.next().isNull());
    // Two delimiters in a row count as one separation, so no empty token appears between the
    // commas.
    EXPECT_EQ(tokens(YxCString("a,,b;c"), ",;"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tokens(YxCString("   ")), std::vector<std::string>{});
    EXPECT_EQ(tokens(YxCString()), std::vector<std::string>{});
    // An embedded NUL never makes an empty token.
    EXPECT_EQ(tokens(YxCString("ab\0cd", 5)), (std::vector<std::string>{"ab", "cd"}));
}

TEST(StreamInput, ReadLine) {
    std::istringstream input("\nx\nlast");
    YxCString line("previous");
    // With 0, leading white space is kept, so the empty first line is read as an empty string;
    // peek then shows that its line break was consumed.
    line.readLine(input, 0);
    EXPECT_EQ(text(line), "");
    EXPECT_EQ(input.peek(), 'x');
    line.readLine(input, 0);
    EXPECT_EQ(text(line), "x");
    line.readLine(input, 0);
    EXPECT_EQ(text(line), "last");
    // The last line has no line break, so it ends at the end of the stream, and its text is still
    // delivered.
    EXPECT_TRUE(input.eof());
    std::istringstream indented("   \n  word\n");
    // With 1, white space is skipped first, across the line break too, so the blank line does not
    // count.
    line.readLine(indented, 1);
    EXPECT_EQ(text(line), "word");
}

TEST(StreamInput, LineCapacitySteps) {
    std::istringstream input(std::string(40, 'q') + "\n");
    YxCString line;
    line.readLine(input, 0);
    EXPECT_EQ(line.length(), 40u);
    // 45 is the next multiple of 15 above the 40 characters.
    EXPECT_EQ(line.capacity(), 45u);
    EXPECT_EQ(text(line), std::string(40, 'q'));
}

TEST(StreamInput, LongLinesAndWasteTrim) {
    std::string big(5000, 'r');
    std::istringstream input(big + "\nshort\n");
    YxCString line;
    line.readLine(input, 0);
    EXPECT_EQ(text(line), big);
    // After a long line the unused room has to be cut back to at most 15 characters.
    EXPECT_LE(line.capacity() - line.length(), 15u);
    line.readLine(input, 0);
    EXPECT_EQ(text(line), "short");
}

TEST(StreamInput, FileTokenDelimAndString) {
    std::istringstream whole("line one\nline two\n");
    YxCString all;
    all.readFile(whole);
    EXPECT_EQ(text(all), "line one\nline two\n");
    std::istringstream words("  alpha   beta\n");
    YxCString word;
    words >> word;
    EXPECT_EQ(text(word), "alpha");
    word.readToken(words);
    EXPECT_EQ(text(word), "beta");
    std::istringstream fields("a;b;c");
    YxCString field;
    field.readToDelim(fields, ';');
    // The delimiter is taken from the stream but not stored, so the next read starts at "b".
    EXPECT_EQ(text(field), "a");
    field.readToDelim(fields, ';');
    EXPECT_EQ(text(field), "b");
    // The 12 covers "first", the NUL and "second"; without it the text would end at the NUL.
    std::string withNul("first\0second", 12);
    std::istringstream nulInput(withNul);
    YxCString part;
    part.readString(nulInput);
    EXPECT_EQ(text(part), "first");
    part.readString(nulInput);
    EXPECT_EQ(text(part), "second");
}

TEST(StreamInput, TokenHonoursFieldWidth) {
    std::istringstream input("abcdefgh");
    input.width(3);
    YxCString token;
    input >> token;
    EXPECT_EQ(text(token), "abc");
    // As with standard strings, the width applies to one extraction and is then back at 0.
    EXPECT_EQ(input.width(), 0);
}

TEST(StreamOutput, FieldWidthAndAdjustment) {
    std::ostringstream right;
    right.fill('.');
    right.width(5);
    right << YxCString("ab");
    // Width 5 for two characters leaves three fill characters, placed in front unless left
    // adjustment is set.
    EXPECT_EQ(right.str(), "...ab");
    std::ostringstream left;
    left.fill('.');
    left.width(5);
    left << std::left << YxCString("ab");
    EXPECT_EQ(left.str(), "ab...");
    std::ostringstream embedded;
    embedded << YxCString("a\0b", 3);
    // Output goes by length, so the NUL and the character after it are written too.
    EXPECT_EQ(embedded.str(), std::string("a\0b", 3));
}

}  // namespace
