/*
 * Lays out, paints and scrolls one help page and follows its links. A resize or a new page goes
 * through relayout, which measures the page, resets the scroll bar and the origin, and then lets
 * the scroller move to the wanted line. The scroll bar counts lines, and the layout turns a change
 * of line into a pixel distance. The display's origin carries the scroll offset, so painting and
 * link lookup both work in page coordinates.
 */
#include "help/viewer/page_view.h"

#include <windows.h>

#include "help/viewer/display_fonts.h"
#include "help/viewer/help_frame.h"
#include "help/viewer/page_drawing.h"
#include "help/viewer/page_scroll.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_resid.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_scroll_bar.h"

namespace {

// The pointing hand shown over links.
constexpr int kHandCursor = 1234;

PageKey pageKeyOf(WPARAM key) {
    switch (key) {
    case VK_UP:
        return PageKey::Up;
    case VK_DOWN:
        return PageKey::Down;
    case VK_HOME:
        return PageKey::Home;
    case VK_END:
        return PageKey::End;
    case VK_PRIOR:
        return PageKey::PageUp;
    case VK_NEXT:
        return PageKey::PageDown;
    }
    return PageKey::Other;
}

}  // namespace

PageScroller::PageScroller(PageView* view) : QarvoScroller(view), view_(view) {}

int PageScroller::vertApply() {
    return applyPosition();
}

// Carries the bar's move from its previous to its current position over to the view. The pixel
// distance shifts the window's contents one way and the origin the other: a distance of 40 moves
// the pixels up by 40 and raises origin.y by 40, so the strip painted next joins up with the rest.
int PageScroller::applyPosition() {
    QarvoScrollBar* bar = vertBar();
    if (!bar)
        return 0;
    int n = bar->position();
    int o = bar->previous();
    int32_t d = 0;
    if (n > o) {
        if (bar->max() < n || bar->max() < o)
            return 0;
        d = view_->scrollDown(n);
    } else if (n < o) {
        if (bar->min() > n || o <= 0)
            return 0;
        d = view_->scrollUp(n);
    } else {
        return 0;
    }
    topLine_ = n;
    bar->setPrevious(n);
    QarvoRect clip = currentView();
    RECT area = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    if (view_->hwnd())
        ScrollWindow(view_->hwnd(), 0, -d, &area, &area);
    bar->setThumbPosition(n);
    if (QarvoDisplay* display = view_->display()) {
        QarvoPoint origin = display->origin();
        origin.y += d;
        display->setOrigin(origin);
    }
    return 0;
}

int PageScroller::onKey(QarvoEvent& event) {
    QarvoScrollBar* bar = vertBar();
    if (event.message != WM_KEYDOWN || !bar)
        return 0;
    PageKey key = pageKeyOf(event.wParam);
    if (key == PageKey::Other)
        return QarvoScroller::onKey(event);
    int32_t next;
    if (pagePositionAfterKey(key, {bar->min(), bar->max()}, bar->position(), bar->pageStep(),
                             next)) {
        // Just the position changes here; previous keeps the old line, from which applyPosition
        // tells the direction.
        bar->setPosition(next);
        applyPosition();
    }
    return 0;
}

PageView::PageView(HelpFrame* frame, const HelpPage* page, QarvoSizer* sizer)
    : QarvoPane(frame, sizer, WS_CHILD | WS_VSCROLL), frame_(frame), page_(page) {
    new QarvoScrollBar(this, QarvoScrollBar::vertical);
    scroller_ = new PageScroller(this);
    if (QarvoDisplay* d = display()) {
        QarvoFont* font = qarvoFontOf(helpFontAt(0));
        if (font) {
            // The font replaced here is the display's own and is deleted; the table's font that
            // takes its place must not be, and the flag records that.
            delete d->setFont(font);
            tableFontCurrent_ = true;
        }
    }
}

PageView::~PageView() {
    delete layout_;
    delete scroller_;
    releaseTableFont();
}

void PageView::releaseTableFont() {
    QarvoDisplay* d = display();
    if (!d || !tableFontCurrent_)
        return;
    d->setFont(new QarvoFont(SYSTEM_FONT));  // the table's font is not the display's to free
    tableFontCurrent_ = false;
}

