/*
 * Swaps drawing settings on a display around the drawing of a cell. Brush and font share the two
 * templates, which take the display's getter and setter as member pointers; the text colour is a
 * plain value and goes through the same steps by itself. Each apply records in changed_ whether it
 * replaced something, and restore acts on that record, so the calls belong in pairs: apply, draw,
 * restore.
 */
#include "controlpack/table/cell_display_attributes.h"

#include <new>

#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"

namespace {

// The display owns its current tool: between apply and restore it holds the attribute's, and
// restore takes it back. Nothing changes when the display holds the attribute's tool already.
template <class Tool>
void applyTool(QarvoDisplay& display, Tool* (QarvoDisplay::*current)() const,
               Tool* (QarvoDisplay::*select)(Tool*), Tool* own, Tool*& saved,
               std::int32_t& changed) {
    // A null tool gives 0, which turns the later restore into a no-op as well. apply must not run
    // twice without a restore between, because the second run would find its own tool selected and
    // record 0.
    changed = own && (display.*current)() != own;
    if (changed)
        saved = (display.*select)(own);
}

template <class Tool>
void restoreTool(QarvoDisplay& display, Tool* (QarvoDisplay::*select)(Tool*), Tool*& saved,
                 std::int32_t& changed) {
    if (changed)
        (display.*select)(saved);
    // With both cleared, a repeated restore does nothing and no pointer stays behind to a tool the
    // display owns again.
    changed = 0;
    saved = nullptr;
}

}  // namespace

TextColourAttribute::TextColourAttribute(QarvoColour colour, const CellRange& range)
    : CellAttribute(attributeTextColour, range), colour_(colour) {}

TextColourAttribute::~TextColourAttribute() = default;

void TextColourAttribute::apply(QarvoDisplay& display) {
    changed_ = display.textColour().value() != colour_.value();
    if (changed_)
        saved_ = display.setTextColour(colour_);
}

void TextColourAttribute::restore(QarvoDisplay& display) {
    if (changed_)
        display.setTextColour(saved_);
    changed_ = 0;
}

BackgroundAttribute::BackgroundAttribute(QarvoColour colour, const CellRange& range)
    : CellAttribute(attributeBackground, range), colour_(colour) {
    brush_ = new (std::nothrow) QarvoBrush(colour);
    // An invalid brush is dropped at once, so a null test on brush_ is enough later.
    if (brush_ && !brush_->isValid()) {
        delete brush_;
        brush_ = nullptr;
    }
}

BackgroundAttribute::~BackgroundAttribute() {
    // The brush must be back from the display by now, or the display would be left holding a
    // deleted tool.
    delete brush_;
}

void BackgroundAttribute::apply(QarvoDisplay& display) {
    applyTool(display, &QarvoDisplay::brush, &QarvoDisplay::setBrush, brush_, saved_, changed_);
}

void BackgroundAttribute::restore(QarvoDisplay& display) {
    restoreTool(display, &QarvoDisplay::setBrush, saved_, changed_);
}

FontAttribute::FontAttribute(QarvoFont* font, const CellRange& range)
    : CellAttribute(attributeFont, range), font_(font) {}

FontAttribute::~FontAttribute() {
    delete font_;
}

void FontAttribute::apply(QarvoDisplay& display) {
    applyTool(display, &QarvoDisplay::font, &QarvoDisplay::setFont, font_, saved_, changed_);
}

void FontAttribute::restore(QarvoDisplay& display) {
    restoreTool(display, &QarvoDisplay::setFont, saved_, changed_);
}
