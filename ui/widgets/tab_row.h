// The row of tabs of a tab strip, apart from windows: where each tab goes, which tab overflows
// the row, whether all fit, which tab a point hits, and scrolling the row by the arrow buttons.
//
// Two looks: the sheet look (tabs hang below the page area, overlapping by their slant, the
// first at x 8) and the classic look (tabs stand apart above it, the first at x 3). Tabs before
// the first visible index are hidden: their geometry is all zero. The first visible index
// always stays on a page: scrolling forward stops at the last page.
#pragma once

#include <functional>
#include <vector>

#include "qarvo/core/qarvo_geometry.h"

struct TabGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    QarvoRect rect() const { return QarvoRect(x, y, x + width, y + height); }
};

class TabRow {
public:
    explicit TabRow(bool sheetLook) : sheet_(sheetLook) {}

    bool sheetLook() const { return sheet_; }
    int firstTabOffset() const { return sheet_ ? 8 : 3; }

    // The pages' tab geometry, in page order (the pages own it).
    void setTabs(std::vector<TabGeometry*> tabs) { tabs_ = std::move(tabs); }
    const std::vector<TabGeometry*>& tabs() const { return tabs_; }
    int count() const { return static_cast<int>(tabs_.size()); }

    const QarvoRect& tabArea() const { return area_; }
    void setTabArea(const QarvoRect& area) { area_ = area; }

    // Places a tab appended after the others (before the next layout): right of the last tab
    // at the classic height in both looks.
    void placeAppended(TabGeometry& tab) const;
    // Lays out every tab; measure(i) sets the width and height of the visible tab i.
    void layout(const std::function<void(int)>& measure);
    // The first tab (hidden ones included) that passes the tab area's right edge, else the
    // last; -1 without tabs.
    int overflowIndex() const;
    // The sum of the widths (each less 5 in the sheet look) less 2 is below the row's width
    // less the first tab offset less 3.
    bool allTabsFit(int rowWidth) const;
    // The first tab whose rectangle holds the point (edges included), when the point lies in
    // the tab area; -1 otherwise.
    int hitTest(QarvoPoint point) const;

    int firstVisible() const { return firstVisible_; }
    bool backEnabled() const { return backEnabled_; }
    bool forwardEnabled() const { return forwardEnabled_; }
    // One tab further, not past the last page; then lays out.
    void scrollForward(const std::function<void(int)>& measure);
    void scrollBack(const std::function<void(int)>& measure);

private:
    bool sheet_;
    std::vector<TabGeometry*> tabs_;
    QarvoRect area_;
    int firstVisible_ = 0;
    bool backEnabled_ = false;
    bool forwardEnabled_ = true;
};
