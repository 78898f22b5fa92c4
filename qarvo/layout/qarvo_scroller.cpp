/*
 * Turns the positions of an owner's scroll bars into movement of its contents. Scroll messages,
 * keys, update() and scrollIntoView() all lead to applyBar(), which compares the bar with what was
 * last applied and moves the contents by the difference. In the bound form the last applied state
 * is the bar's previous position; in the sized form it is the display origin. The bar must
 * therefore move before an apply runs: onScroll() relies on that having happened, while onKey()
 * and scrollIntoView() do it themselves.
 */
#include "qarvo/layout/qarvo_scroller.h"

#include <windows.h>

#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/windows/qarvo_pane.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// Steps end up as divisors, so zero and negative input becomes 1.
int stepOrOne(int step) {
    return step > 0 ? step : 1;
}

int linesBeyond(int extent, int visible, int step) {
    return QarvoScrollState::linesBeyond(extent, visible, step);
}

}  // namespace

QarvoScroller::QarvoScroller(QarvoWindow* owner) : QarvoScroller(owner, false) {}

// The cast yields null for a null owner or a window that is not a pane, and then nothing is
// registered.
QarvoScroller::QarvoScroller(QarvoWindow* owner, bool sized) : owner_(owner), sized_(sized) {
    if (QarvoPane* pane = dynamic_cast<QarvoPane*>(owner_))
        pane->setScroller(this);
}

// Another scroller may have been set on the pane since, so the pane's pointer is cleared just when
// it still names this one. The cast reads the owner object, so the owner must still be alive here.
QarvoScroller::~QarvoScroller() {
    QarvoPane* pane = dynamic_cast<QarvoPane*>(owner_);
    if (pane && pane->scroller() == this)
        pane->setScroller(nullptr);
}

QarvoScrollBar* QarvoScroller::vertBar() const {
    return owner_ ? owner_->vertScrollBar() : nullptr;
}

QarvoScrollBar* QarvoScroller::horzBar() const {
    return owner_ ? owner_->horzScrollBar() : nullptr;
}

// The bar's page step depends on the ratio of page to line, so a change to either syncs both bars
// again. The range still reflects the old step until update() runs.
void QarvoScroller::setVertLineStep(int step) {
    vertLineStep_ = stepOrOne(step);
    syncSteps();
}

void QarvoScroller::setVertPageStep(int step) {
    vertPageStep_ = stepOrOne(step);
    syncSteps();
}

void QarvoScroller::setHorzLineStep(int step) {
    horzLineStep_ = stepOrOne(step);
    syncSteps();
}

void QarvoScroller::setHorzPageStep(int step) {
    horzPageStep_ = stepOrOne(step);
    syncSteps();
}

// In the sized form a bar position is one line step, so a page moves page / line positions.
void QarvoScroller::syncSteps() {
    if (!sized_)
        return;
    if (QarvoScrollBar* bar = vertBar()) {
        bar->setLineStep(1);
        // A page of 160 pixels over lines of 16 gives 10 positions. A page of 10 over 16 divides
        // to 0 and is raised to 1, so that paging still moves the bar.
        bar->setPageStep(stepOrOne(vertPageStep_ / vertLineStep_));
    }
    if (QarvoScrollBar* bar = horzBar()) {
        bar->setLineStep(1);
        bar->setPageStep(stepOrOne(horzPageStep_ / horzLineStep_));
    }
}

// Falls back on the client area when no view is set, and on an empty rectangle while the owner has
// no window handle.
QarvoRect QarvoScroller::currentView() const {
    if (!view_.isEmpty())
        return view_;
    RECT client = {0, 0, 0, 0};
    if (owner_ && owner_->hwnd())
        GetClientRect(owner_->hwnd(), &client);
    return QarvoRect(client.left, client.top, client.right, client.bottom);
}

