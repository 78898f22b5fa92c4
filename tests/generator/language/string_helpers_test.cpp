/*
 * Checks the small text helpers in two groups: functions that return a changed text, such as
 * trimming, escaping and operator replacement, and functions that move a caller's cursor through a
 * C string. The cursor functions stop at the terminating NUL when what they look for never comes.
 * Several cases pin down results that a simpler rewrite would change, such as which blanks stay.
 */
#include "generator/language/string_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TransformCase {
    const char* input;
    const char* expected;
};

// Trimming starts only at a final space, so "ab \t" stays as it is, while "ab\t\t \t " loses all
// its blanks. The first character is kept even when it is blank: three spaces become one.
TEST(StringHelpers, TrimTrailingBlanks) {
    const TransformCase cases[] = {
        {"ab\t ", "ab"}, {"ab \t", "ab \t"}, {"   ", " "},     {" ", " "},
        {"", ""},        {"x", "x"},         {"a b  ", "a b"}, {"ab\t\t \t ", "ab"},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        EXPECT_EQ(trimTrailingBlanks(text), c.expected) << '"' << c.input << '"';
    }
}

// Adjacent literals such as "\xff" "c" are split because a hex escape takes in every hex digit
// that follows, and "c" is one.
TEST(StringHelpers, Transformations) {
    EXPECT_EQ(lettersAndDigitsOnly("&File Open..."), "FileOpen");
    EXPECT_EQ(lettersAndDigitsOnly("caf\xe9 n\xf1o 1"), "cafno1");
    EXPECT_EQ(lettersAndDigitsOnly(""), "");
    EXPECT_EQ(removeCharacters("a,b;c", ",;"), "abc");
    EXPECT_EQ(removeCharacters("a,b", ""), "a,b");
    // Bytes above 127 and NUL are characters like any other, in the text and in the set.
    EXPECT_EQ(removeCharacters(std::string_view("a\0b\xe9\xff" "c", 6), std::string_view("\0\xe9", 2)),
              "ab\xff" "c");
    EXPECT_EQ(removeCharacters("caf\xe9", "\xff"), "caf\xe9");
    EXPECT_EQ(literalText("work\\dir\\f.txt  "), "work\\\\dir\\\\f.txt");
    EXPECT_EQ(literalText("say \"x\""), "say \"x\"");
    EXPECT_EQ(pascalOperators("WS_CHILD|WS_VISIBLE"), "WS_CHILD or WS_VISIBLE");
    EXPECT_EQ(pascalOperators("a&b"), "a and b");
    EXPECT_EQ(pascalOperators("a|b "), "a or b");
    EXPECT_EQ(pascalOperators("a||b"), "a or  or b");
}

// A backslash is dropped and the next character kept, except that n, r and t become control
// characters. A last backslash with nothing after it stays, so three backslashes give two.
TEST(StringHelpers, UnescapeResolvesTheStoredEscapes) {
    const TransformCase cases[] = {
        {"a\\qb", "aqb"},
        {"a\\\\b", "a\\b"},
        {"one\\ntwo", "one\ntwo"},
        {"\\r\\t", "\r\t"},
        {"end\\", "end\\"},
        {"\\\\\\", "\\\\"},
        {"say \\\"hi\\\"", "say \"hi\""},
        {"", ""},
        {"C:\\\\temp", "C:\\temp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unescapeText(c.input), c.expected) << '"' << c.input << '"';
}

TEST(StringHelpers, JavaStringBodyIsPlainAscii) {
    const TransformCase cases[] = {
        {"plain & text", "plain & text"},
        {"say \"hi\" C:\\t", "say \\\"hi\\\" C:\\\\t"},
        {"one\ntwo\r\tend", "one\\ntwo\\r\\tend"},
        {"caf\xe9 \xff", "caf\\u00e9 \\u00ff"},
        {"\x80 \x9f \x81", "\\u20ac \\u0178 \\u0081"},
        {"\x01\x7f", "\\u0001\\u007f"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(javaStringBody(c.input), c.expected) << '"' << c.input << '"';
    // Every byte comes out as printable ASCII that cannot end the literal.
    for (int byte = 0; byte < 256; ++byte) {
        // Building the string with a length lets byte 0 be tested too.
        const std::string body = javaStringBody(std::string(1, char(byte)));
        for (size_t i = 0; i < body.size(); ++i) {
            EXPECT_TRUE(body[i] >= 0x20 && body[i] < 0x7f) << byte;
            if (body[i] == '"')
                EXPECT_TRUE(i > 0 && body[i - 1] == '\\') << byte;
        }
    }
}

TEST(StringHelpers, LongTextsAreNotCut) {
    const std::string path(400, '\\');
    EXPECT_EQ(literalText(path).size(), 800u);
    const std::string bars(300, '|');
    // Each bar becomes the four characters " or ", giving 1200. The last blank is counted, so
    // trailing blanks must be trimmed before the replacement, not after.
    EXPECT_EQ(pascalOperators(bars).size(), 1200u);
}

// The parenthesis skipper moves only if the cursor already stands on "(", so "a(b)" is left alone.
TEST(StringHelpers, Skipping) {
    const char* text = " \t \t";
    skipBlanks(&text);
    EXPECT_EQ(*text, '\0');

    const char* word = "  x y";
    skipBlanks(&word);
    EXPECT_STREQ(word, "x y");

    const char* line = "abc#def$ghi";
    skipToDelimiter(&line, '#');
    EXPECT_STREQ(line, "#def$ghi");
    skipToDelimiter(&line, '$');
    EXPECT_STREQ(line, "$ghi");
    const char* none = "abc";
    skipToDelimiter(&none, '$');
    EXPECT_EQ(*none, '\0');

    const char* call = "(a b) c";
    skipParenthesised(&call);
    EXPECT_STREQ(call, " c");
    const char* plain = "a(b)";
    skipParenthesised(&plain);
    EXPECT_STREQ(plain, "a(b)");
    const char* open = "(ab";
    skipParenthesised(&open);
    EXPECT_EQ(*open, '\0');
}

// The text starts just after an opening parenthesis. The count includes the closing one, though
// the cursor stops on it: "a(b)c)" gives 6 with the cursor at index 5.
TEST(StringHelpers, MatchingParenthesisLength) {
    struct Case {
        const char* text;
        unsigned count;
        const char* rest;  // where the cursor stops
    } cases[] = {
        {"x))", 2, "))"}, {"a(b)c)", 6, ")"},           {"abc", 3, ""}, {")", 1, ")"}, {"", 0, ""},
        {"((", 2, ""},    {"Down(x)) + 1", 8, ") + 1"},
    };
    for (const auto& c : cases) {
        const char* cursor = c.text;
        EXPECT_EQ(matchingParenthesisLength(&cursor), c.count) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

}  // namespace
