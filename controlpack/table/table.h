// The table window: a pane with both scroll bars that shows the cells of a cell store, row
// labels on the left, column labels on top and a corner label where they meet. It lays out the
// visible columns and rows, paints cells with their attributes and labels in three looks,
// repaints what its store reports, sizes rows and columns by dragging their label edges, keeps
// a current cell and a selection, moves them by keys and mouse, and edits through its editor.
// Programs derive from it and rely on the order of its virtual operations.
#pragma once

#include <cstdint>

#include "controlpack/table/cell_attributes.h"
#include "controlpack/table/grow_array.h"
#include "controlpack/table/size_table.h"
#include "controlpack/table/table_geometry.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_string.h"
#include "qarvo/windows/qarvo_pane.h"

class CellEditor;
class CellStore;
class QarvoBrush;
class QarvoCursor;
class QarvoFont;
class QarvoPen;
class TableScroller;

// A notification: the function gets its user data.
struct TableCallback {
    void* data = nullptr;
    void (*function)(void* data) = nullptr;
    void call() const {
        if (function)
            function(data);
    }
};

class Table : public QarvoPane {
public:
    // Without a store the table makes and owns a DenseCellStore of 100 x 100.
    Table(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, CellStore* store);
    // The cursors are kept, not owned.
    Table(QarvoWindow* parent, QarvoSizer* sizer, QarvoCursor* columnCursor, QarvoCursor* rowCursor,
          DWORD style, CellStore* store);
    ~Table() override;