int QarvoScroller::update() {
    if (!sized_ || !owner_)
        return 0;
    QarvoSize canvas;
    // An owner that reports no canvas size keeps its present bar ranges.
    if (!owner_->canvasSize(canvas))
        return 0;
    QarvoRect area = rangeRect_.isEmpty() ? currentView() : rangeRect_;
    syncSteps();
    int result = 0;
    if (QarvoScrollBar* bar = vertBar()) {
        // With a page size on the bar, the range covers the whole canvas and ends at its last
        // line, so a count of 20 gives 0 to 19. Without one it covers just the lines beyond the
        // visible area.
        int lines = bar->pageSize() > 0 ? linesBeyond(canvas.cy, 0, vertLineStep_) - 1
                                        : linesBeyond(canvas.cy, area.height(), vertLineStep_);
        bar->setRange(0, lines > 0 ? lines : 0);
        result |= vertApply();
    }
    if (QarvoScrollBar* bar = horzBar()) {
        int lines = bar->pageSize() > 0 ? linesBeyond(canvas.cx, 0, horzLineStep_) - 1
                                        : linesBeyond(canvas.cx, area.width(), horzLineStep_);
        bar->setRange(0, lines > 0 ? lines : 0);
        result |= horzApply();
    }
    return result;
}

// Answers 1 when there was movement to apply and 0 otherwise. A bar moving down or right sends the
// contents up or left, hence the negated amounts.
int QarvoScroller::applyBar(QarvoScrollBar* bar, bool vertical) {
    if (!bar || !owner_)
        return 0;
    QarvoPane* pane = dynamic_cast<QarvoPane*>(owner_);
    QarvoRect clip = currentView();
    if (!sized_) {
        // Bound form: the pane scrolls by the lines moved since the previous position.
        int moved = bar->position() - bar->previous();
        if (moved == 0)
            return 0;
        // Marks these lines as applied; without this the next apply would scroll them again. Going
        // from position 3 to 5 passes dy = -2 for a vertical bar.
        bar->setPrevious(bar->position());
        if (pane)
            pane->scrollContents(vertical ? 0 : -moved, vertical ? -moved : 0, clip);
        return 1;
    }
    // Sized form: the display origin is the position times the line step; it is moved there
    // from wherever it is, so several bar moves between two applies add up right.
    bar->setPrevious(bar->position());
    QarvoDisplay* display = owner_->display();
    if (!display)
        return 0;
    QarvoPoint origin = display->origin();
    // At position 5 with a line step of 16 the target is 80. From an origin of 48 that is 32
    // pixels, which the pane receives as -32.
    int target = bar->position() * (vertical ? vertLineStep_ : horzLineStep_);
    int pixels = target - (vertical ? origin.y : origin.x);
    if (pixels == 0)
        return 0;
    if (vertical)
        origin.y = target;
    else
        origin.x = target;
    // Set before the pane scrolls, so that the display already holds the new offset by then.
    display->setOrigin(origin);
    if (pane)
        pane->scrollContents(vertical ? 0 : -pixels, vertical ? -pixels : 0, clip);
    return 1;
}

int QarvoScroller::vertApply() {
    return applyBar(vertBar(), true);
}
int QarvoScroller::horzApply() {
    return applyBar(horzBar(), false);
}
// The direction is not needed in this or the following actions: the bar has already moved, and
// applyBar() works out the amount and sign.
int QarvoScroller::vertLineBack() {
    return vertApply();
}
int QarvoScroller::vertLineForward() {
    return vertApply();
}
int QarvoScroller::vertPageBack() {
    return vertApply();
}
int QarvoScroller::vertPageForward() {
    return vertApply();
}
int QarvoScroller::vertThumb() {
    return vertApply();
}
int QarvoScroller::horzLineBack() {
    return horzApply();
}
int QarvoScroller::horzLineForward() {
    return horzApply();
}
int QarvoScroller::horzPageBack() {
    return horzApply();
}
int QarvoScroller::horzPageForward() {
    return horzApply();
}
int QarvoScroller::horzThumb() {
    return horzApply();
}

