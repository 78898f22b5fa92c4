// The table window under Wine: typing and committing through the floating editor, keys,
// selection, the column-edge drag, dialog codes, painting of attributes, scroll units and a
// store that shrinks under the current cell.
#include <gtest/gtest.h>

#include "controlpack/table/cell_display_attributes.h"
#include "controlpack/table/cell_editors.h"
#include "controlpack/table/dense_cell_store.h"
#include "controlpack/table/paged_cell_store.h"
#include "controlpack/table/table.h"
#include "controlpack/table/table_cell.h"
#include "pack_fixture.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/layout/qarvo_scroll_bar.h"

namespace {

// Bit 24 of a key message's lParam marks an extended key, such as the arrow keys, Home and End of
// the separate key block. key() adds 1 as the repeat count.
constexpr LPARAM extendedKey = 0x01000000;

// A child window that records the messages a table sends its parent.
class RecordingParent : public QarvoWindow {
public:
    explicit RecordingParent(QarvoWindow* host)
        : QarvoWindow(host, new QarvoSizer(0, 0, 400, 300), WS_CHILD | WS_VISIBLE, "", 0) {
        setClassName("TableTestParent");
        createWindow();
    }
    // The message is noted and then passed on, so the parent still handles it as a plain window
    // would.
    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == WM_NEXTDLGCTL)
            nextControl.push_back(static_cast<int>(e.wParam));
        return QarvoWindow::handleMessage(e);
    }
    std::vector<int> nextControl;
};

class TableWindowTest : public PackTest {
protected:
    // Without a store argument the table still answers one from store(), which several tests use.
    // A test that passes its own store deletes it after the table. The table is painted once
    // before the test gets it.
    Table* makeTable(CellStore* store = nullptr, QarvoWindow* parent = nullptr) {
        auto* table = new Table(parent ? parent : host_, new QarvoSizer(0, 0, 380, 260),
                                WS_CHILD | WS_VISIBLE, store);
        paint(table->hwnd());
        return table;
    }
    // Sets the high bit of the Shift entry in this thread's key state, which a handler can read
    // while SendMessage runs it on the same thread. The other keys keep their state. Each press
    // needs a matching release, or later keys would still count as shifted.
    static void withShift(bool down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // SendMessage goes straight to the window procedure and skips the message loop, so no WM_CHAR
    // follows from translation. Tests that type send WM_CHAR themselves.
    static void key(Table* table, int vk) {
        SendMessageA(table->hwnd(), WM_KEYDOWN, static_cast<WPARAM>(vk), extendedKey | 1);
    }
    static CellPosition current(const Table* table) {
        CellPosition p;
        table->currentCell(p);
        return p;
    }
};

// Follows one entry from start to end: a character sent to the table opens the editor over the
// current cell, and Enter sent to the editor stores the text and moves on. Positions are column
// first, so moving down leads from (1, 1) to (1, 2).
TEST_F(TableWindowTest, TypingSevenThenEnterStoresANumberCellAndMovesDown) {
    Table* table = makeTable();
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    EXPECT_EQ(table->activeMoveDirection(), 3);
    EXPECT_EQ(editor->shown(), 0);
    SendMessageA(table->hwnd(), WM_CHAR, '7', 1);
    EXPECT_EQ(editor->shown(), 1);
    EXPECT_TRUE(IsWindowVisible(editor->hwnd()));
    RECT placed;
    GetWindowRect(editor->hwnd(), &placed);
    // GetWindowRect answers in screen coordinates, while cellRectangle uses the table's own. The
    // count of 2 converts the rectangle as its two corner points.
    MapWindowPoints(nullptr, table->hwnd(), reinterpret_cast<POINT*>(&placed), 2);
    QarvoRect cell;
    table->cellRectangle(cell, CellPosition(1, 1));
    EXPECT_EQ(QarvoRect(placed.left, placed.top, placed.right, placed.bottom), cell);
    EXPECT_STREQ(editor->text().c_str(), "7");

    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);
    TableCell* stored = table->store()->cellAt(CellPosition(1, 1));
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored->text(), "7");
    EXPECT_EQ(stored->flags(), 14u);
    EXPECT_EQ(current(table), CellPosition(1, 2));
    EXPECT_EQ(editor->shown(), 0);
    EXPECT_STREQ(editor->text().c_str(), "");  // the empty cell (1, 2) is loaded

    // With direction 4 the entry is stored but the current cell stays at (1, 2), in contrast to
    // the step down under direction 3.
    table->setActiveMoveDirection(4);
    SendMessageA(table->hwnd(), WM_CHAR, 'a', 1);
    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);
    EXPECT_EQ(current(table), CellPosition(1, 2));
    EXPECT_STREQ(table->store()->cellAt(CellPosition(1, 2))->text(), "a");
    // Deleting the editor also unhooks it from the table, so the editor goes first and the table
    // is left without a stale pointer.
    delete editor;
    EXPECT_EQ(table->editor(), nullptr);
    delete table;
}

