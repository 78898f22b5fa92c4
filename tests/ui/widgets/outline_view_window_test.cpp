// The outline view under Wine: metrics, painting with boxes and images, presses, keys and
// scrolling over 500 nodes. The images stand in for the resource bitmaps, made in code.
#include <string>
#include <vector>

#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_scroller.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "ui/widgets/outline_image_list.h"
#include "ui/widgets/outline_view.h"
#include "widget_windows.h"

namespace {

// An owner that logs its events.
class LoggingView : public OutlineView {
public:
    LoggingView(QarvoWindow* parent, QarvoSizer* sizer, unsigned flags)
        : OutlineView(parent, sizer, 0, nullptr, 0, flags) {}
    // Each event is stored as its numeric code, a space and the node's text, so a test can compare
    // a whole sequence at once. kOutlineHasChildren is left out and so never appears among the
    // expected entries. Every logged event must carry a node, since its text is read here.
    int notify(OutlineEvent& e) override {
        if (e.code != kOutlineHasChildren)
            log.push_back(std::to_string(e.code) + " " + e.node->text());
        return 0;
    }
    std::vector<std::string> log;
};

class OutlineViewTest : public PackTest {
protected:
    LoggingView* makeView(unsigned flags = 0, int height = 200) {
        LoggingView* view = new LoggingView(host_, new QarvoSizer(10, 10, 200, height), flags);
        view->show(SW_SHOW);
        return view;
    }
    static OutlineNode* node(const std::string& text, int image = -1) {
        return new OutlineNode(text.c_str(), 0, image, -1);
    }
    // SendMessageA runs the window procedure before it returns, so the key has been handled by the
    // time drain() is called and the caller can check the view straight away.
    static void key(LoggingView* view, int vk) {
        SendMessageA(view->hwnd(), WM_KEYDOWN, vk, 0);
        drain();
    }
};

TEST_F(OutlineViewTest, MetricsFollowTheFontAndTheDialogGetsTheArrows) {
    LoggingView* view = makeView();
    view->display()->lock();
    const QarvoSize sample = view->display()->textExtent("MMM MMM MMM", 9);
    view->display()->unlock();
    // The quarter is an integer division: a sample 17 pixels high gives rows of 17 + 4 = 21.
    EXPECT_EQ(view->rowHeight(), sample.cy + sample.cy / 4);
    EXPECT_EQ(view->indent(), sample.cx / 3);
    // Setting 40 by hand gives the font change something to overwrite; the later check expects a
    // third of the new sample width instead.
    view->setIndent(40);
    view->setFont(new QarvoFont("Arial", 200, 400), 1);
    view->display()->lock();
    const QarvoSize large = view->display()->textExtent("MMM MMM MMM", 9);
    view->display()->unlock();
    EXPECT_EQ(view->indent(), large.cx / 3) << "a new font recomputes the indent";
    EXPECT_EQ(view->rowHeight(), large.cy + large.cy / 4);
    // 0x81 is DLGC_WANTARROWS (0x01) together with DLGC_WANTCHARS (0x80), so a dialog leaves the
    // arrow keys to the view.
    EXPECT_EQ(SendMessageA(view->hwnd(), WM_GETDLGCODE, 0, 0), 0x81);
    EXPECT_TRUE(GetWindowLongA(view->hwnd(), GWL_STYLE) & WS_VSCROLL);
}

TEST_F(OutlineViewTest, PaintsBoxesImagesAndTheHighlightedText) {
    LoggingView* view = makeView(kOutlineAlignedColumns);
    OutlineImageList* images = new OutlineImageList(view->display(), QarvoSize(16, 16), 5);
    const COLORREF imageColours[] = {RGB(200, 30, 30), RGB(30, 200, 30)};
    // The order of adding fixes the indexes the nodes use below: 0 is the reddish image, 1 the
    // greenish one. Each bitmap dies at the end of its pass, so the later painting depends on
    // pixels the list keeps for itself.
    for (COLORREF colour : imageColours) {
        QarvoBitmap bitmap(solidBitmap(16, 16, colour));
        int index = -1;
        images->add(&bitmap, index);
    }
    EXPECT_EQ(images->count(), 2);
    EXPECT_EQ(view->setImageList(images), nullptr);
    view->setIndent(20);
    OutlineNode* parent = view->insertNode(nullptr, node("Parent", 0), kInsertLastChild);
    view->insertNode(parent, node("Child", 1), kInsertLastChild);
    view->selectNode(parent);
    paint(view->hwnd());

    const int h = view->rowHeight();
    // The 11 pixel box and the 16 pixel image are each centred in the row, one pixel down. With a
    // row height of 20, by is 1 + 9 / 2 = 5 and iy is 1 + 4 / 2 = 3.
    const int by = 1 + (h - 11) / 2;
    const int iy = 1 + (h - 16) / 2;
    PixelCopy copy(view->hwnd());
    EXPECT_EQ(copy.at(3, by), RGB(64, 64, 64)) << "the box's corner";
    // The point lies in the box's middle column but two pixels above its middle row, so only the
    // upright stroke of a plus can colour it. The same point is read again after expanding, when
    // it must show the background.
    EXPECT_EQ(copy.at(3 + 5, by + 3), kBlack) << "the plus of a closed node";
    EXPECT_EQ(copy.at(3 + 16 + 8, iy + 8), imageColours[0]) << "the image after the box";
    bool highlighted = false;
    // Glyph pixels may cover the highlight at some points, so one matching pixel anywhere from x =
    // 40 is enough. The start is the margin 3, the box column 16, the image 16 and 5 more.
    for (int x = 3 + 16 + 16 + 5; x < 120 && !highlighted; ++x)
        highlighted = copy.at(x, 1 + h / 2) == (GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF);
    EXPECT_TRUE(highlighted) << "the selected text on the highlight colour";

    view->expandNode(parent);
    paint(view->hwnd());
    PixelCopy open(view->hwnd());
    EXPECT_EQ(open.at(3 + 5, by + 3), GetSysColor(COLOR_WINDOW) & 0xFFFFFF)
        << "the minus has no stroke";
    // The child at indent 20, no box but its column kept, then its image.
    EXPECT_EQ(open.at(3 + 20 + 16 + 8, h + iy + 8), imageColours[1]);
}

TEST_F(OutlineViewTest, PressesSelectAndTheBoxOpens) {
    LoggingView* view = makeView();
    view->setIndent(20);
    OutlineNode* a = view->insertNode(nullptr, node("a"), kInsertLastChild);
    view->insertNode(a, node("a1"), kInsertLastChild);
    view->insertNode(nullptr, node("b"), kInsertLastChild);
    paint(view->hwnd());
    const int h = view->rowHeight();
    // While "a" is closed its child takes no row, so "b" is row 1 and h + 2 falls just inside it.
    // An x of 60 is well to the right of the box.
    press(view->hwnd(), 60, h + 2);
    drain();
    EXPECT_EQ(view->currentNode()->text(), "b");
    EXPECT_EQ(GetFocus(), view->hwnd());
    // Selecting "b" logged events of its own; clearing them leaves just what the press on the box
    // causes.
    view->log.clear();
    // Waiting past the double-click time keeps the next press from being paired with the previous
    // one.
    Sleep(GetDoubleClickTime() + 50);
    press(view->hwnd(), 5, 3);
    drain();
    EXPECT_TRUE(a->isExpanded());
    EXPECT_EQ(view->log, (std::vector<std::string>{"2 a", "6 a"}));
    EXPECT_EQ(view->visibleCount(), 3);
}

TEST_F(OutlineViewTest, KeysWalkAndScrollFiveHundredNodes) {
    LoggingView* view = makeView(0, 200);
    for (int i = 0; i < 500; ++i)
        view->insertNode(nullptr, node("node " + std::to_string(i)), kInsertLastChild);
    paint(view->hwnd());
    view->viewScroller()->update();
    const int h = view->rowHeight();
    // Only whole rows count: at a row height of 21, 200 / 21 gives 9 and the partly shown tenth is
    // ignored.
    const int rowsShown = 200 / h;
    EXPECT_GT(view->vertScrollBar()->max(), 0);

    view->selectNode(view->nodeAtRow(0));
    // Rows 0 to rowsShown - 1 fit on the first page, so this many steps from row 0 end beyond it
    // and force scrolling.
    for (int i = 0; i < rowsShown + 3; ++i)
        key(view, VK_DOWN);
    OutlineNode* current = view->currentNode();
    ASSERT_EQ(view->rowOf(current), rowsShown + 3);
    const int first = view->display()->origin().y / h;
    EXPECT_GT(first, 0) << "the view scrolled down";
    EXPECT_LE(first, rowsShown + 3);
    // With 10 rows shown the current row is 13, so the top row must be at least 4 for 4 + 10 - 1
    // to reach it.
    EXPECT_GE(first + rowsShown - 1, rowsShown + 3) << "the current row is fully in view";
    // The origin is in pixels while the scroll bar counts rows, hence the division by h above.
    EXPECT_EQ(view->vertScrollBar()->position(), first);

    view->selectNode(view->nodeAtRow(499));
    // The last row ends up at the bottom of the view: with 10 rows shown, the top row is 490.
    EXPECT_EQ(view->display()->origin().y / h, 499 + 1 - rowsShown);
    paint(view->hwnd());
    key(view, VK_UP);
    EXPECT_EQ(view->currentNode()->text(), "node 498");
    view->selectNode(view->nodeAtRow(0));
    EXPECT_EQ(view->display()->origin().y, 0);

    // The scroll bar moves the rows: one page is four rows.
    SendMessageA(view->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
    drain();
    EXPECT_EQ(view->display()->origin().y, 4 * h);
    // A y of 2 is in the top row on screen, which is row 4 once the origin has moved by 4 * h.
    press(view->hwnd(), 60, 2);
    drain();
    EXPECT_EQ(view->currentNode()->text(), "node 4") << "presses count from the scrolled origin";
}

TEST_F(OutlineViewTest, ImageListHandsOutIndexesInOrderAndCopiesSlots) {
    LoggingView* view = makeView();
    OutlineImageList images(view->display(), QarvoSize(8, 8), 3);
    const COLORREF colours[] = {RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90)};
    for (int i = 0; i < 3; ++i) {
        QarvoBitmap bitmap(solidBitmap(8, 8, colours[i]));
        int index = -1;
        EXPECT_EQ(images.add(&bitmap, index), &bitmap);
        EXPECT_EQ(index, i);
    }
    // The replacement is 20 x 20 against slots of 8 x 8, so copying it unclipped could spill into
    // a neighbour's pixels.
    QarvoBitmap replacement(solidBitmap(20, 20, RGB(1, 2, 3)));
    images.replace(&replacement, 1);
    view->display()->lock();
    // Images 8 wide drawn 10 apart leave gaps, and the samples at x = 4, 14 and 24 fall inside
    // images 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        images.draw(view->display(), 10 * i, 0, i);
    view->display()->unlock();
    PixelCopy copy(view->hwnd());
    EXPECT_EQ(copy.at(4, 4), colours[0]);
    EXPECT_EQ(copy.at(14, 4), RGB(1, 2, 3));
    EXPECT_EQ(copy.at(24, 4), colours[2]) << "replacing stays within its slot";
}

}  // namespace
