// The table window's set-up, labels, sizes, layout and repaint bookkeeping.
#include "controlpack/table/table.h"

#include <algorithm>
#include <new>
#include <string>

#include "controlpack/table/cell_editors.h"
#include "controlpack/table/dense_cell_store.h"
#include "controlpack/table/table_scroller.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_scroll_bar.h"

namespace {

constexpr int columnCursorId = 30000;
constexpr int rowCursorId = 30001;
// Rows and columns out of view lie this far outside the window.
constexpr int offScreen = 0x4000;

// A cursor resource of the program, or the system's sizing cursor when the program has none.
QarvoCursor* programCursor(int resource, int systemStandIn) {
    // The object exists even when the resource is missing; a null handle is the sign to drop it
    // and load the system cursor. The caller owns the result.
    auto* cursor = new QarvoCursor(QarvoResId(resource));
    if (cursor->handle())
        return cursor;
    delete cursor;
    return new QarvoCursor(systemStandIn);
}

// Gives the near edge of a row or column from the last layout. With first 5 and 3 visible, indexes
// 5 to 8 read edges[0] to edges[3], 4 gives -16384, and 9 gives 16384 beyond the far side. Edges
// are never read past edges[visible].
int edgeOf(const table_geometry::AxisLayout& axis, std::uint32_t first, std::uint32_t index,
           int after) {
    if (index < first)
        return -offScreen;
    const std::uint32_t k = index - first;
    if (k > static_cast<std::uint32_t>(axis.visible))
        return after + offScreen;
    return axis.edges[k];
}

}  // namespace

CellAttributeSet::CellAttributeSet(const Table& table) : CellAttributeSet(*table.store()) {}

Table::Table(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, CellStore* store)
    : QarvoPane(parent, sizer, style | WS_HSCROLL | WS_VSCROLL), store_(store) {
    // The own pointers are what the destructor deletes, while columnCursor_ and rowCursor_ are the
    // cursors in use and may belong to a caller.
    ownColumnCursor_ = programCursor(columnCursorId, 32644);  // IDC_SIZEWE
    ownRowCursor_ = programCursor(rowCursorId, 32645);        // IDC_SIZENS
    columnCursor_ = ownColumnCursor_;
    rowCursor_ = ownRowCursor_;
    setUp(style);
}

// The cursors passed in are used but not recorded in the own pointers, so the destructor leaves
// them to the caller.
Table::Table(QarvoWindow* parent, QarvoSizer* sizer, QarvoCursor* columnCursor,
             QarvoCursor* rowCursor, DWORD style, CellStore* store)
    : QarvoPane(parent, sizer, style | WS_HSCROLL | WS_VSCROLL),
      store_(store),
      rowCursor_(rowCursor),
      columnCursor_(columnCursor) {
    setUp(style);
}

void Table::setUp(DWORD) {
    // Without a store from the caller the table makes one of 100 by 100, and ownsStore_ tells the
    // destructor to delete it.
    if (!store_) {
        store_ = new DenseCellStore(100, 100);
        ownsStore_ = 1;
    }
    // These are copies of the store's counts. storeChanged compares them with the store to tell a
    // change of size from a change of contents.
    columns_ = store_->columnCount();
    rows_ = store_->rowCount();
    setStyle(style() | WS_TABSTOP);
    applyStyle();
    font_ = new QarvoFont("System", 100, 300);
    // setFont hands back the font it replaces, which is deleted here; setPen below is treated the
    // same way.
    delete display()->setFont(font_);
    addMessageHook(this, &Table::keyDown, WM_KEYDOWN);
    new QarvoScrollBar(this, QarvoScrollBar::vertical);
    new QarvoScrollBar(this, QarvoScrollBar::horizontal);
    gridPen_ = new QarvoPen(gridColour_, PS_SOLID, 1);
    delete display()->setPen(gridPen_);
    scroller_ = new TableScroller(this);
    lightBrush_ = new QarvoBrush(1);
    whiteBrush_ = new QarvoBrush(0);
    darkBrush_ = new QarvoBrush(3);
    blackBrush_ = new QarvoBrush(4);
    blackPen_ = new QarvoPen(7);
    whitePen_ = new QarvoPen(6);
    greyPen_ = new QarvoPen(QarvoColour(128, 128, 128, 0), PS_SOLID, 0);
    arrowCursor_ = new QarvoCursor(32512);
    // The destructor must undo this registration, because a store from the caller can outlive the
    // table.
    store_->addObserver(this, &Table::storeChanged);
}

