// Sizers, scroll bars and scrollers on real windows.
#include <windows.h>

#include <gtest/gtest.h>

#include "draw_app_fixture.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_scroller.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_frame.h"
#include "qarvo/windows/qarvo_pane.h"

namespace {

// Gives each test a real overlapped frame and removes it again afterwards. Tests build panes on
// the frame, change sizes through setClientSize or the sizers, and then compare the windows with
// what the sizers report.
class WindowLayout : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        frame = new QarvoFrame(nullptr, new QarvoSizer(50, 50, 420, 340), WS_OVERLAPPEDWINDOW,
                               "layout");
        notMainWindow(frame);
    }
    void TearDown() override {
        delete frame;
        drain();
        CoreTest::TearDown();
    }
    // Resizes the frame so that its client area is width x height.
    void setClientSize(int width, int height) {
        RECT outer = {0, 0, width, height};
        // Grows the wanted client rectangle by borders and caption. Left and top become negative,
        // so the outer size has to be taken as right - left and bottom - top. FALSE means no menu
        // bar, whose height would otherwise be taken from the client area.
        AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
        // The position and the insert-after window are ignored because of SWP_NOMOVE and
        // SWP_NOZORDER.
        SetWindowPos(frame->hwnd(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
        drain();
    }

    QarvoFrame* frame = nullptr;
};

// The panes' sizers hang from the frame's own sizer, and the test never calls rearrange. Resizing
// the frame window has to be enough to place all three.
TEST_F(WindowLayout, RelativeChildrenFollowTheFramesClientArea) {
    QarvoPane* top =
        new QarvoPane(frame, new QarvoRelativeSizer(qarvoPlaceTop, 29, frame->sizer()), 0);
    QarvoPane* bottom =
        new QarvoPane(frame, new QarvoRelativeSizer(qarvoPlaceBottom, 21, frame->sizer()), 0);
    QarvoPane* fill =
        new QarvoPane(frame, new QarvoRelativeSizer(qarvoPlaceFill, 0, frame->sizer()), 0);
    setClientSize(400, 300);
    struct Expect {
        QarvoPane* pane;
        RECT rect;
    };
    for (const Expect& e : {Expect{top, {0, 0, 400, 29}}, Expect{bottom, {0, 279, 400, 300}},
                            Expect{fill, {0, 29, 400, 279}}}) {
        RECT r = childRect(e.pane->hwnd());
        EXPECT_TRUE(EqualRect(&r, &e.rect))
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        // The sizer knows where its window is.
        EXPECT_EQ(e.pane->sizer()->rect(),
                  QarvoRect(e.rect.left, e.rect.top, e.rect.right, e.rect.bottom));
    }
    // Bottom and fill are checked again because both depend on the new height: 200 - 21 = 179 is
    // where one starts and the other ends.
    setClientSize(500, 200);
    RECT r = childRect(bottom->hwnd());
    RECT expected = {0, 179, 500, 200};
    EXPECT_TRUE(EqualRect(&r, &expected));
    r = childRect(fill->hwnd());
    expected = {0, 29, 500, 179};
    EXPECT_TRUE(EqualRect(&r, &expected));
}

// WM_MOVE packs x and y into 16-bit halves of lParam. They must be read as signed: -7 taken as an
// unsigned word would be 65529.
TEST_F(WindowLayout, AChildMovedToANegativePositionReadsItSigned) {
    QarvoPane* pane = new QarvoPane(frame, new QarvoSizer(10, 10, 50, 40), 0);
    pane->sizer()->setRect(QarvoRect(-5, 3, 45, 43), 0);
    drain();
    RECT r = childRect(pane->hwnd());
    EXPECT_EQ(r.left, -5);
    EXPECT_EQ(pane->sizer()->position(), QarvoPoint(-5, 3));
    // A move made behind the sizer's back reaches it through WM_MOVE.
    MoveWindow(pane->hwnd(), -7, -2, 50, 40, TRUE);
    // MoveWindow sends its messages before it returns, so the sizer is up to date without draining
    // the queue.
    EXPECT_EQ(pane->sizer()->position(), QarvoPoint(-7, -2));
    EXPECT_EQ(pane->sizer()->size(), QarvoSize(50, 40));
    // A new size for the sizer resizes the window where it is; 0 keeps that side.
    pane->sizer()->setSize(70, 0);
    r = childRect(pane->hwnd());
    EXPECT_EQ(r.left, -7);
    EXPECT_EQ(r.right - r.left, 70);
    EXPECT_EQ(r.bottom - r.top, 40);
}

// A pane whose contents are 1000 pixels high and which records how it is asked to scroll.
class TallPane : public QarvoPane {
public:
    explicit TallPane(QarvoWindow* parent)
        : QarvoPane(parent, new QarvoSizer(0, 0, 200, 100), WS_VSCROLL) {}
    // The size reported here is what the sized scroller turns into a range when update is called.
    int canvasSize(QarvoSize& size) override {
        size = QarvoSize(150, 1000);
        return 1;
    }
    // Adds up the offsets, then calls the base so that the real scrolling still happens. A
    // negative dy moves the contents up, as when scrolling down.
    void scrollContents(int dx, int dy, const QarvoRect& clip) override {
        scrolledX += dx;
        scrolledY += dy;
        lastClip = clip;
        QarvoPane::scrollContents(dx, dy, clip);
    }
    int scrolledX = 0, scrolledY = 0;
    QarvoRect lastClip;
};

TEST_F(WindowLayout, TheWindowProcedureMovesTheBarAndTheSizedScrollerTheContents) {
    TallPane* pane = new TallPane(frame);
    QarvoScrollBar* bar = new QarvoScrollBar(pane, QarvoScrollBar::vertical);
    EXPECT_EQ(pane->vertScrollBar(), bar);
    QarvoScroller scroller(pane, true);
    EXPECT_EQ(pane->scroller(), &scroller);  // made for the pane, it takes the pane's scrolling
    scroller.setVertLineStep(10);
    scroller.setVertPageStep(40);
    scroller.update();
    RECT client;
    GetClientRect(pane->hwnd(), &client);
    // The hidden height in steps of 10, rounded up by the + 9. With a client height of 100 it
    // would be 909 / 10 = 90. The height is read from the window because its client area decides
    // it.
    int lines = (1000 - client.bottom + 9) / 10;
    EXPECT_EQ(bar->min(), 0);
    EXPECT_EQ(bar->max(), lines);
    // The bar counts in lines, not pixels: a page of 40 pixels at 10 a line is 4.
    EXPECT_EQ(bar->pageStep(), 4);

    // One message runs the whole chain: the bar goes from 0 to 1, the origin follows to 10 pixels
    // and the contents are scrolled by -10.
    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(bar->position(), 1);
    EXPECT_EQ(GetScrollPos(pane->hwnd(), SB_VERT), 1);
    EXPECT_EQ(pane->display()->origin(), QarvoPoint(0, 10));
    EXPECT_EQ(pane->scrolledY, -10);

    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(bar->position(), 5);
    EXPECT_EQ(pane->display()->origin().y, 50);

    // The thumb position travels in the high word of wParam. The bar goes from 5 back to 2, so the
    // contents move 30 pixels down and the sum goes from -50 to -20.
    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), 0);
    EXPECT_EQ(bar->position(), 2);
    // Once a scroll has been applied, previous has caught up with the position.
    EXPECT_EQ(bar->previous(), 2);
    EXPECT_EQ(pane->display()->origin().y, 20);
    EXPECT_EQ(pane->scrolledY, -20);

    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    EXPECT_EQ(bar->position(), 2);

    // Two moves of the bar before one apply: the origin still ends at position x step.
    bar->setPosition(8);
    bar->setThumbPosition(9);
    EXPECT_EQ(bar->previous(), 8);
    scroller.vertApply();
    EXPECT_EQ(pane->display()->origin().y, 90);
    EXPECT_EQ(pane->scrolledY, -90);
    bar->setPosition(2);
    scroller.vertApply();

    // The pane's keys go to the scroller.
    SendMessageA(pane->hwnd(), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(bar->position(), lines);
    EXPECT_EQ(pane->display()->origin().y, lines * 10);
    SendMessageA(pane->hwnd(), WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(pane->display()->origin().y, 0);
    // The offsets cancel out because each one matched a change of the origin, which is back at 0.
    EXPECT_EQ(pane->scrolledY, 0);

    // Bringing a rectangle into view scrolls just far enough.
    scroller.scrollIntoView(QarvoRect(0, 500, 10, 520));
    // The bottom edge at 520 must be inside the view and the top edge at 500 not above it; any
    // origin between those limits passes.
    EXPECT_EQ(pane->display()->origin().y + client.bottom >= 520, true);
    EXPECT_LE(pane->display()->origin().y, 500);
}

TEST_F(WindowLayout, AnEmptyRangeHidesAStandardBar) {
    QarvoPane* pane = new QarvoPane(frame, new QarvoSizer(0, 0, 100, 100), WS_VSCROLL);
    QarvoScrollBar* bar = new QarvoScrollBar(pane, QarvoScrollBar::vertical);
    bar->setRange(0, 50);
    bar->setPosition(70);
    EXPECT_EQ(bar->position(), 50);
    EXPECT_TRUE(GetWindowLongA(pane->hwnd(), GWL_STYLE) & WS_VSCROLL);
    // Windows hides a standard scroll bar whose minimum equals its maximum, which clears
    // WS_VSCROLL. The position of 50 is also pulled back into the new range.
    bar->setRange(0, 0);
    EXPECT_EQ(bar->position(), 0);
    EXPECT_FALSE(GetWindowLongA(pane->hwnd(), GWL_STYLE) & WS_VSCROLL);
}

// The bound scroller scrolls by lines; a table-like subclass takes the page action itself.
class PagingScroller : public QarvoScroller {
public:
    using QarvoScroller::QarvoScroller;
    int pages = 0;
    // The bar has already moved when this runs, so the override only counts the page and sets
    // previous to the position, marking the move as dealt with.
    int vertPageForward() override {
        ++pages;
        vertBar()->setPrevious(vertBar()->position());
        return 1;
    }
};

TEST_F(WindowLayout, ABoundScrollerScrollsByLinesAndSubclassesReplaceActions) {
    TallPane* pane = new TallPane(frame);
    QarvoScrollBar* bar = new QarvoScrollBar(pane, QarvoScrollBar::vertical);
    bar->setRange(1, 40);
    bar->setPosition(1);
    // Sets the starting point by hand, so that the first line down counts from 1 to 2 and scrolls
    // exactly one line.
    bar->setPrevious(1);
    bar->setPageStep(4);
    {
        QarvoScroller first(pane);
        EXPECT_EQ(pane->scroller(), &first);
    }
    EXPECT_EQ(pane->scroller(), nullptr);  // a deleted scroller leaves the pane
    // Without the second argument the scroller leaves the range set on the bar alone and scrolls
    // in lines: the offset is -1, not a pixel distance, and the origin stays at 0.
    PagingScroller scroller(pane);
    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(pane->scrolledY, -1);  // one line
    EXPECT_EQ(pane->display()->origin().y, 0);
    SendMessageA(pane->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(scroller.pages, 1);
    // The window procedure still moves the bar by the page step, 2 + 4 = 6, although the subclass
    // replaced the scrolling.
    EXPECT_EQ(bar->position(), 6);
    EXPECT_EQ(pane->scrolledY, -1);  // the subclass scrolled nothing
}

}  // namespace