void PageView::setArrowCursor() {
    overLink_ = false;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

int PageView::relayout(int32_t width, int32_t height) {
    setArrowCursor();
    QarvoDisplay* d = display();
    if (!d)
        return 1;
    d->lock();
    d->setBackMode(1);
    if (!layout_)
        layout_ = new PageLayout(page_);
    // setPage zeroes the total height, so a new page starts at its top while a resize keeps its
    // place.
    bool again = totalHeight_ != 0;
    DisplayMeasurer measurer(*d);
    tableFontCurrent_ = true;
    totalHeight_ = layout_->layout(measurer, width);
    d->unlock();

    QarvoScrollBar* bar = vertScrollBar();
    PageScrollRange range = pageScrollRange(totalHeight_, height, layout_->lastTopLine(height));
    int oldPosition = bar ? bar->position() : 0;
    int oldMaximum = bar ? bar->max() : 0;
    if (bar) {
        bar->setRange(range.minimum, range.maximum);
        bar->setPosition(0);
        bar->setThumbPosition(0);
        bar->setPrevious(0);
    }
    topLine_ = 0;
    scroller_->setTopLine(0);
    scroller_->setView(QarvoRect(0, 0, width, height));
    // The origin and the bar's previous position must both be back at zero before applyPosition
    // runs below, as it adds the scrolled distance to the origin it finds.
    d->setOrigin(QarvoPoint(0, 0));
    if (again && bar && totalHeight_ > height) {
        // Position 3 of 10 becomes 5 when the new maximum is 15, so the reader stays at about the
        // same part of the page.
        int position = proportionalPosition(oldPosition, oldMaximum, range.maximum);
        bar->setPosition(position);
        scroller_->applyPosition();
    }
    if (hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
    return 1;
}

void PageView::setPage(const HelpPage* page) {
    page_ = page;
    totalHeight_ = 0;
    if (layout_)
        layout_->setPage(page);
    relayout(width_, height_);
}

int32_t PageView::scrollUp(int32_t newTopLine) {
    if (topLine_ == 0 || !layout_)
        return 0;
    return layout_->scrollToLine(topLine_, newTopLine);
}

int32_t PageView::scrollDown(int32_t newTopLine) {
    if (!layout_ || topLine_ == layout_->lineCount())
        return 0;
    return layout_->scrollToLine(topLine_, newTopLine);
}

int PageView::onSize(QarvoEvent& event) {
    width_ = LOWORD(event.lParam);
    height_ = HIWORD(event.lParam);
    // A width of 0, as when the window is minimised, keeps the last layout and scroll position.
    if (width_ != 0)
        relayout(width_, height_);
    return 1;
}

const LineSegment* PageView::linkAtClientPoint(int x, int y) {
    QarvoDisplay* d = display();
    if (!layout_ || !d)
        return nullptr;
    // Client points become page points by adding the origin: y 30 with an origin.y of 200 is
    // looked up at 230.
    QarvoPoint origin = d->origin();
    return layout_->linkAt(x + origin.x, y + origin.y);
}

int PageView::onMouseMove(QarvoEvent& event) {
    // The coordinates are signed 16-bit values; without the casts a point left of or above the
    // client area would turn into a large positive one.
    const LineSegment* link =
        linkAtClientPoint(short(LOWORD(event.lParam)), short(HIWORD(event.lParam)));
    // The cursor changes just on entering or leaving a link, with overLink_ holding the state from
    // the last move.
    if (link && !overLink_) {
        HCURSOR hand = LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(kHandCursor));
        SetCursor(hand ? hand : LoadCursor(nullptr, IDC_HAND));
        overLink_ = true;
    } else if (!link && overLink_) {
        setArrowCursor();
    }
    return 0;
}

int PageView::onButtonDown(QarvoEvent& event) {
    if (event.message != WM_LBUTTONDOWN)
        return 0;
    const LineSegment* link =
        linkAtClientPoint(short(LOWORD(event.lParam)), short(HIWORD(event.lParam)));
    if (link && frame_)
        frame_->goToPage(uint32_t(link->linkTarget));
    return 0;
}

int PageView::onPaint(QarvoEvent&) {
    QarvoDisplay* d = display();
    if (!d)
        return 1;
    d->lock();
    d->setBackMode(1);
    // setBrush and setPen answer the objects they replace, which are deleted here so that repeated
    // painting does not pile them up.
    delete d->setBrush(new QarvoBrush(QarvoColour(RGB(0, 0, 0))));
    delete d->setPen(new QarvoPen(QarvoColour(RGB(0, 0, 0)), PS_DOT, 0));
    if (layout_) {
        tableFontCurrent_ = true;
        drawPageLayout(*layout_, *d, frame_ ? frame_->archive() : nullptr);
    }
    d->unlock();
    return 1;
}
