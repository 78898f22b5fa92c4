// Format runs to text runs: facets combine, the font table, and the program-wide tables' lifetime.
#include <gtest/gtest.h>

#include "help/page/help_page.h"
#include "help/styles/help_styles.h"
#include "tests/help/fake_fonts.h"

namespace {

ArchiveParagraph archiveParagraph(const std::string& text, std::vector<FormatRun> runs) {
    ArchiveParagraph p;
    p.text.assign(text.begin(), text.end());
    // textData is read as a C string, so the text ends in a zero that textLength does not count.
    p.text.push_back('\0');
    p.textLength = uint32_t(text.size());
    p.runs = std::move(runs);
    return p;
}

struct Expected {
    int32_t start, end;
    const char* face;
    int32_t points;
    bool bold, italic, underline;
    int32_t link;
};

class StylesTest : public ::testing::Test {
protected:
    void convert(const std::string& text, std::vector<FormatRun> runs) {
        source = archiveParagraph(text, std::move(runs));
        convertParagraph(target, source);
    }
    void expectRuns(const std::vector<Expected>& expected) {
        ASSERT_EQ(target.runCount, int32_t(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            const TextRun& run = *target.runs.at(i);
            const Expected& e = expected[i];
            SCOPED_TRACE("run " + std::to_string(i));
            EXPECT_EQ(run.start, e.start);
            EXPECT_EQ(run.end, e.end);
            // Fonts are compared by what they are, not by slot, because the slot depends on which
            // styles came earlier in the test.
            const FakeHelpFont* font = fakeFontAt(run.fontIndex);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->face, e.face);
            EXPECT_EQ(font->points, e.points);
            EXPECT_EQ(font->weight, e.bold ? 700 : 400);
            EXPECT_EQ(font->italic, e.italic);
            EXPECT_EQ(font->underline, e.underline);
            EXPECT_EQ(run.linkTarget, e.link);
            HelpColour colour = colourAt(run.colourIndex);
            if (e.link == -1)
                EXPECT_EQ(colour, (HelpColour{0, 0, 0, 0}));
            else
                EXPECT_EQ(colour, (HelpColour{0, 0, 255, 0}));
        }
    }
    // Must stand before holder: creating a page makes the first font, and members are destroyed in
    // reverse, so the fonts go while the maker is still set.
    FakeFontMaker maker;
    HelpPage holder;  // holds the font table for the test
    ArchiveParagraph source;
    HelpParagraph target;
};

}  // namespace

TEST_F(StylesTest, WithoutRunsTheWholeTextIsPlainArial12) {
    convert("plain text", {});
    expectRuns({{0, 10, "Arial", 12, false, false, false, -1}});
    // The plain run belongs to the result only and is not added to the source.
    EXPECT_TRUE(source.runs.empty());
}

TEST_F(StylesTest, OverlappingBoldAndItalicGiveFourRuns) {
    // The starts and ends 0, 3, 5, 8 and 10 cut the text into four pieces; 3 to 5 lies inside both
    // runs and gets both styles.
    convert("0123456789", {{0, 5, 3, 0}, {3, 8, 14, 0}});
    expectRuns({{0, 3, "Arial", 12, true, false, false, -1},
                {3, 5, "Arial", 12, true, true, false, -1},
                {5, 8, "Arial", 12, false, true, false, -1},
                {8, 10, "Arial", 12, false, false, false, -1}});
}

TEST_F(StylesTest, ALinkIsArial12UnderlinedBlueWithItsTarget) {
    convert("01234567890123456789", {{10, 14, 1, 17}});
    expectRuns({{0, 10, "Arial", 12, false, false, false, -1},
                {10, 14, "Arial", 12, false, false, true, 17},
                {14, 20, "Arial", 12, false, false, false, -1}});
}

TEST_F(StylesTest, IgnoredCodesLeaveTheParagraphPlain) {
    // One run from 0 to 10 is expected, so an ignored code must not even split the text at 2 and
    // 6. Code 1 makes a link elsewhere, but not with the argument 0xFFFFFFFF.
    for (FormatRun run :
         {FormatRun{2, 6, 1, 0xFFFFFFFFu}, FormatRun{2, 6, 2, 0}, FormatRun{2, 6, 5, 0},
          FormatRun{2, 6, 28, 0}, FormatRun{2, 6, 40, 0}, FormatRun{2, 6, 0, 0}}) {
        SCOPED_TRACE("code " + std::to_string(run.code));
        convert("0123456789", {run});
        expectRuns({{0, 10, "Arial", 12, false, false, false, -1}});
    }
}

