// Help pages built from page sources, laid out with a fixed-width measurer (Arial 12 is 6 pixels
// a character and 16 high).
#include <gtest/gtest.h>

#include "help/layout/page_layout.h"
#include "tests/help/fake_fonts.h"
#include "tests/help/help_fixture.h"

namespace {

// One page built from a page source: "id: 1, contents" and the given body.
class BuiltPage {
public:
    // The header comes with its closing blank line, so body starts at the first paragraph. A font
    // maker must be in place already.
    explicit BuiltPage(const std::string& body) : file_("page.qvh") {
        file_.write(buildArchive({"id: 1\ntopic: index\ncontents: yes\n\n" + body}));
        archive_ = std::make_unique<HelpArchive>(file_.path());
        archivePage_ = archive_->pageById(1);
        EXPECT_NE(archivePage_, nullptr);
        if (archivePage_)
            page.build(*archivePage_);
    }
    HelpPage page;

private:
    // Members are destroyed in reverse order, so the archive page and the archive are gone before
    // the file and its folder are removed.
    TempHelpFile file_;
    std::unique_ptr<HelpArchive> archive_;
    std::unique_ptr<ArchivePage> archivePage_;
};

std::string segmentText(const LineSegment& s) {
    // A segment is a stretch of the paragraph's text with no terminator of its own, so count sets
    // the end.
    return std::string(s.start.textAt(), size_t(s.count));
}

// Each line's segments joined with "|", one string a line.
std::vector<std::string> lineTexts(const PageLayout& layout) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < layout.lineCount(); ++i) {
        std::string text;
        const LayoutLine* line = layout.line(i);
        for (int32_t s = 0; s < line->segmentCount; ++s)
            text += (s ? "|" : "") + segmentText(*line->segment(s));
        lines.push_back(text);
    }
    return lines;
}

class LayoutTest : public ::testing::Test {
protected:
    std::vector<std::string> layOut(const std::string& body, int32_t width) {
        // The layout is given only the page's address, so built keeps the page alive for the
        // checks that follow. The new page is made before the old one goes, so the program-wide
        // font table is not emptied between two calls.
        built = std::make_unique<BuiltPage>(body);
        layout.setPage(&built->page);
        height = layout.layout(measurer, width);
        return lineTexts(layout);
    }
    // Declared first so that it is destroyed last, after the page that uses its fonts.
    FakeFontMaker maker;
    FixedWidthMeasurer measurer;
    std::unique_ptr<BuiltPage> built;
    PageLayout layout;
    int32_t height = 0;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(HelpPageModel, TextPositionsStepAndCopyWithinTheirParagraph) {
    FakeFontMaker maker;
    BuiltPage built("one two\n\n two\n");
    const HelpPage& page = built.page;
    TextPosition p;
    p.set(&page, 0, 7);
    EXPECT_TRUE(p.atEnd());
    // From the end of "one two" the step covers the 3 letters and stops behind the blank, at 4. In
    // " two" below, nothing precedes the blank, so the step takes it along: 4 characters, to index
    // 0.
    EXPECT_EQ(p.backOverWord(), 3);
    EXPECT_EQ(p.charIndex(), 4);
    p.set(&page, 1, 4);
    EXPECT_EQ(p.backOverWord(), 4);
    EXPECT_EQ(p.charIndex(), 0);
    EXPECT_EQ(p.backOverWord(), 0);

    // nextWord skips blanks first: from index 0 of " two" the word starts at 1.
    WordSpan word = p.nextWord();
    EXPECT_EQ(word.position().charIndex(), 1);
    EXPECT_EQ(word.length(), 3);
    char buffer[8];
    word.copyText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "two");
    p.copyText(buffer, 1);
    EXPECT_STREQ(buffer, "");
    p.set(&page, 1, 4);
    EXPECT_EQ(p.nextWord().length(), 0);

