/*
 * Connects an outline tree to a real window. Key, press and paint messages are turned into calls
 * on tree_, which answers through the OutlineHost overrides at the end: repaint requests,
 * scrolling, focus and the window's measures. Presses arrive through onButtonDown, arrow keys
 * through a message hook, and painting goes through a DisplayPainter built for one paint. The row
 * height set in setupMetrics feeds the content height, the scroll steps and the tree's row
 * arithmetic, so a font change has to pass through it.
 */
#include "ui/widgets/outline_view.h"

#include "qarvo/core/qarvo_event.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_scroller.h"
#include "ui/widgets/outline_image_list.h"

namespace {

// Draws rows on the view's display with its pens and image list.
class DisplayPainter : public OutlinePainter {
public:
    DisplayPainter(QarvoDisplay* display, QarvoPen* boxPen, QarvoPen* signPen,
                   OutlineImageList* images)
        : display_(display), boxPen_(boxPen), signPen_(signPen), images_(images) {}

    void box(int x, int y, bool expanded) override {
        HDC dc = display_->dc();
        HGDIOBJ previous = SelectObject(dc, boxPen_->handle());
        // Rectangle leaves out its right and bottom edges, so the box covers x to x + 10 with its
        // centre at x + 5. LineTo leaves out its end point too: the minus runs from x + 2 to x +
        // 8, three pixels either side of the centre, and the plus stroke does the same vertically.
        Rectangle(dc, x, y, x + 11, y + 11);
        SelectObject(dc, signPen_->handle());
        MoveToEx(dc, x + 2, y + 5, nullptr);
        LineTo(dc, x + 9, y + 5);
        if (!expanded) {
            MoveToEx(dc, x + 5, y + 2, nullptr);
            LineTo(dc, x + 5, y + 9);
        }
        // The view's pens must not stay selected in the device context, because GDI cannot delete
        // a selected pen.
        SelectObject(dc, previous);
    }
    void image(int index, int x, int y) override {
        if (images_)
            images_->draw(display_, x, y, index);
    }
    void text(int x, int y, const std::string& text, bool selected) override {
        HDC dc = display_->dc();
        if (!selected) {
            TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
            return;
        }
        // Both colours are put back after the text, since the rows drawn next use the same device
        // context.
        const COLORREF foreground = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        const COLORREF background = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
        SetTextColor(dc, foreground);
        SetBkColor(dc, background);
    }

private:
    QarvoDisplay* display_;
    QarvoPen* boxPen_;
    QarvoPen* signPen_;
    OutlineImageList* images_;
};

constexpr int kArrowKeys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};

}  // namespace

OutlineView::OutlineView(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char*, int,
                         unsigned flags)
    : QarvoPane(parent, sizer, style | WS_VSCROLL), tree_(*this, flags) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    setBackColour(QarvoColour(window));
    display()->setBackColour(QarvoColour(window));
    display()->setTextColour(QarvoColour(GetSysColor(COLOR_WINDOWTEXT)));
    // setBrush hands back the brush it replaces, which is deleted here; setFont treats the old
    // font the same way.
    delete display()->setBrush(new QarvoBrush(QarvoColour(window)));
    setVertScrollBar(new QarvoScrollBar(this, QarvoScrollBar::vertical));
    scroller_ = new QarvoScroller(this, true);
    addMessageHook(this, &OutlineView::onKeyDown, WM_KEYDOWN);
    boxPen_.reset(new QarvoPen(QarvoColour(RGB(64, 64, 64)), PS_SOLID, 1));
    signPen_.reset(new QarvoPen(BLACK_PEN));
}

// The image list installed at this point goes with the view; lists replaced earlier belong to
// whoever called setImageList. Clearing scroller_ turns any later updateScrollRange into a no-op.
OutlineView::~OutlineView() {
    delete scroller_;
    scroller_ = nullptr;
    removeMessageHook(this, &OutlineView::onKeyDown, WM_KEYDOWN);
    delete imageList_;
}

LRESULT OutlineView::handleMessage(QarvoEvent& event) {
    // Inside a dialog this keeps arrow keys and characters coming to the view instead of moving
    // between controls. Tab is not claimed.
    if (event.message == WM_GETDLGCODE)
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // The arrow keys move the selection (the key hook); they must not scroll as well.
    if (event.message == WM_KEYDOWN)
        for (int key : kArrowKeys)
            if (static_cast<int>(event.wParam) == key)
                return QarvoWindow::handleMessage(event);
    return QarvoPane::handleMessage(event);
}

int OutlineView::onButtonDown(QarvoEvent& event) {
    return mousePress(event);
}