TEST_F(StylesTest, FacesSizesAndFlagsCombineAndTheEarlierFaceWins) {
    convert("0123456789", {{0, 10, 8, 0}, {0, 10, 3, 0}});
    expectRuns({{0, 10, "Times New Roman", 22, true, false, false, -1}});
    // Code 6 sets Courier New on 0 to 10, code 11 sets Modern and bold on 5 to 15. Where they
    // overlap the earlier face stays, but bold is still added.
    convert("012345678901234", {{0, 10, 6, 0}, {5, 15, 11, 0}});
    expectRuns({{0, 5, "Courier New", 12, false, false, false, -1},
                {5, 10, "Courier New", 12, true, false, false, -1},
                {10, 15, "Modern", 12, true, false, false, -1}});
}

TEST_F(StylesTest, RunsBeyondTheTextStopAtItsEnd) {
    // The first run is cut from 400 to 10; the second starts past the end and leaves no trace.
    convert("0123456789", {{5, 400, 3, 0}, {50, 60, 14, 0}});
    expectRuns({{0, 5, "Arial", 12, false, false, false, -1},
                {5, 10, "Arial", 12, true, false, false, -1}});
    // Hostile runs (start after end, both beyond the text) still end in covering runs.
    convert("0123456789", {{9, 2, 3, 0}, {0xFFFFFFF0u, 0xFFFFFFFFu, 14, 0}});
    ASSERT_GE(target.runCount, 1);
    // Only the last end is fixed here, not how the text is divided before it.
    EXPECT_EQ(target.runs.at(size_t(target.runCount - 1))->end, 10);
}

TEST_F(StylesTest, AnEmptyParagraphHasNoRunsAndLineFeedsShowAsBlanks) {
    convert("", {});
    EXPECT_EQ(target.runCount, 0);
    EXPECT_EQ(target.runAt(0), nullptr);
    convert("two\nlines", {});
    EXPECT_STREQ(target.text, "two lines");
    // The line feed is replaced in the archive paragraph's own buffer as well.
    EXPECT_STREQ(source.textData(), "two lines");
}

TEST_F(StylesTest, StylesBeyondTheFontTableAreDrawnWithFontZero) {
    std::string text(150, 'x');
    source = archiveParagraph(text, {});
    target.text = source.textData();
    target.textLength = 150;
    StyleLists lists;
    // Sizes 20 to 169, one a character, so each run asks for a font of its own, more than the
    // table has slots for. The lists go straight to buildRuns, past the format codes.
    for (uint32_t i = 0; i < 150; ++i)
        lists.lists[kSizeFacet].push_back({i, i + 1, int32_t(20 + i)});
    buildRuns(target, lists);
    EXPECT_EQ(helpFontCount(), kHelpFontSlots);
    ASSERT_EQ(target.runCount, 150);
    for (int32_t i = 0; i < target.runCount; ++i) {
        EXPECT_LT(target.runs.at(size_t(i))->fontIndex, kHelpFontSlots);
        EXPECT_NE(helpFontAt(target.runs.at(size_t(i))->fontIndex), nullptr);
    }
}

TEST(HelpFontLifetime, TheLastPageFreesTheFontsAndTheNextStartsAgainWithArial12) {
    FakeFontMaker maker;
    {
        HelpPage first;
        EXPECT_EQ(helpFontCount(), 1);
        ArchiveParagraph p = archiveParagraph("bold", {{0, 4, 3, 0}});
        HelpParagraph target;
        convertParagraph(target, p);
        EXPECT_EQ(helpFontCount(), 2);
        // The copy is a page too: it and first both end at the closing brace, after which no font
        // may remain.
        HelpPage copy(first);
    }
    EXPECT_EQ(helpFontCount(), 0);
    // The first page after the table was emptied makes Arial 12 anew, in slot 0.
    HelpPage next;
    ASSERT_EQ(helpFontCount(), 1);
    EXPECT_EQ(fakeFontAt(0)->face, "Arial");
    EXPECT_EQ(fakeFontAt(0)->points, 12);
}