    p.set(&page, 0, 3);
    // advance clamps to the paragraph: 3 - 5 gives 0, and 0 + 100 gives 7, the end.
    p.advance(-5);
    EXPECT_EQ(p.charIndex(), 0);
    p.advance(100);
    EXPECT_EQ(p.charIndex(), 7);
    // The page has paragraphs 0 and 1, so 2 makes the position invalid. In paragraph 0, index 7 is
    // valid as the end of the text, but 8 is not.
    p.set(&page, 2, 0);
    EXPECT_EQ(p.paragraphIndex(), -1);
    EXPECT_EQ(p.charIndex(), -1);
    p.set(&page, 0, 8);
    EXPECT_EQ(p.charIndex(), -1);
}

TEST(HelpPageModel, PagesBeyondAHundredParagraphsKeepEveryAttribute) {
    FakeFontMaker maker;
    std::string body;
    // Even paragraphs get a rule and odd ones a blank line, so an attribute that slips by one
    // paragraph is noticed.
    for (int i = 0; i < 130; ++i)
        body += std::string(i % 2 ? "@ blank\n" : "@ rule\n") + "p\n\n";
    BuiltPage built(body);
    ASSERT_EQ(built.page.paragraphCount(), 130);
    for (int32_t i = 0; i < 130; ++i) {
        EXPECT_EQ(built.page.paragraph(i)->attributes.blankLineAfter, uint32_t(i % 2)) << i;
        EXPECT_EQ(built.page.paragraph(i)->attributes.ruleAfter, uint32_t(1 - i % 2)) << i;
    }
    HelpPage copy(built.page);
    EXPECT_EQ(copy.paragraphCount(), 130);
    // text is a character pointer, so this compares addresses: the copy shares the text of the
    // original.
    EXPECT_EQ(copy.paragraph(129)->text, built.page.paragraph(129)->text);
}

TEST_F(LayoutTest, APageWithoutParagraphsHasNoLines) {
    HelpPage empty;
    layout.setPage(&empty);
    EXPECT_EQ(layout.layout(measurer, 300), 0);
    EXPECT_EQ(layout.lineCount(), 0);
    EXPECT_EQ(layout.lastTopLine(100), -1);
}

