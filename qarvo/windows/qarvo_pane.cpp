/*
 * Gives a window its own display, metrics that are set up once, and an optional scroller. Both
 * show and beforePaint go through ensureMetrics, so whichever comes first runs setupMetrics. Key
 * presses and scroll messages are offered to the scroller, which is also updated after each
 * layout.
 */
#include "qarvo/windows/qarvo_pane.h"

#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroller.h"

namespace {

const char* const paneClass = "QarvoPane";

DWORD paneStyle(QarvoWindow* parent, DWORD style) {
    return parent ? style | WS_CHILD : style;
}

}  // namespace

QarvoPane::QarvoPane(QarvoWindow* parent, QarvoSizer* sizer, DWORD style)
    : QarvoPane(NoCreate(), parent, sizer, style) {
    QarvoPane::createWindow();
}

QarvoPane::QarvoPane(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style)
    : QarvoWindow(parent, sizer, paneStyle(parent, style), nullptr, 0) {
    setClassName(paneClass);
    // The window base owns the display and deletes it in its destructor.
    setDisplay(new QarvoDisplay(this));
}

void QarvoPane::setupMetrics() {}
void QarvoPane::paneReserved1() {}
int QarvoPane::paintWhole(int, int) {
    return 0;
}
void QarvoPane::paneReserved2() {}

void QarvoPane::scrollContents(int dx, int dy, const QarvoRect& clip) {
    if (!hwnd())
        return;
    RECT area = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    // An empty clip means no limit: the whole client area scrolls.
    const RECT* limit = clip.isEmpty() ? nullptr : &area;
    ScrollWindowEx(hwnd(), dx, dy, limit, limit, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
}

void QarvoPane::ensureMetrics() {
    if (metricsReady_)
        return;
    // Set before the call, so that a setupMetrics that leads back here does not run again.
    metricsReady_ = true;
    setupMetrics();
}

LRESULT QarvoPane::handleMessage(QarvoEvent& event) {
    // The scroller's own key handling: arrows and paging keys move the bars.
    if (event.message == WM_KEYDOWN && scroller_ && scroller_->onKey(event))
        return 0;
    return QarvoWindow::handleMessage(event);
}

int QarvoPane::onScroll(QarvoEvent& event) {
    // 0 without a scroller, as in the base operation.
    return scroller_ ? scroller_->onScroll(event) : 0;
}

int QarvoPane::show(int showCode) {
    ensureMetrics();
    return QarvoWindow::show(showCode);
}

int QarvoPane::onPaint(QarvoEvent&) {
    return 0;
}

void QarvoPane::beforePaint() {
    ensureMetrics();
}

void QarvoPane::afterLayout() {
    // A sized scroller measures its ranges against the pane's view.
    if (scroller_)
        scroller_->update();
}
