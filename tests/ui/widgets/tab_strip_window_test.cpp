// The tab strip under Wine: both looks with two pages, read back by pixel; clicks, the Left
// arrow key, notifications and strips of one page.
#include <string>
#include <utility>
#include <vector>

#include "controlpack/controls/bitmap_button.h"
#include "qarvo/draw/qarvo_display.h"
#include "ui/widgets/tab_strip.h"
#include "widget_windows.h"

namespace {

// A strip that records its page changes as (new id, old id).
class RecordingStrip : public TabStrip {
public:
    RecordingStrip(QarvoWindow* parent, QarvoSizer* sizer, unsigned flags)
        : TabStrip(parent, sizer, 0, flags) {}
    // The ids widen from short to int, so the tests can compare the list with plain int pairs.
    void pageChanged(short newId, short oldId) override { changes.emplace_back(newId, oldId); }
    std::vector<std::pair<int, int>> changes;
};

class TabStripTest : public PackTest {
protected:
    // Gives page i the id i, so selectPageById(0) and pages()[0] mean the same page. The strip
    // measures 300 by 150 in its own coordinates, which makes 299 the last column and 149 the last
    // row in the pixel checks.
    RecordingStrip* makeStrip(unsigned flags, std::vector<const char*> labels) {
        RecordingStrip* strip = new RecordingStrip(host_, new QarvoSizer(10, 10, 300, 150), flags);
        std::vector<short> ids;
        for (std::size_t i = 0; i < labels.size(); ++i)
            ids.push_back(static_cast<short>(i));
        strip->addPages(labels.data(), ids.data(), static_cast<unsigned short>(labels.size()));
        strip->show(SW_SHOW);
        drain();
        return strip;
    }
    static int rowHeight(TabStrip* strip) { return strip->tabArea().height(); }
};

TEST_F(TabStripTest, ClassicLookStandsTwoTabsOnThePageArea) {
    RecordingStrip* strip = makeStrip(0, {"One", "Two"});
    strip->selectPageById(0);
    paint(strip->hwnd());
    const TabGeometry& one = strip->pages()[0]->tab;
    const TabGeometry& two = strip->pages()[1]->tab;
    const int B = strip->tabArea().bottom();
    EXPECT_EQ(strip->tabArea(), QarvoRect(0, 0, 297, B));
    EXPECT_EQ(one.x, 3);
    EXPECT_EQ(two.x, 3 + one.width + 1);
    // Selection does not alter the stored y: both tabs follow the same formula, and the 2-pixel
    // raise checked below exists only in the drawing.
    EXPECT_EQ(one.y, B - one.height - 1);
    EXPECT_EQ(two.y, B - two.height - 1);
    // The old id is reported as 0 even though the test selected nothing before, so it cannot be
    // told apart from the id of page One.
    EXPECT_EQ(strip->changes, (std::vector<std::pair<int, int>>{{0, 0}}));

    PixelCopy copy(strip->hwnd());
    EXPECT_EQ(copy.at(two.x + 5, two.y), kWhite) << "an unselected tab's top edge";
    EXPECT_EQ(copy.at(one.x + 5, one.y - 2), kWhite) << "the current tab stands 2 pixels higher";
    EXPECT_EQ(copy.at(two.right(), two.y + 5), kBlack) << "the right edge";
    EXPECT_EQ(copy.at(0, B + 20), kWhite) << "the frame's left edge";
    EXPECT_EQ(copy.at(299, B + 20), kBlack) << "the frame's right edge";
    EXPECT_EQ(copy.at(150, 149), kBlack) << "the frame's bottom edge";
    // B - 1 is the last pixel row of the tab area; x = 250 counts on both short tabs ending before
    // it.
    EXPECT_EQ(copy.at(250, B - 1), kWhite) << "the row line right of the tabs";
    EXPECT_EQ(copy.at(150, B + 40), buttonFaceColour());
}

TEST_F(TabStripTest, SheetLookHangsTwoTabsBelowThePageArea) {
    RecordingStrip* strip = makeStrip(kTabSheetLook, {"Properties", "Events"});
    strip->selectPageById(0);
    paint(strip->hwnd());
    const TabGeometry& one = strip->pages()[0]->tab;
    const TabGeometry& two = strip->pages()[1]->tab;
    const int T = strip->tabArea().top();
    // The row sits at the bottom in this look. Its height comes from the same rectangle, so this
    // checks where the row lies, not how high it is.
    EXPECT_EQ(strip->tabArea(), QarvoRect(0, 150 - rowHeight(strip), 297, 150));
    EXPECT_EQ(one.x, 8);
    // The slant is a third of the height in whole pixels: a first tab 60 wide and 18 high puts the
    // second at 8 + 60 - 6 + 1 = 63, 5 pixels before the first one ends.
    EXPECT_EQ(two.x, 8 + one.width - one.height / 3 + 1) << "sheet tabs overlap by their slant";
    EXPECT_EQ(one.y, T);
    EXPECT_EQ(two.y, T);

    PixelCopy copy(strip->hwnd());
    // The tab is widest at the top and narrows downwards, so 5 pixels in from the right is inside
    // it at T + 3, while 2 pixels in is already outside on its last line.
    EXPECT_EQ(copy.at(two.right() - 5, T + 3), kWhite) << "an unselected sheet tab is white";
    EXPECT_EQ(copy.at(one.x + 4, T + 3), buttonFaceColour())
        << "the current one takes the button face";
    EXPECT_EQ(copy.at(two.right() - 2, T + two.height - 1), buttonFaceColour())
        << "outside the trapezoid's slant";
    EXPECT_EQ(copy.at(0, 20), kWhite) << "the frame's left edge";
    EXPECT_EQ(copy.at(299, 20), kBlack) << "the frame's right edge";
    EXPECT_EQ(copy.at(150, 5), kWhite) << "the frame's top edge";
    EXPECT_EQ(copy.at(250, T + 1), kBlack) << "the row line right of the tabs";
}

TEST_F(TabStripTest, ClicksAndTheLeftArrowChangeThePage) {
    RecordingStrip* strip = makeStrip(0, {"One", "Two", "Three"});
    const TabGeometry& three = strip->pages()[2]->tab;
    clickAt(strip->hwnd(), three.x + 3, three.y + 3);
    EXPECT_EQ(strip->currentPage(), strip->pages()[2]);
    EXPECT_EQ(GetFocus(), strip->hwnd());
    clickAt(strip->hwnd(), three.x + 3, three.y + 3);
    // From page 2 the presses give 1, still 1, 0 and still 0: the right arrow is ignored and the
    // left one stops at the first page.
    struct Case {
        int key;
        int current;
    } cases[] = {{VK_LEFT, 1}, {VK_RIGHT, 1}, {VK_LEFT, 0}, {VK_LEFT, 0}};
    for (const Case& c : cases) {
        SendMessageA(strip->hwnd(), WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(strip->currentPage(), strip->pages()[static_cast<std::size_t>(c.current)])
            << c.key;
    }
    // Two clicks and four key presses leave three entries: the second click, the right arrow and
    // the last left arrow add none.
    EXPECT_EQ(strip->changes, (std::vector<std::pair<int, int>>{{2, 0}, {1, 2}, {0, 1}}))
        << "selecting the current page again tells nothing";
    // x = 290 is still inside the row, which ends at 297, but right of the third tab. The right
    // button then goes down on a spot where a left click does select.
    clickAt(strip->hwnd(), 290, three.y + 3);
    SendMessageA(strip->hwnd(), WM_RBUTTONDOWN, 0, MAKELPARAM(three.x + 3, three.y + 3));
    EXPECT_EQ(strip->currentPage(), strip->pages()[0])
        << "outside the tabs, and other buttons, change nothing";
}

TEST_F(TabStripTest, OnePageStripsNeitherScrollPastTheirPageNorTakeTheLeftArrow) {
    for (unsigned flags : {0u, unsigned(kTabSheetLook | kTabWideArrows)}) {
        RecordingStrip* strip = makeStrip(flags, {"Only"});
        strip->selectPageById(0);
        EXPECT_TRUE(IsWindowEnabled(strip->forwardButton()->hwnd()));
        EXPECT_FALSE(IsWindowEnabled(strip->backButton()->hwnd()));
        // The command goes straight to the strip and not through the button, so the second press
        // arrives even when the button is already disabled. The strip itself has to keep
        // firstVisible at 0.
        for (int press = 0; press < 2; ++press)
            SendMessageA(strip->hwnd(), WM_COMMAND, MAKEWPARAM(kTabForwardButtonId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(strip->forwardButton()->hwnd()));
        drain();
        EXPECT_EQ(strip->firstVisible(), 0) << flags;
        EXPECT_FALSE(IsWindowEnabled(strip->forwardButton()->hwnd())) << flags;
        EXPECT_FALSE(IsWindowEnabled(strip->backButton()->hwnd())) << flags;
        // A tab scrolled out of view has width 0, so a positive width shows that the only tab is
        // still laid out.
        EXPECT_GT(strip->pages()[0]->tab.width, 0);
        paint(strip->hwnd());
        SendMessageA(strip->hwnd(), WM_KEYDOWN, VK_LEFT, 0);
        EXPECT_EQ(strip->changes.size(), 1u);
        delete strip;
    }
}

TEST_F(TabStripTest, AStripWithoutPagesDrawsItsRowLineAndFrameAndIgnoresInput) {
    RecordingStrip* strip = makeStrip(0, {});
    paint(strip->hwnd());
    const int B = strip->tabArea().bottom();
    PixelCopy copy(strip->hwnd());
    for (int x : {0, 100, 295})
        EXPECT_EQ(copy.at(x, B - 1), kWhite) << "the row line at " << x;
    EXPECT_EQ(copy.at(0, B + 20), kWhite);
    // The click lands where a first tab would be, and id 0 belongs to no page, so neither may
    // select or report anything.
    clickAt(strip->hwnd(), 10, B - 3);
    SendMessageA(strip->hwnd(), WM_KEYDOWN, VK_LEFT, 0);
    strip->selectPageById(0);
    EXPECT_EQ(strip->currentPage(), nullptr);
    EXPECT_TRUE(strip->changes.empty());
}

TEST_F(TabStripTest, ScrollingHidesTheFirstTabUntilScrolledBack) {
    RecordingStrip* strip = makeStrip(
        kTabWideArrows, {"A long first label", "A long second label", "A long third label"});
    SendMessageA(strip->hwnd(), WM_COMMAND, MAKEWPARAM(kTabForwardButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(strip->forwardButton()->hwnd()));
    EXPECT_EQ(strip->firstVisible(), 1);
    // A hidden tab keeps its entry in pages() with width 0, and the next one takes over x = 3, the
    // place of the first tab in the classic look.
    EXPECT_EQ(strip->pages()[0]->tab.width, 0);
    EXPECT_EQ(strip->pages()[1]->tab.x, 3);
    EXPECT_TRUE(IsWindowEnabled(strip->backButton()->hwnd()));
    SendMessageA(strip->hwnd(), WM_COMMAND, MAKEWPARAM(kTabBackButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(strip->backButton()->hwnd()));
    EXPECT_EQ(strip->firstVisible(), 0);
    EXPECT_FALSE(IsWindowEnabled(strip->backButton()->hwnd()));
    EXPECT_TRUE(IsWindowEnabled(strip->forwardButton()->hwnd()));
}

TEST_F(TabStripTest, RelabellingMeasuresThePageAgain) {
    RecordingStrip* strip = makeStrip(kTabSheetLook, {"Events"});
    TabPage* page = strip->pages()[0];
    const int before = page->tab.width;
    strip->setPageLabel(0, "Events and more");
    EXPECT_GT(page->tab.width, before);
    strip->display()->lock();
    const int text = strip->display()->textExtent("Events and more").cx;
    strip->display()->unlock();
    EXPECT_EQ(page->tab.width, text + 18);
    // This page is built directly, not through addPages. Its null label is measured as the text
    // Empty, and its width adds 14 rather than 18 although the strip has the sheet look.
    TabPage plain(strip, 7, nullptr);
    strip->display()->lock();
    EXPECT_EQ(plain.tab.width, strip->display()->textExtent("Empty").cx + 14);
    strip->display()->unlock();
}

}  // namespace
