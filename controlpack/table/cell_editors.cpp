/*
 * Turns keys typed into an edit field into table actions, and shows or hides the floating editor
 * in step with them. A key reaches the floating editor's onChar first, which places and shows the
 * field when needed; CellEditor::onChar then gives the entry keys to the table and leaves the
 * others to the edit field. Editor and table point at each other: the floating constructor makes
 * the link and the CellEditor destructor removes it.
 */
#include "controlpack/table/cell_editors.h"

#include "controlpack/table/table.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

constexpr DWORD wantReturn = 0x1000;  // ES_WANTRETURN
// Both are tested against the high word of a key message's lParam, where bit 24 becomes 0x100 and
// bit 29 becomes 0x2000.
constexpr unsigned extendedKey = 0x100;
constexpr unsigned altHeld = 0x2000;

}  // namespace

CellEditor::CellEditor(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text)
    : QarvoFieldEdit(parent, sizer, style | wantReturn, text, 0), owner_(parent) {}

CellEditor::CellEditor(QarvoDialog* dialog, int id) : QarvoFieldEdit(dialog, id), owner_(dialog) {}

CellEditor::~CellEditor() {
    // The formatter is only let go, not deleted, as it is not owned here.
    formatter_ = nullptr;
    // Another editor may have been registered since; only this one's own registration is removed.
    if (table_ && table_->editor() == this)
        table_->setEditor(nullptr);
}

LRESULT CellEditor::handleMessage(QarvoEvent& e) {
    // Without this answer a dialog's keyboard handling would take Enter, Escape and the arrows
    // before the field saw them.
    if (e.message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    return QarvoFieldEdit::handleMessage(e);
}

int CellEditor::onChar(QarvoEvent& e) {
    if (!table_)
        return QarvoFieldEdit::onChar(e);
    const unsigned flags = HIWORD(e.lParam);
    switch (e.wParam) {
    case 13:
        table_->commitEdit();
        return 1;
    case 27:
        table_->revertEdit();
        return 1;
    case 38:
    case 40:
        // 38 and 40 are the codes of Up and Down, but also of the characters & and (. The extended
        // flag marks the cursor keys, so the two characters can still be typed.
        if (flags & extendedKey) {
            table_->commitAndMove(e.wParam == 40 ? 1 : 0);
            return 1;
        }
        break;
    default:
        break;
    }
    if (flags & altHeld)
        return QarvoWindow::onChar(e);
    return QarvoFieldEdit::onChar(e);
}

void CellEditor::currentCellChanged(const CellPosition&) {}

void CellEditor::setReadOnly(int value) {
    if (value == readOnly_)
        return;
    readOnly_ = value;
    if (value)
        disable();
    else
        enable();
}

void CellEditor::moveTo(int x, int y, int width, int height) {
    if (hwnd())
        MoveWindow(hwnd(), x, y, width, height, TRUE);
}

FloatingCellEditor::FloatingCellEditor(Table* table, DWORD style, const char* text)
    : CellEditor(table, new QarvoSizer(), style | wantReturn, text) {
    setStyle(this->style() & ~static_cast<DWORD>(WS_BORDER));
    applyStyle();
    setTable(table);
    font_ = new QarvoFont("Helv", 100, 300);
    if (hwnd())
        SendMessageA(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->handle()), TRUE);
    show(0);
    if (table)
        table->setEditor(this);
}

FloatingCellEditor::~FloatingCellEditor() {
    // A window does not own the font set by WM_SETFONT, so the control has to drop it before it is
    // deleted.
    if (hwnd())
        SendMessageA(hwnd(), WM_SETFONT, 0, FALSE);
    delete font_;
}

void FloatingCellEditor::hide() {
    show(0);
    shown_ = 0;
}

int FloatingCellEditor::onChar(QarvoEvent& e) {
    if (!table())
        return CellEditor::onChar(e);
    // The first key places the field over the cell before showing it. An ordinary character then
    // goes on to the edit field, so the keystroke that opened the editor is not lost.
    if (!shown_) {
        shown_ = 1;
        QarvoRect r;
        table()->cellRectangle(r, position_);
        moveTo(r.left(), r.top(), r.width(), r.height());
        show(1);
        if (!readOnly())
            enable();
        if (e.wParam == 27 || e.wParam == 13)
            return 1;  // that key only opened the editor
    }
    if (e.wParam == 27 || (e.wParam & 0xFF) == 13)
        hide();
    return CellEditor::onChar(e);
}

void FloatingCellEditor::currentCellChanged(const CellPosition& position) {
    // Compared before position_ is overwritten; a report of the same cell leaves an open editor
    // alone.
    if (shown_ && position != position_)
        hide();
    position_ = position;
}

int FloatingCellEditor::onFocus(QarvoEvent& e) {
    // Any message other than WM_SETFOCUS counts as losing the focus.
    if (e.message != WM_SETFOCUS && shown_)
        hide();
    return 0;
}
