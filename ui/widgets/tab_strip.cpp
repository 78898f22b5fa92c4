/*
 * Runs a notebook control on top of TabRow's geometry. A resize goes through setupMetrics, which
 * takes the row height from the font, splits the client area into bands and lays out the tabs;
 * painting and hit testing read the outcome. Mouse, keyboard and direct calls meet in selectPage,
 * which sets the pages' marks, paints at once and then reports the change. Indices from TabRow are
 * used on pages_ directly, so both lists must keep the same order and length. Measuring and
 * drawing take place with the display locked.
 */
#include "ui/widgets/tab_strip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "controlpack/controls/bitmap_button.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_bitmap_display.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "ui/widgets/tab_drawing.h"

namespace {

QarvoRect clientRect(HWND hwnd) {
    RECT r = {0, 0, 0, 0};
    if (hwnd)
        GetClientRect(hwnd, &r);
    return QarvoRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace

TabStrip::TabStrip(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, unsigned flags)
    : QarvoPane(parent, sizer, style | WS_TABSTOP),
      row_((flags & kTabSheetLook) != 0),
      flags_(flags) {
    forward_ = new ToolBarButton(this, new QarvoSizer(0, 0, 1, 1), 0, kTabForwardButtonId, nullptr);
    back_ = new ToolBarButton(this, new QarvoSizer(0, 0, 1, 1), 0, kTabBackButtonId, nullptr);
    forward_->show(SW_SHOW);
    back_->show(SW_SHOW);
    // Matches TabRow's starting state, in which back is off and forward is on.
    EnableWindow(back_->hwnd(), FALSE);
    forward_->addNotifyHandler(this, &TabStrip::scrollTabsForward);
    back_->addNotifyHandler(this, &TabStrip::scrollTabsBack);
    // Pages measure their labels with this font as soon as they are constructed, so it has to be
    // in place before any page is made. The destructor pops and deletes it.
    display()->pushFont(new QarvoFont("Arial", 80, 400));
    setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
    addMessageHook(this, &TabStrip::onKeyDown, WM_KEYDOWN);
}

TabStrip::~TabStrip() {
    removeMessageHook(this, &TabStrip::onKeyDown, WM_KEYDOWN);
    delete display()->popFont();
    // Pages are deleted here, so a pointer to one must not be used after the strip is gone.
    for (TabPage* page : pages_)
        delete page;
}

// ---- layout ----

void TabStrip::setMargins(int left, int top, int right, int bottom) {
    const int values[4] = {left, top, right, bottom};
    // The order is left, top, right, bottom. A zero keeps the earlier value: setMargins(0, 5, 0,
    // 0) changes the top margin alone.
    for (int i = 0; i < 4; ++i)
        if (values[i])
            margins_[i] = values[i];
}

QarvoRect TabStrip::pageArea() const {
    const QarvoRect whole = clientRect(hwnd());
    int top = whole.top() + margins_[1];
    int bottom = whole.bottom() - margins_[3];
    // Margins count from the client edge, not from the row, so the larger of the two wins. In the
    // classic look with a row 30 high, a top margin of 10 gives a top of 30 and a margin of 40
    // gives 40.
    if (sheetLook())
        bottom = std::min(bottom, rowBand_.top());
    else
        top = std::max(top, rowBand_.bottom());
    return QarvoRect(whole.left() + margins_[0], top, whole.right() - margins_[2], bottom);
}

void TabStrip::placeBands() {
    const QarvoRect whole = clientRect(hwnd());
    rowBand_ =
        sheetLook()
            ? QarvoRect(whole.left(), whole.bottom() - rowHeight_, whole.right(), whole.bottom())
            : QarvoRect(whole.left(), whole.top(), whole.right(), whole.top() + rowHeight_);
    const int arrowWidth = (flags_ & kTabWideArrows) ? 50 : 3;
    arrowArea_ = QarvoRect(rowBand_.right() - arrowWidth, rowBand_.top(), rowBand_.right(),
                           rowBand_.bottom());
    // The tab area stops where the arrows begin; overflow, hit testing and the clipping of tabs
    // all use this edge rather than the band's.
    row_.setTabArea(
        QarvoRect(rowBand_.left(), rowBand_.top(), arrowArea_.left(), rowBand_.bottom()));
    // The two buttons side by side in the arrow area, each 40% of its width and 90% of its height.
    const int buttonWidth = arrowArea_.width() * 40 / 100;
    const int buttonHeight = arrowArea_.height() * 90 / 100;
    // The rest is split into three gaps. A width of 50 gives buttons of 20 and gaps of 10 / 3 = 3,
    // so back starts at 3 and forward at 26. A width of 3 gives buttons of 1 and no gap.
    const int gap = (arrowArea_.width() - 2 * buttonWidth) / 3;
    const int y = arrowArea_.top() + (arrowArea_.height() - buttonHeight) / 2;
    back_->sizer()->setRect(
        QarvoRect(QarvoPoint(arrowArea_.left() + gap, y), QarvoSize(buttonWidth, buttonHeight)), 0);
    forward_->sizer()->setRect(QarvoRect(QarvoPoint(arrowArea_.left() + 2 * gap + buttonWidth, y),
                                         QarvoSize(buttonWidth, buttonHeight)),
                               0);
}

// Draws one arrow bitmap for each button, sized from the text height: 15 gives 10 by 12. Both
// bitmaps are drawn through the same off-screen surface, one after the other.
void TabStrip::makeArrowImages(int textHeight) {
    const int w = 2 * textHeight / 3;
    const int h = w + 2;
    QarvoBitmapDisplay surface(display(), w, h);
    for (int arrow = 0; arrow < 2; ++arrow) {
        QarvoBitmap* bitmap = new QarvoBitmap(display(), w, h);
        surface.setBitmap(bitmap);
        surface.lock();
        HDC dc = surface.dc();
        const RECT all = {0, 0, w, h};
        HBRUSH face = CreateSolidBrush(buttonFace());
        FillRect(dc, &all, face);
        DeleteObject(face);
        {
            ScopedPen pen(dc, BLACK_PEN, true);
            HGDIOBJ previous = SelectObject(dc, GetStockObject(BLACK_BRUSH));
            const int L = 0, T = 0, R = w, B = h;
            // For 10 by 12 the back arrow has its tip at (0, 5) and its base at x 6 from y 2 to 8;
            // the forward arrow has its tip at (8, 5) and its base at x 2.
            const POINT left[] = {{L + w / 4 - 2, h / 2 - 1},
                                  {R - w / 4 - 2, T + h / 4 - 1},
                                  {R - w / 4 - 2, B - h / 4 - 1}};
            const POINT right[] = {
                {R - w / 4, h / 2 - 1}, {L + w / 4, T + h / 4 - 1}, {L + w / 4, B - h / 4 - 1}};
            Polygon(dc, arrow == 0 ? left : right, 3);
            SelectObject(dc, previous);
        }
        surface.unlock();
        // The surface lets go of the bitmap before the button receives it, as the surface is used
        // again and then destroyed while the bitmap lives on.
        surface.setBitmap(nullptr);
        ToolBarButton* button = arrow == 0 ? back_ : forward_;
        // What setBitmap returns is deleted here, which does nothing when it is null.
        delete button->setBitmap(bitmap, 0, 0, 0);
    }
}

void TabStrip::setupMetrics() {
    display()->lock();
    // Just the height of this sample text is used, so its wording has no effect on the width of
    // anything.
    const int textHeight = display()->textExtent("Qarvo is the Best").cy;
    // The images are made on the first call and keep that size through later resizes.
    if (imagesPending_) {
        imagesPending_ = false;
        makeArrowImages(textHeight);
    }
    // A text height of 15 and a caption height of 23 give a row of 31.
    rowHeight_ = textHeight + GetSystemMetrics(SM_CYCAPTION) - 7;
    // The bands go first because the layout reads the tab area that placeBands sets.
    placeBands();
    layoutTabs();
    display()->unlock();
}

void TabStrip::layoutTabs() {
    std::vector<TabGeometry*> tabs;
    for (TabPage* page : pages_)
        tabs.push_back(&page->tab);
    row_.setTabs(tabs);
    display()->lock();
    // measure() is virtual, so each page applies the rule of its own shape. TabRow calls this for
    // visible tabs and zeroes the hidden ones itself.
    row_.layout([this](int i) { pages_[static_cast<std::size_t>(i)]->measure(); });
    display()->unlock();
}

int TabStrip::onSize(QarvoEvent&) {
    setupMetrics();
    invalidateRect(clientRect(hwnd()));
    return 1;
}

void TabStrip::invalidateRect(const QarvoRect& rect) {
    // The handle check matters because InvalidateRect with a null window would repaint every
    // window on the desktop.
    if (!hwnd() || rect.isEmpty())
        return;
    RECT r = {rect.left(), rect.top(), rect.right(), rect.bottom()};
    InvalidateRect(hwnd(), &r, TRUE);
}

// ---- pages ----

void TabStrip::addPage(TabPage* page) {
    if (!page)
        return;
    std::vector<TabGeometry*> tabs;
    for (TabPage* p : pages_)
        tabs.push_back(&p->tab);
    // The row gets the current pages first, so that placeAppended finds the right last tab, and
    // then the list with the new page. The page is not selected, even when it is the first one.
    row_.setTabs(tabs);
    row_.placeAppended(page->tab);
    pages_.push_back(page);
    tabs.push_back(&page->tab);
    row_.setTabs(tabs);
    invalidateRect(row_.tabArea());
}

// Both arrays must hold count entries; a label may be null. The strip's look decides the class of
// the pages.
void TabStrip::addPages(const char* const* labels, const short* ids, unsigned short count) {
    for (unsigned i = 0; i < count; ++i)
        addPage(sheetLook() ? new ShapedTabPage(this, ids[i], labels[i])
                            : new TabPage(this, ids[i], labels[i]));
}

// Makes a page current, repaints what the change touches and reports it. A null page or the
// current one is ignored, so pageChanged does not run for a repeated selection.
void TabStrip::selectPage(TabPage* page) {
    if (!page || page == current_)
        return;
    TabPage* old = current_;
    if (old) {
        old->selected = 0;
        old->repaint = 1;
        auto at = std::find(pages_.begin(), pages_.end(), old);
        // Sheet tabs overlap, and redrawing the old tab would cover the slant of the one before
        // it, so every tab before the old one is redrawn on top in turn.
        if (sheetLook()) {
            for (auto p = pages_.begin(); p != at; ++p)
                (*p)->repaint = 1;
        } else if (at != pages_.end() && at != pages_.begin() && (*(at - 1))->tab.width != 0) {
            (*(at - 1))->repaint = 1;
        } else {
            // A raised classic tab reaches 2 pixels to the left, over its neighbour, which is
            // therefore redrawn. With no shown neighbour the tab stood at x 3 and reached x 1, so
            // the first 7 pixels of the area are invalidated instead.
            const QarvoRect& area = row_.tabArea();
            invalidateRect(QarvoRect(area.left(), area.top(), area.left() + 7, area.bottom()));
        }
    }
    page->selected = 1;
    page->repaint = 1;
    current_ = page;
    // The paint handler is called directly with a made-up event instead of waiting for a message.
    // The repaint marks let drawPages pick the changed tabs even where they lie outside the clip
    // box.
    QarvoEvent paintNow = {0, 0, WM_PAINT, hwnd()};
    display()->lock();
    onPaint(paintNow);
    display()->unlock();
    // Comes last, so an override already finds the new page in currentPage() and its tab on the
    // screen.
    pageChanged(page->id(), old ? old->id() : 0);
}

void TabStrip::selectPageById(short id) {
    // The first page with this id is taken; an unknown id changes nothing.
    for (TabPage* page : pages_)
        if (page->id() == id) {
            selectPage(page);
            return;
        }
}

void TabStrip::setPageLabel(short id, const char* text) {
    for (TabPage* page : pages_) {
        // Unlike selectPageById this goes on after a match, so all pages sharing the id get the
        // text. A new width moves the tabs after it, hence the layout and the repaint of the whole
        // tab area.
        if (page->id() != id)
            continue;
        page->setLabel(text);
        layoutTabs();
        invalidateRect(row_.tabArea());
    }
}

int TabStrip::allTabsFit() const {
    // Compares with the full band, arrow area included, not with the narrower tab area.
    return row_.allTabsFit(rowBand_.width()) ? 1 : 0;
}

void TabStrip::pageChanged(short newId, short oldId) {
    display()->lock();
    HDC dc = display()->dc();
    {
        ScopedPen pen(dc, buttonFace());
        ScopedBrush brush(dc, buttonFace());
        Rectangle(dc, 10, 50, 100, 30);
    }
    // Two ids of six characters, such as -32768, make a line of 49 characters, which fits.
    char text[80];
    std::snprintf(text, sizeof text, "Current page index is %d, old index is %d", newId, oldId);
    const COLORREF background = SetBkColor(dc, buttonFace());
    const COLORREF foreground = SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 10, 50, text, static_cast<int>(std::strlen(text)));
    SetBkColor(dc, background);
    SetTextColor(dc, foreground);
    display()->unlock();
}

// ---- input ----

int TabStrip::onButtonDown(QarvoEvent& event) {
    QarvoMouseEvent mouse(event);
    if (!mouse.isButton(1))
        return 0;
    const int hit = row_.hitTest(mouse.point());
    if (hit < 0)
        return 0;
    // Takes the keyboard focus so that the Left key reaches onKeyDown after a click.
    if (hwnd())
        SetFocus(hwnd());
    selectPage(pages_[static_cast<std::size_t>(hit)]);
    return 1;
}

int TabStrip::onKeyDown(QarvoEvent& event) {
    if (pages_.size() < 2 || event.wParam != VK_LEFT)
        return 0;
    // With no current page the search ends at end(), and the key is left unhandled as it is on the
    // first page.
    auto at = std::find(pages_.begin(), pages_.end(), current_);
    if (at == pages_.end() || at == pages_.begin())
        return 0;
    selectPage(*(at - 1));
    return 1;
}

void TabStrip::syncButtons() {
    EnableWindow(back_->hwnd(), row_.backEnabled());
    EnableWindow(forward_->hwnd(), row_.forwardEnabled());
}

// Measures under the lock, then copies the new enabled states to the buttons; syncButtons has to
// follow the scroll, which computes them. The whole band is invalidated because every shown tab
// moves.
int TabStrip::scrollTabsForward(QarvoEvent&) {
    display()->lock();
    row_.scrollForward([this](int i) { pages_[static_cast<std::size_t>(i)]->measure(); });
    display()->unlock();
    syncButtons();
    invalidateRect(rowBand_);
    return 0;
}

int TabStrip::scrollTabsBack(QarvoEvent&) {
    display()->lock();
    row_.scrollBack([this](int i) { pages_[static_cast<std::size_t>(i)]->measure(); });
    display()->unlock();
    syncButtons();
    invalidateRect(rowBand_);
    return 0;
}

// ---- painting ----

TabPage* TabStrip::overflowPage() const {
    const int index = row_.overflowIndex();
    return index < 0 ? nullptr : pages_[static_cast<std::size_t>(index)];
}

TabPage* TabStrip::firstShown() const {
    const int index = row_.firstVisible();
    // Without pages the index is 0 and not below the size, so the result is null and the painters
    // draw an unbroken line.
    return index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)]
                                                   : nullptr;
}

