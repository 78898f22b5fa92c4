/*
 * Computes tab positions by writing straight into the geometry the pages own. The tab list and the
 * tab area must be set before a layout, which walks from left to right and places each visible tab
 * from the one before it. Hit testing and the overflow and fit checks read the result, and
 * scrolling moves the first visible index and lays out again.
 */
#include "ui/widgets/tab_row.h"

void TabRow::placeAppended(TabGeometry& tab) const {
    const TabGeometry* last = tabs_.empty() ? nullptr : tabs_.back();
    if (last == &tab)
        last = tabs_.size() > 1 ? tabs_[tabs_.size() - 2] : nullptr;
    tab.x = last ? last->x + last->width + 1 : firstTabOffset();
    tab.y = area_.bottom() - tab.height - 1;
}

void TabRow::layout(const std::function<void(int)>& measure) {
    for (int i = 0; i < count(); ++i) {
        TabGeometry& tab = *tabs_[static_cast<std::size_t>(i)];
        if (i < firstVisible_) {
            tab = TabGeometry{};
            continue;
        }
        // Measuring comes first because the slant and the classic y both depend on the new height.
        measure(i);
        const int slant = tab.height / 3;
        if (i == firstVisible_) {
            tab.x = firstTabOffset();
        } else {
            const TabGeometry& previous = *tabs_[static_cast<std::size_t>(i - 1)];
            // After a tab of width 60, the sheet look with height 24 goes from x 8 to 8 + 60 - 8 +
            // 1 = 61; the classic look goes from x 3 to 64.
            tab.x =
                sheet_ ? previous.x + previous.width - slant + 1 : previous.x + previous.width + 1;
        }
        tab.y = sheet_ ? area_.top() : area_.bottom() - tab.height - 1;
    }
}

int TabRow::overflowIndex() const {
    for (int i = 0; i < count(); ++i)
        if (tabs_[static_cast<std::size_t>(i)]->right() > area_.right())
            return i;
    return count() - 1;
}

bool TabRow::allTabsFit(int rowWidth) const {
    int sum = 0;
    for (const TabGeometry* tab : tabs_)
        sum += tab->width - (sheet_ ? 5 : 0);
    // Two sheet tabs of width 60 sum to 110, and 108 < rowWidth - 11 holds from a row width of 120
    // on.
    return sum - 2 < rowWidth - firstTabOffset() - 3;
}

int TabRow::hitTest(QarvoPoint point) const {
    if (!area_.contains(point))
        return -1;
    // Where sheet tabs overlap the lower index wins, in line with drawPages, which paints from
    // last to first.
    for (int i = 0; i < count(); ++i)
        if (tabs_[static_cast<std::size_t>(i)]->rect().contains(point))
            return i;
    return -1;
}

void TabRow::scrollForward(const std::function<void(int)>& measure) {
    if (firstVisible_ < count() - 1)
        ++firstVisible_;
    backEnabled_ = firstVisible_ > 0;
    layout(measure);
    const int overflow = overflowIndex();
    // This only switches forward off; scrollBack switches it on again. A right edge exactly on the
    // area's edge does not count as fitting here.
    if (firstVisible_ >= count() - 1 ||
        (overflow >= 0 && tabs_[static_cast<std::size_t>(overflow)]->right() < area_.right()))
        forwardEnabled_ = false;
}

void TabRow::scrollBack(const std::function<void(int)>& measure) {
    if (firstVisible_ > 0)
        --firstVisible_;
    forwardEnabled_ = true;
    backEnabled_ = firstVisible_ > 0;
    layout(measure);
}