Table::~Table() {
    // The editor is only detached, and only when it is working on this table; it is not deleted
    // here.
    if (editor_ && editor_->table() == this)
        editor_->setTable(nullptr);
    // This comes before the store is deleted, while the pointer is still good.
    store_->removeObserver(this, &Table::storeChanged);
    if (ownsStore_)
        delete store_;
    store_ = nullptr;
    if (display()) {
        // The display must let go of the font and pen before they are deleted below, or it would
        // hold dangling pointers. A tool that someone else has put in since is left in place.
        if (display()->font() == font_)
            display()->setFont(nullptr);
        if (display()->pen() == gridPen_)
            display()->setPen(nullptr);
    }
    delete font_;
    delete gridPen_;
    for (QarvoDrawTool* tool : std::initializer_list<QarvoDrawTool*>{
             lightBrush_, whiteBrush_, darkBrush_, blackBrush_, blackPen_, whitePen_, greyPen_})
        delete tool;
    delete sizingPen_;
    delete scroller_;
    // The arrays hold bare pointers to texts made by setLabelText, so each text is deleted by
    // hand.
    for (GrowArray* labels : {&rowLabels_, &columnLabels_})
        for (std::uint32_t i = 0; i < labels->count(); ++i)
            delete labels->itemAt<QarvoString>(i);
    delete ownRowCursor_;
    delete ownColumnCursor_;
    delete arrowCursor_;
}

// ---- labels ----

void Table::setLabelStyle(int axis, int style) {
    // Axis 0 is the row labels, 1 the column labels and 2 the corner; other values are ignored.
    if (axis >= 0 && axis < 3)
        labelStyles_[axis] = style;
}

int Table::labelStyle(int axis) const {
    return axis >= 0 && axis < 3 ? labelStyles_[axis] : 0;
}

void Table::setLabelText(int axis, std::uint32_t index, const char* text) {
    if (axis != 0 && axis != 1)
        return;
    GrowArray& labels = axis == 0 ? rowLabels_ : columnLabels_;
    void*& entry = labels.at(index);
    // The copy is made before the old text goes, so a failed allocation of the string object
    // leaves the old label in place.
    auto* copy = new (std::nothrow) QarvoString(text);
    if (!copy)
        return;
    delete static_cast<QarvoString*>(entry);
    entry = copy;
    if (labels.itemAt<QarvoString>(index) != copy)
        delete copy;  // the array could not grow: the write was lost
}

QarvoString Table::labelText(int axis, std::uint32_t index) const {
    if (axis != 0 && axis != 1)
        return QarvoString();
    const GrowArray& labels = axis == 0 ? rowLabels_ : columnLabels_;
    // The index is tested first because an array may be shorter than the table: it reaches only as
    // far as labels have been set. Such a row or column, like one with an empty entry, gives an
    // empty string.
    if (index >= labels.count())
        return QarvoString();
    auto* text = const_cast<GrowArray&>(labels).itemAt<QarvoString>(index);
    return text ? *text : QarvoString();
}

void Table::setLabelsShown(int shown) {
    if (shown == labelsShown_)
        return;
    labelsShown_ = shown;
    // Before setupMetrics has run there is no layout to renew; the flag is stored and takes effect
    // there.
    if (!created_)
        return;
    layout();
    setScrollerRects();
    display()->invalidate(nullptr, true);
}

void Table::setLabelSize(const QarvoSize& size) {
    // A size set before the window exists is kept, since setupMetrics picks its own only when it
    // finds 0 by 0.
    labelSize_ = size;
    if (created_)
        layout();
}

void Table::columnLetters(char* buffer, std::uint32_t number) {
    table_geometry::columnLetters(buffer, number);
}

// ---- sizes ----

void Table::setRowHeight(std::uint32_t row, int height) {
    setRowHeights(row, row, height);
}

void Table::setColumnWidth(std::uint32_t column, int width) {
    setColumnWidths(column, column, width);
}

// Sizes beyond the table are never drawn: the span is cut to the table, which also bounds it.
void Table::setRowHeights(std::uint32_t row, std::uint32_t other, int height) {
    if (row > other)
        std::swap(row, other);
    // Tested after the swap, when row is the smaller end: a span that starts past the table has
    // nothing left after the cut. In a table of 50 rows, 60 to 40 becomes 40 to 60 and is cut to
    // 40 to 50.
    if (row > rows_)
        return;
    rowHeights_.setSpan(row, std::min(other, rows_), height);
    layout();
}