TEST_F(TableWindowTest, EscapeOnAnEmptyCellForgetsTheTypedText) {
    Table* table = makeTable();
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    SendMessageA(table->hwnd(), WM_CHAR, 'q', 1);
    SendMessageA(editor->hwnd(), WM_CHAR, 27, 1);
    EXPECT_EQ(editor->shown(), 0);
    EXPECT_STREQ(editor->text().c_str(), "");
    // Two Enters are needed because the editor is hidden: the first opens it and the second
    // commits. Had Escape kept the "q", this commit would store it in (1, 1).
    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);  // opens it again only
    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);
    TableCell* cell = table->store()->cellAt(CellPosition(1, 1));
    // Committing an empty text may leave no cell or an empty one; the test accepts both.
    EXPECT_TRUE(cell == nullptr || std::string(cell->text()).empty());
    delete editor;
    delete table;
}

TEST_F(TableWindowTest, ShiftWithRightExtendsTheSelectionAndAPlainRightMovesAndClearsIt) {
    Table* table = makeTable();
    table->setCurrentCell(CellPosition(2, 2));
    withShift(true);
    for (int i = 0; i < 3; ++i)
        key(table, VK_RIGHT);
    withShift(false);
    CellRange selection;
    table->selectionRange(selection);
    // The three shifted steps move the far end from column 2 to 5 while the current cell stays at
    // (2, 2). That is why the plain Right below arrives at column 3 and not at 6.
    EXPECT_EQ(selection, CellRange(2, 2, 5, 2));
    key(table, VK_RIGHT);
    EXPECT_EQ(current(table), CellPosition(3, 2));
    table->selectionRange(selection);
    EXPECT_EQ(selection, CellRange(3, 2, 3, 2));

    // With multiple selection off, Shift makes no difference: Right moves from column 3 to 4 and
    // the anchor stays at its default position.
    table->setMultiSelect(0);
    withShift(true);
    key(table, VK_RIGHT);
    withShift(false);
    EXPECT_EQ(current(table), CellPosition(4, 2));
    EXPECT_EQ(table->anchor(), CellPosition());
    delete table;
}

TEST_F(TableWindowTest, HomeEndAndSelectRangeStayInsideTheView) {
    Table* table = makeTable();
    CellRange view;
    table->visibleRange(view);
    key(table, VK_END);
    // End goes to the last column and row in view, capped at 100, and not to the end of the table.
    // Home can be compared with the same view because it was read before either key and End does
    // not scroll.
    EXPECT_EQ(current(table),
              CellPosition(std::min(view.to.column, 100u), std::min(view.to.row, 100u)));
    key(table, VK_HOME);
    EXPECT_EQ(current(table), view.from);

    table->selectRange(CellRange(2, 2, 2, 2));  // one cell: selected, not ignored
    EXPECT_EQ(current(table), CellPosition(2, 2));
    table->selectRange(CellRange(3, 3, 4, 5));
    CellRange selection;
    table->selectionRange(selection);
    EXPECT_EQ(selection, CellRange(3, 3, 4, 5));
    table->selectRange(CellRange(0, 1, 2, 2));  // a 0 coordinate: ignored
    table->selectionRange(selection);
    EXPECT_EQ(selection, CellRange(3, 3, 4, 5));
    delete table;
}

TEST_F(TableWindowTest, TabAsksTheParentForTheNextOrPreviousControl) {
    auto* parent = new RecordingParent(host_);
    Table* table = makeTable(nullptr, parent);
    SendMessageA(table->hwnd(), WM_CHAR, 9, 1);
    withShift(true);
    SendMessageA(table->hwnd(), WM_CHAR, 9, 1);
    withShift(false);
    // Tab without Shift asks with 0, for the next control, and Shift with Tab asks with 1, for the
    // previous one.
    EXPECT_EQ(parent->nextControl, (std::vector<int>{0, 1}));
    delete table;
    delete parent;
}