int TabStrip::onPaint(QarvoEvent&) {
    display()->lock();
    const QarvoRect clip = display()->clipBox();
    const QarvoRect whole = clientRect(hwnd());
    if (sheetLook())
        paintSheet(clip, whole);
    else
        paintClassic(clip, whole);
    display()->unlock();
    return 1;
}

// Draws the tabs from last to first, so an earlier tab lies over the one after it. holdCurrentBack
// leaves the current page for the end, which puts it over both neighbours; the sheet look needs
// this because its tabs overlap.
void TabStrip::drawPages(const QarvoRect& clip, bool holdCurrentBack, int extraHeight) {
    HDC dc = display()->dc();
    const QarvoRect& area = row_.tabArea();
    HRGN region = CreateRectRgn(area.left(), area.top(), area.right(), area.bottom());
    // Keeps a tab that passes the right edge from running into the arrow area.
    SelectClipRgn(dc, region);
    const COLORREF background = SetBkColor(dc, buttonFace());
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    // A tab is drawn when it touches the clip box, or when it is marked and lies in the tab area.
    // extraHeight widens the test downwards for the sheet shape, whose bottom line lies at y +
    // height.
    auto wanted = [&](TabPage* page) {
        const QarvoRect r(page->tab.x, page->tab.y, page->tab.right(),
                          page->tab.y + page->tab.height + extraHeight);
        return r.intersects(clip) || (r.intersects(area) && page->repaint);
    };
    for (auto p = pages_.rbegin(); p != pages_.rend(); ++p) {
        if (holdCurrentBack && *p == current_)
            continue;
        if (wanted(*p))
            (*p)->draw();
    }
    if (holdCurrentBack && current_ && wanted(current_))
        current_->draw();
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    // SelectClipRgn works with a copy, so the region is still ours to delete. Passing null lifts
    // the clipping, and the frame lines that follow may leave the tab area.
    SelectClipRgn(dc, nullptr);
    DeleteObject(region);
}

