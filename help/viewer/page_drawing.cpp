/*
 * Draws the part of a page layout that meets the display's clip box. A chosen line is drawn as a
 * rule, a picture or text, tested in that order; a text line gets its bullet or number first and
 * then its segments within the clip. Pens, brushes and fonts made for a mark or picture are popped
 * and deleted right after use, while a segment's font and colour stay set for the next one.
 */
#include "help/viewer/page_drawing.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "help/archive/help_archive.h"
#include "help/viewer/display_fonts.h"
#include "help/viewer/picture_bitmap.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"

namespace {

constexpr int32_t kPictureFrameWidth = 123;

// Kind 0 is a plain RGB colour, kind 1 a palette index with its low byte in red and its high byte
// in green, and other kinds are palette-relative RGB. Kind 1 with red 5 and green 1 gives index 5
// + 256 = 261.
QarvoColour deviceColour(const HelpColour& c) {
    if (c.kind == 0)
        return QarvoColour(RGB(c.red, c.green, c.blue));
    if (c.kind == 1)
        return QarvoColour(PALETTEINDEX(c.red + 256 * c.green));
    return QarvoColour(PALETTERGB(c.red, c.green, c.blue));
}

void drawSegment(const LineSegment& segment, QarvoDisplay& display) {
    QarvoFont* font = qarvoFontOf(segment.font);
    if (font && display.font() != font)
        display.setFont(font);
    int32_t n = segment.count;
    const char* text = segment.start.textAt();
    // Trailing blanks are not drawn, and a segment of blanks alone ends with n at 0.
    while (n > 0 && isHelpBlank(text[n - 1]))
        --n;
    QarvoColour colour = deviceColour(segment.colour);
    if (colour.value() != display.textColour().value())
        display.setTextColour(colour);
    if (n > 0)
        TextOutA(display.dc(), segment.rect.left, segment.rect.top, text, n);
}

void drawListMark(const LayoutLine& line, const PageLayout& layout, QarvoDisplay& display,
                  const QarvoRect& clip) {
    const HelpRect& first = line.segment(0)->rect;
    int32_t average = layout.averageWidth();
    int32_t height0 = helpMetricsAt(0).height;
    if (line.bullet) {
        // The bullet lies in a box two average widths wide, left of the text. With the text at 40
        // and an average of 8, the box runs from 24 to 40, the centre is at 28 and the radius is
        // 4, so the circle spans 24 to 32.
        RECT box = {first.left - 2 * average, first.top, first.left, first.bottom};
        RECT clipRect = {clip.left(), clip.top(), clip.right(), clip.bottom()};
        RECT meet;
        if (!IntersectRect(&meet, &box, &clipRect))
            return;
        display.pushPen(new QarvoPen(QarvoColour(RGB(0, 0, 0)), PS_SOLID, 0));
        int32_t x = first.left - 2 * average + average / 2;
        int32_t y = first.top + height0 / 2;
        int32_t r = average / 2;
        Ellipse(display.dc(), x - r, y - r, x + r, y + r);
        delete display.popPen();
    } else if (line.number) {
        char number[16];
        std::snprintf(number, sizeof number, "%d.", int(line.number));
        display.pushFont(new QarvoFont("Arial", 120, FW_NORMAL));
        QarvoColour previous = display.setTextColour(QarvoColour(RGB(0, 0, 0)));
        QarvoSize size = display.textExtent(number);
        // Subtracting the measured width makes the number end one average width before the text,
        // however many digits it has.
        TextOutA(display.dc(), first.left - average - size.cx, first.top, number,
                 int(std::strlen(number)));
        delete display.popFont();
        display.setTextColour(previous);
    }
}

void drawLine(const LayoutLine& line, const PageLayout& layout, QarvoDisplay& display,
              const QarvoRect& clip, HelpArchive* archive) {
    if (line.rule) {
        display.moveTo(0, line.rect.bottom);
        display.lineTo(line.rect.right - 5, line.rect.bottom);
        return;
    }
    if (line.pictureId) {
        QarvoBitmap* bitmap = archive ? pictureBitmap(*archive, line.pictureId) : nullptr;
        if (!bitmap)
            return;
        display.pushBrush(new QarvoBrush(QarvoColour(RGB(0, 0, 255))));
        // The bitmap is copied over this rectangle, so the blue shows just where the picture does
        // not cover it.
        display.rectangle(0, line.rect.top, kPictureFrameWidth, line.rect.bottom);
        display.drawBitmap(bitmap, 0, line.rect.top, SRCCOPY);
        delete display.popBrush();
        delete bitmap;
        return;
    }
    // drawListMark reads segment 0, so a line without segments must leave here.
    if (line.segmentCount == 0)
        return;
    drawListMark(line, layout, display, clip);
    HelpRect helpClip{clip.left(), clip.top(), clip.right(), clip.bottom()};
    for (int32_t index : segmentsToDraw(line, helpClip))
        drawSegment(*line.segment(index), display);
}

}  // namespace

void drawPageLayout(const PageLayout& layout, QarvoDisplay& display, HelpArchive* archive) {
    if (layout.lineCount() == 0)
        return;
    QarvoRect clip = display.clipBox();
    HelpRect helpClip{clip.left(), clip.top(), clip.right(), clip.bottom()};
    for (int32_t index : linesToDraw(layout, helpClip))
        drawLine(*layout.line(index), layout, display, clip, archive);
}