TEST_F(TableWindowTest, AnswersDialogCodesForTableAndEditor) {
    Table* table = makeTable();
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    // 129 is DLGC_WANTCHARS (128) plus DLGC_WANTARROWS (1), so a dialog leaves characters and
    // arrow keys to the table. The editor's 4 is DLGC_WANTALLKEYS, which also brings it Enter and
    // Escape.
    EXPECT_EQ(SendMessageA(table->hwnd(), WM_GETDLGCODE, 0, 0), 129);
    EXPECT_EQ(SendMessageA(editor->hwnd(), WM_GETDLGCODE, 0, 0), 4);
    delete editor;
    delete table;
}

TEST_F(TableWindowTest, DraggingAColumnEdgeSetsTheWidthFromTheColumnsLeft) {
    Table* table = makeTable();
    const int left = table->columnLeft(2);
    // The last pixel that belongs to column 2. The pointer is moved there before the button goes
    // down, as a real mouse would be.
    const int edge = left + table->columnWidth(2) - 1;
    const int y = table->labelSize().cy / 2;
    SendMessageA(table->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(edge, y));
    SendMessageA(table->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(edge, y));
    SendMessageA(table->hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(left + 50, y));
    // The release decides the width, not the last move: x is left + 70, so the width is 70
    // although the drag had passed through 50.
    SendMessageA(table->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(left + 70, y));
    EXPECT_EQ(table->columnWidth(2), 70);
    EXPECT_EQ(table->columnLeft(3), left + 70);

    const int widthBefore = table->columnWidth(3);
    const int edge3 = table->columnLeft(3) + widthBefore - 1;
    SendMessageA(table->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(edge3, y));
    SendMessageA(table->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(edge3, y));
    // Releasing 5 pixels left of the column's own left edge would give a width of -5, so the drag
    // is dropped.
    SendMessageA(table->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(table->columnLeft(3) - 5, y));
    EXPECT_EQ(table->columnWidth(3), widthBefore);  // left of the column: unchanged
    delete table;
}

TEST_F(TableWindowTest, FloatingEditorStaysDisabledOnAReadOnlyCell) {
    auto* store = new DenseCellStore(10, 10);
    store->addAttribute(new ReadOnlyAttribute(CellRange(1, 1, 1, 1)));
    Table* table = makeTable(store);
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    // The editor looks up the attributes of the current cell, (1, 1), as soon as it is made,
    // before anything is typed.
    EXPECT_NE(editor->readOnly(), 0);
    SendMessageA(table->hwnd(), WM_CHAR, 'x', 1);  // the table does not start an entry
    EXPECT_EQ(editor->shown(), 0);
    // Sent to the editor directly, the character passes the table by and does open the window, but
    // the window stays disabled for input.
    SendMessageA(editor->hwnd(), WM_CHAR, 'x', 1);
    EXPECT_EQ(editor->shown(), 1);
    EXPECT_FALSE(IsWindowEnabled(editor->hwnd()));
    // Moving to a cell outside the attribute's range hides the editor and loads the new cell's
    // state, which enables it again.
    table->setCurrentCell(CellPosition(2, 1));
    EXPECT_EQ(editor->shown(), 0);
    EXPECT_EQ(editor->readOnly(), 0);
    EXPECT_TRUE(IsWindowEnabled(editor->hwnd()));
    delete editor;
    delete table;
    delete store;
}

TEST_F(TableWindowTest, PaintsACellsBackgroundAttributeAndTheGridElsewhere) {
    auto* store = new DenseCellStore(10, 10);
    store->addAttribute(new BackgroundAttribute(QarvoColour(250, 0, 0, 0), CellRange(2, 2, 2, 2)));
    // The text is empty so that no letter can cover the pixel that is sampled below.
    new TextCell(store, "", CellPosition(2, 2));
    Table* table = makeTable(store);
    paint(table->hwnd());
    QarvoRect cell;
    table->cellRectangle(cell, CellPosition(2, 2));
    PixelCopy pixels(table->hwnd());
    EXPECT_EQ(pixels.at(cell.left() + 2, cell.bottom() - 3), RGB(250, 0, 0));
    QarvoRect empty;
    table->cellRectangle(empty, CellPosition(3, 3));
    EXPECT_EQ(pixels.at(empty.left(), empty.top() + 5), RGB(200, 200, 200));  // grid line
    delete table;
    delete store;
}

TEST_F(TableWindowTest, LargeTablesScrollInShiftedUnits) {
    auto* store = new PagedCellStore(100, 100000);
    Table* table = makeTable(store);
    QarvoScrollBar* bar = table->vertScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->min(), 1);
    // 100000 rows over 25000 positions make four rows to a unit. Position 3 therefore starts at
    // row (3 - 1) * 4 + 1 = 9. The scroll message carries its position in 16 bits, which could not
    // hold 100000.
    EXPECT_EQ(bar->max(), 25000);
    SendMessageA(table->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
    EXPECT_EQ(table->firstRow(), 9u);
    delete table;
    delete store;
}

