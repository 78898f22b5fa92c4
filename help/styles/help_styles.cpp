/*
 * Turns the format codes of a paragraph into consecutive text runs, each naming a font slot, a
 * colour index and a link target. Converting a paragraph spreads its codes over one range list per
 * facet; building the runs then asks repeatedly for the style at a place and where it next
 * changes, and finds or makes the matching font. Faces, colours, fonts and metrics sit in one
 * program-wide table. The fonts go when the last hold is released, while faces and colours stay,
 * so their indices remain valid.
 */
#include "help/styles/help_styles.h"

namespace {

struct FontEntry {
    std::unique_ptr<HelpFont> font;
    // Real keys use 19 bits and are never negative, so -1 cannot match a style.
    int32_t key = -1;
};

// Facets that one run code adds over its range.
struct RunCodeStyle {
    uint32_t code;
    const char* face;  // null: no face range
    int32_t size;      // 0: no size range
    bool bold;
    bool italic;
    bool underline;
};

// Kept out of the table below because a link also carries a target and a colour.
constexpr uint32_t kLinkCode = 1;
const RunCodeStyle kRunCodes[] = {
    {3, nullptr, 0, true, false, false},
    {4, "Times New Roman", 0, false, true, false},
    {6, "Courier New", 0, false, false, false},
    {7, "Times New Roman", 0, false, true, false},
    {8, "Times New Roman", 22, true, false, false},
    {9, "Times New Roman", 18, true, false, false},
    {10, "Times New Roman", 16, false, true, false},
    {11, "Modern", 0, true, false, false},
    {12, "Times New Roman", 0, false, true, false},
    {13, "Times New Roman", 0, true, false, false},
    {14, nullptr, 0, false, true, false},
    {19, "Arial", 0, true, false, false},
    {22, "Courier", 0, true, false, false},
    {26, "Courier", 14, true, false, false},
    {27, nullptr, 0, false, true, false},
    {29, nullptr, 0, false, false, true},
};

constexpr HelpColour kLinkBlue{0, 0, 255, 0};
constexpr HelpColour kBlack{0, 0, 0, 0};
constexpr int32_t kDefaultPoints = 12;

struct StyleTables {
    HelpFontMaker* maker = nullptr;
    std::vector<std::string> faces;
    std::vector<HelpColour> colours;
    std::vector<FontEntry> fonts;  // empty while no page holds them
    std::vector<HelpTextMetrics> metrics;
    int32_t fontCount = 0;
    int32_t holds = 0;
};

StyleTables& tables() {
    static StyleTables instance;
    return instance;
}

// Face index and size keep 8 bits each, so values below 256 stay distinct. Face 1 at size 22 in
// bold gives 1 + 5632 + 65536 = 71169.
int32_t fontKey(int32_t face, int32_t size, bool bold, bool italic, bool underline) {
    return (face & 0xFF) | (size & 0xFF) << 8 | int32_t(bold) << 16 | int32_t(italic) << 17 |
           int32_t(underline) << 18;
}

// The key is stored even when no maker is installed, so the style still finds its slot again; the
// slot's font is then null.
void makeFontInSlot(int32_t slot, int32_t key, const std::string& face, int32_t points,
                    int32_t weight, bool italic, bool underline) {
    StyleTables& t = tables();
    t.fonts[slot].key = key;
    t.fonts[slot].font =
        t.maker ? t.maker->makeFont(face, points, weight, italic, underline) : nullptr;
}

void freeFonts() {
    StyleTables& t = tables();
    t.fonts.clear();
    t.metrics.clear();
    t.fontCount = 0;
}

void addRange(StyleLists& lists, StyleFacet facet, uint32_t start, uint32_t end, int32_t value) {
    lists.lists[facet].push_back({start, end, value});
}

}  // namespace

void setHelpFontMaker(HelpFontMaker* maker) {
    tables().maker = maker;
}

// The first call puts "Arial" at index 0, which is what the default face index of a style span
// relies on.
int32_t faceIndex(const std::string& name) {
    std::vector<std::string>& faces = tables().faces;
    if (faces.empty())
        faces.push_back("Arial");
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] == name)
            return int32_t(i);
    faces.push_back(name);
    return int32_t(faces.size() - 1);
}

