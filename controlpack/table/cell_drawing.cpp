/*
 * Draws the cell kinds in one common sequence: attributes on, filled and outlined rectangle,
 * contents, attributes off, marks. The helpers in cell_drawing do the shared steps, and each draw
 * method adds its own contents between them. The attribute set carries the state from step to
 * step: the attributes in their slots, the alignment, and whether the cell is selected or current.
 * What a draw method applies it must also restore, or the next cell would inherit it.
 */
#include "controlpack/table/cell_drawing.h"

#include <windows.h>

#include "controlpack/table/drawn_cells.h"
#include "controlpack/table/table_cell.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"

namespace cell_drawing {

namespace {

constexpr int blackPenStock = 7;
constexpr DWORD invertRop = 0x550009;  // DSTINVERT

// Runs draw with framePen selected, or a black stock pen made for the call.
template <class Draw>
void withFramePen(QarvoDisplay& display, QarvoPen* framePen, Draw draw) {
    QarvoPen* made = framePen ? nullptr : new QarvoPen(blackPenStock);
    // The lambda runs between push and pop, so whatever pen the caller had selected is in force
    // again afterwards.
    display.pushPen(framePen ? framePen : made);
    draw();
    display.popPen();
    // Deleted only after popPen, since a pen must not be destroyed while it is selected. With a
    // framePen given, made is null and the delete does nothing.
    delete made;
}

}  // namespace

void applyAttribute(CellAttributeSet& set, int kind, QarvoDisplay& display) {
    // An empty slot is skipped, and the cell then draws with what the display already has.
    if (CellAttribute* attribute = set.slot(kind))
        attribute->apply(display);
}

void restoreAttribute(CellAttributeSet& set, int kind, QarvoDisplay& display) {
    if (CellAttribute* attribute = set.slot(kind))
        attribute->restore(display);
}

void frameRectangle(const QarvoRect& r, QarvoDisplay& display, const CellAttributeSet& set,
                    QarvoPen* framePen) {
    if (set.current)
        withFramePen(display, framePen, [&] { display.rectangle(r); });
    else
        display.rectangle(r);
}

void drawMarks(const QarvoRect& r, QarvoDisplay& display, const CellAttributeSet& set,
               QarvoPen* framePen) {
    // DSTINVERT flips the pixels that are already there and uses no brush. The contents must
    // therefore be complete before this step, and a second inversion would cancel the first.
    if (set.selected && display.dc())
        PatBlt(display.dc(), r.left(), r.top(), r.width(), r.height(), invertRop);
    if (!set.current)
        return;
    // Drawn after the inversion, so the line keeps the pen's own colour on a selected cell. For a
    // rectangle with left 10, top 20, right 110 and bottom 40 the path runs through (11,21),
    // (11,38), (108,38) and (108,21), then back to its start.
    withFramePen(display, framePen, [&] {
        display.moveTo(r.left() + 1, r.top() + 1);
        display.lineTo(r.left() + 1, r.bottom() - 2);
        display.lineTo(r.right() - 2, r.bottom() - 2);
        display.lineTo(r.right() - 2, r.top() + 1);
        display.lineTo(r.left() + 1, r.top() + 1);
    });
}

}  // namespace cell_drawing

using namespace cell_drawing;

void TextCell::draw(const QarvoRect& r, QarvoDisplay& display, CellAttributeSet& set) {
    applyAttribute(set, attributeTextColour, display);
    applyAttribute(set, attributeBackground, display);
    applyAttribute(set, attributeFont, display);
    frameRectangle(r, display, set, nullptr);
    // Measured only after the font is applied, because the width decides where aligned text
    // begins.
    const QarvoSize extent = display.textExtent(shownText().c_str(), shownText().length());
    display.textOut(cellTextLeft(r.left(), r.right(), extent.cx, set.alignment()), r.top() + 3,
                    shownText().c_str());
    restoreAttribute(set, attributeTextColour, display);
    restoreAttribute(set, attributeFont, display);
    drawMarks(r, display, set, nullptr);
    restoreAttribute(set, attributeBackground, display);
}

BitmapCell::BitmapCell(CellStore* store, QarvoBitmap* bitmap, const CellPosition& position)
    : TableCell(store, position), bitmap_(bitmap) {}

BitmapCell::~BitmapCell() {
    delete bitmap_;
}

// The cell owns the new bitmap from here on and deletes it in its destructor; the previous one
// passes to the caller. Null is allowed and makes draw leave out the picture.
QarvoBitmap* BitmapCell::setBitmap(QarvoBitmap* bitmap) {
    QarvoBitmap* previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

void BitmapCell::draw(const QarvoRect& r, QarvoDisplay& display, CellAttributeSet& set) {
    applyAttribute(set, attributeBackground, display);
    frameRectangle(r, display, set, nullptr);
    if (bitmap_) {
        const int width = bitmap_->size().cx;
        display.drawBitmap(bitmap_, cellTextLeft(r.left(), r.right(), width, set.alignment()),
                           r.top() + 3, SRCCOPY);
    }
    drawMarks(r, display, set, nullptr);
    restoreAttribute(set, attributeBackground, display);
}

DrawnCell::DrawnCell(CellStore* store, const CellPosition& position) : TableCell(store, position) {}

DrawnCell::~DrawnCell() = default;

void DrawnCell::draw(const QarvoRect& r, QarvoDisplay& display, CellAttributeSet& set) {
    applyAttribute(set, attributeTextColour, display);
    applyAttribute(set, attributeBackground, display);
    applyAttribute(set, attributeFont, display);
    frameRectangle(r, display, set, nullptr);
    // A non-zero answer says that the contents took care of the marks themselves. Calling
    // drawMarks all the same would invert a selected cell twice and make it look unselected.
    const int ownMarks = drawContents(r, display, set);
    restoreAttribute(set, attributeTextColour, display);
    restoreAttribute(set, attributeFont, display);
    if (!ownMarks)
        drawMarks(r, display, set, nullptr);
    restoreAttribute(set, attributeBackground, display);
}