void Table::setColumnWidths(std::uint32_t column, std::uint32_t other, int width) {
    if (column > other)
        std::swap(column, other);
    if (column > columns_)
        return;
    columnWidths_.setSpan(column, std::min(other, columns_), width);
    layout();
}

int Table::rowHeight(std::uint32_t row) const {
    // Rows without a height of their own get the default, which setupMetrics measures from the
    // font.
    return rowHeights_.get(row, defaultCellSize_.cy);
}

int Table::columnWidth(std::uint32_t column) const {
    return columnWidths_.get(column, defaultCellSize_.cx);
}

void Table::setGridColour(QarvoColour colour) {
    auto* pen = new QarvoPen(colour, PS_SOLID, 1);
    // The new pen is in the display before the old one is deleted. If the display held some other
    // pen, both that one and the table's former pen are deleted.
    QarvoPen* previous = display()->setPen(pen);
    if (previous != gridPen_)
        delete previous;
    delete gridPen_;
    gridPen_ = pen;
    gridColour_ = colour;
}

// ---- geometry ----

int Table::rowTop(std::uint32_t row) const {
    return edgeOf(rowLayout_, firstRow_, row, cellsArea_.bottom());
}

int Table::columnLeft(std::uint32_t column) const {
    return edgeOf(columnLayout_, firstColumn_, column, cellsArea_.right());
}

// A cell before the first row or column or well past the view gets a rectangle far outside the
// window, because its edges come from edgeOf.
void Table::cellRectangle(QarvoRect& result, const CellPosition& position) const {
    const int left = columnLeft(position.column);
    const int top = rowTop(position.row);
    result =
        QarvoRect(left, top, left + columnWidth(position.column), top + rowHeight(position.row));
}

void Table::invalidateCell(const CellPosition& position) {
    invalidateRange(CellRange(position, position));
}

// Only the part in view: the edges of other rows and columns are not laid out.
void Table::invalidateRange(const CellRange& range) {
    // With rows 5 to 9 in view, a range of rows 2 to 7 is cut to 5 to 7. A range of rows 1 to 3
    // leaves from at 5 and to at 3, which isValid has to catch before edges are read.
    CellRange part(std::max(range.from.column, visible_.from.column),
                   std::max(range.from.row, visible_.from.row),
                   std::min(range.to.column, visible_.to.column),
                   std::min(range.to.row, visible_.to.row));
    if (!part.isValid() || !hwnd())
        return;
    QarvoRect from, to;
    cellRectangle(from, part.from);
    cellRectangle(to, part.to);
    const QarvoRect area(from.left(), from.top(), to.right(), to.bottom());
    display()->invalidate(&area, false);
}

void Table::invalidateLabels(int axis, std::uint32_t first, std::uint32_t last) {
    if (!hwnd() || !labelsShown_)
        return;
    QarvoRect area;
    // The corner is a single rectangle, so first and last play no part for axis 2.
    if (axis == 2) {
        area = QarvoRect(0, 0, labelSize_.cx, labelSize_.cy);
    } else {
        const bool rowsAxis = axis == 0;
        const CellRange& v = visible_;
        // Cut to the visible range, since rows and columns outside it have no edges in the layout.
        // A span wholly out of view ends with first above last and needs no repaint.
        first = std::max(first, rowsAxis ? v.from.row : v.from.column);
        last = std::min(last, rowsAxis ? v.to.row : v.to.column);
        if (first > last)
            return;
        if (rowsAxis)
            area = QarvoRect(0, rowTop(first), labelSize_.cx, rowTop(last) + rowHeight(last));
        else
            area = QarvoRect(columnLeft(first), 0, columnLeft(last) + columnWidth(last),
                             labelSize_.cy);
    }
    display()->invalidate(&area, false);
}

// A copy of the current layout for the geometry functions. It is only as fresh as the last
// layout() call.
table_geometry::TableView Table::view() const {
    table_geometry::TableView v;
    v.columns = columnLayout_;
    v.rows = rowLayout_;
    v.firstColumn = firstColumn_;
    v.firstRow = firstRow_;
    v.labelWidth = labelWidth();
    v.labelHeight = labelHeight();
    return v;
}

CellRange Table::rangeAt(const QarvoRect& r) const {
    return table_geometry::rangeAt(view(), r.left(), r.top(), r.right(), r.bottom());
}

