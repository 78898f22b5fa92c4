// Text styles of help pages: format runs become text runs of uniform style, each drawn with a
// font of the program-wide font table.
//
// The run codes of the archive combine facets (face, size, bold, italic, underline, link and its
// colour); ranges of different codes may overlap. Fonts are made through a HelpFontMaker, so the
// conversion and the layout run without a display (the Win32 program installs one over the
// framework's fonts; tests install a fixed-size fake).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/archive/help_archive.h"
#include "help/page/help_page.h"

// A font made by the font maker.
class HelpFont {
public:
    virtual ~HelpFont() = default;
};

// The text metrics the layout and drawing use, as the display reports them.
struct HelpTextMetrics {
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
    int32_t averageCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t weight = 0;
};

class HelpFontMaker {
public:
    virtual ~HelpFontMaker() = default;
    virtual std::unique_ptr<HelpFont> makeFont(const std::string& face, int32_t points,
                                               int32_t weight, bool italic, bool underline) = 0;
    virtual HelpTextMetrics metricsOf(const HelpFont& font) = 0;
};

// Red, green, blue and a kind byte (0: a plain colour).
struct HelpColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t kind = 0;
    bool operator==(const HelpColour& o) const {
        return red == o.red && green == o.green && blue == o.blue && kind == o.kind;
    }
};

// Ranges of one style facet; lists 0-2 are flags (bold, italic, underline), lists 3-6 carry a
// value (size, colour index, face index, link target).
struct StyleRange {
    uint32_t start = 0;
    uint32_t end = 0;
    int32_t value = 0;
};

enum StyleFacet {
    kBoldFacet,
    kItalicFacet,
    kUnderlineFacet,
    kSizeFacet,
    kColourFacet,
    kFaceFacet,
    kLinkFacet,
    kStyleFacetCount
};

struct StyleLists {
    std::vector<StyleRange> lists[kStyleFacetCount];
    void clear() {
        for (auto& list : lists)
            list.clear();
    }
};

// The style at a position and where it ends (-1: nothing bounds it).
struct StyleSpan {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t linkTarget = -1;
    int32_t faceIndex = 0;
    int32_t size = 12;
    int32_t colourIndex = 0;
    int32_t start = 0;
    int32_t end = -1;
};

// The font table holds this many fonts; styles beyond it are drawn with font 0.
constexpr int32_t kHelpFontSlots = 100;

// Installs the maker of fonts (not owned; null removes it, and fonts are then not made).
void setHelpFontMaker(HelpFontMaker* maker);

// The program-wide tables. Fonts live while at least one HelpPage holds them.
int32_t faceIndex(const std::string& name);
const std::string& faceName(int32_t index);
int32_t colourIndexOf(const HelpColour& colour);
HelpColour colourAt(int32_t index);
int32_t helpFontCount();
const HelpFont* helpFontAt(int32_t slot);
const HelpTextMetrics& helpMetricsAt(int32_t slot);
// The key of a font slot: face index, size << 8, bold << 16, italic << 17, underline << 18.
int32_t helpFontKeyAt(int32_t slot);

void holdHelpFonts();
void releaseHelpFonts();
// Makes the font table and font 0 ("Arial" 12) when they do not exist.
void ensureHelpFonts();

StyleSpan segmentAt(const StyleLists& lists, uint32_t index);
void buildRuns(HelpParagraph& paragraph, const StyleLists& lists);
bool convertParagraph(HelpParagraph& target, ArchiveParagraph& source);
void measureFonts();
