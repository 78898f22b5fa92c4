// The table's interaction: current cell, selection of cells and labels, editing through the
// editor, keys, mouse (with the sizing drag of row and column edges) and the hit tests.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "controlpack/table/cell_editors.h"
#include "controlpack/table/cell_store.h"
#include "controlpack/table/table.h"
#include "controlpack/table/table_cell.h"
#include "controlpack/table/table_scroller.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_scroll_bar.h"

namespace {

// Both masks apply to the high word of a key message's lParam: bit 24 of the whole value (extended
// key) becomes 0x100 and bit 29 (Alt held) becomes 0x2000.
constexpr unsigned extendedKey = 0x100;
constexpr unsigned altHeld = 0x2000;
constexpr int editorTextLimit = 0x40000;

bool shiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

// Takes 64 bits so that the difference of two unsigned 32-bit positions keeps its sign; column 2
// minus column 5 gives -3 and so -1.
int signOf(std::int64_t v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

}  // namespace

// ---- current cell and selection ----

void Table::setCurrentCell(const CellPosition& position, int force) {
    if (!force && position == current_)
        return;
    // Must run while current_ still holds the old cell, because the area to repaint is the span
    // between it and the anchor. After the assignment below, the old highlight would stay on
    // screen.
    invalidateSelection();
    clearLabelSelection();
    invalidateCell(current_);
    current_ = CellPosition(std::min(position.column, columns_), std::min(position.row, rows_));
    invalidateCell(current_);
    if (hwnd())
        UpdateWindow(hwnd());
    // The editor is loaded before the callbacks run, so a callback already finds the new cell's
    // text in it.
    if (editor_)
        loadEditor();
    currentCallback_.call();
    selectionCallback_.call();
}

// An anchor with column 0 means that no selection extends from the current cell. The span is
// invalidated first, since resetting the anchor loses its extent.
void Table::invalidateSelection() {
    if (anchor_.column == 0)
        return;
    invalidateRange(table_geometry::selectionSpan(current_, anchor_));
    anchor_ = CellPosition();
}

// Kind 2 stands for two states, told apart by labelFirst_: 0 is the selected corner, 2 is no label
// selected. In the second state labelLast_ is 0, so the range 2 to 0 is empty and drawLabel finds
// no index in it.
void Table::clearLabelSelection() {
    if (labelKind_ == 2 && labelFirst_ == 2)
        return;
    // The old range is kept for the invalidation while the members are reset at once, because
    // UpdateWindow paints immediately and drawLabel reads them.
    const int kind = labelKind_;
    const std::uint32_t first = labelFirst_, last = labelLast_;
    labelKind_ = 2;
    labelFirst_ = 2;
    labelLast_ = 0;
    if (kind == 2)
        invalidateLabels(2, 0, 0);
    else
        invalidateLabels(kind, first, last);
    if (hwnd())
        UpdateWindow(hwnd());
}

void Table::selectionRange(CellRange& result) const {
    result = table_geometry::selectionSpan(current_, anchor_);
}

// Moves the anchor by the given steps while the current cell stays fixed. A step that would leave
// the table is dropped whole, not clamped; loops that call this detect the end by an unchanged
// anchor. With update 0 neither the immediate repaint nor the callback happens, which lets a
// caller take many steps and finish once.
void Table::extendSelection(int columns, int rows, int update) {
    if (columns == 0 && rows == 0)
        return;
    if (anchor_.column == 0)
        anchor_ = current_;
    // 64-bit sums keep a step back from 1 at 0, and a step on from the largest position above it,
    // instead of wrapping to a valid-looking number.
    const std::int64_t c = std::int64_t{anchor_.column} + columns;
    const std::int64_t r = std::int64_t{anchor_.row} + rows;
    if (c < 1 || r < 1 || c > columns_ || r > rows_)
        return;
    const CellRange before = table_geometry::selectionSpan(current_, anchor_);
    anchor_ = CellPosition(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(r));
    CellRange changed = table_geometry::selectionSpan(current_, anchor_);
    // The union of the old and new spans is repainted, so cells that leave a shrinking selection
    // lose their highlight too.
    changed.include(before);
    invalidateRange(changed);
    if (update) {
        if (hwnd())
            UpdateWindow(hwnd());
        selectionCallback_.call();
    }
}

// Moves the anchor (or the current cell) step by step to the target.
void Table::dragCells(const QarvoPoint& point) {
    CellPosition cell;
    if (!hitTestCell(point, cell))
        return;
    // A point right of or below the last cell can hit a position outside the table; clamping lets
    // the drag go on along the table's edge.
    cell = CellPosition(std::min(cell.column, columns_), std::min(cell.row, rows_));
    if (!multiSelect_) {
        setCurrentCell(cell, 0);
        return;
    }
    // Each round takes one column step and one row step. From an anchor at column 2, row 2 to a
    // cell at column 4, row 3 it goes to (3, 3) and then (4, 3), where the row step is 0. The
    // selection callback is left to onButtonUp, since these steps pass update 0.
    CellPosition a = anchor_.column ? anchor_ : current_;
    while (a.column != cell.column || a.row != cell.row) {
        const CellPosition before = anchor_;
        extendSelection(signOf(std::int64_t{cell.column} - a.column), 0, 0);
        extendSelection(0, signOf(std::int64_t{cell.row} - a.row), 0);
        // No progress means that extendSelection refused both steps; without this exit the loop
        // would not end.
        if (anchor_ == before)
            break;
        a = anchor_;
    }
    if (hwnd())
        UpdateWindow(hwnd());
}

// Makes range.from the current cell and walks the anchor to range.to. Without multiple selection
// just the current cell is set. A target past the table's edge ends the walk at the last reachable
// position through the no-progress exit.
void Table::selectRange(const CellRange& range) {
    if (!range.from.isCell() || !range.to.isCell())
        return;
    setCurrentCell(range.from, 0);
    if (multiSelect_) {
        CellPosition a = anchor_.column ? anchor_ : current_;
        while (a != range.to) {
            const CellPosition before = anchor_;
            extendSelection(signOf(std::int64_t{range.to.column} - a.column), 0, 0);
            extendSelection(0, signOf(std::int64_t{range.to.row} - a.row), 0);
            if (anchor_ == before)
                break;
            a = anchor_;
        }
    }
    if (hwnd())
        UpdateWindow(hwnd());
    selectionCallback_.call();
}

// Shared by selectLabel and selectLabels, which check the bounds first. Axis 1 is columns, any
// other value rows. Columns 3 to 5 of a table with 100 rows give the current cell (3, 1) and the
// anchor (5, 100).
void Table::selectColumnOrRow(int axis, std::uint32_t first, std::uint32_t last) {
    if (axis == 1) {
        // The forced call clears the previous cell and label selection even if this cell is
        // already current. It resets anchor_ and the label members, so they must be assigned after
        // it.
        setCurrentCell(CellPosition(first, 1), 1);
        anchor_ = CellPosition(last, rows_);
    } else {
        setCurrentCell(CellPosition(1, first), 1);
        anchor_ = CellPosition(columns_, last);
    }
    labelKind_ = axis;
    labelFirst_ = first;
    labelLast_ = last;
    invalidateRange(table_geometry::selectionSpan(current_, anchor_));
    invalidateLabels(axis, first, last);
}

// Axis 0 selects a row, 1 a column and 2 the corner, which takes in the whole table. Index 0 or
// one past the count ends the call after the old label selection is cleared and the drag's start
// is recorded.
void Table::selectLabel(int axis, std::uint32_t index) {
    if (!labelSelect_)
        return;
    clearLabelSelection();
    labelDragStart_ = labelDragEnd_ = index;
    if (axis == 0 || axis == 1) {
        if (index == 0 || index > (axis == 0 ? rows_ : columns_))
            return;
        selectColumnOrRow(axis, index, index);
    } else if (axis == 2) {
        if (labelKind_ == 2 && labelFirst_ == 0)
            return;
        // Here too the forced call comes before the anchor and label members, because it resets
        // them.
        setCurrentCell(CellPosition(1, 1), 1);
        anchor_ = CellPosition(columns_, rows_);
        labelKind_ = 2;
        labelFirst_ = labelLast_ = 0;
        display()->invalidate(nullptr, false);
    }
    if (hwnd())
        UpdateWindow(hwnd());
}

// Accepts the two ends in either order. Unlike selectLabel it checks the bounds before clearing,
// so a refused range leaves the present selection untouched.
void Table::selectLabels(int axis, std::uint32_t first, std::uint32_t last) {
    if (!labelSelect_ || (axis != 0 && axis != 1))
        return;
    if (first > last)
        std::swap(first, last);
    if (first == 0 || last > (axis == 0 ? rows_ : columns_))
        return;
    clearLabelSelection();
    selectColumnOrRow(axis, first, last);
    if (hwnd())
        UpdateWindow(hwnd());
}

void Table::setCurrentCellCallback(void* data, void (*function)(void*)) {
    currentCallback_ = TableCallback{data, function};
}

void Table::setSelectionCallback(void* data, void (*function)(void*)) {
    selectionCallback_ = TableCallback{data, function};
}

// ---- editing ----

void Table::setEditor(CellEditor* editor) {
    editor_ = editor;
    if (editor_)
        loadEditor();
}

// The current cell into the editor: a fixed cell's formatter, the cell's text (empty without a
// cell, so that nothing typed before survives a revert) and its read-only mark.
void Table::loadEditor() {
    CellAttributeSet set(*store_);
    set.collect(current_);
    TableCell* cell = store_->cellAt(current_);
    CellFormatter* formatter = nullptr;
    // The formatter is looked up just for cells that keep their kind; other cells show their
    // stored text unchanged.
    if (cell && (cell->flags() & cellKeepsKind))
        formatter = set.formatter((cell->flags() & cellNumberFormat) != 0);
    editor_->setFormatter(formatter);
    const char* text = cell ? cell->text() : "";
    if (formatter) {
        QarvoString blank;
        formatter->format(blank, " ", 1, wholeTextSpan);
        QarvoString formatted;
        formatter->format(formatted, text, static_cast<int>(std::strlen(text)), wholeTextSpan);
        editor_->setText(formatted);
    } else {
        editor_->setText(text);
    }
    editor_->currentCellChanged(current_);
    editor_->setReadOnly(set.readOnly() != nullptr);
}

void Table::enterEditorText(const char* text) {
    // setCellText returns an object that the caller has to delete.
    delete store_->setCellText(current_, text);
    invalidateCell(current_);
    // This table has just invalidated its own cell, so it leaves itself out of the notification to
    // the store's observers.
    store_->notifyObserversExcept(this);
}

// The text is stored before the move, because setCurrentCell reloads the editor from the new cell
// and would overwrite what was typed. The move goes in the configured direction, and the focus
// returns to the table.
void Table::commitEdit() {
    if (current_.isCell() && editor_)
        enterEditorText(editor_->text().c_str());
    runMove(moveDirection_);
    if (hwnd())
        SetFocus(hwnd());
}

void Table::commitAndMove(int down) {
    if (current_.isCell() && editor_)
        enterEditorText(editor_->text().c_str());
    runMove(down ? table_geometry::moveDownward : table_geometry::moveUpward);
    if (hwnd())
        SetFocus(hwnd());
}

// Reloading from the store replaces the typed text; the store itself is not changed.
void Table::revertEdit() {
    if (editor_)
        loadEditor();
    if (hwnd())
        SetFocus(hwnd());
}

// ---- moves and scrolling ----

void Table::moveLeft() {
    runMove(table_geometry::moveLeftward);
}
void Table::moveRight() {
    runMove(table_geometry::moveRightward);
}
void Table::moveUp() {
    runMove(table_geometry::moveUpward);
}
void Table::moveDown() {
    runMove(table_geometry::moveDownward);
}

// The whole plan is worked out from the state before the call, then carried out in order: jump,
// scroll, move. A plan with both a jump and a move passes through setCurrentCell twice, so the
// callbacks can run twice for one key.
void Table::runMove(int direction) {
    const table_geometry::MovePlan plan =
        table_geometry::planMove(direction, current_, visible_, columns_, rows_);
    if (plan.jump)
        setCurrentCell(plan.jumpTo, 0);
    if (!plan.move)
        return;
    if (plan.scrollColumns || plan.scrollRows)
        scrollBy(plan.scrollColumns, plan.scrollRows);
    setCurrentCell(plan.target, 0);
}

// One scroll-bar position back or on, applied through the scroller; a bar at 1 counts as 2
// when going back, so that a shifted bar still scrolls the last step.
void Table::scrollBy(int columns, int rows) {
    // A nonzero rows wins, so one call scrolls along one axis; a diagonal scroll takes two calls.
    const bool vertical = rows != 0;
    QarvoScrollBar* bar = vertical ? vertScrollBar() : horzScrollBar();
    if (!bar)
        return;
    const int delta = vertical ? rows : columns;
    int from = bar->position();
    // At position 1 a step back is recorded as going from 2 to 1 rather than from 1 to 0.
    if (delta < 0 && from == 1)
        from = 2;
    bar->setPosition(from + delta);
    bar->setPrevious(from);
    if (vertical)
        scroller_->vertApply();
    else
        scroller_->horzApply();
}

// ---- keys ----

LRESULT Table::handleMessage(QarvoEvent& e) {
    if (e.message == WM_GETDLGCODE)
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    return QarvoPane::handleMessage(e);
}

int Table::onFocus(QarvoEvent& e) {
    hasFocus_ = e.message == WM_SETFOCUS ? 1 : 0;
    return 0;
}

int Table::onChar(QarvoEvent& e) {
    // Tab moves the focus through the parent dialog. With lParam 0, WM_NEXTDLGCTL goes to the next
    // control for wParam 0 and to the previous one otherwise, hence 1 with Shift.
    if (e.wParam == 9) {
        if (parent() && parent()->hwnd())
            SendMessageA(parent()->hwnd(), WM_NEXTDLGCTL, shiftDown() ? 1 : 0, 0);
        return 0;
    }
    if (HIWORD(e.lParam) & altHeld)
        return 0;
    // Typing starts an edit only when the current cell is in view and the editor has a window and
    // is writable. The first character is sent on after the focus change, so it is not lost.
    if (editor_ && !editor_->readOnly() && visible_.contains(current_) && editor_->hwnd()) {
        editor_->setSelection(0, -1);  // the first character replaces the whole text
        editor_->currentCellChanged(current_);
        SetFocus(editor_->hwnd());
        SendMessageA(editor_->hwnd(), WM_CHAR, e.wParam, e.lParam);
    }
    return 0;
}

int Table::keyDown(QarvoEvent& e) {
    // Acts on the separate navigation keys. The numeric keypad sends the same key codes without
    // the extended bit, and those are left alone.
    if (!(HIWORD(e.lParam) & extendedKey))
        return 0;
    const int key = static_cast<int>(e.wParam);
    switch (key) {
    case VK_END:
        // End and Home go to the corners of the visible range, not of the table; setCurrentCell
        // clamps a corner that lies past the last cell.
        setCurrentCell(visible_.to, 0);
        return 1;
    case VK_HOME:
        setCurrentCell(visible_.from, 0);
        return 1;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (shiftDown() && multiSelect_) {
            shiftKey(key);
        } else {
            // Listed in key-code order (left, up, right, down), which differs from the order of
            // MoveDirection. VK_RIGHT minus VK_LEFT is 2, and entry 2 is moveRightward.
            static const int directions[] = {
                table_geometry::moveLeftward, table_geometry::moveUpward,
                table_geometry::moveRightward, table_geometry::moveDownward};
            runMove(directions[key - VK_LEFT]);
        }
        return 1;
    default:
        return 0;
    }
}

// Moves the anchor one step with Shift held and keeps it in view. Going back, the next position is
// known to exist once the anchor is at least 2, so the view scrolls first. Going on,
// extendSelection decides whether the step is possible, so the anchor it leaves is what gets
// tested for scrolling.
void Table::shiftKey(int key) {
    const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
    const int step = key == VK_LEFT || key == VK_UP ? -1 : 1;
    if (step < 0) {
        if (anchor_.column == 0)
            anchor_ = current_;
        // Also keeps the unsigned subtraction below from reaching 0, which would mean an unset
        // position.
        if ((horizontal ? anchor_.column : anchor_.row) < 2)
            return;
        const CellPosition next = horizontal ? CellPosition(anchor_.column - 1, anchor_.row)
                                             : CellPosition(anchor_.column, anchor_.row - 1);
        if (!visible_.contains(next))
            scrollBy(horizontal ? -1 : 0, horizontal ? 0 : -1);
        extendSelection(horizontal ? -1 : 0, horizontal ? 0 : -1, 1);
    } else {
        extendSelection(horizontal ? 1 : 0, horizontal ? 0 : 1, 1);
        if (!visible_.contains(anchor_))
            scrollBy(horizontal ? 1 : 0, horizontal ? 0 : 1);
    }
    // A selection changed by keys no longer matches whole columns or rows, so the label highlight
    // goes.
    clearLabelSelection();
}

// ---- mouse ----

int Table::hitTestCell(const QarvoPoint& p, CellPosition& result) const {
    if (labelsShown_ && (p.x < labelWidth() || p.y < labelHeight()))
        return 0;
    result = rangeAt(QarvoRect(p.x, p.y, p.x, p.y)).from;
    return result.isCell() ? 1 : 0;
}

// Returns 0 for no label, 1 for a label and 2 for the sizing grip at its end. Index and axis may
// be filled in even when the result is 0, so callers must look at the result first.
int Table::hitTestLabel(const QarvoPoint& p, std::uint32_t& index, int& axis) const {
    if (!labelsShown_)
        return 0;
    const int lw = labelWidth(), lh = labelHeight();
    if (p.x < lw && p.y < lh) {
        axis = 2;
        index = 0;
        return 1;
    }
    // rangeAt raises a point in a strip to the cells area along one axis, while the other
    // coordinate still picks the row or column beside it.
    const CellRange at = rangeAt(QarvoRect(p.x, p.y, p.x, p.y));
    struct Strip {
        bool inside;
        std::uint32_t entry, count, first;
        const table_geometry::AxisLayout& layout;
        int pixel;
        int axis;
    };
    // At most one strip contains the point, as the corner where they overlap has been dealt with
    // above.
    const Strip strips[] = {
        {p.x < lw && p.y <= cellsArea_.bottom(), at.from.row, rows_, firstRow_, rowLayout_, p.y, 0},
        {p.y < lh && p.x <= cellsArea_.right(), at.from.column, columns_, firstColumn_,
         columnLayout_, p.x, 1},
    };
    for (const Strip& s : strips) {
        if (!s.inside)
            continue;
        if (s.entry == 0 || s.entry > s.count || s.pixel > s.layout.edges[s.layout.visible])
            return 0;
        const int end = s.axis == 0 ? rowTop(s.entry) + rowHeight(s.entry)
                                    : columnLeft(s.entry) + columnWidth(s.entry);
        axis = s.axis;
        index = s.entry;
        // The grip is the last sizingGrip_ pixels up to and including the end. With an end at 100
        // and a grip of 4, pixels 97 to 100 return 2 and pixel 96 returns 1.
        if (s.pixel < end - sizingGrip_ + 1)
            return 1;
        if (s.pixel > end)
            return 0;
        return 2;
    }
    return 0;
}

// Sets dragKind_ to 2, so that further mouse moves with the button down extend the label selection
// instead of selecting cells.
void Table::labelClick(int axis, std::uint32_t index) {
    if (!labelSelect_)
        return;
    selectLabel(axis, index);
    dragKind_ = 2;
}

int Table::onButtonDown(QarvoEvent& e) {
    // A click while the editor has the focus first stores its text in the current cell. This has
    // to precede the cell change below, which reloads the editor.
    if (!hasFocus_ && editor_ && editor_->hwnd() && GetFocus() == editor_->hwnd()) {
        QarvoString typed = editor_->text();
        if (typed.length() > editorTextLimit)
            typed = QarvoString(typed.c_str(), editorTextLimit);
        if (current_.isCell())
            enterEditorText(typed.c_str());
    }
    hasFocus_ = 1;
    SetFocus(hwnd());
    // Other buttons just give the table the focus; they start no drag and capture nothing.
    if (e.message != WM_LBUTTONDOWN)
        return 0;
    buttonDown_ = 1;
    // With the capture, moves outside the window still arrive, which onMouseMove needs for
    // scrolling during a drag, and so does the button's release.
    SetCapture(hwnd());
    const QarvoPoint point = QarvoPoint::fromLParam(static_cast<std::uint32_t>(e.lParam));
    CellPosition cell;
    std::uint32_t index = 0;
    int axis = 0;
    if (hitTestCell(point, cell)) {
        dragKind_ = 0;
        const bool labels = !(labelKind_ == 2 && labelFirst_ == 2);
        // Clicking the current cell while labels are selected needs force; without it
        // setCurrentCell would return early and leave the label highlight.
        setCurrentCell(cell, labels && cell == current_ ? 1 : 0);
        return 1;
    }
    const int label = hitTestLabel(point, index, axis);
    // sizingMode_ was set by the last move without a button and is 0 where sizing is turned off; a
    // click on the grip then counts as a click on the label.
    if (label == 2 && sizingMode_) {
        startSizing(point, index, axis);
        return 1;
    }
    if (label) {
        labelClick(axis, index);
        return 1;
    }
    // A click on neither a cell nor a label keeps the current cell but drops the selections and
    // reloads the editor.
    setCurrentCell(current_, 1);
    return 1;
}

int Table::onMouseMove(QarvoEvent& e) {
    const QarvoPoint point = QarvoPoint::fromLParam(static_cast<std::uint32_t>(e.lParam));
    // Without the button, this keeps sizingMode_ (1 for rows, 2 for columns, 0 for none) and the
    // cursor in step with the edge under the mouse. The cursor is set just when the mode changes.
    if (!(e.wParam & MK_LBUTTON)) {
        std::uint32_t index = 0;
        int axis = 0;
        int mode = 0;
        if (hitTestLabel(point, index, axis) == 2)
            mode = axis == 1 ? (colSizing_ ? 2 : 0) : (axis == 0 && rowSizing_ ? 1 : 0);
        if (mode != sizingMode_) {
            sizingMode_ = mode;
            setCursor(mode == 1 ? rowCursor_ : mode == 2 ? columnCursor_ : arrowCursor_);
        }
        return 0;
    }
    if (!buttonDown_)
        return 0;
    if (dragKind_ == 1) {
        // Drawing the line at its old place again erases it, so sizingPoint_ must hold exactly the
        // point drawn last.
        drawSizingLine(sizingPoint_);
        drawSizingLine(point);
        sizingPoint_ = point;
        return 1;
    }
    if (dragKind_ == 2) {
        std::uint32_t index = 0;
        int axis = 0;
        if (hitTestLabel(point, index, axis) != 1)
            return 1;
        // Without multiple label selection, or on changing to another strip or the corner, the
        // label under the mouse is selected afresh, as by a click.
        if (!multiLabelSelect_ || axis == 2 || axis != labelKind_) {
            if (axis != labelKind_ || index != labelDragEnd_ || axis == 2)
                labelClick(axis, index);
            return 1;
        }
        if (index == labelDragEnd_ || index > (axis == 0 ? rows_ : columns_))
            return 1;
        // The start stays fixed while the end follows the mouse: from column 5 to 2 selects 2 to
        // 5, and moving on to 7 selects 5 to 7.
        const std::uint32_t start = labelDragStart_;
        selectLabels(axis, std::min(start, index), std::max(start, index));
        labelDragStart_ = start;
        labelDragEnd_ = index;
        return 1;
    }
    // With label selection off, a drag over the label strips neither scrolls nor changes the
    // selection.
    if (labelsShown_ && !labelSelect_ && (point.x < labelWidth() || point.y < labelHeight()))
        return 1;
    // Each move event past an edge scrolls one position. The axes are tested apart, so a point
    // beyond a corner scrolls both.
    if (point.x < labelWidth() && firstColumn_ > 1)
        scrollBy(-1, 0);
    else if (point.x > cellsArea_.right() && firstColumn_ < columns_)
        scrollBy(1, 0);
    if (point.y < labelHeight() && firstRow_ > 1)
        scrollBy(0, -1);
    else if (point.y > cellsArea_.bottom() && firstRow_ < rows_)
        scrollBy(0, 1);
    dragCells(point);
    return 1;
}

int Table::onButtonUp(QarvoEvent& e) {
    if (e.message != WM_LBUTTONUP)
        return 0;
    buttonDown_ = 0;
    ReleaseCapture();
    // Sizing ends on its own path and makes no selection callback. Other drags report once here,
    // as dragCells extends the selection without calling back.
    if (dragKind_ == 1) {
        endSizing(QarvoPoint::fromLParam(static_cast<std::uint32_t>(e.lParam)));
        return 1;
    }
    dragKind_ = 0;
    selectionCallback_.call();
    return 1;
}

void Table::startSizing(const QarvoPoint& point, std::uint32_t index, int axis) {
    dragKind_ = 1;
    sized_ = index;
    // The cursor is confined from the entry's own start to the end of the cells area, within the
    // label strip, so the dragged size cannot go below zero. ClipCursor takes screen coordinates,
    // hence the mapping of both corners.
    RECT confine = axis == 0 ? RECT{0, rowTop(index), labelWidth(), cellsArea_.bottom()}
                             : RECT{columnLeft(index), 0, cellsArea_.right(), labelHeight()};
    MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&confine), 2);
    ClipCursor(&confine);
    delete sizingPen_;
    sizingPen_ = new QarvoPen(QarvoColour(), PS_SOLID, 2);
    drawSizingLine(point);
    sizingPoint_ = point;
}