// Must run after a change to the first row or column, the sizes, the labels or the cells area;
// drawing positions and invalidation both rely on its results. The visible range comes last
// because rangeAt reads the two axis layouts computed just before it.
void Table::layout() {
    const int x0 = labelWidth();
    const int y0 = labelHeight();
    table_geometry::layoutAxis(columnLayout_, x0, cellsArea_.width(), firstColumn_, columns_,
                               [this](std::uint32_t c) { return columnWidth(c); });
    table_geometry::layoutAxis(rowLayout_, y0, cellsArea_.height(), firstRow_, rows_,
                               [this](std::uint32_t r) { return rowHeight(r); });
    visible_ = rangeAt(QarvoRect(cellsArea_.left() + x0, cellsArea_.top() + y0, cellsArea_.right(),
                                 cellsArea_.bottom()));
}

// ---- metrics, sizing and store changes ----

void Table::setScrollMetrics() {
    scroller_->setVertLineStep(1);
    scroller_->setHorzLineStep(1);
    scroller_->setVertPageStep(4);
    scroller_->setHorzPageStep(4);
    // The shifts turn row and column numbers into bar positions when a table is too large for the
    // bar's range. thumb(), page() and scrollContents read them, so they must be renewed together
    // with the counts.
    columnShift_ = table_geometry::scrollShift(columns_);
    rowShift_ = table_geometry::scrollShift(rows_);
    struct Axis {
        QarvoScrollBar* bar;
        std::uint32_t count;
    };
    for (const Axis& axis : {Axis{vertScrollBar(), rows_}, Axis{horzScrollBar(), columns_}}) {
        if (!axis.bar)
            continue;
        axis.bar->setLineStep(1);
        axis.bar->setPageStep(4);
        // An empty table still gets the range 1 to 1.
        axis.bar->setRange(1, static_cast<int>(std::max<std::uint32_t>(
                                  table_geometry::scrollMaximum(axis.count), 1)));
        // Position and previous are set alike so that the scroller sees no movement. Position 1
        // matches the table only while its first row and column are 1.
        axis.bar->setPosition(1);
        axis.bar->setPrevious(1);
    }
}

void Table::setScrollerRects() {
    RECT client = {0, 0, 0, 0};
    if (hwnd())
        GetClientRect(hwnd(), &client);
    // The first rectangle leaves out the column labels but takes in the row labels, and the second
    // does the opposite. With labels 60 wide and 20 high in a client of 400 by 300, they are (0,
    // 20, 400, 300) and (60, 0, 400, 300).
    scroller_->setView(
        QarvoRect(client.left, client.top + labelHeight(), client.right, client.bottom));
    scroller_->setRangeRect(
        QarvoRect(client.left + labelWidth(), client.top, client.right, client.bottom));
}

void Table::setupMetrics() {
    created_ = 1;
    QarvoDisplay* d = display();
    d->lock();
    d->setBackMode(1);
    // The default cell follows the font, with 5 added each way. A text extent of 90 by 16 gives
    // cells of 95 by 21 and, when no label size was set, labels of 85 by 26.
    defaultCellSize_ = d->textExtent("MMM MMM MMM", 9);
    if (d->pen() != gridPen_) {
        QarvoPen* previous = d->setPen(gridPen_);
        if (previous != gridPen_)
            delete previous;
    }
    d->unlock();
    defaultCellSize_.cx += 5;
    defaultCellSize_.cy += 5;
    setScrollMetrics();
    if (labelSize_ == QarvoSize(0, 0))
        labelSize_ = QarvoSize(defaultCellSize_.cx - 10, defaultCellSize_.cy + 5);
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd(), &client);
    // The cells area covers the whole client, labels included; layout() adds the label sizes
    // itself, so it needs both to be set first.
    cellsArea_ = QarvoRect(client.left, client.top, client.right, client.bottom);
    layout();
    setScrollerRects();
    if (editor_)
        loadEditor();
}

int Table::onSize(QarvoEvent&) {
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd(), &client);
    cellsArea_ = QarvoRect(client.left, client.top, client.right, client.bottom);
    // The first row and column stay as they are, so resizing changes only how many fit.
    layout();
    setScrollerRects();
    display()->invalidate(nullptr, false);
    return 1;
}

