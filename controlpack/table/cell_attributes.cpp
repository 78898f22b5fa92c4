/*
 * Attributes carry a kind and a range, and a set gathers those that cover one cell so that drawing
 * or editing can ask for them by kind. Call collect for a position before reading the slots, and
 * again after the position or the store's attributes change, because the set only points at
 * attributes the store owns.
 */
#include "controlpack/table/cell_attributes.h"

#include "controlpack/table/cell_store.h"
#include "qarvo/core/qarvo_lists.h"

CellFormatter::~CellFormatter() = default;

void CellAttribute::apply(QarvoDisplay&) {}
void CellAttribute::restore(QarvoDisplay&) {}
CellAttribute::~CellAttribute() = default;

ReadOnlyAttribute::ReadOnlyAttribute(const CellRange& range)
    : CellAttribute(attributeReadOnly, range) {}
ReadOnlyAttribute::~ReadOnlyAttribute() = default;

FormatAttribute::~FormatAttribute() {
    delete formatter_;
}

// The destructor deletes only the formatter held at the end, so the one returned here becomes the
// caller's to delete.
CellFormatter* FormatAttribute::setFormatter(CellFormatter* formatter) {
    CellFormatter* previous = formatter_;
    formatter_ = formatter;
    return previous;
}

TextFormatAttribute::TextFormatAttribute(const CellRange& range)
    : FormatAttribute(attributeTextFormat, range, nullptr) {}
TextFormatAttribute::TextFormatAttribute(const CellRange& range, CellFormatter* formatter)
    : FormatAttribute(attributeTextFormat, range, formatter) {}
TextFormatAttribute::~TextFormatAttribute() = default;

NumberFormatAttribute::NumberFormatAttribute(const CellRange& range)
    : FormatAttribute(attributeNumberFormat, range, nullptr) {}
NumberFormatAttribute::NumberFormatAttribute(const CellRange& range, CellFormatter* formatter)
    : FormatAttribute(attributeNumberFormat, range, formatter) {}
NumberFormatAttribute::~NumberFormatAttribute() = default;

AlignmentAttribute::AlignmentAttribute(std::int32_t alignment, const CellRange& range)
    : CellAttribute(attributeAlignment, range), alignment_(alignment) {}
AlignmentAttribute::~AlignmentAttribute() = default;

// Keeps a pointer to the store's list, which must therefore outlive the set.
CellAttributeSet::CellAttributeSet(const CellStore& store) : list_(store.attributeList()) {}

void CellAttributeSet::collect(const CellPosition& position) {
    for (int kind = 1; kind < slotCount; ++kind)
        slots_[kind] = nullptr;
    if (!list_)
        return;
    // The walk runs from oldest to newest, so a later attribute overwrites an earlier one: with
    // right alignment on rows 1 to 10 and then centred on row 3, a cell in row 3 is centred. Kinds
    // outside 1 to 9 have no slot and are skipped.
    for (const QarvoDLink* link = list_->next; link != list_; link = link->next) {
        auto* attribute = static_cast<CellAttribute*>(link->item);
        const int kind = attribute->kind();
        if (kind > 0 && kind < slotCount && attribute->range().contains(position))
            slots_[kind] = attribute;
    }
}

CellFormatter* CellAttributeSet::formatter(bool number) const {
    const CellAttribute* attribute = slots_[number ? attributeNumberFormat : attributeTextFormat];
    // An application may make a bare attribute of a formatter kind: look at the class too.
    auto* format = dynamic_cast<const FormatAttribute*>(attribute);
    return format ? format->formatter() : nullptr;
}

std::int32_t CellAttributeSet::alignment() const {
    const CellAttribute* attribute = slots_[attributeAlignment];
    // The cast gives null both for an empty slot and for a bare attribute of this kind, so either
    // case falls back to left.
    auto* align = dynamic_cast<const AlignmentAttribute*>(attribute);
    return align ? align->alignment() : alignLeft;
}