void Table::drawSizingLine(const QarvoPoint& p) {
    QarvoDisplay& d = *display();
    d.lock();
    d.pushPen(sizingPen_);
    // Under R2_NOTXORPEN, drawing the same line twice restores the pixels, so the drag needs no
    // repaint of the cells beneath it.
    const int mode = d.setDrawMode(R2_NOTXORPEN);
    if (sizingMode_ == 1) {
        d.moveTo(labelWidth(), p.y);
        d.lineTo(cellsArea_.right(), p.y);
    } else {
        d.moveTo(p.x, labelHeight());
        d.lineTo(p.x, cellsArea_.bottom());
    }
    d.setDrawMode(mode);
    d.popPen();
    d.unlock();
}

void Table::endSizing(const QarvoPoint& p) {
    // Erases the line where it was last drawn, which may differ from the release point. It needs
    // the pen and sizingMode_, so both are cleared later.
    drawSizingLine(sizingPoint_);
    delete sizingPen_;
    sizingPen_ = nullptr;
    // The new size runs from the entry's start to the release point: a column starting at 80 and
    // released at 200 becomes 120 wide. A negative result leaves the size as it was.
    const int size = sizingMode_ == 1 ? p.y - rowTop(sized_) : p.x - columnLeft(sized_);
    if (size >= 0) {
        if (sizingMode_ == 1)
            setRowHeight(sized_, size);
        else
            setColumnWidth(sized_, size);
        display()->invalidate(nullptr, true);
    }
    dragKind_ = 0;
    sizingMode_ = 0;
    // Lifts the confinement set by startSizing; otherwise the cursor would stay shut in the label
    // strip.
    ClipCursor(nullptr);
    setCursor(arrowCursor_);
}
