// Table cells: one object per filled position of a cell store, and the cell maker that chooses
// the kind of cell a typed text gets. Every cell enters its store while it is built and leaves
// it when destroyed, unless the store detached it first. Portable: no Windows header (the
// drawing is in cell_drawing.cpp; the bitmap and application-drawn cells in drawn_cells.h).
#pragma once

#include <cstdint>

#include "controlpack/table/cell_position.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_string.h"

class CellAttributeSet;
class CellStore;
class QarvoDisplay;
struct QarvoRect;

enum TableCellFlags : std::uint32_t {
    cellKeepsKind = 1,     // keeps its kind on entry; edited through its formatter
    cellReplaceable = 2,   // the store may replace it by a new cell on entry
    cellFormatted = 4,     // the shown text comes from a format attribute
    cellNumberFormat = 8,  // that attribute is the number format rather than the text format
    cellDetached = 0x80,   // the destructor leaves the store alone
};

class TableCell : public QarvoObject {
public:
    // Puts the cell into the store at the position; a cell there before is deleted.
    TableCell(CellStore* store, const CellPosition& position);
    ~TableCell() override;

    virtual void draw(const QarvoRect& rectangle, QarvoDisplay& display, CellAttributeSet& set);
    virtual const char* text();
    virtual void setText(const char* text);

    std::uint32_t flags() const { return flags_; }
    void addFlags(std::uint32_t bits) { flags_ |= bits; }
    CellStore* store() const { return store_; }
    const CellPosition& position() const { return position_; }

protected:
    void setFlags(std::uint32_t flags) { flags_ = flags; }

private:
    CellStore* store_;
    CellPosition position_;
    std::uint32_t flags_;
};

class TextCell : public TableCell {
public:
    // A null text gives an empty text.
    TextCell(CellStore* store, const char* text, const CellPosition& position);
    ~TextCell() override;

    void draw(const QarvoRect& rectangle, QarvoDisplay& display, CellAttributeSet& set) override;
    const char* text() override;
    void setText(const char* text) override;
    // The text the cell draws.
    const QarvoString& shownText() const { return text_; }

protected:
    void setShownText(const QarvoString& text) { text_ = text; }

private:
    QarvoString text_;
};

// A text cell that keeps the entered text and shows what a format attribute makes of it.
class FormattedCell : public TextCell {
public:
    FormattedCell(CellStore* store, const char* text, const CellPosition& position);
    ~FormattedCell() override;

    const char* text() override;
    void setText(const char* text) override;

protected:
    // A formatted cell of the given kind flags, whose first text is formatted already.
    FormattedCell(CellStore* store, const char* text, const CellPosition& position,
                  std::uint32_t flags);

private:
    QarvoString entered_;
};

class FormattedTextCell : public FormattedCell {
public:
    FormattedTextCell(CellStore* store, const char* text, const CellPosition& position);
    ~FormattedTextCell() override;
};

class FormattedNumberCell : public FormattedCell {
public:
    FormattedNumberCell(CellStore* store, const char* text, const CellPosition& position);
    ~FormattedNumberCell() override;
};

class FixedTextCell : public FormattedCell {
public:
    FixedTextCell(CellStore* store, const char* text, const CellPosition& position);
    ~FixedTextCell() override;
};

class FixedNumberCell : public FormattedCell {
public:
    FixedNumberCell(CellStore* store, const char* text, const CellPosition& position);
    ~FixedNumberCell() override;
};

// Where a text of that width starts in a cell from left to right: alignment 2 right, 4 centred
// (the offset may become negative), any other left; 3 pixels from the edge.
int cellTextLeft(int left, int right, int textWidth, std::int32_t alignment);

enum CellKind { cellKindNumber = 1, cellKindText = 2 };

// Chooses and makes the cell that a typed text gets; owned by its store.
class CellMaker {
public:
    explicit CellMaker(CellStore* store) : store_(store) {}
    virtual ~CellMaker();

    // 1 (number) when every character is a digit, ".", "-" or "+"; 2 (text) otherwise and for
    // an empty or null text.
    virtual int classify(const CellPosition& position, const char* text);
    // Kind 1 a FormattedNumberCell, any other a FormattedTextCell; null when memory runs out.
    virtual TableCell* create(int kind, const char* text, const CellPosition& position);

    CellStore* store() const { return store_; }

private:
    CellStore* store_;
};
