// The window that draws the rows of the current page as a two-column table (name, value) with a
// splitter between the columns, keeps the selected row, scrolls by whole rows, places the sheet's
// in-place controls over the selected row's value cell, and turns clicks, splitter drags and the
// Up and Down keys into row selection. What it shows comes from its PropertySheetView.
#pragma once

#include "properties/manager/system_headers.h"

#include "properties/manager/property_grid_geometry.h"
#include "qarvo/windows/qarvo_pane.h"

class PropertySheetView;
class QarvoFont;
class QarvoScroller;

class PropertyGrid : public QarvoPane {
public:
    PropertyGrid(PropertySheetView& sheet, QarvoWindow* parent, QarvoSizer* sizer);
    ~PropertyGrid() override;

    int onSize(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    int onScroll(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int canvasSize(QarvoSize& size) override;
    int onPaint(QarvoEvent& event) override;
    void setupMetrics() override;
    void scrollContents(int dx, int dy, const QarvoRect& clip) override;

    PropertySheetView& sheet() const { return sheet_; }

    // Selects row i (kNoGridRow: none), committing the open control's text first.
    void selectRow(int row);
    int selectedRow() const { return selectedRow_; }
    int rowHeight() const { return rowHeight_; }

    // Takes the font (owned from now on): rows, controls and the open control follow it.
    void setFont(QarvoFont* font);
    QarvoFont* font() const;
    void setEditorFonts();

    void setSplitPosition(int x);
    int splitPosition() const { return split_; }
    bool splitSetByUser() const { return splitSetByUser_; }

    // Resizes the window to whole rows plus the bottom line and sets the scroll steps.
    void fitHeight();
    void layoutEditors();
    // Moves the control over the selected row's value cell.
    void placeEditor(QarvoWindow* control);
    // Moves the "..." button beside it; false when no row is selected or the button does not fit.
    bool placeEllipsis();
    // Repaints one row (and the splitter) or every row.
    void paintRowLater(int row);
    void repaintAll();

    // The arrow-key hook of the grid and of every in-place control; 1 when it took the key.
    int onKeyDown(QarvoEvent& event);

    // The vertical scroll offset in pixels.
    int scrollOffset() const;
    QarvoRect clientRect() const;

private:
    void measureRowHeight();
    void paintRow(HDC dc, int row, const QarvoRect& client);
    void drawSplitter(HDC dc, const QarvoRect& client);
    void beginDrag(int x);
    void dragTo(int x);
    void endDrag();
    void drawDragLine(int x);
    void scrollLines(int lines);
    bool dropDownOpen() const;
    void closeDropDowns();
    void showPopupMenu(QarvoPoint at);

    PropertySheetView& sheet_;
    QarvoScroller* scroller_ = nullptr;
    int rowHeight_ = 20;
    int split_ = 0;
    bool splitSetByUser_ = false;
    int selectedRow_ = kNoGridRow;
    COLORREF nameColour_;
    COLORREF valueColour_;
    COLORREF lightEdge_;
    COLORREF darkEdge_;
    bool dragging_ = false;
    int dragX_ = 0;
    bool fitting_ = false;
};
