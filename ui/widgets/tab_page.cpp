/*
 * Measures and draws single tabs in two shapes. measure() fills in width and height from the
 * label's text extent and the strip's layout writes x and y. draw() then calls the virtual
 * drawTab() and drawLabel(), which read that geometry and the selected mark. Both use the
 * display's DC without locking it, so a caller other than draw() must hold the lock.
 */
#include "ui/widgets/tab_page.h"

#include "qarvo/draw/qarvo_display.h"
#include "ui/widgets/tab_drawing.h"
#include "ui/widgets/tab_strip.h"

TabPage::TabPage(TabStrip* strip, short id, const char* label)
    : strip_(strip), label_(label ? new QarvoString(label) : nullptr), id_(id) {
    // Virtual calls do not reach a derived class from here, so a ShapedTabPage keeps the 14-pixel
    // allowance until a layout measures it again.
    TabPage::measure();
}

TabPage::~TabPage() = default;

QarvoSize TabPage::labelExtent() const {
    QarvoDisplay* display = strip_->display();
    display->lock();
    const QarvoSize size = display->textExtent(label_ ? label_->c_str() : "Empty");
    display->unlock();
    return size;
}

void TabPage::measure() {
    const QarvoSize text = labelExtent();
    // Leaves 7 pixels on each side of the text, which drawLabel starts at x + 7. A text 15 high
    // gives a tab 15 + 7 = 22 high.
    tab.width = text.cx + 14;
    tab.height = text.cy + text.cy / 2;
}

void ShapedTabPage::measure() {
    const QarvoSize text = labelExtent();
    tab.width = text.cx + 18;
    tab.height = text.cy + text.cy / 2;
}

// Changes width and height but not x, so the tabs to the right stay put until the strip lays out
// again, as TabStrip::setPageLabel does.
void TabPage::setLabel(const char* text) {
    if (label_)
        *label_ = QarvoString(text ? text : "");
    else
        label_.reset(new QarvoString(text ? text : ""));
    measure();
}

void TabPage::draw() {
    QarvoDisplay* display = strip_->display();
    display->lock();
    drawTab();
    drawLabel();
    display->unlock();
    repaint = 0;
}

void TabPage::drawTab() {
    HDC dc = strip_->display()->dc();
    // The current tab is drawn 2 pixels larger up and left, its right and bottom edges kept.
    int x = tab.x, y = tab.y, w = tab.width, h = tab.height, d = 3;
    // With x 10 and w 60 the raised tab spans 8 to 70. An unselected tab keeps d = 3, so its fill
    // reaches up to y - 2, the height of the top line of its raised form.
    if (selected) {
        x -= 2, y -= 2, w += 2, h += 2, d = 0;
    }
    {
        ScopedBrush brush(dc, buttonFace());
        ScopedPen pen(dc, buttonFace());
        const POINT shape[] = {{x + w - 1, y - d + 1}, {x + w - 1, y + h}, {x, y + h},
                               {x, y - d + 2},         {x + 2, y - d + 1}, {x + w - 1, y - d + 1}};
        Polygon(dc, shape, 6);
    }
    {
        ScopedPen pen(dc, buttonShadow());
        polyline(dc, {{x + w - 1, y + 1}, {x + w - 1, y + h}});
    }
    {
        ScopedPen pen(dc, WHITE_PEN, true);
        // An unselected tab draws its own piece of the white line under the row; the current one
        // leaves it out and so opens onto the page area.
        if (!selected)
            polyline(dc, {{x + w, y + h}, {x, y + h}, {x, y + 2}, {x + 2, y}, {x + w - 1, y}});
        else
            polyline(dc, {{x, y + h}, {x, y + 2}, {x + 2, y}, {x + w - 1, y}});
    }
    {
        ScopedPen pen(dc, BLACK_PEN, true);
        polyline(dc, {{x + w - 1, y + 1}, {x + w, y + 2}, {x + w, y + h}});
    }
}

void TabPage::drawLabel() {
    if (!label_)
        return;
    HDC dc = strip_->display()->dc();
    const int x = tab.x, y = tab.y, w = tab.width, h = tab.height;
    const int s = selected ? 1 : 0;
    if (selected) {
        ScopedBrush brush(dc, buttonFace());
        HPEN frame = CreatePen(PS_DOT, 1, buttonShadow());
        HGDIOBJ previous = SelectObject(dc, frame);
        RoundRect(dc, x + 1, y + h / 8 - 1, x + w - 3, y + h - h / 8, 3, 3);
        SelectObject(dc, previous);
        DeleteObject(frame);
    }
    TextOutA(dc, x + 7 - s, y + h / 4 - 1 - s, label_->c_str(), static_cast<int>(label_->length()));
}

void ShapedTabPage::drawTab() {
    HDC dc = strip()->display()->dc();
    // t is the run of the slant, the same third of the height by which TabRow::layout overlaps
    // sheet tabs.
    const int x = tab.x, y = tab.y, w = tab.width, h = tab.height, t = h / 3;
    const POINT shape[] = {
        {x, y + 1}, {x + t, y + h}, {x + w - t, y + h}, {x + w, y + 1}, {x, y + 1}};
    if (selected) {
        ScopedBrush brush(dc, buttonFace());
        ScopedPen pen(dc, buttonFace());
        Polygon(dc, shape, 5);
    } else {
        ScopedBrush brush(dc, RGB(255, 255, 255));
        ScopedPen pen(dc, BLACK_PEN, true);
        Polygon(dc, shape, 5);
    }
    if (selected) {
        {
            ScopedPen pen(dc, BLACK_PEN, true);
            // Four of the five points give the left slant, the bottom and the right slant; the top
            // stays open towards the page.
            Polyline(dc, shape, 4);
        }
        {
            ScopedPen pen(dc, WHITE_PEN, true);
            polyline(dc, {{x + 1, y + 1}, {x + t + 1, y + h}});
        }
        ScopedPen pen(dc, buttonShadow());
        polyline(dc, {{x + t + 1, y + h - 1}, {x + w - t - 1, y + h - 1}, {x + w - 1, y + 1}});
    }
    // The top line joins the current tab to the page area above it.
    ScopedPen pen(dc, selected ? buttonFace() : buttonShadow());
    polyline(dc, {{x, y}, {x + w + 1, y}});
}

void ShapedTabPage::drawLabel() {
    if (!label())
        return;
    QarvoDisplay* display = strip()->display();
    HDC dc = display->dc();
    // TextOutA fills behind the letters, so the background colour has to match the tab's fill.
    // Both colours are put back for the tabs drawn next.
    const COLORREF background = SetBkColor(dc, selected ? buttonFace() : RGB(255, 255, 255));
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const int s = selected ? 1 : 0;
    TextOutA(dc, tab.x + 9, tab.y + tab.height / 4 + s - 1, label()->c_str(),
             static_cast<int>(label()->length()));
    SetBkColor(dc, background);
    SetTextColor(dc, text);
}
