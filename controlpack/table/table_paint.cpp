// Painting the table: cells with their attributes, empty positions, labels in three looks.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "controlpack/table/cell_drawing.h"
#include "controlpack/table/cell_store.h"
#include "controlpack/table/table.h"
#include "controlpack/table/table_cell.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/draw/qarvo_region.h"

namespace {

// Puts the table's pen and brush on the display for a scope; the table keeps owning them.
class ToolsOn {
public:
    ToolsOn(QarvoDisplay& display, QarvoPen* pen, QarvoBrush* brush) : display_(display) {
        display_.pushPen(pen);
        display_.pushBrush(brush);
    }
    // Pops in the reverse order of the constructor. Anything pushed within the scope must be
    // popped before it ends.
    ~ToolsOn() {
        display_.popBrush();
        display_.popPen();
    }
    ToolsOn(const ToolsOn&) = delete;
    ToolsOn& operator=(const ToolsOn&) = delete;

private:
    QarvoDisplay& display_;
};

// Leaves the drawing position at the second point, so callers continue a corner with a single
// lineTo.
void line(QarvoDisplay& d, int x0, int y0, int x1, int y1) {
    d.moveTo(x0, y0);
    d.lineTo(x1, y1);
}

}  // namespace

using namespace cell_drawing;

// Paints the cells that the update rectangle touches. One attribute set serves the whole pass and
// is collected anew for each position, and row and column labels are drawn along with the cells
// beside them.
int Table::onPaint(QarvoEvent&) {
    QarvoDisplay& d = *display();
    CellAttributeSet set(*store_);
    const QarvoRect update = d.updateRect();
    const CellRange range = rangeAt(update);
    d.setClipRect(QarvoRect(0, 0, cellsArea_.right(), cellsArea_.bottom()));

    // Right of and below the last cell in the range: white.
    QarvoRect last;
    cellRectangle(last, range.to);
    // The area beyond the last cell is filled only where the update rectangle reaches past it.
    if (update.right() > last.right() || update.bottom() > last.bottom()) {
        ToolsOn white(d, whitePen_, whiteBrush_);
        if (update.right() > last.right())
            d.rectangle(last.right(), update.top(), update.right() + 1, update.bottom() + 1);
        if (update.bottom() > last.bottom())
            d.rectangle(update.left(), last.bottom(), update.right() + 1, update.bottom() + 1);
    }
    if (labelsShown_ && update.left() < labelSize_.cx && update.top() < labelSize_.cy)
        drawLabel(QarvoRect(0, 0, labelSize_.cx, labelSize_.cy), 0, 2);

    const CellRange selection = table_geometry::selectionSpan(current_, anchor_);
    // The test against 0 skips an empty range. The breaks at the largest value end the loops
    // before the counter wraps to 0.
    for (std::uint32_t row = range.from.row; row <= range.to.row && row != 0; ++row) {
        if (labelsShown_)
            drawLabel(QarvoRect(0, rowTop(row), labelSize_.cx, rowTop(row) + rowHeight(row)), row,
                      0);
        for (std::uint32_t column = range.from.column; column <= range.to.column && column != 0;
             ++column) {
            // Column labels are drawn during the first row alone, so each appears once per paint.
            if (labelsShown_ && row == range.from.row)
                drawLabel(QarvoRect(columnLeft(column), 0, columnLeft(column) + columnWidth(column),
                                    labelSize_.cy),
                          column, 1);
            const CellPosition p(column, row);
            // The current cell is not also marked as selected, although it lies within the span.
            // With the anchor unset, no cell counts as selected.
            set.current = p == current_;
            set.selected = !set.current && anchor_.column != 0 && selection.contains(p);
            set.collect(p);
            QarvoRect r;
            cellRectangle(r, p);
            if (TableCell* cell = store_->cellAt(p)) {
                cell->draw(r, d, set);
            } else if (column > columns_ || row > rows_) {
                ToolsOn white(d, whitePen_, whiteBrush_);
                d.rectangle(column > columns_ ? r.left() : r.left(), r.top(),
                            cellsArea_.right() + 1, cellsArea_.bottom() + 1);
            } else {
                drawCellFrame(r, set);
            }
            if (column == 0xFFFFFFFFu)
                break;
        }
        if (row == 0xFFFFFFFFu)
            break;
    }
    d.removeClip();
    return 1;
}

// Draws a position that has no stored cell. The background attribute stays applied until the marks
// are drawn; text colour and font are restored before that.
void Table::drawCellFrame(const QarvoRect& r, CellAttributeSet& set) {
    QarvoDisplay& d = *display();
    applyAttribute(set, attributeTextColour, d);
    applyAttribute(set, attributeBackground, d);
    applyAttribute(set, attributeFont, d);
    frameRectangle(r, d, set, blackPen_);
    restoreAttribute(set, attributeTextColour, d);
    restoreAttribute(set, attributeFont, d);
    drawMarks(r, d, set, blackPen_);
    restoreAttribute(set, attributeBackground, d);
}