int Table::storeChanged(CellStore*, const CellRange* range) {
    if (!hwnd())
        return 1;
    // A range means that only contents changed, so the part in view is repainted and the layout
    // kept. A null range may also mean a new size.
    if (range) {
        invalidateRange(*range);
        UpdateWindow(hwnd());
        return 1;
    }
    // This only marks the window. Painting waits for UpdateWindow, by which time a changed size
    // has been laid out.
    display()->invalidate(nullptr, true);
    if (store_->rowCount() == rows_ && store_->columnCount() == columns_) {
        UpdateWindow(hwnd());
        return 1;
    }
    columns_ = store_->columnCount();
    rows_ = store_->rowCount();
    // The current cell and the anchor stay inside a smaller store.
    current_.column = std::max<std::uint32_t>(1, std::min(current_.column, columns_));
    // The upper limit is applied first and the lower one last: row 70 in a store cut to 40 rows
    // becomes 40, and a store with no rows gives 1.
    current_.row = std::max<std::uint32_t>(1, std::min(current_.row, rows_));
    // An anchor column of 0 is left alone, as raising it to 1 would turn it into a real cell.
    if (anchor_.column != 0)
        anchor_ = CellPosition(std::max<std::uint32_t>(1, std::min(anchor_.column, columns_)),
                               std::max<std::uint32_t>(1, std::min(anchor_.row, rows_)));
    // Back to the start before setScrollMetrics, which puts both bars at 1.
    firstColumn_ = 1;
    firstRow_ = 1;
    setScrollMetrics();
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd(), &client);
    cellsArea_ = QarvoRect(client.left, client.top, client.right, client.bottom);
    layout();
    UpdateWindow(hwnd());
    return 1;
}

void Table::scrollContents(int columns, int rows, const QarvoRect& clip) {
    // Taken before the first indexes change, because a step forward moves the picture by the size
    // of the row or column that leaves.
    const int oldFirstColumnWidth = columnWidth(firstColumn_);
    const int oldFirstRowHeight = rowHeight(firstRow_);
    // Positive amounts go towards the start. The sum is done in 64 signed bits because an unsigned
    // one would wrap: first 2 with an amount of 5 gives -3, which becomes 1.
    firstColumn_ =
        static_cast<std::uint32_t>(std::max<std::int64_t>(1, std::int64_t{firstColumn_} - columns));
    firstRow_ =
        static_cast<std::uint32_t>(std::max<std::int64_t>(1, std::int64_t{firstRow_} - rows));
    struct Axis {
        QarvoScrollBar* bar;
        int shift;
        std::uint32_t first;
    };
    for (const Axis& a : {Axis{horzScrollBar(), columnShift_, firstColumn_},
                          Axis{vertScrollBar(), rowShift_, firstRow_}}) {
        const int thumb = static_cast<int>(table_geometry::thumbAtFirst(a.first, a.shift));
        // Only bars in shifted units are corrected here. Setting previous as well keeps the
        // scroller from taking the correction for a movement by the user.
        if (a.shift > 0 && a.bar && a.bar->position() != thumb) {
            a.bar->setThumbPosition(thumb);
            a.bar->setPrevious(thumb);
        }
    }
    layout();
    // One step back shifts by the size of the row that comes in, one step forward by the size of
    // the row that goes out: an amount of -1 with an old first row 20 high gives -20. Larger steps
    // shift by the whole area, so that the old picture is pushed out and repainted.
    auto pixels = [](int amount, int newFirst, int oldFirst, int area) {
        if (amount == 1)
            return newFirst;
        if (amount >= 2)
            return area;
        if (amount == -1)
            return -oldFirst;
        if (amount <= -2)
            return -area;
        return 0;
    };
    const int dx =
        pixels(columns, columnWidth(firstColumn_), oldFirstColumnWidth, cellsArea_.width());
    const int dy = pixels(rows, rowHeight(firstRow_), oldFirstRowHeight, cellsArea_.height());
    const char* parentClass = parent() ? parent()->frameworkClassName() : nullptr;
    const bool dialog = parentClass && (std::string(parentClass) == "DialogFrameCL" ||
                                        std::string(parentClass) == "MDIDialogFrameCL");
    if (dialog)
        display()->invalidate(nullptr, true);
    RECT r = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    // The same rectangle serves as scroll area and clip, so anything outside it stays still.
    // Windows adds the uncovered strip to the update region, and it is painted later with the
    // edges laid out above.
    ScrollWindow(hwnd(), dx, dy, &r, &r);
}