TEST_F(TableWindowTest, AShrinkingStoreClampsTheCurrentCellAndHostileLabelsAreIgnored) {
    auto* store = new DenseCellStore(100, 100);
    Table* table = makeTable(store);
    table->setCurrentCell(CellPosition(50, 50));
    // A shifted step sets an anchor near (50, 50), so the shrink has both an anchor and a current
    // cell to pull back.
    withShift(true);
    key(table, VK_RIGHT);
    withShift(false);
    // The table follows the resize at once; the test makes no notifyObservers call in between.
    store->resize(1, 1);
    EXPECT_EQ(current(table), CellPosition(1, 1));
    EXPECT_LE(table->anchor().column, 1u);
    EXPECT_LE(table->anchor().row, 1u);
    paint(table->hwnd());
    table->setLabelStyle(3, 2);
    table->setLabelStyle(-1, 2);
    EXPECT_EQ(table->labelStyle(3), 0);
    table->setLabelText(0, 0xFFFFFFFFu, "far");
    EXPECT_STREQ(table->labelText(0, 0xFFFFFFFFu).c_str(), "");
    // The range has to be cut to the table's rows first: a 32-bit counter running up to and
    // including 0xFFFFFFFF would wrap to 0 and not end. Row 1 still gets its new height.
    table->setRowHeights(1, 0xFFFFFFFFu, 30);
    EXPECT_EQ(table->rowHeight(1), 30);
    table->invalidateRange(CellRange(1, 1, 0xFFFFFFFFu, 0xFFFFFFFFu));
    paint(table->hwnd());
    delete table;
    delete store;
}

TEST_F(TableWindowTest, TheFirstTypedCharacterReplacesTheWholeTextOfAFixedCell) {
    auto* store = new DenseCellStore(10, 10);
    auto* fixed = new FixedTextCell(store, "abcdef", CellPosition(1, 1));
    Table* table = makeTable(store);
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    EXPECT_STREQ(editor->text().c_str(), "abcdef");
    // The editor already holds "abcdef", so the result has to be "x" and not the old text with a
    // letter added.
    SendMessageA(table->hwnd(), WM_CHAR, 'x', 1);
    EXPECT_STREQ(editor->text().c_str(), "x");
    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);
    EXPECT_EQ(store->cellAt(CellPosition(1, 1)), fixed);  // a fixed cell takes the text itself
    EXPECT_STREQ(fixed->text(), "x");
    delete editor;
    delete table;
    delete store;
}

TEST_F(TableWindowTest, ClicksOnLabelsAndCellsChooseTheSelection) {
    auto* store = new DenseCellStore(3, 4);
    Table* table = makeTable(store);
    const QarvoSize labels = table->labelSize();
    struct Case {
        int labelSelect;
        int x, y;  // -1: the middle of column 2's label; -2: right of the last column
        CellRange selection;
        int labelKind;
    };
    const int column2 = table->columnLeft(2) + table->columnWidth(2) / 2;
    // 20 pixels past the right edge of column 3, the last one in this store of 3 by 4.
    const int farRight = table->columnLeft(3) + table->columnWidth(3) + 20;
    const int row1 = table->rowTop(1) + 3;
    // The cases run in order on one table and build on each other. The click right of the last
    // column selects column 3 in row 1, and the final case expects that same selection because its
    // label click is ignored.
    const Case cases[] = {
        {1, 2, 2, CellRange(1, 1, 3, 4), 2},                    // the corner: the whole table
        {1, 2, 2, CellRange(1, 1, 3, 4), 2},                    // again: nothing changes
        {1, column2, labels.cy / 2, CellRange(2, 1, 2, 4), 1},  // column 2's label
        {1, farRight, row1, CellRange(3, 1, 3, 1), 2},          // right of the last column
        {0, column2, labels.cy / 2, CellRange(3, 1, 3, 1), 2},  // labels not selectable
    };
    for (const Case& c : cases) {
        table->setLabelSelect(c.labelSelect);
        clickAt(table->hwnd(), c.x, c.y);
        CellRange selection;
        table->selectionRange(selection);
        EXPECT_EQ(selection, c.selection) << c.x << "," << c.y;
        EXPECT_EQ(table->labelSelectionKind(), c.labelKind);
    }
    delete table;
    delete store;
}