// Axis 0 is a row label, 1 a column label and 2 the corner. Indexes past the table give a white
// rectangle without text.
void Table::drawLabel(const QarvoRect& r, std::uint32_t index, int axis) {
    QarvoDisplay& d = *display();
    if ((axis == 0 && index > rows_) || (axis == 1 && index > columns_)) {
        ToolsOn white(d, whitePen_, whiteBrush_);
        d.rectangle(r);
        return;
    }
    char text[32] = "";
    // Declared outside the switch because shown points into its buffer until the text is drawn.
    QarvoString stored;
    const char* shown = text;
    // Style 0 shows the number, 2 the stored text and 3 the letters, so column 28 reads AB. Any
    // other style leaves the text empty.
    switch (labelStyle(axis)) {
    case 0:
        std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(index));
        break;
    case 2:
        stored = labelText(axis, index);
        shown = stored.c_str();
        break;
    case 3:
        columnLetters(text, index);
        break;
    default:
        break;
    }
    // The range is empty when nothing is selected (2 to 0), and 0 to 0 matches the corner's index.
    const bool selected = axis == labelKind_ && labelFirst_ <= index && index <= labelLast_;

    d.lock();
    // Intersecting with the present clip keeps long text inside its label without painting outside
    // the area already allowed.
    const QarvoRect clip = d.clipBox().intersection(r);
    d.setClipRect(clip);
    const QarvoSize extent = d.textExtent(shown);
    // Centres the text: a label from 0 to 60 with text 20 wide starts it at 20. Wider text starts
    // left of the label and is cut on both sides.
    int x = r.left() + r.width() / 2 - extent.cx / 2;
    int y = r.top() + r.height() / 2 - extent.cy / 2;
    const QarvoColour oldText = d.textColour();
    if (labelLook_ == 0) {
        ToolsOn frame(d, blackPen_, selected ? blackBrush_ : whiteBrush_);
        d.rectangle(r);
        if (selected)
            d.setTextColour(QarvoColour(255, 255, 255, 0));
        d.textOut(x, y, shown);
    } else if (labelLook_ == 1) {
        // In this look the corner has neither text nor a selected state, just a light inner edge
        // at the left and top and a grey double edge at the bottom and right.
        if (axis == 2) {
            ToolsOn frame(d, whitePen_, lightBrush_);
            d.rectangle(r);
            line(d, r.left() + 1, r.bottom() - 2, r.left() + 1, r.top() + 1);
            d.lineTo(r.right() - 1, r.top() + 1);
            // Pushed over the scope's white pen for the grey edges, and popped before the scope
            // ends to keep the order of the pens.
            d.pushPen(greyPen_);
            line(d, r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            d.lineTo(r.right() - 1, r.top() - 1);
            line(d, r.left() + 1, r.bottom() - 2, r.right() - 2, r.bottom() - 2);
            d.lineTo(r.right() - 2, r.top());
            d.popPen();
        } else {
            ToolsOn frame(d, selected ? blackPen_ : whitePen_, selected ? darkBrush_ : lightBrush_);
            d.rectangle(r);
            d.pushPen(selected ? whitePen_ : greyPen_);
            line(d, r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            d.lineTo(r.right() - 1, r.top() - 1);
            d.popPen();
            if (selected)
                d.setTextColour(QarvoColour(255, 255, 255, 0));
            d.textOut(x, y, shown);
        }
    } else {
        {
            ToolsOn frame(d, blackPen_, lightBrush_);
            d.rectangle(r);
        }
        // This pen belongs to the function, not the table. The inner scopes take it off the
        // display before it is deleted.
        auto* none = new QarvoPen(QarvoColour(), PS_NULL, 0);
        // Selection swaps the two bevel brushes and moves the text by 2 pixels, so the raised
        // label looks pressed in.
        QarvoBrush* shade = selected ? whiteBrush_ : darkBrush_;
        QarvoBrush* light = selected ? darkBrush_ : whiteBrush_;
        {
            ToolsOn bevel(d, none, shade);
            d.rectangle(r.right() - 3, r.top() + 1, r.right(), r.bottom());
            d.rectangle(r.left() + 2, r.bottom() - 2, r.right() - 3, r.bottom());
        }
        {
            ToolsOn bevel(d, none, light);
            d.rectangle(r.left() + 1, r.top() + 1, r.left() + 4, r.bottom() - 2);
            d.rectangle(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 4);
        }
        delete none;
        if (selected) {
            x += 2;
            y += 2;
        }
        d.textOut(x, y, shown);
    }
    d.setTextColour(oldText);
    // Returns to the clip that onPaint set for the whole pass, so that the next cells are not cut
    // to this label.
    d.setClipRect(QarvoRect(0, 0, cellsArea_.right(), cellsArea_.bottom()));
    d.unlock();
}