// The call makes sure the list is not empty, so index 0 can serve any index out of range. The
// reference points into the list, and adding a new face later may move it.
const std::string& faceName(int32_t index) {
    faceIndex("Arial");
    const std::vector<std::string>& faces = tables().faces;
    return index >= 0 && size_t(index) < faces.size() ? faces[index] : faces[0];
}

int32_t colourIndexOf(const HelpColour& colour) {
    std::vector<HelpColour>& colours = tables().colours;
    for (size_t i = 0; i < colours.size(); ++i)
        if (colours[i] == colour)
            return int32_t(i);
    colours.push_back(colour);
    return int32_t(colours.size() - 1);
}

HelpColour colourAt(int32_t index) {
    const std::vector<HelpColour>& colours = tables().colours;
    return index >= 0 && size_t(index) < colours.size() ? colours[index] : HelpColour();
}

int32_t helpFontCount() {
    return tables().fontCount;
}

// The table keeps ownership; the pointer is good only until the fonts are freed.
const HelpFont* helpFontAt(int32_t slot) {
    StyleTables& t = tables();
    return slot >= 0 && slot < t.fontCount ? t.fonts[slot].font.get() : nullptr;
}

// An index out of range gets shared all-zero metrics, so callers need no null check.
const HelpTextMetrics& helpMetricsAt(int32_t slot) {
    static const HelpTextMetrics none;
    StyleTables& t = tables();
    return slot >= 0 && slot < t.fontCount ? t.metrics[slot] : none;
}

int32_t helpFontKeyAt(int32_t slot) {
    StyleTables& t = tables();
    return slot >= 0 && slot < t.fontCount ? t.fonts[slot].key : -1;
}

// All slots are allocated at once, so adding a font later only fills a slot and raises the count.
// Font 0 comes first because styles fall back on it when the table is full.
void ensureHelpFonts() {
    StyleTables& t = tables();
    if (t.fonts.empty()) {
        t.fonts.resize(kHelpFontSlots);
        t.metrics.assign(kHelpFontSlots, HelpTextMetrics());
        t.fontCount = 0;
    }
    if (t.fontCount == 0) {
        int32_t arial = faceIndex("Arial");
        makeFontInSlot(0, fontKey(arial, kDefaultPoints, false, false, false), "Arial",
                       kDefaultPoints, 400, false, false);
        t.fontCount = 1;
    }
}

void holdHelpFonts() {
    ++tables().holds;
    ensureHelpFonts();
}

// A release without a matching hold is ignored, so the count never drops below zero.
void releaseHelpFonts() {
    StyleTables& t = tables();
    if (t.holds > 0 && --t.holds == 0)
        freeFonts();
}

// In each facet the first listed range ending after p decides, and later ones are not looked at,
// so a facet's ranges need to be listed in text order. With bold over 0 to 10 and italic over 5 to
// 15, p = 0 gives bold up to 5, p = 5 gives both up to 10, and p = 10 gives italic up to 15.
StyleSpan segmentAt(const StyleLists& lists, uint32_t p) {
    StyleSpan span;
    // Wider than the offsets, so -1 can mean that no boundary was found yet.
    int64_t boundary = -1;
    auto candidate = [&](uint32_t at) {
        if (boundary < 0 || at < boundary)
            boundary = at;
    };
    for (int facet = 0; facet < kStyleFacetCount; ++facet) {
        for (const StyleRange& range : lists.lists[facet]) {
            if (range.end <= p)
                continue;
            // The facet keeps its default here, but the style changes where this range begins, so
            // the span must stop there.
            if (range.start > p) {
                candidate(range.start);
                break;
            }
            switch (facet) {
            case kBoldFacet:
                span.bold = true;
                break;
            case kItalicFacet:
                span.italic = true;
                break;
            case kUnderlineFacet:
                span.underline = true;
                break;
            case kSizeFacet:
                span.size = range.value;
                break;
            case kColourFacet:
                span.colourIndex = range.value;
                break;
            case kFaceFacet:
                span.faceIndex = range.value;
                break;
            case kLinkFacet:
                span.linkTarget = range.value;
                break;
            }
            candidate(range.end);
            break;
        }
    }
    span.start = int32_t(p);
    span.end = boundary < 0 || boundary > INT32_MAX ? -1 : int32_t(boundary);
    // Colour index 0 is whichever colour was registered first, so black has to be looked up for
    // text without a link.
    if (span.linkTarget == -1)
        span.colourIndex = colourIndexOf(kBlack);
    return span;
}