int QarvoScroller::onScroll(QarvoEvent& event) {
    bool vertical = event.message == WM_VSCROLL;
    if (!vertical && event.message != WM_HSCROLL)
        return 0;
    // Windows gives the horizontal codes the same values as the vertical ones (SB_LINELEFT equals
    // SB_LINEUP), so one switch serves both bars. Other codes, such as SB_ENDSCROLL, answer 0.
    switch (LOWORD(event.wParam)) {
    case SB_LINEUP:
        return vertical ? vertLineBack() : horzLineBack();
    case SB_LINEDOWN:
        return vertical ? vertLineForward() : horzLineForward();
    case SB_PAGEUP:
        return vertical ? vertPageBack() : horzPageBack();
    case SB_PAGEDOWN:
        return vertical ? vertPageForward() : horzPageForward();
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return vertical ? vertThumb() : horzThumb();
    case SB_TOP:
    case SB_BOTTOM:
        return vertical ? vertApply() : horzApply();
    default:
        return 0;
    }
}

int QarvoScroller::onKey(QarvoEvent& event) {
    if (event.message != WM_KEYDOWN)
        return 0;
    QarvoScrollBar* bar = nullptr;
    int code = -1;
    switch (event.wParam) {
    case VK_UP:
        bar = vertBar();
        code = SB_LINEUP;
        break;
    case VK_DOWN:
        bar = vertBar();
        code = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        bar = vertBar();
        code = SB_PAGEUP;
        break;
    case VK_NEXT:
        bar = vertBar();
        code = SB_PAGEDOWN;
        break;
    case VK_HOME:
        bar = vertBar();
        code = SB_TOP;
        break;
    case VK_END:
        bar = vertBar();
        code = SB_BOTTOM;
        break;
    case VK_LEFT:
        bar = horzBar();
        code = SB_LINEUP;
        break;
    case VK_RIGHT:
        bar = horzBar();
        code = SB_LINEDOWN;
        break;
    default:
        return 0;
    }
    if (!bar)
        return 0;
    // No scroll message has moved the bar for a key press, so it is moved here first; onScroll()
    // would otherwise find no new position to apply.
    bar->applyCode(code, 0);
    QarvoEvent scroll = {0, static_cast<WPARAM>(code),
                         static_cast<UINT>(bar->isVertical() ? WM_VSCROLL : WM_HSCROLL),
                         event.hwnd};
    onScroll(scroll);
    // The key counts as used even when the bar was at its end and nothing scrolled.
    return 1;
}

int QarvoScroller::scrollIntoView(const QarvoRect& rect) {
    if (!sized_ || !owner_)
        return 0;
    QarvoDisplay* display = owner_->display();
    QarvoPoint origin = display ? display->origin() : QarvoPoint();
    QarvoRect view = currentView();
    int result = 0;
    if (QarvoScrollBar* bar = vertBar()) {
        int first = origin.y, visible = view.height();
        // The top edge is tested first, so a rectangle taller than the view that starts above it
        // is aligned by its top. The division rounds down to a whole line: a top of 40 with a step
        // of 16 gives position 2 and origin 32, which keeps the edge in view.
        if (rect.top() < first)
            bar->setPosition(rect.top() / vertLineStep_);
        else if (rect.bottom() > first + visible)
            bar->setPosition(linesBeyond(rect.bottom(), visible, vertLineStep_));
        result |= vertApply();
    }
    if (QarvoScrollBar* bar = horzBar()) {
        int first = origin.x, visible = view.width();
        if (rect.left() < first)
            bar->setPosition(rect.left() / horzLineStep_);
        else if (rect.right() > first + visible)
            bar->setPosition(linesBeyond(rect.right(), visible, horzLineStep_));
        result |= horzApply();
    }
    return result;
}
