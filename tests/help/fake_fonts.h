// A font maker and a fixed-width measurer for the help tests: a character is points / 2 pixels
// wide and points + 4 high, so widths and heights follow from the text and its style.
#pragma once

#include <string>

#include "help/layout/page_layout.h"
#include "help/styles/help_styles.h"

struct FakeHelpFont : HelpFont {
    std::string face;
    int32_t points = 0;
    int32_t weight = 0;
    bool italic = false;
    bool underline = false;
};

class FakeFontMaker : public HelpFontMaker {
public:
    // The maker is program-wide and the first page makes a font at once, so create this before any
    // page and let it outlive the last one.
    FakeFontMaker() { setHelpFontMaker(this); }
    ~FakeFontMaker() override { setHelpFontMaker(nullptr); }
    std::unique_ptr<HelpFont> makeFont(const std::string& face, int32_t points, int32_t weight,
                                       bool italic, bool underline) override {
        auto font = std::make_unique<FakeHelpFont>();
        font->face = face;
        font->points = points;
        font->weight = weight;
        font->italic = italic;
        font->underline = underline;
        ++made;
        return font;
    }
    HelpTextMetrics metricsOf(const HelpFont& font) override {
        // The cast needs a font that came from makeFont.
        const auto& fake = static_cast<const FakeHelpFont&>(font);
        HelpTextMetrics m;
        m.height = fake.points + 4;
        m.ascent = fake.points;
        m.descent = 4;
        m.externalLeading = 1;
        m.averageCharWidth = fake.points / 2;
        m.maxCharWidth = fake.points;
        m.weight = fake.weight;
        return m;
    }
    int made = 0;
};

class FixedWidthMeasurer : public HelpTextMeasurer {
public:
    void selectFont(const HelpFont* font, int32_t) override {
        // Selecting the same font again leaves the count alone.
        if (font != current)
            ++fontChanges;
        current = static_cast<const FakeHelpFont*>(font);
    }
    // Only the length matters, not the characters. Five of them in 12 points give 5 * 6 = 30 by
    // 16; points / 2 is an integer division, so odd sizes round down. With no font selected, 12
    // points are assumed.
    HelpExtent textExtent(const char*, int32_t length) override {
        ++measurements;
        int32_t points = current ? current->points : 12;
        return {length * (points / 2), points + 4};
    }
    const FakeHelpFont* current = nullptr;
    int fontChanges = 0;
    int measurements = 0;
};

// Valid while a FakeFontMaker made the fonts in the table; a null font stays null through the
// cast.
inline const FakeHelpFont* fakeFontAt(int32_t slot) {
    return static_cast<const FakeHelpFont*>(helpFontAt(slot));
}
