/*
 * Carries out thumb drags and page steps on either scroll bar by setting the table's first row or
 * column. The six overrides lead into thumb() and page(), where a flag picks the axis. Both take a
 * bar position equal to the previous one as no movement. Otherwise they change the first index,
 * call layout() so that edges and visible range follow it, repaint at once and record the bar's
 * position for the next comparison.
 */
#include "controlpack/table/table_scroller.h"

#include <windows.h>

#include <algorithm>

#include "controlpack/table/table.h"
#include "qarvo/layout/qarvo_scroll_bar.h"

TableScroller::TableScroller(Table* table) : QarvoScroller(table), table_(table) {}

TableScroller::~TableScroller() = default;

int TableScroller::vertThumb() {
    return thumb(true);
}
int TableScroller::horzThumb() {
    return thumb(false);
}
int TableScroller::vertPageBack() {
    return page(true, true);
}
int TableScroller::vertPageForward() {
    return page(true, false);
}
int TableScroller::horzPageBack() {
    return page(false, true);
}
int TableScroller::horzPageForward() {
    return page(false, false);
}

int TableScroller::thumb(bool vertical) {
    QarvoScrollBar* bar = vertical ? vertBar() : horzBar();
    if (!bar || bar->position() == bar->previous())
        return 0;
    const int shift = vertical ? table_->rowShift_ : table_->columnShift_;
    const std::uint32_t first =
        table_geometry::firstAtThumb(static_cast<std::uint32_t>(bar->position()), shift);
    (vertical ? table_->firstRow_ : table_->firstColumn_) = first;
    table_->layout();
    InvalidateRect(table_->hwnd(), nullptr, FALSE);
    UpdateWindow(table_->hwnd());
    bar->setPrevious(bar->position());
    return 1;
}

int TableScroller::page(bool vertical, bool back) {
    QarvoScrollBar* bar = vertical ? vertBar() : horzBar();
    if (!bar || bar->position() == bar->previous())
        return 0;
    std::uint32_t& first = vertical ? table_->firstRow_ : table_->firstColumn_;
    const std::uint32_t count = vertical ? table_->rows_ : table_->columns_;
    auto sizeOf = [&](std::uint32_t n) {
        return vertical ? table_->rowHeight(n) : table_->columnWidth(n);
    };
    // Walks back from the first row, adding sizes until the area is full. With rows 20 high, an
    // area of 100 and first 10, the sum reaches 100 at row 6, which becomes the first.
    if (back) {
        const int area = (vertical ? table_->cellsArea_.height() - table_->labelHeight()
                                   : table_->cellsArea_.width() - table_->labelWidth());
        int sum = 0;
        std::uint32_t n = first;
        std::uint32_t target = 1;
        while (n >= 2) {
            sum += sizeOf(n);
            if (sum >= area) {
                // A first row that fills the area by itself would otherwise stay first, so the
                // step goes back one.
                target = n == first ? n - 1 : n;
                break;
            }
            --n;
        }
        first = std::max<std::uint32_t>(target, 1);
    } else {
        const CellRange& v = table_->visible_;
        // The far end of the visible range becomes the new first, cut to the table and kept at 1
        // or more even when the count is 0.
        first = std::min(vertical ? v.to.row : v.to.column, count);
        first = std::max<std::uint32_t>(first, 1);
    }
    table_->layout();
    InvalidateRect(table_->hwnd(), nullptr, FALSE);
    UpdateWindow(table_->hwnd());
    const int shift = vertical ? table_->rowShift_ : table_->columnShift_;
    const int position = shift ? static_cast<int>(table_geometry::thumbAtFirst(first, shift))
                               : static_cast<int>(first);
    if (position != bar->position())
        bar->setPosition(position);
    // Read back from the bar, so that the next call compares with what the bar really holds.
    bar->setPrevious(bar->position());
    return 0;
}
