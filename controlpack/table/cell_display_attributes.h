// The attributes that change the display while a cell draws: text colour, background brush and
// font. Each keeps what it replaced, so that restore puts back exactly that, and changes nothing
// when the display already shows its value.
#pragma once

#include "controlpack/table/cell_attributes.h"
#include "qarvo/core/qarvo_colour.h"

class QarvoBrush;
class QarvoFont;

class TextColourAttribute : public CellAttribute {
public:
    TextColourAttribute(QarvoColour colour, const CellRange& range);
    ~TextColourAttribute() override;
    void apply(QarvoDisplay& display) override;
    void restore(QarvoDisplay& display) override;
    QarvoColour colour() const { return colour_; }

private:
    QarvoColour colour_;
    QarvoColour saved_;
    std::int32_t changed_ = 0;
};

class BackgroundAttribute : public CellAttribute {
public:
    // Makes a solid brush of the colour; without one, apply leaves the display's brush.
    BackgroundAttribute(QarvoColour colour, const CellRange& range);
    ~BackgroundAttribute() override;
    void apply(QarvoDisplay& display) override;
    void restore(QarvoDisplay& display) override;
    QarvoColour colour() const { return colour_; }

private:
    QarvoColour colour_;
    QarvoBrush* brush_ = nullptr;  // owned
    QarvoBrush* saved_ = nullptr;
    std::int32_t changed_ = 0;
};

class FontAttribute : public CellAttribute {
public:
    // Takes ownership of the font.
    FontAttribute(QarvoFont* font, const CellRange& range);
    ~FontAttribute() override;
    void apply(QarvoDisplay& display) override;
    void restore(QarvoDisplay& display) override;

private:
    QarvoFont* font_;  // owned
    QarvoFont* saved_ = nullptr;
    std::int32_t changed_ = 0;
};
