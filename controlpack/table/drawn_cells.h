// Cells that draw more than text: a bitmap cell, and a cell whose contents the application
// draws inside the table's frame.
#pragma once

#include "controlpack/table/table_cell.h"

class QarvoBitmap;

class BitmapCell : public TableCell {
public:
    // Takes ownership of the bitmap (may be null).
    BitmapCell(CellStore* store, QarvoBitmap* bitmap, const CellPosition& position);
    ~BitmapCell() override;

    void draw(const QarvoRect& rectangle, QarvoDisplay& display, CellAttributeSet& set) override;

    QarvoBitmap* bitmap() const { return bitmap_; }
    // Answers the previous bitmap, which the caller then owns.
    QarvoBitmap* setBitmap(QarvoBitmap* bitmap);

private:
    QarvoBitmap* bitmap_;
};

class DrawnCell : public TableCell {
public:
    DrawnCell(CellStore* store, const CellPosition& position);
    ~DrawnCell() override;

    void draw(const QarvoRect& rectangle, QarvoDisplay& display, CellAttributeSet& set) override;
    // Draws the contents; non-zero leaves out the selection marks.
    virtual int drawContents(const QarvoRect& rectangle, QarvoDisplay& display,
                             CellAttributeSet& set) = 0;
};