void TabStrip::paintSheet(const QarvoRect& clip, const QarvoRect& W) {
    HDC dc = display()->dc();
    const QarvoRect& area = row_.tabArea();
    const int L = area.left(), T = area.top(), R = area.right();
    const int rowRight = rowBand_.right();
    TabPage* first = firstShown();
    TabPage* q = overflowPage();
    if (area.intersects(clip)) {
        // The lines run beside the tabs, not through them: up to the first shown tab and on from
        // the last one. Without pages the left piece alone covers the area up to R - 1.
        const int firstX = first ? first->tab.x : R - 1;
        {
            ScopedPen pen(dc, BLACK_PEN, true);
            polyline(dc, {{L, T + 1}, {firstX, T + 1}});
            // A tab passing the area's edge is cut at R, so the line resumes there rather than at
            // the tab's own right edge.
            if (q)
                polyline(dc, {{std::min(q->tab.right(), R), T + 1}, {rowRight - 1, T + 1}});
        }
        ScopedPen pen(dc, buttonShadow());
        polyline(dc, {{L + 1, T}, {firstX, T}});
        if (q)
            polyline(dc, {{std::min(q->tab.right(), R), T}, {rowRight - 1, T}});
    }
    // Tabs come after the row's lines, so that the current tab's top line in face colour can open
    // it to the page.
    drawPages(clip, true, 1);
    if (QarvoRect(W.left(), W.top() + 5, W.left() + 1, T + 1).intersects(clip)) {
        ScopedPen pen(dc, WHITE_PEN, true);
        polyline(dc, {{W.left(), W.top() + 5}, {W.left(), T + 1}});
    }
    if (QarvoRect(W.right() - 2, W.top() + 5, W.right(), T + 1).intersects(clip)) {
        {
            ScopedPen pen(dc, BLACK_PEN, true);
            polyline(dc, {{W.right() - 1, W.top() + 5}, {W.right() - 1, T + 1}});
        }
        ScopedPen pen(dc, buttonShadow());
        polyline(dc, {{W.right() - 2, W.top() + 6}, {W.right() - 2, T}});
    }
    // The frame's top line is drawn last, over the upper ends of both side lines.
    if (QarvoRect(W.left(), W.top() + 5, W.right(), W.top() + 7).intersects(clip)) {
        ScopedPen pen(dc, WHITE_PEN, true);
        polyline(dc, {{W.right() - 1, W.top() + 5}, {W.left(), W.top() + 5}});
    }
}

