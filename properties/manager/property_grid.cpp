/*
 * Draws the two columns of names and values, keeps the selected row and lays the sheet's editing
 * controls over its value cell. Texts and controls come from the PropertySheetView; the grid holds
 * the geometry: row height, split and selection. Clicks and arrow keys end in selectRow, a press
 * on the split in a drag. layoutEditors sizes the controls and placeEditor moves the active one,
 * since they are separate windows that painting does not carry along. Painting uses unscrolled row
 * positions because the display's origin holds the scroll; invalidation subtracts the offset
 * itself.
 */
#include "properties/manager/property_grid.h"

#include <algorithm>
#include <cstring>

#include "properties/manager/object_manager_ids.h"
#include "properties/manager/property_sheet_controls.h"
#include "properties/manager/property_sheet_view.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_scroller.h"
#include "qarvo/menus/qarvo_popup_menu.h"
#include "ui/messages/string_table.h"
#include "ui/widgets/tab_drawing.h"

namespace {

constexpr int kGridPointSize = 80;  // tenths of a point

void line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

int textWidth(HDC dc, const std::string& text) {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The text at (x, y), cut at the clip box when it is wider than `room`.
void drawCellText(HDC dc, const std::string& text, int x, int y, int room, const RECT& clip) {
    // Clipping is set up only for a text that is too wide. Intersecting keeps the clip region
    // already in force, and RestoreDC brings it back, so the next cell is not cut by this one's
    // box.
    const bool cut = textWidth(dc, text) > room;
    if (cut) {
        SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    }
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    if (cut) {
        RestoreDC(dc, -1);
    }
}

int windowWidth(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r.right - r.left;
}

int windowHeight(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r.bottom - r.top;
}

}  // namespace

PropertyGrid::PropertyGrid(PropertySheetView& sheet, QarvoWindow* parent, QarvoSizer* sizer)
    : QarvoPane(parent, sizer, WS_VISIBLE | WS_VSCROLL),
      sheet_(sheet),
      nameColour_(RGB(0, 0, 0)),
      valueColour_(RGB(0, 0, 128)),
      lightEdge_(GetSysColor(COLOR_BTNHIGHLIGHT)),
      darkEdge_(GetSysColor(COLOR_BTNSHADOW)) {
    // setFont hands back the font it replaces, and the caller has to delete it.
    delete display()->setFont(new QarvoFont("Arial", kGridPointSize, FW_NORMAL));
    display()->setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
    setVertScrollBar(new QarvoScrollBar(this, QarvoScrollBar::vertical));
    scroller_ = new QarvoScroller(this, true);
    // The row height follows from the font's text height, so it is measured after the font is set.
    measureRowHeight();
    split_ = middleSplit(clientRect().left(), clientRect().right());
    sheet_.setStatusText(stringById(strNoPropertySelected));
}

PropertyGrid::~PropertyGrid() {
    delete scroller_;
}

// Without a system window the answer is an empty rectangle, so the geometry built on it starts
// from zeros.
QarvoRect PropertyGrid::clientRect() const {
    RECT r = {0, 0, 0, 0};
    if (hwnd() != nullptr) {
        GetClientRect(hwnd(), &r);
    }
    return QarvoRect(r.left, r.top, r.right, r.bottom);
}

// The scroll position lives in the display's origin and not in a field here, so a caller must read
// it again after a scroll.
int PropertyGrid::scrollOffset() const {
    return display()->origin().y;
}

QarvoFont* PropertyGrid::font() const {
    return display()->font();
}

void PropertyGrid::measureRowHeight() {
    display()->lock();
    // Just the height of the extent is used, so the sample word itself does not matter.
    rowHeight_ = gridRowHeight(display()->textExtent("Empty").cy);
    display()->unlock();
}

void PropertyGrid::setupMetrics() {
    if (!splitSetByUser_) {
        QarvoRect client = clientRect();
        split_ = middleSplit(client.left(), client.right());
    }
    measureRowHeight();
}

void PropertyGrid::setFont(QarvoFont* font) {
    if (font == nullptr) {
        return;
    }
    // The grid owns its font and deletes the old one here. The steps after it depend on each
    // other: the row height comes from the new font, the grid's height and the controls' sizes
    // come from the row height, and placeEditor reads the control's finished height, so it comes
    // last.
    delete display()->setFont(font);
    measureRowHeight();
    fitHeight();
    setEditorFonts();
    repaintAll();
    layoutEditors();
    if (selectedRow_ != kNoGridRow && sheet_.activeControl() != nullptr) {
        placeEditor(sheet_.activeControl());
    }
}

void PropertyGrid::setEditorFonts() {
    QarvoFont* current = font();
    WPARAM handle = reinterpret_cast<WPARAM>(current != nullptr ? current->handle() : nullptr);
    QarvoWindow* controls[] = {sheet_.ellipsisButton(), sheet_.editLine(), sheet_.list(),
                               sheet_.combo()};
    for (QarvoWindow* control : controls) {
        // A control may be absent or have no system window yet; it is passed over.
        if (control != nullptr && control->hwnd() != nullptr) {
            SendMessageA(control->hwnd(), WM_SETFONT, handle, TRUE);
        }
    }
}

void PropertyGrid::setSplitPosition(int x) {
    if (x < 0) {
        return;
    }
    split_ = requestedSplit(x, split_);
    // From now on onSize and setupMetrics leave the split alone instead of moving it back to the
    // middle.
    splitSetByUser_ = true;
    layoutEditors();
}

int PropertyGrid::onSize(QarvoEvent&) {
    if (!splitSetByUser_) {
        QarvoRect client = clientRect();
        split_ = middleSplit(client.left(), client.right());
    }
    fitHeight();
    layoutEditors();
    if (selectedRow_ != kNoGridRow && sheet_.activeControl() != nullptr) {
        placeEditor(sheet_.activeControl());
    }
    repaintAll();
    return 0;
}

void PropertyGrid::fitHeight() {
    if (hwnd() == nullptr) {
        return;
    }
    const int height = windowHeight(hwnd());
    const int fitted = fittedGridHeight(height, rowHeight_);
    // MoveWindow sends WM_SIZE before it returns, which leads through onSize back into this
    // method. The flag stops the inner call from moving the window again; it still brings the
    // scroller up to date.
    if (height != fitted && !fitting_) {
        fitting_ = true;
        RECT r;
        GetWindowRect(hwnd(), &r);
        // GetWindowRect answers screen pixels, but MoveWindow places a child in its parent's
        // coordinates.
        POINT topLeft = {r.left, r.top};
        if (parent() != nullptr) {
            ScreenToClient(parent()->hwnd(), &topLeft);
        }
        MoveWindow(hwnd(), topLeft.x, topLeft.y, r.right - r.left, fitted, TRUE);
        fitting_ = false;
    }
    const int visible = visibleGridRows(clientRect().height(), rowHeight_);
    scroller_->setVertLineStep(rowHeight_);
    // A page is at least one row, so paging still moves in a very low window: with rows of 20
    // pixels, 7 visible rows give 140 and none gives 20.
    scroller_->setVertPageStep(std::max(visible, 1) * rowHeight_);
    if (QarvoScrollBar* bar = vertScrollBar()) {
        bar->setPageSize(visible);
    }
    scroller_->update();
}

int PropertyGrid::canvasSize(QarvoSize& size) {
    // The canvas is as wide as the client area, so only its height can exceed the window.
    size.cx = clientRect().width();
    size.cy = gridCanvasHeight(sheet_.rowCount(), rowHeight_);
    return 1;
}

void PropertyGrid::layoutEditors() {
    const QarvoRect client = clientRect();
    // Stored in the sheet first, because placeEditor and placeEllipsis read the width back from
    // there.
    sheet_.setValueColumnWidth(valueColumnWidth(client.right(), split_));
    const int value = sheet_.valueColumnWidth();
    if (EllipsisButton* button = sheet_.ellipsisButton()) {
        SetWindowPos(button->hwnd(), nullptr, 0, 0, windowWidth(button->hwnd()), rowHeight_ - 4,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const bool shown = sheet_.ellipsisShown() && placeEllipsis();
        ShowWindow(button->hwnd(), shown ? SW_SHOWNA : SW_HIDE);
    }
    if (PropertyEditLine* edit = sheet_.editLine()) {
        SetWindowPos(edit->hwnd(), nullptr, 0, 0, value, rowHeight_ - 2,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (QarvoComboBox* box : {sheet_.list(), sheet_.combo()}) {
        if (box != nullptr) {
            // A combo box's window height includes its dropped list, so it gets more than the
            // height of a row.
            SetWindowPos(box->hwnd(), nullptr, 0, 0, value, dropDownHeight(rowHeight_),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void PropertyGrid::placeEditor(QarvoWindow* control) {
    if (control == nullptr || control->hwnd() == nullptr || selectedRow_ == kNoGridRow) {
        return;
    }
    EllipsisButton* button = sheet_.ellipsisButton();
    const int buttonWidth = button != nullptr ? windowWidth(button->hwnd()) : 0;
    // The control keeps the height it has now, so layoutEditors must have sized it before a change
    // of row height shows up here.
    GridBox box =
        editorPlace(split_, selectedRow_, rowHeight_, scrollOffset(), sheet_.valueColumnWidth(),
                    windowHeight(control->hwnd()), sheet_.ellipsisShown(), buttonWidth);
    MoveWindow(control->hwnd(), box.x, box.y, box.width, box.height, TRUE);
}

bool PropertyGrid::placeEllipsis() {
    EllipsisButton* button = sheet_.ellipsisButton();
    if (button == nullptr) {
        return false;
    }
    GridBox box;
    // The box is used only when ellipsisPlace answers true; on false the button stays where it was
    // and the caller learns that it has no place.
    if (!ellipsisPlace(clientRect().right(), selectedRow_, rowHeight_, scrollOffset(),
                       sheet_.valueColumnWidth(), windowWidth(button->hwnd()), box)) {
        return false;
    }
    MoveWindow(button->hwnd(), box.x, box.y, box.width, box.height, TRUE);
    return true;
}

void PropertyGrid::paintRowLater(int row) {
    if (hwnd() == nullptr || row == kNoGridRow) {
        return;
    }
    const QarvoRect client = clientRect();
    // Invalidation works in window pixels, so the scroll comes off: row 3 with 20-pixel rows and a
    // scroll of 40 covers 20 to 40. No erasing is asked for, because paintRow fills the whole
    // cell.
    const int top = row * rowHeight_ - scrollOffset();
    RECT r = {client.left(), top, client.right(), top + rowHeight_};
    InvalidateRect(hwnd(), &r, FALSE);
}

void PropertyGrid::repaintAll() {
    if (hwnd() != nullptr) {
        // Erases too: below the last row no cell is painted, so old contents would otherwise
        // remain there.
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

int PropertyGrid::onPaint(QarvoEvent&) {
    HDC dc = display()->dc();
    if (dc == nullptr) {
        return 1;
    }
    const QarvoRect client = clientRect();
    const int scroll = scrollOffset();
    const int count = sheet_.rowCount();
    for (int row = 0; row < count; ++row) {
        const int top = row * rowHeight_;
        // Rows wholly outside the view are skipped. With 20-pixel rows, a scroll of 40 and a
        // client height of 100, rows 2 to 6 are painted: row 1 ends at 40 and row 7 starts at 140.
        if (top + rowHeight_ <= scroll || top >= scroll + client.bottom()) {
            continue;
        }
        paintRow(dc, row, client);
    }
    drawSplitter(dc, client);
    if (sheet_.ellipsisShown()) {
        placeEllipsis();
    }
    // The grid paints under its controls: the shown ones draw themselves again on top.
    for (QarvoWindow* control : {static_cast<QarvoWindow*>(sheet_.activeControl()),
                                 static_cast<QarvoWindow*>(sheet_.ellipsisButton())}) {
        if (control != nullptr && IsWindowVisible(control->hwnd())) {
            InvalidateRect(control->hwnd(), nullptr, FALSE);
        }
    }
    return 1;
}

void PropertyGrid::paintRow(HDC dc, int row, const QarvoRect& client) {
    const int left = client.left();
    const int right = client.right();
    const int y = row * rowHeight_;
    const bool selected = row == selectedRow_;
    RECT cell = {left, y, right, y + rowHeight_};
    FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
    {
        // The selected row swaps the two edge colours, dark above and light below, so it looks
        // pressed in while the others look raised.
        ScopedPen pen(dc, selected ? darkEdge_ : lightEdge_);
        MoveToEx(dc, left, y + rowHeight_ - 1, nullptr);
        LineTo(dc, left, y);
        LineTo(dc, right - 1, y);
    }
    {
        ScopedPen pen(dc, selected ? lightEdge_ : darkEdge_);
        MoveToEx(dc, right - 1, y, nullptr);
        LineTo(dc, right - 1, y + rowHeight_ - 1);
        LineTo(dc, left, y + rowHeight_ - 1);
    }
    // Transparent mode keeps the filled cell behind the letters. Mode and colour are put back at
    // the end because the device context is shared with the rest of the painting.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, nameColour_);
    // The clip box and the room passed below must agree. With left 0, split 100 and right 250, the
    // name runs from 5 to 98, a room of 93, and the value from 105 to 247, a room of 142.
    RECT nameClip = {left + 5, y, split_ - 2, y + rowHeight_};
    drawCellText(dc, sheet_.rowName(row), left + 5, y + 5, split_ - left - 7, nameClip);
    SetTextColor(dc, valueColour_);
    RECT valueClip = {split_ + 5, y, right - 3, y + rowHeight_};
    drawCellText(dc, sheet_.rowText(row), split_ + 5, y + 5, right - split_ - 8, valueClip);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

void PropertyGrid::drawSplitter(HDC dc, const QarvoRect& client) {
    const int end = splitterEnd(sheet_.rowCount(), rowHeight_, scrollOffset(), client.bottom());
    {
        // A dark line with a light one right beside it gives the split the look of a groove.
        ScopedPen pen(dc, darkEdge_);
        line(dc, split_, client.top() + 1, split_, end);
    }
    ScopedPen pen(dc, lightEdge_);
    line(dc, split_ + 1, client.top() + 1, split_ + 1, end);
}

void PropertyGrid::selectRow(int row) {
    // Choosing the selected row again leaves its editor open and the typed text uncommitted.
    if (row == selectedRow_) {
        return;
    }
    if (selectedRow_ != kNoGridRow) {
        // Runs while selectedRow_ still names the old row, to which the typed text belongs. The
        // selection changes only afterwards, and editRow comes last, because placeEditor needs the
        // new row to find its cell.
        sheet_.commitControlText();
    }
    const int previous = selectedRow_;
    selectedRow_ = row;
    sheet_.hideEditor();
    paintRowLater(previous);
    if (row != kNoGridRow) {
        paintRowLater(row);
        sheet_.setStatusText(sheet_.rowDescription(row));
        sheet_.editRow(row);
    } else {
        sheet_.setStatusText(std::string());
    }
}

int PropertyGrid::onCommand(QarvoEvent& event) {
    // Only menu choices go on to the sheet's owner, which is where the pop-up menu's commands are
    // carried out; messages from the grid's controls stop here.
    if (event.lParam != 0 || HIWORD(event.wParam) != 0) {
        return 0;
    }
    QarvoWindow* owner = sheet_.owner();
    return owner != nullptr ? owner->onCommand(event) : 0;
}

bool PropertyGrid::dropDownOpen() const {
    for (QarvoComboBox* box : {sheet_.list(), sheet_.combo()}) {
        if (box != nullptr && SendMessageA(box->hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0) {
            return true;
        }
    }
    return false;
}

void PropertyGrid::closeDropDowns() {
    for (QarvoComboBox* box : {sheet_.list(), sheet_.combo()}) {
        if (box != nullptr) {
            SendMessageA(box->hwnd(), CB_SHOWDROPDOWN, FALSE, 0);
        }
    }
}

int PropertyGrid::onScroll(QarvoEvent& event) {
    // A dropped list is a window of its own that does not move with the grid, so it is closed
    // before the rows shift.
    closeDropDowns();
    // The base class scrolls first; the editor and the button are then placed with the new offset.
    QarvoPane::onScroll(event);
    if (selectedRow_ != kNoGridRow && sheet_.activeControl() != nullptr) {
        placeEditor(sheet_.activeControl());
        if (sheet_.ellipsisShown()) {
            placeEllipsis();
        }
    }
    return 0;
}

void PropertyGrid::scrollContents(int dx, int dy, const QarvoRect& clip) {
    if (hwnd() == nullptr) {
        return;
    }
    RECT area = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    // An empty clip means the whole client area, which ScrollWindowEx takes as a null rectangle.
    // Child windows lying in the area move along with it.
    const RECT* limit = clip.isEmpty() ? nullptr : &area;
    ScrollWindowEx(hwnd(), dx, dy, limit, limit, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    // Inside a framework dialog the uncovered part alone is not enough: the whole grid repaints.
    char className[64] = "";
    GetClassNameA(GetAncestor(hwnd(), GA_ROOT), className, sizeof className);
    if (std::strcmp(className, "DialogFrameCL") == 0 ||
        std::strcmp(className, "MDIDialogFrameCL") == 0) {
        repaintAll();
    }
}

void PropertyGrid::scrollLines(int lines) {
    QarvoScrollBar* bar = vertScrollBar();
    if (bar == nullptr || lines == 0) {
        return;
    }
    // The bar counts in rows, as its page size does. Setting its position does not move the
    // contents; vertApply does that.
    bar->setPosition(bar->position() + lines);
    scroller_->vertApply();
}

int PropertyGrid::onKeyDown(QarvoEvent& event) {
    int direction = 0;
    if (event.wParam == VK_DOWN) {
        direction = 1;
    } else if (event.wParam == VK_UP) {
        direction = -1;
    } else {
        return 0;
    }
    // The decision is left to arrowKeyStep, which gets plain values only. Without a scroll bar the
    // three scroll fields keep their defaults.
    GridKeyState state;
    state.selectedRow = selectedRow_;
    state.rowCount = sheet_.rowCount();
    state.rowHeight = rowHeight_;
    state.scroll = scrollOffset();
    const QarvoRect client = clientRect();
    state.clientTop = client.top();
    state.clientBottom = client.bottom();
    if (QarvoScrollBar* bar = vertScrollBar()) {
        state.scrollPosition = bar->position();
        state.scrollMinimum = bar->min();
        state.scrollMaximum = bar->max();
    }
    state.dropDownOpen = dropDownOpen();
    const GridKeyStep step = arrowKeyStep(direction, state);
    if (!step.taken) {
        return 0;
    }
    // Scrolls before selecting, so the new row's editor is placed with the final offset.
    scrollLines(step.scrollLines);
    selectRow(step.row);
    return 1;
}

int PropertyGrid::onButtonDown(QarvoEvent& event) {
    QarvoMouseEvent mouse(event);
    const QarvoPoint at = mouse.point();
    if (mouse.isButton(1)) {
        // Tested before the rows, so a press close to the split starts a drag and leaves the
        // selection alone.
        if (onSplitterBand(at.x, split_)) {
            beginDrag(at.x);
        } else {
            const int row = rowAtPoint(at.y, scrollOffset(), rowHeight_, sheet_.rowCount());
            // A click below the last row keeps the present selection and its open editor.
            if (row != kNoGridRow) {
                selectRow(row);
            }
        }
    } else if (mouse.isButton(2)) {
        showPopupMenu(at);
    }
    return 1;
}

void PropertyGrid::showPopupMenu(QarvoPoint at) {
    QarvoPopupMenu menu(this, at, QarvoResId(menuPropertyGridPopup));
    menu.track();
}

int PropertyGrid::onMouseMove(QarvoEvent& event) {
    QarvoMouseEvent mouse(event);
    const int x = mouse.point().x;
    if (dragging_) {
        dragTo(x);
    }
    SetCursor(
        LoadCursorA(nullptr, dragging_ || onSplitterBand(x, split_) ? IDC_SIZEWE : IDC_ARROW));
    return 1;
}

int PropertyGrid::onButtonUp(QarvoEvent& event) {
    QarvoMouseEvent mouse(event);
    // Releasing another button during a drag does not end it.
    if (dragging_ && mouse.isButton(1)) {
        endDrag();
    }
    return 1;
}

void PropertyGrid::drawDragLine(int x) {
    display()->lock();
    HDC dc = display()->dc();
    if (dc != nullptr) {
        // In this mode drawing the same line twice restores the pixels beneath it, so each line
        // must be drawn again at the same x to vanish. dragX_ remembers that x.
        const int oldMode = SetROP2(dc, R2_NOTXORPEN);
        HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HGDIOBJ previous = SelectObject(dc, dotted);
        line(dc, x, clientRect().top() + 1, x, sheet_.rowCount() * rowHeight_);
        // The pen has to leave the device context before it can be deleted.
        SelectObject(dc, previous);
        DeleteObject(dotted);
        SetROP2(dc, oldMode);
    }
    display()->unlock();
}

void PropertyGrid::beginDrag(int x) {
    dragging_ = true;
    // Disabled for the length of the drag, so the controls take no input while the split moves
    // under them; endDrag enables them again.
    for (QarvoWindow* control :
         {sheet_.activeControl(), static_cast<QarvoWindow*>(sheet_.ellipsisButton())}) {
        if (control != nullptr) {
            EnableWindow(control->hwnd(), FALSE);
        }
    }
    const QarvoRect client = clientRect();
    // The pointer stays 5 pixels inside either side, so neither column can be dragged shut: a
    // 300-pixel grid allows about 5 to 295. ClipCursor expects screen coordinates, hence the
    // mapping.
    POINT corners[2] = {{client.left() + 5, client.top()}, {client.right() - 5, client.bottom()}};
    MapWindowPoints(hwnd(), nullptr, corners, 2);
    RECT confine = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    ClipCursor(&confine);
    // With the capture, moves and the button's release reach the grid even when the pointer is
    // over another window.
    SetCapture(hwnd());
    dragX_ = x;
    split_ = x;
    drawDragLine(x);
}

void PropertyGrid::dragTo(int x) {
    // Removes the line at its old place; this has to happen before dragX_ changes.
    drawDragLine(dragX_);
    dragX_ = x;
    split_ = x;
    drawDragLine(x);
}

void PropertyGrid::endDrag() {
    ClipCursor(nullptr);
    ReleaseCapture();
    dragging_ = false;
    splitSetByUser_ = true;
    // Takes away the last drag line before the repaint, which UpdateWindow carries out at once, so
    // the rows already stand at the new split when the editors are laid out over them.
    drawDragLine(dragX_);
    repaintAll();
    UpdateWindow(hwnd());
    layoutEditors();
    if (sheet_.activeControl() != nullptr) {
        placeEditor(sheet_.activeControl());
    }
    for (QarvoWindow* control :
         {sheet_.activeControl(), static_cast<QarvoWindow*>(sheet_.ellipsisButton())}) {
        if (control != nullptr) {
            EnableWindow(control->hwnd(), TRUE);
        }
    }
}
