/*
 * Checks text search and replacement on strings in memory, then the search for a line in a file on
 * disk. Matches are reported as byte offsets from the beginning of the text, with kTextNotFound
 * when there is none, whereas the file search gives a line number counted from 1 and uses 0 for no
 * match. Find-next is built from two calls: findNextStart turns the last match into the start of
 * the following search. The tests are mainly tables of cases, and a failure prints the texts of
 * its case.
 */
#include "ui/editor/text_search.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_directory.h"

namespace {

struct FindCase {
    const char* text;
    const char* needle;
    size_t start;
    bool matchCase;
    // Counted from the beginning of the text, not from start: "hello" sought in "Hello hello" from
    // 1 without case gives 6, not 5.
    size_t expected;
};

TEST(TextSearch, FindsFromTheStartWithOrWithoutCase) {
    const FindCase cases[] = {
        {"Hello hello", "hello", 0, true, 6},
        {"Hello hello", "hello", 0, false, 0},
        {"Hello hello", "HELLO", 1, false, 6},
        {"Hello hello", "HELLO", 1, true, kTextNotFound},
        {"abc", "c", 2, true, 2},
        {"abc", "c", 3, true, kTextNotFound},  // at the end: nothing after it
        {"abc", "a", 1, true, kTextNotFound},  // no wrapping round to the beginning
        {"abc", "a", 9, true, kTextNotFound},  // a start past the end
        {"abc", "", 0, true, kTextNotFound},   // an empty text is never found
        {"ab", "abc", 0, true, kTextNotFound},
        {"caf\xc9 CAF\xc9", "caf\xc9", 1, false, 5},  // only ASCII letters fold
    };
    for (const auto& c : cases)
        EXPECT_EQ(findInText(c.text, c.needle, c.start, c.matchCase), c.expected)
            << '"' << c.text << "\" / \"" << c.needle << "\" from " << c.start;
}

TEST(TextSearch, FindNextMovesPastTheSelectedOccurrence) {
    const std::string text = "ab ab";
    // The matches lie at 0 and 3. Searching from 0 again would return 0 forever, so the next
    // search has to start beyond the beginning of the last match.
    const size_t first = findInText(text, "ab", 0, true);
    ASSERT_EQ(first, 0u);
    EXPECT_EQ(findInText(text, "ab", findNextStart(first), true), 3u);
    EXPECT_EQ(findInText(text, "ab", findNextStart(3), true), kTextNotFound);
}

struct ReplaceCase {
    const char* text;
    const char* needle;
    const char* replacement;
    size_t start;
    bool matchCase;
    // The whole text afterwards, including the part before start that is left alone. With start 1
    // in "ab ab ab" the match at 0 is missed, which leaves "ab X X" and a count of 2.
    const char* expected;
    size_t count;
};

TEST(TextSearch, ReplaceAllStartsAtTheSelectionAndGoesOnAfterEachReplacement) {
    const ReplaceCase cases[] = {
        {"ab ab ab", "ab", "X", 0, true, "X X X", 3},  {"aaaa", "aa", "b", 0, true, "bb", 2},
        {"aaa", "a", "aa", 0, true, "aaaaaa", 3},  // a replacement holding the text ends
        {"ab ab ab", "ab", "X", 1, true, "ab X X", 2}, {"Ab aB", "ab", "x", 0, false, "x x", 2},
        {"Ab aB", "ab", "x", 0, true, "Ab aB", 0},     {"abc", "b", "", 0, true, "ac", 1},
        {"abc", "", "x", 0, true, "abc", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(replaceAllInText(text, c.needle, c.replacement, c.start, c.matchCase), c.count)
            << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(TextSearch, ReplaceAllPositionsNeverOverlap) {
    // After the match at 0 the search goes on at 2, so the matches at 1 and 3 are passed over, and
    // the single letter left at 4 is too short.
    EXPECT_EQ(replaceAllPositions("aaaaa", "aa", 0, true), (std::vector<size_t>{0, 2}));
    EXPECT_EQ(replaceAllPositions("xaax", "AA", 0, false), (std::vector<size_t>{1}));
}

using FindLineInFileTest = ScratchDirectoryTest;

TEST_F(FindLineInFileTest, NumbersTheFirstLineHoldingTheTextIgnoringCase) {
    const struct {
        const char* bytes;
        const char* text;
        int line;
    } cases[] = {
        {"x\nfoo bar\nlast", "BAR", 2},
        {"x\nfoo bar\nlast", "last", 3},  // the unterminated last line counts
        {"x\r\nfoo bar\r\nlast\r\n", "LAST", 3},
        {"a\nb\nb\n", "b", 2},
        {"a\nb\n", "c", 0},
        {"", "a", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findLineInFile(put("f.txt", c.bytes), c.text), c.line)
            << c.bytes << " / " << c.text;
}

TEST_F(FindLineInFileTest, AMissingFileGivesNoLine) {
    // A missing file gives the same 0 as a text that is not found, so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(findLineInFile(path("none.txt"), "a"), 0);
}

}  // namespace
