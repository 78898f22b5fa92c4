// The help styles' fonts and measurements over the framework's fonts and displays.
#pragma once

#include <memory>

#include "help/layout/page_layout.h"
#include "help/styles/help_styles.h"
#include "qarvo/draw/qarvo_font.h"

class QarvoDisplay;

// A font of the help font table: a framework font.
class QarvoHelpFont : public HelpFont {
public:
    QarvoHelpFont(const std::string& face, int32_t points, int32_t weight, bool italic,
                  bool underline);
    QarvoFont* font() { return &font_; }

private:
    QarvoFont font_;
};

QarvoFont* qarvoFontOf(const HelpFont* font);

// Makes the fonts of the help font table and measures them on the screen.
class DisplayFontMaker : public HelpFontMaker {
public:
    std::unique_ptr<HelpFont> makeFont(const std::string& face, int32_t points, int32_t weight,
                                       bool italic, bool underline) override;
    HelpTextMetrics metricsOf(const HelpFont& font) override;
};

// Installs the display font maker for the rest of the run (once).
void installDisplayFontMaker();

// Measures on a locked display. The fonts it makes current belong to the font table: the
// display's owner hands the display another font before the table frees them.
class DisplayMeasurer : public HelpTextMeasurer {
public:
    explicit DisplayMeasurer(QarvoDisplay& display) : display_(display) {}
    void selectFont(const HelpFont* font, int32_t fontIndex) override;
    HelpExtent textExtent(const char* text, int32_t length) override;

private:
    QarvoDisplay& display_;
};
