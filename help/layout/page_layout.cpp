/*
 * Breaks the paragraphs of a page into lines and the lines into segments of one font, and answers
 * scrolling, link and drawing queries from their rectangles. PageLayout::layout fills line after
 * line with layoutLine, which places words with placeWord, which takes pieces with takePiece. The
 * text position and x are handed down by reference and move past what was placed; a segment with
 * count 0 reports that nothing fitted. The queries read the lines of the last layout, so layout
 * has to run again first when the page or width changes.
 */
#include "help/layout/page_layout.h"

#include <algorithm>

namespace {

const char kBlankSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool atBlank(const TextPosition& p) {
    return p.isBlank();
}

void stepOverBlanks(TextPosition& p) {
    while (!p.atEnd() && atBlank(p))
        p.advance(1);
}

}  // namespace

HelpExtent LineSegment::measure(HelpTextMeasurer& display, int32_t n) const {
    return display.textExtent(start.textAt(), n);
}

// Takes as much of the run at q as fits before right and moves x and q past it; with count 0 both
// stay as they were. before is the number of segments placed ahead of the current word. When it is
// 0 the word is placed even if too wide, or the line would stay empty.
void LineSegment::takePiece(HelpTextMeasurer& display, int32_t& x, TextPosition& q, int32_t y,
                            int32_t right, int32_t before) {
    if (right <= x && before > 0) {
        count = 0;
        return;
    }
    start = q;
    const TextRun* run = q.runAt();
    const HelpParagraph* paragraph = q.paragraph();
    int32_t rest;
    if (run) {
        fontIndex = run->fontIndex;
        font = helpFontAt(run->fontIndex);
        metrics = helpMetricsAt(run->fontIndex);
        colour = colourAt(run->colourIndex);
        linkTarget = run->linkTarget;
        rest = run->end - q.charIndex();
    } else {
        fontIndex = 0;
        font = helpFontAt(0);
        metrics = helpMetricsAt(0);
        colour = HelpColour();
        linkTarget = -1;
        rest = paragraph ? paragraph->textLength - q.charIndex() : 0;
    }
    if (rest <= 0) {
        count = 0;
        return;
    }

    // The end of the first word on the line, with the blanks after it: placed even when too wide.
    int32_t firstEnd = start.charIndex();
    if (before == 0) {
        TextPosition f = start;
        for (int32_t i = 0; i < rest && !f.atEnd() && !atBlank(f); ++i)
            f.advance(1);
        stepOverBlanks(f);
        firstEnd = f.charIndex();
    }

    int32_t avail = right - x;
    display.selectFont(font, fontIndex);
    int32_t average = metrics.averageCharWidth > 0 ? metrics.averageCharWidth : 1;
    // A first guess from the average width saves measuring word by word from the start: 200 units
    // left at 8 a character give 25 characters.
    int32_t est = avail > 0 ? avail / average : 1;
    if (est == 0)
        est = 1;
    count = std::min(rest, est);
    TextPosition r = start;
    r.advance(count);

    auto stepWordAndBlanks = [&](TextPosition& at, int32_t& n) {
        while (!at.atEnd() && !atBlank(at) && n < rest) {
            at.advance(1);
            ++n;
        }
        while (!at.atEnd() && atBlank(at)) {
            at.advance(1);
            ++n;
        }
    };
    // A guess that lands on the start of a word is kept; others move on to the next one. In "Open
    // the file" a count of 5 stays and 6 becomes 9.
    if (!((!r.atEnd() && !atBlank(r)) && r.blankBefore()))
        stepWordAndBlanks(r, count);

    HelpExtent extent = measure(display, count);
    if (extent.width >= avail) {
        // Shrink a word at a time.
        for (;;) {
            r = start;
            r.advance(count);
            r.backOverWord();
            count = r.charIndex() - start.charIndex();
            // Not one word fits. Behind other words the piece is given up, so that the word moves
            // to the next line; at the start of the line its first word is placed anyway.
            if (count <= 0) {
                if (before > 0) {
                    count = 0;
                    return;
                }
                count = firstEnd - start.charIndex();
                extent = measure(display, count);
                break;
            }
            extent = measure(display, count);
            if (extent.width < avail)
                break;
        }
    } else {
        // Grow a word at a time.
        for (;;) {
            // t is the trial length and count the last one that fitted, so a trial that is too
            // wide leaves count as it was.
            int32_t t = count;
            if (t < rest)
                stepWordAndBlanks(r, t);
            extent = measure(display, t);
            if (r.atEnd() && extent.width < avail) {
                count = t;
                break;
            }
            if (r.atEnd()) {
                r.backOverWord();
                if (r.charIndex() <= start.charIndex() && before > 0) {
                    count = 0;
                    return;
                }
                break;
            }
            if (extent.width >= avail || count >= rest)
                break;
            count = t;
        }
        // End the piece at a word's start, unless it is all one word of the run.
        r = start;
        r.advance(count);
        // A run can end inside a word. With "say foo" in one run and "bar" in the next, count goes
        // back from 7 to 4, which leaves "say ". The next piece is "foo" alone: going back reaches
        // its start, so kept restores 3, and placeWord holds "foo" and "bar" together.
        int32_t kept = count;
        while (!r.atEnd() && !atBlank(r) && r.charIndex() > start.charIndex() && !r.blankBefore()) {
            r.advance(-1);
            --count;
        }
        if (r.charIndex() <= start.charIndex()) {
            count = kept;
            r = start;
            r.advance(count);
        }
        while (!r.atEnd() && atBlank(r)) {
            r.advance(1);
            ++count;
        }
        extent = measure(display, count);
    }
    rect = {x, y, x + extent.width, y + extent.height};
    x += extent.width;
    q = start;
    q.advance(count);
}