void TabStrip::paintClassic(const QarvoRect& clip, const QarvoRect& W) {
    HDC dc = display()->dc();
    const QarvoRect& area = row_.tabArea();
    const int L = area.left(), B = area.bottom(), R = area.right();
    const int rowRight = rowBand_.right();
    TabPage* first = firstShown();
    TabPage* q = overflowPage();
    bool cut = false;
    if (area.intersects(clip)) {
        ScopedPen pen(dc, WHITE_PEN, true);
        // This is the line on which the tabs stand: layout puts a tab's y + height at B - 1, where
        // each unselected tab draws its own piece.
        polyline(dc, {{L, B - 1}, {first ? first->tab.x : R - 1, B - 1}});
        if (q) {
            polyline(dc, {{std::min(q->tab.right(), R), B - 1}, {rowRight - 1, B - 1}});
            cut = q->tab.right() > R;
        }
    }
    drawPages(clip, false, 0);
    if (cut) {
        // A torn edge right of the tab area: the last tab shown is cut.
        const int qt = q->tab.y, qb = q->tab.y + q->tab.height, h = q->tab.height;
        ScopedPen pen(dc, buttonShadow());
        // Drawn after drawPages because its points lie right of R, outside the tabs' clipping.
        // With qt 5 and a height of 24 the line bends at y 12, 18 and 25 and ends at 28.
        polyline(dc, {{R + 2, qt},
                      {R + 3, qt + h / 4 + 1},
                      {R + 1, qt + h / 2 + 1},
                      {R + 3, qb - h / 5},
                      {R + 2, qb - 1}});
    }
    if (QarvoRect(W.left(), B, W.left() + 1, W.bottom()).intersects(clip)) {
        ScopedPen pen(dc, WHITE_PEN, true);
        // Runs up to B - 1 to meet the white line under the tabs.
        polyline(dc, {{W.left(), W.bottom()}, {W.left(), B - 1}});
    }
    if (QarvoRect(W.right() - 2, B, W.right(), W.bottom()).intersects(clip)) {
        {
            ScopedPen pen(dc, BLACK_PEN, true);
            polyline(dc, {{W.right() - 1, B}, {W.right() - 1, W.bottom() - 1}});
        }
        ScopedPen pen(dc, buttonShadow());
        polyline(dc, {{W.right() - 2, B + 1}, {W.right() - 2, W.bottom() - 2}});
    }
    if (QarvoRect(W.left(), W.bottom() - 2, W.right(), W.bottom()).intersects(clip)) {
        ScopedPen pen(dc, BLACK_PEN, true);
        polyline(dc, {{W.right() - 1, W.bottom() - 1}, {W.left(), W.bottom() - 1}});
    }
}