TEST_F(LayoutTest, WordsWrapWhenTheirWidthReachesTheRightEdge) {
    struct Case {
        const char* body;
        int32_t width;
        Lines lines;
    } cases[] = {
        {"hello world\n", 1000, {"hello world"}},
        // "aaaa bbbb " is 60 pixels: it fits only where more than 60 are free.
        {"aaaa bbbb cccc\n", 60, {"aaaa ", "bbbb cccc"}},
        {"aaaa bbbb cccc\n", 61, {"aaaa bbbb ", "cccc"}},
        // A word wider than the line stays whole, on a line of its own.
        {"supercalifragilistic tiny\n", 60, {"supercalifragilistic ", "tiny"}},
        {"ab supercalifragilistic\n", 60, {"ab ", "supercalifragilistic"}},
        // A word in two runs becomes two segments and moves as a whole.
        {"aaaa bbbb{b cccc}\n", 60, {"aaaa ", "bbbb|cccc"}},
        {"two\nlines\n", 1000, {"two lines"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(layOut(c.body, c.width), c.lines);
    }
}

TEST_F(LayoutTest, LinesFollowOneAnotherWithBlankRuleAndPictureLines) {
    built = std::make_unique<BuiltPage>("");
    // BuiltPage passes no pictures to the builder, so this page is put together here.
    std::map<std::string, std::vector<unsigned char>> pictures = {{"p.bmp", fakeBmp(3)}};
    TempHelpFile file("pic.qvh");
    file.write(
        buildArchive({"id: 1\ntopic: index\ncontents: yes\n\n@ rule blank picture=p.bmp right=1\n"
                      "text\n\n@ indent=1 blank\n   \n"},
                     pictures));
    HelpArchive archive(file.path());
    auto archivePage = archive.pageById(1);
    ASSERT_NE(archivePage, nullptr);
    HelpPage page;
    page.build(*archivePage);
    layout.setPage(&page);
    int32_t total = layout.layout(measurer, 300);
    // The first paragraph gives text, rule, picture and blank line, in that order although its
    // attributes name the picture last but one; the second gives its line of blanks and the blank
    // line after it.
    ASSERT_EQ(layout.lineCount(), 6);
    const LayoutLine* text = layout.line(0);
    EXPECT_EQ(text->rect.top, 0);
    EXPECT_EQ(text->rect.bottom, 16);
    const LayoutLine* rule = layout.line(1);
    EXPECT_EQ(rule->rule, 1);
    EXPECT_EQ(rule->rect.right, 300 - 24);  // one indent unit short
    const LayoutLine* picture = layout.line(2);
    EXPECT_NE(picture->pictureId, 0u);
    EXPECT_EQ(picture->rect.bottom - picture->rect.top, kHelpPictureLineHeight);
    EXPECT_EQ(layout.line(3)->rect.right, 276);  // the blank line after it
    // A paragraph of blanks is one blank line over the whole width, whatever its indents.
    const LayoutLine* blanks = layout.line(4);
    EXPECT_EQ(blanks->segmentCount, 0);
    EXPECT_EQ(blanks->rect.left, 0);
    EXPECT_EQ(blanks->rect.right, 300);
    EXPECT_EQ(blanks->rect.bottom - blanks->rect.top, 16);
    for (int32_t i = 1; i < layout.lineCount(); ++i)
        EXPECT_EQ(layout.line(i)->rect.top, layout.line(i - 1)->rect.bottom + 1) << i;
    // The gap of one pixel follows the last line as well and counts in the total.
    EXPECT_EQ(total, layout.line(5)->rect.bottom + 1);
}

TEST_F(LayoutTest, ListItemsAreNumberedAndBulletedOnTheirFirstLines) {
    // Of the 72 pixels the mark takes 12 and leaves 60 for text: "two two " is 48 and a third
    // "two" makes 66, so it wraps. A numbered paragraph without "item" gets no number and keeps
    // the count going. The plain paragraph restarts the count at 1, but the bullet item does not,
    // so the last item is 2.
    Lines lines = layOut(
        "@ numbered item\none\n\n@ numbered item\ntwo two two\n\n@ numbered\ncontinued\n\n"
        "@ numbered item\nthree\n\nplain\n\n@ numbered item\nagain\n\n"
        "@ bullet item\nfirst second\n\n\n\n@ numbered item\nlast\n",
        10 * 6 + 12);
    std::vector<std::pair<int32_t, int32_t>> marks;  // number, bullet per line
    for (int32_t i = 0; i < layout.lineCount(); ++i)
        marks.push_back({layout.line(i)->number, layout.line(i)->bullet});
    std::vector<std::pair<int32_t, int32_t>> expected = {
        {1, 0}, {2, 0}, {0, 0}, {0, 0}, {3, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 0}, {2, 0},
    };
    // Lines: one / two two / two / continued / three / plain / again / first / second / last
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(layout.line(0)->segment(0)->rect.left, 12);  // two average widths for the mark
    EXPECT_EQ(layout.line(5)->segment(0)->rect.left, 0);
}

TEST_F(LayoutTest, SegmentsOfOneLineShareTheBaselineOfTheTallest) {
    layOut("small {h1 Big} small\n", 1000);
    ASSERT_EQ(layout.lineCount(), 1);
    const LayoutLine* line = layout.line(0);
    ASSERT_EQ(line->segmentCount, 3);
    EXPECT_EQ(line->tallestSegment(), 1);
    const LineSegment* big = line->segment(1);
    EXPECT_EQ(big->rect.top, 0);
    // The heading has 22 points: ascent 22 plus leading 1 puts the baseline at 23. The 12-point
    // segments need 1 + 12 above it, so their top is 10 and their bottom 26, which is also the
    // bottom of the line.
    int32_t baseline = big->metrics.ascent + big->metrics.externalLeading;
    for (int32_t i : {0, 2}) {
        const LineSegment* s = line->segment(i);
        EXPECT_EQ(s->rect.top + s->metrics.externalLeading + s->metrics.ascent, baseline);
        EXPECT_EQ(s->rect.bottom - s->rect.top, 16);
    }
    EXPECT_EQ(line->rect.bottom, 26);
}

TEST_F(LayoutTest, LinksAreFoundUnderThePointEdgesIncluded) {
    layOut("see [index|the contents] now\n", 1000);
    ASSERT_EQ(layout.lineCount(), 1);
    const LayoutLine* line = layout.line(0);
    ASSERT_EQ(line->segmentCount, 3);
    const LineSegment* link = line->segment(1);
    EXPECT_EQ(layout.linkAt(link->rect.left, link->rect.top), link);
    EXPECT_EQ(layout.linkAt(link->rect.right, link->rect.bottom), link);
    EXPECT_EQ(layout.linkAt(line->segment(0)->rect.left + 1, 2), nullptr);
    EXPECT_EQ(layout.linkAt(5000, 5), nullptr);
    EXPECT_EQ(link->linkTarget, 1);
}

TEST_F(LayoutTest, LastTopLineAndBisectionUseTheLineRectangles) {
    std::string body;
    for (int i = 0; i < 200; ++i)
        body += "w" + std::to_string(i) + "\n\n";
    layOut(body, 300);
    ASSERT_EQ(layout.lineCount(), 200);
    EXPECT_EQ(layout.lastTopLine(50), 198);    // lines 197 to 199 (51 pixels) exceed 50
    EXPECT_EQ(layout.lastTopLine(10), 199);    // the last line alone is taller
    EXPECT_EQ(layout.lastTopLine(100000), 0);  // everything fits

    const HelpRect& middle = layout.line(100)->rect;
    EXPECT_EQ(linesToDraw(layout, {0, middle.top + 2, 10, middle.top + 4}),
              std::vector<int32_t>{100});
    // A clip whose top is a line's bottom draws that line too.
    EXPECT_EQ(linesToDraw(layout, {0, middle.bottom, 10, middle.bottom + 2}),
              (std::vector<int32_t>{100, 101}));
    // Lines come in the order the search meets them, upwards here and downwards above, so a caller
    // can't rely on top to bottom.
    EXPECT_EQ(linesToDraw(layout, {0, 0, 10, 40}), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(linesToDraw(layout, {0, 90000, 10, 90010}).empty());

    int32_t top = 10;
    // The result is the distance in pixels, two lines of 17, and top is moved to the new line
    // through the reference.
    EXPECT_EQ(layout.scrollToLine(top, 12), 34);
    EXPECT_EQ(top, 12);
}

TEST_F(LayoutTest, SegmentBisectionDrawsOnlyTheSegmentsTheClipReaches) {
    layOut("a {b b} c {b d} e\n", 1000);
    const LayoutLine* line = layout.line(0);
    // The widths are 12, 6, 18, 6 and 12, so the third segment runs from 18 to 36.
    ASSERT_EQ(line->segmentCount, 5);
    const HelpRect& third = line->segment(2)->rect;
    EXPECT_EQ(segmentsToDraw(*line, {third.left + 1, 0, third.left + 2, 5}),
              std::vector<int32_t>{2});
    // Segments touch without a gap: 36 is both the right edge of the third and the left edge of
    // the fourth, so a clip of no width there draws both.
    EXPECT_EQ(segmentsToDraw(*line, {third.right, 0, third.right, 5}),
              (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(segmentsToDraw(*line, {0, 0, 1000, 5}).size(), 5u);
}