// rect and the segment records keep their old contents; segmentCount guards the records, and the
// code that fills the line sets rect.
void LayoutLine::reset() {
    start = TextPosition();
    segmentCount = 0;
    bullet = 0;
    number = 0;
    rule = 0;
    pictureId = 0;
}

const LineSegment* LayoutLine::segment(int32_t index) const {
    return index >= 0 && index < segmentCount ? segments.at(size_t(index)) : nullptr;
}

// Places text up to the end of a word, one piece per run. If a later piece does not fit, x and q
// go back to where the word began, so the whole word moves to the next line. The caller sees
// failure by an unchanged segmentCount, when no record is left, or by a last segment with count 0.
void LayoutLine::placeWord(HelpTextMeasurer& display, int32_t& x, TextPosition& q, int32_t y,
                           int32_t right) {
    int32_t before = segmentCount;
    int32_t keptX = x;
    TextPosition keptQ = q;
    for (;;) {
        LineSegment* piece = segments.at(size_t(segmentCount));
        if (!piece)
            return;
        piece->takePiece(display, x, q, y, right, before);
        ++segmentCount;
        if (q.atEnd())
            return;
        if (piece->count == 0) {
            x = keptX;
            q = keptQ;
            segmentCount = before + 1;
            segments.at(size_t(before))->count = 0;
            return;
        }
        if (q.blankBefore())
            return;
    }
}

void LayoutLine::layoutLine(HelpTextMeasurer& display, TextPosition& p, int32_t left, int32_t y,
                            int32_t right, int32_t bulletMark, int32_t itemNumber) {
    bullet = bulletMark;
    number = itemNumber;
    segmentCount = 0;
    start = p;
    TextPosition q = p;
    int32_t x = left;
    while (q.nextWord().length() != 0) {
        int32_t placed = segmentCount;
        placeWord(display, x, q, y, right);
        if (segmentCount == placed)
            break;  // no room for a segment record
        if (segments.at(size_t(segmentCount - 1))->count == 0) {
            --segmentCount;
            break;
        }
    }
    computeBounds(y);
    alignBaselines(tallestSegment(), y);
    p = q;
}

void LayoutLine::computeBounds(int32_t y) {
    int32_t bottom = 0;
    for (int32_t i = 0; i < segmentCount; ++i)
        bottom = std::max(bottom, segment(i)->rect.bottom);
    // A line never ends above its own top, so the next line always starts below it.
    bottom = std::max(bottom, y);
    int32_t right = segmentCount > 0 ? segment(segmentCount - 1)->rect.right : 0;
    rect = {0, y, right, bottom};
}

// Of equally tall segments the first wins. An empty line also gives 0, for which segment answers
// null in alignBaselines.
int32_t LayoutLine::tallestSegment() const {
    int32_t tallest = 0, height = 0;
    for (int32_t i = 0; i < segmentCount; ++i) {
        int32_t h = segment(i)->rect.bottom - segment(i)->rect.top;
        if (h > height) {
            height = h;
            tallest = i;
        }
    }
    return tallest;
}

