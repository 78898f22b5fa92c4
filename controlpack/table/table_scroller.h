// The table's scroller: the framework's window-bound scroller with the table's own thumb and
// page actions, which set the first visible row or column directly (in the shifted units of
// very large tables). Line scrolling stays the framework's and reaches Table::scrollContents.
#pragma once

#include "qarvo/layout/qarvo_scroller.h"

class Table;

class TableScroller : public QarvoScroller {
public:
    explicit TableScroller(Table* table);
    ~TableScroller() override;

    int vertThumb() override;
    int horzThumb() override;
    int vertPageBack() override;
    int vertPageForward() override;
    int horzPageBack() override;
    int horzPageForward() override;

private:
    int thumb(bool vertical);
    int page(bool vertical, bool back);
    Table* table_;
};
