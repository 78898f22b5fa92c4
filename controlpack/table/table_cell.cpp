/*
 * Builds the cells of a store and keeps both in step. The base constructor enters the cell, the
 * base destructor takes it out, and every setText here reports the change through the base
 * version. A FormattedCell holds the entered text beside the shown one; its four kinds differ only
 * in the flags they pass. CellMaker picks between two of them by the characters of a text.
 */
#include "controlpack/table/table_cell.h"

#include <new>

#include "controlpack/table/cell_attributes.h"
#include "controlpack/table/cell_store.h"

// The store gets the cell while only its TableCell part exists, so a virtual call made inside
// setCell would reach the base versions.
TableCell::TableCell(CellStore* store, const CellPosition& position)
    : store_(store), position_(position), flags_(cellReplaceable) {
    if (store_)
        store_->setCell(position_, this);
}

TableCell::~TableCell() {
    if (store_ && !(flags_ & cellDetached))
        store_->setCell(position_, nullptr);
}

void TableCell::draw(const QarvoRect&, QarvoDisplay&, CellAttributeSet&) {}

const char* TableCell::text() {
    return "";
}

void TableCell::setText(const char*) {
    if (store_)
        store_->cellChanged(position_);
}

TextCell::TextCell(CellStore* store, const char* text, const CellPosition& position)
    : TableCell(store, position), text_(text) {}

TextCell::~TextCell() = default;

const char* TextCell::text() {
    return text_.c_str();
}

void TextCell::setText(const char* text) {
    // Reported before the text is replaced, so text() still gives the old one during cellChanged.
    TableCell::setText(text);
    text_ = text;
}

FormattedCell::FormattedCell(CellStore* store, const char* text, const CellPosition& position)
    : TextCell(store, nullptr, position) {
    if (text)
        setText(text);
}

FormattedCell::FormattedCell(CellStore* store, const char* text, const CellPosition& position,
                             std::uint32_t flags)
    : TextCell(store, nullptr, position) {
    // Must come before setText, which reads the flags to pick a formatter. It also replaces the
    // cellReplaceable set by the base, so the fixed kinds lose it.
    setFlags(flags);
    if (text)
        setText(text);
}

FormattedCell::~FormattedCell() = default;

const char* FormattedCell::text() {
    return entered_.c_str();
}

void FormattedCell::setText(const char* text) {
    TableCell::setText(text);
    entered_ = text;
    CellFormatter* formatter = nullptr;
    if ((flags() & cellFormatted) && store()) {
        CellAttributeSet set(*store());
        set.collect(position());
        // The formatter is used after set has been destroyed, so it must outlive set.
        formatter = set.formatter((flags() & cellNumberFormat) != 0);
    }
    if (formatter) {
        QarvoString shown;
        formatter->format(shown, entered_.c_str(), entered_.length(), wholeTextSpan);
        setShownText(shown);
    } else {
        setShownText(entered_);
    }
}

FormattedTextCell::FormattedTextCell(CellStore* store, const char* text,
                                     const CellPosition& position)
    : FormattedCell(store, text, position, cellReplaceable | cellFormatted) {}
FormattedTextCell::~FormattedTextCell() = default;

FormattedNumberCell::FormattedNumberCell(CellStore* store, const char* text,
                                         const CellPosition& position)
    : FormattedCell(store, text, position, cellReplaceable | cellFormatted | cellNumberFormat) {}
FormattedNumberCell::~FormattedNumberCell() = default;

FixedTextCell::FixedTextCell(CellStore* store, const char* text, const CellPosition& position)
    : FormattedCell(store, text, position, cellKeepsKind | cellFormatted) {}
FixedTextCell::~FixedTextCell() = default;

FixedNumberCell::FixedNumberCell(CellStore* store, const char* text, const CellPosition& position)
    : FormattedCell(store, text, position, cellKeepsKind | cellFormatted | cellNumberFormat) {}
FixedNumberCell::~FixedNumberCell() = default;

// From 10 to 110 with a width of 40, right gives 67, centred 13 + 30 = 43 and left 13. A centred
// width of 120 gives 13 - 10 = 3, left of the cell.
int cellTextLeft(int left, int right, int textWidth, std::int32_t alignment) {
    if (alignment == alignRight)
        return right - 3 - textWidth;
    if (alignment == alignCentre)
        return left + 3 + (right - left - textWidth) / 2;
    return left + 3;
}

CellMaker::~CellMaker() = default;

int CellMaker::classify(const CellPosition&, const char* text) {
    if (!text || !*text)
        return cellKindText;
    // Only the characters count, not their order: "1-2" and "-" are numbers, "1e5" and "1,000" are
    // text.
    for (const char* c = text; *c; ++c) {
        const bool numeric = (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+';
        if (!numeric)
            return cellKindText;
    }
    return cellKindNumber;
}

TableCell* CellMaker::create(int kind, const char* text, const CellPosition& position) {
    try {
        // The constructor itself enters the cell into store_.
        if (kind == cellKindNumber)
            return new FormattedNumberCell(store_, text, position);
        return new FormattedTextCell(store_, text, position);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