// Moves the other segments so that their baselines meet the tallest one's, keeping their heights.
// With y 100, ascent 20 and leading 2 the baseline is 122, and a segment with ascent 12 and
// leading 1 gets top 109.
void LayoutLine::alignBaselines(int32_t tallest, int32_t y) {
    const LineSegment* reference = segment(tallest);
    if (!reference)
        return;
    int32_t baseline = y + reference->metrics.ascent + reference->metrics.externalLeading;
    for (int32_t i = 0; i < segmentCount; ++i) {
        if (i == tallest)
            continue;
        LineSegment* s = segments.at(size_t(i));
        int32_t height = s->rect.bottom - s->rect.top;
        s->rect.top = baseline - s->metrics.externalLeading - s->metrics.ascent;
        s->rect.bottom = s->rect.top + height;
    }
}

const LineSegment* LayoutLine::linkAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < segmentCount; ++i) {
        const LineSegment* s = segment(i);
        if (s->linkTarget != -1 && s->rect.contains(x, y))
            return s;
    }
    return nullptr;
}

const LayoutLine* PageLayout::line(int32_t index) const {
    return index >= 0 && index < lineCount_ ? lines_.at(size_t(index)) : nullptr;
}

// Does not raise lineCount_: the caller does so once the line is filled. Null means that no record
// is left, and layout then ends with the lines it has.
LayoutLine* PageLayout::addLine() {
    LayoutLine* line = lines_.at(size_t(lineCount_));
    if (line)
        line->reset();
    return line;
}

LayoutLine* PageLayout::addEmptyLine(const TextPosition& p, int32_t& y, int32_t right,
                                     int32_t height) {
    LayoutLine* line = addLine();
    if (!line)
        return nullptr;
    line->start = p;
    line->rect = {0, y, right, y + height};
    ++lineCount_;
    // The extra unit keeps lines apart, as after text lines in layout; lastTopLine counts it too.
    y += height + 1;
    return line;
}

// Answers the y below the last line, or 0 without a page.
int32_t PageLayout::layout(HelpTextMeasurer& display, int32_t width) {
    lineCount_ = 0;
    display.selectFont(helpFontAt(0), 0);
    blankHeight_ = display.textExtent(kBlankSample, int32_t(sizeof kBlankSample - 1)).height;
    averageWidth_ = helpMetricsAt(0).averageCharWidth;
    int32_t indentUnit = 4 * averageWidth_;
    int32_t y = 0, counter = 0, lastCounter = 0;
    if (!page_)
        return 0;

    for (int32_t i = 0; i < page_->paragraphCount(); ++i) {
        const ParagraphAttributes& a = page_->paragraph(i)->attributes;
        int32_t right = width;
        TextPosition p;
        p.set(page_, i, 0);
        stepOverBlanks(p);
        if (p.atEnd()) {
            if (!addEmptyLine(p, y, right, blankHeight_))
                return y;
        } else {
            // Any non-zero indent moves its edge by one unit. With an average width of 7, an
            // indented list item starts at 28 + 14 = 42.
            int32_t left = 0, bullet = 0;
            if (a.indentLeft)
                left = indentUnit;
            if (a.indentRight)
                right -= indentUnit;
            // A bulleted paragraph leaves counter alone, so numbering goes on after it, while a
            // plain one with text sets it to 0.
            if (a.bulleted) {
                bullet = a.itemStart ? 1 : 0;
                left += 2 * averageWidth_;
            } else if (a.numbered) {
                if (a.itemStart)
                    ++counter;
                left += 2 * averageWidth_;
            } else {
                counter = 0;
            }
            for (;;) {
                // A number goes with the first line of an item only: once that line is placed
                // lastCounter catches up, and the lines after it get 0.
                int32_t number = counter == lastCounter ? 0 : counter;
                LayoutLine* line = addLine();
                if (!line)
                    return y;
                int32_t from = p.charIndex();
                line->layoutLine(display, p, left, y, right, bullet, number);
                lastCounter = counter;
                bullet = 0;
                ++lineCount_;
                y = line->rect.bottom + 1;
                if (p.atEnd())
                    break;
                stepOverBlanks(p);
                // A line that placed nothing would repeat for ever: end the paragraph.
                if (p.atEnd() || p.charIndex() == from)
                    break;
            }
        }
        if (a.ruleAfter) {
            LayoutLine* line = addEmptyLine(p, y, right, blankHeight_);
            if (!line)
                return y;
            line->markRule();
        }
        if (a.pictureAfter) {
            LayoutLine* line = addEmptyLine(p, y, right, kHelpPictureLineHeight);
            if (!line)
                return y;
            line->setPicture(a.pictureAfter);
            counter = 0;
        }
        if (a.blankLineAfter && !addEmptyLine(p, y, right, blankHeight_))
            return y;
    }
    return y;
}

