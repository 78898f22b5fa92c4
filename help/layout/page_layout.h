// The layout of a help page: its paragraphs broken into lines of segments for a given width.
//
// Coordinates are pixels of the page: x to the right from the page's left edge, y down from its
// top. Text is measured through a HelpTextMeasurer (the page view's display in the program, a
// fixed-width measurer in the tests).
#pragma once

#include <cstdint>
#include <vector>

#include "help/page/help_page.h"
#include "help/page/record_array.h"
#include "help/styles/help_styles.h"

struct HelpRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool contains(int32_t x, int32_t y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

struct HelpExtent {
    int32_t width = 0;
    int32_t height = 0;
};

class HelpTextMeasurer {
public:
    virtual ~HelpTextMeasurer() = default;
    // Makes the font current (the measurer skips the change when it is current already).
    virtual void selectFont(const HelpFont* font, int32_t fontIndex) = 0;
    virtual HelpExtent textExtent(const char* text, int32_t length) = 0;
};

// A picture line is this high; the line after it starts one pixel lower.
constexpr int32_t kHelpPictureLineHeight = 123;

struct LineSegment {
    TextPosition start;
    const HelpFont* font = nullptr;
    int32_t fontIndex = 0;
    HelpTextMetrics metrics;
    HelpColour colour;
    int32_t count = 0;
    int32_t linkTarget = -1;
    HelpRect rect;

    // Fills the segment with as much of the run at q as fits between x and right; moves x and q.
    void takePiece(HelpTextMeasurer& display, int32_t& x, TextPosition& q, int32_t y, int32_t right,
                   int32_t before);
    HelpExtent measure(HelpTextMeasurer& display, int32_t n) const;
};

struct LayoutLine {
    TextPosition start;
    HelpRect rect;
    RecordArray<LineSegment> segments{30};
    int32_t segmentCount = 0;
    int32_t bullet = 0;
    int32_t number = 0;
    int32_t rule = 0;
    uint32_t pictureId = 0;

    void reset();
    void markRule() { rule = 1; }
    void setPicture(uint32_t id) { pictureId = id; }
    const LineSegment* segment(int32_t index) const;

    void layoutLine(HelpTextMeasurer& display, TextPosition& p, int32_t left, int32_t y,
                    int32_t right, int32_t bullet, int32_t number);
    void placeWord(HelpTextMeasurer& display, int32_t& x, TextPosition& q, int32_t y,
                   int32_t right);
    void computeBounds(int32_t y);
    int32_t tallestSegment() const;
    void alignBaselines(int32_t tallest, int32_t y);
    const LineSegment* linkAt(int32_t x, int32_t y) const;
};

class PageLayout {
public:
    explicit PageLayout(const HelpPage* page = nullptr) : page_(page) {}

    void setPage(const HelpPage* page) {
        page_ = page;
        lineCount_ = 0;
    }
    // Lays out every paragraph; answers the total height.
    int32_t layout(HelpTextMeasurer& display, int32_t width);
    int32_t lastTopLine(int32_t viewHeight) const;
    // The distance from the top line to the new one; stores the new one in topLine.
    int32_t scrollToLine(int32_t& topLine, int32_t newTopLine) const;
    const LineSegment* linkAt(int32_t x, int32_t y) const;

    int32_t lineCount() const { return lineCount_; }
    const LayoutLine* line(int32_t index) const;
    int32_t averageWidth() const { return averageWidth_; }
    int32_t blankHeight() const { return blankHeight_; }

private:
    LayoutLine* addLine();
    // Adds a line without text over {0, y, right, y + height}; y moves below it.
    LayoutLine* addEmptyLine(const TextPosition& p, int32_t& y, int32_t right, int32_t height);

    const HelpPage* page_;
    RecordArray<LayoutLine> lines_{1000};
    int32_t lineCount_ = 0;
    int32_t blankHeight_ = 0;
    int32_t averageWidth_ = 0;
};

// Drawing order of the lines that meet a clip box vertically (edges included): one found by
// bisection, then those above it upwards, then those below it downwards.
std::vector<int32_t> linesToDraw(const PageLayout& layout, const HelpRect& clip);
// The same, horizontally, for the segments of one line.
std::vector<int32_t> segmentsToDraw(const LayoutLine& line, const HelpRect& clip);
