// Cell attributes: each covers a range of cells and gives the cells in it a text colour, a
// background, a font, a read-only mark, a formatter or an alignment. A cell store owns them in
// the order they were added; a CellAttributeSet collects those covering one cell, the last
// added of each kind winning. The display-changing kinds (text colour, background, font) live in
// cell_display_attributes.h, beside the drawing. Portable: no Windows header.
#pragma once

#include <cstdint>

#include "controlpack/table/cell_position.h"

class CellStore;
class QarvoDisplay;
class QarvoDList;
class QarvoString;
class Table;

enum CellAttributeKind {
    attributeTextColour = 1,
    attributeBackground = 2,
    attributeFont = 3,
    attributeReadOnly = 4,
    attributeTextFormat = 5,
    attributeNumberFormat = 6,
    attributeAlignment = 7,
};

// The characters of a text that a formatter is asked to treat, smaller end first.
struct CharacterSpan {
    int first;
    int last;
};

// The span every formatting call of the table passes: the whole text.
constexpr CharacterSpan wholeTextSpan = {0, 0x7FFF};

// Turns an entered text into the text a cell shows; the application implements it.
class CellFormatter {
public:
    virtual ~CellFormatter();
    // Writes into result the shown form of input[0 .. length).
    virtual void format(QarvoString& result, const char* input, int length,
                        const CharacterSpan& span) = 0;
};

class CellAttribute {
public:
    CellAttribute(int kind, const CellRange& range) : kind_(kind), range_(range) {}
    CellAttribute(const CellAttribute&) = delete;
    CellAttribute& operator=(const CellAttribute&) = delete;

    // Put on the display before a cell draws, and taken off after; nothing for data-only kinds.
    virtual void apply(QarvoDisplay& display);
    virtual void restore(QarvoDisplay& display);
    virtual ~CellAttribute();

    int kind() const { return kind_; }
    const CellRange& range() const { return range_; }

private:
    std::int32_t kind_;
    CellRange range_;
};

class ReadOnlyAttribute : public CellAttribute {
public:
    explicit ReadOnlyAttribute(const CellRange& range);
    ~ReadOnlyAttribute() override;
};

// The two formatter kinds; the attribute owns its formatter.
class FormatAttribute : public CellAttribute {
public:
    ~FormatAttribute() override;
    CellFormatter* formatter() const { return formatter_; }
    // Stores the new formatter and hands the previous one back to the caller, undeleted.
    CellFormatter* setFormatter(CellFormatter* formatter);

protected:
    FormatAttribute(int kind, const CellRange& range, CellFormatter* formatter)
        : CellAttribute(kind, range), formatter_(formatter) {}

private:
    CellFormatter* formatter_;
};

class TextFormatAttribute : public FormatAttribute {
public:
    explicit TextFormatAttribute(const CellRange& range);
    TextFormatAttribute(const CellRange& range, CellFormatter* formatter);
    ~TextFormatAttribute() override;
};

class NumberFormatAttribute : public FormatAttribute {
public:
    explicit NumberFormatAttribute(const CellRange& range);
    NumberFormatAttribute(const CellRange& range, CellFormatter* formatter);
    ~NumberFormatAttribute() override;
};

enum CellAlignment { alignLeft = 0, alignRight = 2, alignCentre = 4 };

class AlignmentAttribute : public CellAttribute {
public:
    // 2 right, 4 centred, any other value left.
    AlignmentAttribute(std::int32_t alignment, const CellRange& range);
    ~AlignmentAttribute() override;
    std::int32_t alignment() const { return alignment_; }

private:
    std::int32_t alignment_;
};

// The attributes that cover one cell, for one drawing or editing step. Owns nothing.
class CellAttributeSet {
public:
    enum { slotCount = 10 };

    explicit CellAttributeSet(const CellStore& store);
    // The table's store (defined with the table window, in qlumo32).
    explicit CellAttributeSet(const Table& table);

    // Empties the slots, then fills each kind's slot with the last attribute of that kind in the
    // store's list whose range holds the position.
    void collect(const CellPosition& position);

    CellAttribute* slot(int kind) const {
        return kind >= 0 && kind < slotCount ? slots_[kind] : nullptr;
    }
    // The formatter of the number (kind 6) or text (kind 5) format attribute; null when that
    // attribute is absent or holds none.
    CellFormatter* formatter(bool number) const;
    CellAttribute* readOnly() const { return slots_[attributeReadOnly]; }
    // The alignment attribute's value, left without one.
    std::int32_t alignment() const;

    std::int32_t selected = 0;  // drawn inverted
    std::int32_t current = 0;   // drawn with the current-cell frame

private:
    const QarvoDList* list_;
    CellAttribute* slots_[slotCount] = {};
};