    // ---- window operations ----
    LRESULT handleMessage(QarvoEvent& event) override;
    int onSize(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;
    // ---- pane operations ----
    void setupMetrics() override;
    void scrollContents(int columns, int rows, const QarvoRect& clip) override;
    // ---- the table's own ----
    virtual void drawCellFrame(const QarvoRect& rectangle, CellAttributeSet& set);
    virtual void drawLabel(const QarvoRect& rectangle, std::uint32_t index, int axis);

    CellStore* store() const { return store_; }
    std::uint32_t columnCount() const { return columns_; }
    std::uint32_t rowCount() const { return rows_; }

    // ---- labels ----
    // Axis 0 rows, 1 columns, 2 the corner; style 0 number, 1 none, 2 text, 3 letters.
    void setLabelStyle(int axis, int style);
    int labelStyle(int axis) const;
    void setLabelText(int axis, std::uint32_t index, const char* text);
    QarvoString labelText(int axis, std::uint32_t index) const;
    void setLabelsShown(int shown);
    int labelsShown() const { return labelsShown_; }
    void setLabelSize(const QarvoSize& size);
    QarvoSize labelSize() const { return labelSize_; }
    void setLabelLook(int look) { labelLook_ = look; }
    int labelLook() const { return labelLook_; }
    static void columnLetters(char* buffer, std::uint32_t number);

    // ---- sizes ----
    void setRowHeight(std::uint32_t row, int height);
    void setRowHeights(std::uint32_t row, std::uint32_t other, int height);
    void setColumnWidth(std::uint32_t column, int width);
    void setColumnWidths(std::uint32_t column, std::uint32_t other, int width);
    int rowHeight(std::uint32_t row) const;
    int columnWidth(std::uint32_t column) const;
    void setSizingGrip(int pixels) { sizingGrip_ = pixels; }
    QarvoColour gridColour() const { return gridColour_; }
    void setGridColour(QarvoColour colour);
    QarvoSize defaultCellSize() const { return defaultCellSize_; }

    // ---- geometry and repaint ----
    // Pixel edges of rows and columns in view; others lie off-screen.
    int rowTop(std::uint32_t row) const;
    int columnLeft(std::uint32_t column) const;
    void cellRectangle(QarvoRect& result, const CellPosition& position) const;
    void invalidateCell(const CellPosition& position);
    void invalidateRange(const CellRange& range);
    void invalidateLabels(int axis, std::uint32_t first, std::uint32_t last);
    void visibleRange(CellRange& result) const { result = visible_; }
    std::uint32_t firstColumn() const { return firstColumn_; }
    std::uint32_t firstRow() const { return firstRow_; }
    void layout();
    CellRange rangeAt(const QarvoRect& rectangle) const;

    // ---- options ----
    void setMultiSelect(int on) { multiSelect_ = on; }
    int multiSelect() const { return multiSelect_; }
    void setLabelSelect(int on) { labelSelect_ = on; }
    int labelSelect() const { return labelSelect_; }
    void setMultiLabelSelect(int on) { multiLabelSelect_ = on; }
    int multiLabelSelect() const { return multiLabelSelect_; }
    void setRowSizing(int on) { rowSizing_ = on; }
    int rowSizing() const { return rowSizing_; }
    void setColSizing(int on) { colSizing_ = on; }
    int colSizing() const { return colSizing_; }
    void setActiveMoveDirection(int value) { moveDirection_ = value; }
    int activeMoveDirection() const { return moveDirection_; }

    // ---- current cell and selection ----
    void currentCell(CellPosition& result) const { result = current_; }
    void setCurrentCell(const CellPosition& position) { setCurrentCell(position, 1); }
    void setCurrentCell(const CellPosition& position, int force);
    const CellPosition& anchor() const { return anchor_; }
    void selectionRange(CellRange& result) const;
    void selectRange(const CellRange& range);
    void selectLabel(int axis, std::uint32_t index);
    void selectLabels(int axis, std::uint32_t first, std::uint32_t last);
    void extendSelection(int columns, int rows, int update);
    void setCurrentCellCallback(void* data, void (*function)(void*));
    void setSelectionCallback(void* data, void (*function)(void*));
    // The selected labels: kind 0 rows, 1 columns, 2 corner (first 0) or none (first 2).
    int labelSelectionKind() const { return labelKind_; }
    std::uint32_t labelSelectionFirst() const { return labelFirst_; }
    std::uint32_t labelSelectionLast() const { return labelLast_; }

    // ---- editing ----
    void setEditor(CellEditor* editor);
    CellEditor* editor() const { return editor_; }
    void commitEdit();
    void revertEdit();
    void commitAndMove(int down);
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();

    // ---- hit tests ----
    int hitTestCell(const QarvoPoint& point, CellPosition& result) const;
    // 0 none, 1 label, 2 edge.
    int hitTestLabel(const QarvoPoint& point, std::uint32_t& index, int& axis) const;

    // The observer registered with the store.
    int storeChanged(CellStore* store, const CellRange* range);

private:
    void setUp(DWORD style);
    void setScrollMetrics();
    void setScrollerRects();
    table_geometry::TableView view() const;
    int labelWidth() const { return labelsShown_ ? labelSize_.cx : 0; }
    int labelHeight() const { return labelsShown_ ? labelSize_.cy : 0; }
    void loadEditor();
    void enterEditorText(const char* text);
    void clearLabelSelection();
    void invalidateSelection();
    void runMove(int direction);
    void scrollBy(int columns, int rows);
    int keyDown(QarvoEvent& event);
    void shiftKey(int key);
    void labelClick(int axis, std::uint32_t index);
    void startSizing(const QarvoPoint& point, std::uint32_t index, int axis);
    void drawSizingLine(const QarvoPoint& point);
    void endSizing(const QarvoPoint& point);
    void dragCells(const QarvoPoint& point);
    void selectColumnOrRow(int axis, std::uint32_t first, std::uint32_t last);

    CellStore* store_ = nullptr;
    int ownsStore_ = 0;
    std::uint32_t columns_ = 0;
    std::uint32_t rows_ = 0;
    CellPosition current_{1, 1};
    CellPosition anchor_;
    std::uint32_t firstColumn_ = 1;
    std::uint32_t firstRow_ = 1;
    table_geometry::AxisLayout columnLayout_;
    table_geometry::AxisLayout rowLayout_;
    CellRange visible_;
    QarvoRect cellsArea_;
    QarvoSize defaultCellSize_{50, 20};
    QarvoSize labelSize_;
    int labelsShown_ = 1;
    int labelStyles_[3] = {0, 0, 1};
    GrowArray rowLabels_{100, nullptr};
    GrowArray columnLabels_{100, nullptr};
    int labelLook_ = 1;
    int sizingGrip_ = 2;
    SizeTable rowHeights_;
    SizeTable columnWidths_;
    QarvoBrush* lightBrush_ = nullptr;
    QarvoBrush* whiteBrush_ = nullptr;
    QarvoBrush* darkBrush_ = nullptr;
    QarvoBrush* blackBrush_ = nullptr;
    QarvoPen* blackPen_ = nullptr;
    QarvoPen* whitePen_ = nullptr;
    QarvoPen* greyPen_ = nullptr;
    QarvoPen* gridPen_ = nullptr;  // selected into the display while the table lives
    QarvoFont* font_ = nullptr;    // selected into the display while the table lives
    QarvoCursor* rowCursor_ = nullptr;
    QarvoCursor* columnCursor_ = nullptr;
    QarvoCursor* ownRowCursor_ = nullptr;
    QarvoCursor* ownColumnCursor_ = nullptr;
    QarvoCursor* arrowCursor_ = nullptr;
    QarvoColour gridColour_{200, 200, 200, 0};
    CellEditor* editor_ = nullptr;
    TableScroller* scroller_ = nullptr;
    int columnShift_ = 0;
    int rowShift_ = 0;
    int multiSelect_ = 1;
    int labelSelect_ = 1;
    int multiLabelSelect_ = 1;
    int rowSizing_ = 1;
    int colSizing_ = 1;
    int moveDirection_ = 3;
    int labelKind_ = 2;
    std::uint32_t labelFirst_ = 2;
    std::uint32_t labelLast_ = 0;
    std::uint32_t labelDragStart_ = 0;
    std::uint32_t labelDragEnd_ = 0;
    TableCallback currentCallback_;
    TableCallback selectionCallback_;
    int buttonDown_ = 0;
    int dragKind_ = 0;
    int sizingMode_ = 0;
    std::uint32_t sized_ = 0;
    QarvoPoint sizingPoint_;
    QarvoPen* sizingPen_ = nullptr;
    int hasFocus_ = 0;
    int created_ = 0;

    friend class TableScroller;
};