void buildRuns(HelpParagraph& paragraph, const StyleLists& lists) {
    ensureHelpFonts();
    StyleTables& t = tables();
    paragraph.runCount = 0;
    int32_t p = 0;
    while (p < paragraph.textLength) {
        StyleSpan s = segmentAt(lists, uint32_t(p));
        int32_t key = fontKey(s.faceIndex, s.size, s.bold, s.italic, s.underline);
        int32_t slot = -1;
        // The table is shared by all pages, so a style met earlier reuses its font instead of
        // taking another slot.
        for (int32_t i = 0; i < t.fontCount; ++i)
            if (t.fonts[i].key == key) {
                slot = i;
                break;
            }
        if (slot < 0) {
            if (t.fontCount < kHelpFontSlots) {
                slot = t.fontCount++;
                makeFontInSlot(slot, key, faceName(s.faceIndex), s.size, s.bold ? 700 : 400,
                               s.italic, s.underline);
            } else {
                slot = 0;  // the table is full: draw the rest with the plain font
            }
        }
        // A boundary from the style lookup lies after p, so each pass moves forward and the runs
        // follow one another without gaps or overlaps.
        int32_t e = (s.end < 0 || s.end > paragraph.textLength) ? paragraph.textLength : s.end;
        TextRun* run = paragraph.runs.at(size_t(paragraph.runCount));
        // The runs stored so far stay in use; the characters from p on belong to none.
        if (!run)
            return;
        *run = {slot, s.colourIndex, s.linkTarget, p, e};
        ++paragraph.runCount;
        p = e;
    }
}

bool convertParagraph(HelpParagraph& target, ArchiveParagraph& source) {
    target.attributes = source.attributes;
    ensureHelpFonts();
    target.text = source.textData();
    target.textLength = int32_t(source.textLength);
    target.blanksForLineFeeds();
    // Writes just past the last character, so the source buffer needs room for textLength + 1
    // bytes.
    target.text[target.textLength] = '\0';

    StyleLists lists;
    for (const FormatRun& run : source.runs) {
        // Keeps a run that reaches beyond the text from extending past its last character.
        uint32_t end = run.end < source.textLength ? run.end : source.textLength;
        if (run.code == kLinkCode) {
            // A link code that leads nowhere adds no ranges, so it does not colour or underline
            // its text.
            if (run.argument == kHelpNoLinkTarget)
                continue;
            addRange(lists, kLinkFacet, run.start, end, int32_t(run.argument));
            addRange(lists, kColourFacet, run.start, end, colourIndexOf(kLinkBlue));
            addRange(lists, kSizeFacet, run.start, end, kDefaultPoints);
            addRange(lists, kFaceFacet, run.start, end, faceIndex("Arial"));
            // Flag facets count by the presence of a range, not by its value, so this 0 still
            // underlines the link.
            addRange(lists, kUnderlineFacet, run.start, end, 0);
            continue;
        }
        // A code that is not in the table adds no range and leaves the style to the other runs.
        for (const RunCodeStyle& style : kRunCodes) {
            if (style.code != run.code)
                continue;
            if (style.face)
                addRange(lists, kFaceFacet, run.start, end, faceIndex(style.face));
            if (style.size)
                addRange(lists, kSizeFacet, run.start, end, style.size);
            if (style.bold)
                addRange(lists, kBoldFacet, run.start, end, 0);
            if (style.italic)
                addRange(lists, kItalicFacet, run.start, end, 0);
            if (style.underline)
                addRange(lists, kUnderlineFacet, run.start, end, 0);
        }
    }
    // The source gives up its format runs here; converting it a second time would yield
    // unformatted text.
    source.runs.clear();
    buildRuns(target, lists);
    return true;
}

// Measures every font in use again, not just new ones. Fonts that were not made get zero metrics.
void measureFonts() {
    StyleTables& t = tables();
    for (int32_t i = 0; i < t.fontCount; ++i)
        t.metrics[i] =
            (t.maker && t.fonts[i].font) ? t.maker->metricsOf(*t.fonts[i].font) : HelpTextMetrics();
}
