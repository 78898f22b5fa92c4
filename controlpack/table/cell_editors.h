// The table's in-place editors. CellEditor is an edit field that wants every key and hands
// Enter, Escape and the Up and Down cursor keys to its table. FloatingCellEditor is a borderless
// one, hidden while nobody types, that shows itself over the current cell at the first key and
// hides again when the entry ends, on Escape, when the current cell changes or the focus goes.
#pragma once

#include "controlpack/table/cell_position.h"
#include "qarvo/controls/qarvo_edits.h"

class CellFormatter;
class QarvoFont;
class Table;

class CellEditor : public QarvoFieldEdit {
public:
    // A child of the parent (normally the table); ES_WANTRETURN is added to the style.
    CellEditor(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text);
    // Attached to an edit item of a dialog.
    CellEditor(QarvoDialog* dialog, int id);
    ~CellEditor() override;

    LRESULT handleMessage(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    // The table's current cell became that position.
    virtual void currentCellChanged(const CellPosition& position);

    // Non-zero disables the control.
    void setReadOnly(int value);
    int readOnly() const { return readOnly_; }
    void setFormatter(CellFormatter* formatter) { formatter_ = formatter; }
    CellFormatter* formatter() const { return formatter_; }
    void moveTo(int x, int y, int width, int height);
    Table* table() const { return table_; }
    void setTable(Table* table) { table_ = table; }

private:
    QarvoWindow* owner_;
    Table* table_ = nullptr;
    CellFormatter* formatter_ = nullptr;
    int readOnly_ = 0;
};

class FloatingCellEditor : public CellEditor {
public:
    // Registers itself as the table's editor.
    FloatingCellEditor(Table* table, DWORD style, const char* text);
    ~FloatingCellEditor() override;

    int onFocus(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    void currentCellChanged(const CellPosition& position) override;

    int shown() const { return shown_; }
    const CellPosition& position() const { return position_; }

private:
    void hide();

    int shown_ = 0;
    CellPosition position_{1, 1};
    QarvoFont* font_ = nullptr;
};