// The dialog of template 4600 (attach_dialogs.rc) inside the host.
class TableDialog : public QarvoDialog {
public:
    // The window is created in the constructor, so the dialog can serve as a table's parent
    // straight away.
    explicit TableDialog(QarvoWindow* host) : QarvoDialog(host, 4600) { createWindow(); }
    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == WM_NEXTDLGCTL)
            nextControl.push_back(static_cast<int>(e.wParam));
        return QarvoDialog::handleMessage(e);
    }
    std::vector<int> nextControl;
};

TEST_F(TableWindowTest, InADialogATableEditsMovesTheFocusOnAndRepaintsWhollyOnLineScrolls) {
    auto* dialog = new TableDialog(host_);
    ASSERT_NE(dialog->hwnd(), nullptr);
    EXPECT_STREQ(dialog->frameworkClassName(), "DialogFrameCL");
    Table* table = makeTable(nullptr, dialog);
    auto* editor = new FloatingCellEditor(table, 0, nullptr);
    SendMessageA(table->hwnd(), WM_CHAR, '7', 1);
    SendMessageA(editor->hwnd(), WM_CHAR, 13, 1);
    ASSERT_NE(table->store()->cellAt(CellPosition(1, 1)), nullptr);
    EXPECT_STREQ(table->store()->cellAt(CellPosition(1, 1))->text(), "7");
    EXPECT_EQ(current(table), CellPosition(1, 2));

    SendMessageA(table->hwnd(), WM_CHAR, 9, 1);
    EXPECT_EQ(dialog->nextControl, (std::vector<int>{0}));

    paint(table->hwnd());
    // Empties the update region, so whatever is dirty afterwards comes from the scroll alone.
    ValidateRect(table->hwnd(), nullptr);
    SendMessageA(table->hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(table->firstRow(), 2u);
    RECT dirty = {0, 0, 0, 0}, client = {0, 0, 0, 0};
    GetUpdateRect(table->hwnd(), &dirty, FALSE);
    GetClientRect(table->hwnd(), &client);
    // All of it that shows (the dialog may cut the table's right edge off).
    EXPECT_EQ(dirty.left, 0);
    EXPECT_EQ(dirty.top, 0);
    EXPECT_EQ(dirty.bottom, client.bottom);
    EXPECT_GT(dirty.right, client.right / 2);
    delete editor;
    delete table;
    delete dialog;
}

TEST_F(TableWindowTest, OutsideADialogALineScrollRepaintsOnlyTheUncoveredRow) {
    Table* table = makeTable();
    ValidateRect(table->hwnd(), nullptr);
    SendMessageA(table->hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(table->firstRow(), 2u);
    RECT dirty = {0, 0, 0, 0}, client = {0, 0, 0, 0};
    GetUpdateRect(table->hwnd(), &dirty, FALSE);
    GetClientRect(table->hwnd(), &client);
    EXPECT_FALSE(EqualRect(&dirty, &client));
    // Scrolling moves the rows that stay in view as pixels, so the part left to paint is at most
    // one row high, with one pixel to spare. Inside a dialog the same scroll marks the full
    // height.
    EXPECT_LE(dirty.bottom - dirty.top, table->rowHeight(2) + 1);
    delete table;
}

TEST_F(TableWindowTest, PagesAndMovesPastTheViewScrollIt) {
    Table* table = makeTable();
    CellRange view;
    table->visibleRange(view);
    SendMessageA(table->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(table->firstRow(), view.to.row);  // the last row in view comes first
    SendMessageA(table->hwnd(), WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(table->firstRow(), 1u);

    // SB_LINEDOWN has the same value as SB_LINERIGHT, so this scrolls one column to the right and
    // column 2 comes first.
    SendMessageA(table->hwnd(), WM_HSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(table->firstColumn(), 2u);
    table->setCurrentCell(CellPosition(2, 1));
    key(table, VK_LEFT);  // the target is out of view: one column back first
    EXPECT_EQ(current(table), CellPosition(1, 1));
    EXPECT_EQ(table->firstColumn(), 1u);
    key(table, VK_LEFT);  // the table's edge
    EXPECT_EQ(current(table), CellPosition(1, 1));

    // The view is read again because the scrolling above made the earlier range stale. Starting
    // from its last row, Down has to scroll by one row to show its target, which makes row 2 the
    // first.
    table->visibleRange(view);
    table->setCurrentCell(CellPosition(1, view.to.row));
    key(table, VK_DOWN);
    EXPECT_EQ(current(table), CellPosition(1, view.to.row + 1));
    EXPECT_EQ(table->firstRow(), 2u);
    delete table;
}

}  // namespace
