/*
 * Checks how the protected blocks of an earlier output are found again by their tags. A
 * ProtectBlockIndex is built from views of the file's lines, then asked for a block, for the tags
 * of its non-empty blocks, or whether every such tag has been carried over. The marker functions
 * are tested on single lines as well. Name comparison follows a mode shared by the whole program,
 * so code that changes it keeps the previous value and puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/language/name_compare.h"
#include "generator/run/protect_index.h"

namespace {

using Lines = std::vector<std::string>;

// The views point into the given strings, which must outlive them and stay unchanged.
std::vector<std::string_view> viewsOf(const Lines& lines) {
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

// The block the index answers for a tag, under the comparison mode (1 exact, 0 ignore case).
Lines blockOf(const Lines& lines, const std::string& tag, int exact) {
    const int previous = setNameCompareMode(exact);
    // The same views serve build and blockLines: the lines are passed again for the lookup, so
    // they have to match those the index was built from.
    const std::vector<std::string_view> views = viewsOf(lines);
    ProtectBlockIndex index;
    // Built under the same mode as the lookup; the mode is restored once the block has been copied
    // out.
    index.build(views);
    Lines block = index.blockLines(views, tag);
    setNameCompareMode(previous);
    return block;
}

TEST(ProtectBlockIndex, FindsTheFirstNonEmptyBlockOfTheTag) {
    // The tag is the first word after the marker; "more text" does not belong to it.
    const Lines twoFiles = {"class A {", "    // qpb_begin Ok more text", "    user();",
                            "    // qpb_end", "    // qpb_begin Cancel", "    // qpb_end", "}"};
    const Lines emptyThenFull = {"// qpb_begin A", "// qpb_end", "// qpb_begin A", "second();",
                                 "// qpb_end"};
    // Without an end marker the block reaches to the last line, so a damaged file still gives up
    // its code.
    const Lines unterminated = {"// qpb_begin A", "one();", "two();"};
    // Blocks do not nest: A runs to the first end marker and has B's begin line as content, while
    // B starts a block of its own that shares this end.
    const Lines nested = {"// qpb_begin A", "// qpb_begin B", "b();", "// qpb_end"};
    // A line with both markers counts as an end and opens no block, so "a();" belongs to no tag.
    const Lines bothMarkers = {"// qpb_begin A and qpb_end", "a();", "// qpb_end"};
    // In the orphans section lines lose a leading "// ": "//     old();" comes back as "
    // old();". Before the section the same leader is the user's own text and stays.
    const Lines orphans = {"// qpb_begin A", "// kept();", "// qpb_end",
                           "// qpb_orphans: blocks whose tag no longer occurs",
                           "// qpb_begin Old", "//     old();", "// qpb_end"};
    // Were the section marker on the second line heeded, the later block would lose its leader and
    // come out as "a();".
    const Lines emptyEndHoldsMarker = {"// qpb_begin A", "// qpb_end qpb_orphans",
                                       "// qpb_begin A", "// a();", "// qpb_end"};
    struct Case {
        const char* name;
        // A reference, which holds because the line lists above live until the end of the test.
        const Lines& lines;
        const char* tag;
        int exact;
        Lines expected;
    };
    const Case cases[] = {
        {"block", twoFiles, "Ok", 1, {"    user();"}},
        {"empty block", twoFiles, "Cancel", 1, {}},
        {"no such tag", twoFiles, "Apply", 1, {}},
        {"exact case", twoFiles, "OK", 1, {}},
        {"ignoring case", twoFiles, "OK", 0, {"    user();"}},
        {"after an empty one", emptyThenFull, "A", 1, {"second();"}},
        {"unterminated", unterminated, "A", 1, {"one();", "two();"}},
        {"begin inside another block", nested, "B", 1, {"b();"}},
        {"outer of nested", nested, "A", 1, {"// qpb_begin B", "b();"}},
        {"line naming both markers", bothMarkers, "A", 1, {}},
        {"leader kept outside the section", orphans, "A", 1, {"// kept();"}},
        {"leader dropped inside the section", orphans, "Old", 1, {"    old();"}},
        // The end line of an empty block is passed over, its marker too.
        {"marker on a passed end line", emptyEndHoldsMarker, "A", 1, {"// a();"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blockOf(c.lines, c.tag, c.exact), c.expected) << c.name;
    }
}

// The marker words as one pass over the line finds them, against the begin tag, the end and the
// section marker, under both comparison modes.
TEST(ProtectMarkers, AreFoundAnywhereInTheLineUnderTheMode) {
    struct Case {
        const char* line;
        int exact;
        const char* tag;
        bool end;
        bool orphans;
    };
    // No word boundary is needed on either side: "x_qpb_begin" is found, and "qpb_beginning" gives
    // the tag "ning". A tab separates the tag like a blank, and a carriage return is not part of
    // it. "qpbqpb_begin" shows that a false start must not swallow the real marker.
    const Case cases[] = {
        {"qpb_begin Tag", 1, "Tag", false, false},
        {"    // QPB_Begin Tag rest", 0, "Tag", false, false},
        {"    // QPB_Begin Tag rest", 1, "", false, false},
        {"x_qpb_begin\tT1\r", 1, "T1", false, false},
        {"qpbqpb_begin A", 1, "A", false, false},
        {"qpb_beginning", 1, "ning", false, false},
        {"qpb__begin X", 1, "", false, false},
        {"qpb_begin", 1, "", false, false},
        {"// qpb_begin A and qpb_end", 1, "", true, false},
        {"QPB_END", 1, "", false, false},
        {"QPB_END", 0, "", true, false},
        {"qp_b qpb_ _qpb_orphans", 1, "", false, true},
        {"qpb_orphans qpb_begin B", 1, "B", false, true},
        {"_b", 1, "", false, false},
    };
    for (const Case& c : cases) {
        const int previous = setNameCompareMode(c.exact);
        EXPECT_EQ(beginMarkerTag(c.line), c.tag) << c.line << " exact " << c.exact;
        EXPECT_EQ(isEndMarkerLine(c.line), c.end) << c.line << " exact " << c.exact;
        EXPECT_EQ(markerWordsOf(c.line).orphanSection, c.orphans) << c.line;
        setNameCompareMode(previous);
    }
}

TEST(ProtectBlockIndex, ListsTheTagsOfTheNonEmptyBlocksInOrder) {
    // B has no lines and E ends with the file, so both are left out. C is listed because D's begin
    // line is its content, and "a" stands beside "A" as it is spelled.
    const Lines lines = {"qpb_begin A", "a();",          "qpb_end",     "qpb_begin B", "qpb_end",
                         "qpb_begin C", "qpb_begin D",   "d();",        "qpb_end",     "qpb_begin a",
                         "again();",    "qpb_end",       "qpb_begin E"};
    const std::vector<std::string_view> views = viewsOf(lines);
    ProtectBlockIndex index;
    index.build(views);
    EXPECT_EQ(index.nonEmptyTags(), (std::vector<std::string_view>{"A", "C", "D", "a"}));
}

// A tag carried under one spelling counts as carried under every spelling the mode takes as equal;
// every tag is carried once each tag of a non-empty block was, however often.
TEST(ProtectBlockIndex, KnowsTheCarriedTagsUnderTheMode) {
    // Ok occurs twice, Cancel once, and Empty has no content. Two tags therefore have to be
    // carried, not four blocks.
    const std::vector<std::string_view> lines = {
        "// qpb_begin Ok", "ok();",     "// qpb_end",        "// qpb_begin Cancel", "cancel();",
        "// qpb_end",      "// qpb_begin Empty", "// qpb_end", "// qpb_begin Ok", "again();",
        "// qpb_end"};
    for (const int exact : {0, 1}) {
        const int previous = setNameCompareMode(exact);
        ProtectBlockIndex index;
        index.build(lines);
        ProtectBlockLines block;
        ASSERT_EQ(index.findBlock(lines, "OK", block), exact == 0);
        index.noteCarried("OK");
        // Ignoring case, this is the same tag again. If it counted twice, two of two tags would
        // seem carried and the check before Cancel would fail.
        index.noteCarried("ok");
        EXPECT_EQ(index.carried("ok"), exact == 0) << exact;
        // Under exact comparison "OK" and "ok" name no block, and noting them leaves no trace:
        // even "ok" is then not carried.
        EXPECT_EQ(index.carried("Ok"), exact == 0) << exact;
        EXPECT_FALSE(index.carried("Cancel")) << exact;
        EXPECT_FALSE(index.carried("Apply")) << exact;
        EXPECT_FALSE(index.everyTagCarried()) << exact;
        index.noteCarried("Cancel");
        EXPECT_EQ(index.everyTagCarried(), exact == 0) << exact;
        // Under exact comparison this is the first note that matches Ok, and it completes the set.
        // Ignoring case it changes nothing.
        index.noteCarried("Ok");
        EXPECT_TRUE(index.everyTagCarried()) << exact;
        setNameCompareMode(previous);
    }
}

}  // namespace