int OutlineView::mousePress(QarvoEvent& event) {
    QarvoMouseEvent mouse(event);
    const int button = mouse.isButton(1) ? 1 : mouse.isButton(2) ? 2 : 3;
    const QarvoPoint p = mouse.point();
    // Only x is shifted into content coordinates. y stays a window coordinate, and the tree can
    // ask for the vertical origin through originY.
    return tree_.mousePress(p.x + display()->origin().x, p.y, button, GetTickCount(),
                            GetDoubleClickTime());
}

int OutlineView::onKeyDown(QarvoEvent& event) {
    tree_.keyDown(static_cast<int>(event.wParam));
    return 0;
}

int OutlineView::onFocus(QarvoEvent& event) {
    // Serves both gaining and losing focus: any message other than WM_SETFOCUS clears the flag
    // that focused() reports.
    focused_ = event.message == WM_SETFOCUS;
    return 0;
}

int OutlineView::canvasSize(QarvoSize& size) {
    // The width is given as 0; the height follows the shown rows, so 10 rows of 20 pixels give
    // 200.
    size = QarvoSize(0, tree_.contentHeight());
    return 1;
}

int OutlineView::onPaint(QarvoEvent&) {
    display()->lock();
    const QarvoRect clip = display()->clipBox();
    DisplayPainter painter(display(), boxPen_.get(), signPen_.get(), imageList_);
    tree_.paint(painter, clip.top(), clip.bottom());
    display()->unlock();
    return 0;
}

void OutlineView::setupMetrics() {
    display()->lock();
    const QarvoSize sample = display()->textExtent("MMM MMM MMM", 9);
    // A quarter of the text height is added as spacing, in whole pixels: a height of 16 gives rows
    // of 20.
    tree_.setRowHeight(sample.cy + sample.cy / 4);
    // An indent of -1 means "not chosen yet". Any other value was set earlier and is kept.
    if (tree_.indent() == -1)
        tree_.setIndent(sample.cx / 3);
    scroller_->setVertLineStep(tree_.rowHeight());
    scroller_->setVertPageStep(4 * tree_.rowHeight());
    display()->unlock();
}

// Takes ownership of the font and deletes the previous one. The indent goes back to -1 so that
// setupMetrics derives it from the new font, which discards an indent set through setIndent.
// setupMetrics locks the display again inside this lock, so each lock needs its own unlock. A null
// font changes nothing but still allows the immediate update.
void OutlineView::setFont(QarvoFont* font, int redraw) {
    if (font) {
        display()->lock();
        delete display()->setFont(font);
        tree_.setIndent(-1);
        setupMetrics();
        display()->unlock();
        repaintAll();
    }
    if (redraw && hwnd())
        UpdateWindow(hwnd());
}

int OutlineView::notify(OutlineEvent&) {
    return 0;
}

// Does not repaint, so the caller has to ask for that. Passing the list already installed returns
// that same pointer, which is still in use here and must not be deleted.
OutlineImageList* OutlineView::setImageList(OutlineImageList* list) {
    OutlineImageList* previous = imageList_;
    imageList_ = list;
    if (list)
        tree_.setImageSize(list->width(), list->height());
    else
        tree_.clearImages();
    return previous;
}

void OutlineView::setShowBoxes(int flag) {
    // Comparing as booleans makes every nonzero flag equal, and an unchanged setting costs no
    // repaint.
    if ((flag != 0) == tree_.showBoxes())
        return;
    tree_.setShowBoxes(flag != 0);
    repaintAll();
}

void OutlineView::setIndent(int pixels) {
    tree_.setIndent(pixels);
    repaintAll();
}

// ---- OutlineHost ----

void OutlineView::repaintAll() {
    if (hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
}

void OutlineView::repaintBand(int top, int height) {
    if (!hwnd())
        return;
    RECT client;
    GetClientRect(hwnd(), &client);
    // With top 40 and height 20 the band is 40 to 60, across the full client width.
    RECT band = {0, top, client.right, height < 0 ? client.bottom : top + height};
    InvalidateRect(hwnd(), &band, TRUE);
}

void OutlineView::updateNow() {
    if (hwnd())
        UpdateWindow(hwnd());
}

void OutlineView::updateScrollRange() {
    if (scroller_)
        scroller_->update();
}

int OutlineView::originY() {
    return display()->origin().y;
}

int OutlineView::windowTop() {
    return 0;
}

int OutlineView::windowBottom() {
    // Starting from zeros makes the answer 0 while there is no window.
    RECT client = {0, 0, 0, 0};
    if (hwnd())
        GetClientRect(hwnd(), &client);
    return client.bottom;
}

void OutlineView::scrollToRow(int row) {
    // The scroll range is refreshed before the thumb moves, because rows opened just before may
    // have made the content longer. The thumb position counts rows, not pixels. Unlike
    // updateScrollRange, this needs scroller_ to exist.
    scroller_->update();
    vertScrollBar()->setThumbPosition(row);
    scroller_->vertApply();
}

void OutlineView::takeFocus() {
    if (hwnd())
        SetFocus(hwnd());
}