// Finds the first line from which everything to the end fits the view, adding heights upwards from
// the last line. Three lines of height 19 count 20 each; in a view of 50 the third sum is 60, so
// the answer is 1. A last line taller than the view is answered itself, and an empty layout gives
// -1.
int32_t PageLayout::lastTopLine(int32_t viewHeight) const {
    if (lineCount_ == 0)
        return -1;
    int64_t sum = 0;
    for (int32_t i = lineCount_ - 1; i >= 0; --i) {
        const HelpRect& r = line(i)->rect;
        sum += r.bottom - r.top + 1;
        if (sum > viewHeight)
            return i == lineCount_ - 1 ? i : i + 1;
    }
    return 0;
}

// Answers how far the content moves, positive when going down, and updates topLine. For a line
// that does not exist it answers 0 and leaves topLine as it was.
int32_t PageLayout::scrollToLine(int32_t& topLine, int32_t newTopLine) const {
    if (topLine == lineCount_)
        return 0;
    const LayoutLine* from = line(topLine);
    const LayoutLine* to = line(newTopLine);
    if (!from || !to)
        return 0;
    topLine = newTopLine;
    return to->rect.top - from->rect.top;
}

const LineSegment* PageLayout::linkAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < lineCount_; ++i) {
        const LayoutLine* l = line(i);
        // The first line that contains the point decides; a miss there ends the search.
        if (l->rect.contains(x, y))
            return l->linkAt(x, y);
    }
    return nullptr;
}

namespace {

// Bisection for one item that overlaps the clip along one axis, then its neighbours outwards.
template <class Overlaps, class Before>
std::vector<int32_t> drawOrder(int32_t count, Overlaps overlaps, Before clipIsAfter) {
    // Expects items sorted along the axis, with those that overlap next to each other. If items 2
    // to 5 of 10 overlap, the first probe is 4 and the order is 4, 3, 2, 5. For count 0 the loop
    // does not run.
    std::vector<int32_t> order;
    int32_t low = 0, high = count - 1, middle = high / 2, found = -1;
    while (low <= high) {
        if (overlaps(middle)) {
            found = middle;
            break;
        }
        if (clipIsAfter(middle))
            low = middle + 1;
        else
            high = middle - 1;
        middle = (low + high) / 2;
    }
    if (found < 0)
        return order;
    order.push_back(found);
    for (int32_t i = found - 1; i >= 0 && overlaps(i); --i)
        order.push_back(i);
    for (int32_t i = found + 1; i < count && overlaps(i); ++i)
        order.push_back(i);
    return order;
}

}  // namespace

// Lines are in ascending order because layout starts each one below the one before. Edges that
// just touch count as overlap.
std::vector<int32_t> linesToDraw(const PageLayout& layout, const HelpRect& clip) {
    return drawOrder(
        layout.lineCount(),
        [&](int32_t i) {
            const HelpRect& r = layout.line(i)->rect;
            return std::max(r.top, clip.top) <= std::min(r.bottom, clip.bottom);
        },
        [&](int32_t i) { return clip.top > layout.line(i)->rect.bottom; });
}

// Segments run left to right, each starting where the last one ended, so a clip on a shared edge
// gets both neighbours. Aligning baselines changes top and bottom only, which leaves this order
// intact.
std::vector<int32_t> segmentsToDraw(const LayoutLine& line, const HelpRect& clip) {
    return drawOrder(
        line.segmentCount,
        [&](int32_t i) {
            const HelpRect& r = line.segment(i)->rect;
            return std::max(r.left, clip.left) <= std::min(r.right, clip.right);
        },
        [&](int32_t i) { return line.segment(i)->rect.right < clip.left; });
}
