/*
 * Draws the selection marks, tab-order ellipse and drag outline of a design object, and reloads
 * its rectangle from the object's properties. The painters work from the item's bounds on the
 * container's display. Pens and brushes are pushed, then popped in reverse order and deleted, so
 * each painter leaves the display's stacks as it found them. drawOutline takes the display lock
 * itself, while the other two painters run under the caller's lock.
 */
#include "designer/windows/design_object.h"

#include <cstdio>

#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/position_bounds.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_window.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_pen.h"
#include "ui/system/window_routines.h"

namespace {

QarvoColour colourOf(const RgbColour& c) {
    return QarvoColour(RGB(c.red, c.green, c.blue));
}

}  // namespace

DesignObject::DesignObject(DesignerWindow* container, const QarvoRect& bounds,
                           unsigned handleMask, int category, ObjectInstance* object,
                           ObjectInstance* windowObject)
    : DesignItem(container, bounds, handleMask, category, object),
      container_(container),
      windowObject_(windowObject) {}

void DesignObject::paintSelection() {
    QarvoDisplay* display = container_->display();
    const int oldMode = display->setDrawMode(R2_COPYPEN);
    QarvoPen* black = new QarvoPen(QarvoColour(RGB(0, 0, 0)), 0, 0);
    QarvoBrush* caption = new QarvoBrush(colourOf(systemColor(2)));
    display->pushPen(black);
    display->pushBrush(caption);
    if (handleMask & kHandleBits) {
        // Bit n of the mask stands for handle point n: a mask of 0x11 has bits 0 and 4 set, so
        // squares appear at points 0 and 4.
        for (int bit = 0; bit < 8; ++bit) {
            if (handleMask & (1u << bit)) {
                display->rectangle(handleSquare(handlePoint(bounds, bit)));
            }
        }
    } else {
        // An item without handles gets a thick frame instead. This pen and brush lie on top of the
        // outer pair and must come off before the shared code below runs.
        display->pushPen(new QarvoPen(colourOf(systemColor(2)), PS_SOLID, 4));
        display->pushBrush(new QarvoBrush(HOLLOW_BRUSH));
        display->rectangle(bounds);
        delete display->popBrush();
        delete display->popPen();
    }
    // The hollow brush keeps the contents visible. The black pen is current again here, so both
    // cases get a thin line one unit inside the bounds.
    display->pushBrush(new QarvoBrush(HOLLOW_BRUSH));
    display->rectangle(bounds.left() + 1, bounds.top() + 1, bounds.right() - 1,
                       bounds.bottom() - 1);
    delete display->popBrush();
    delete display->popBrush();
    delete display->popPen();
    display->setDrawMode(oldMode);
}

void DesignObject::paintTabNumber() {
    QarvoDisplay* display = container_->display();
    // Measuring "999" instead of the real number gives all ellipses the same size.
    const QarvoSize extent = display->textExtent("999", 3);
    const QarvoRect ellipse(bounds.left(), bounds.top(), bounds.left() + extent.cx,
                            bounds.top() + extent.cy + 2);
    char text[16];
    std::snprintf(text, sizeof text, "%d", tabNumber);
    // After two clicks, numbers 1 and 2 show the clicked colours while 3 and above still wait.
    const bool waiting = container_->tabClicks() < tabNumber;
    QarvoBrush* brush = new QarvoBrush(colourOf(systemColor(waiting ? 2 : 3)));
    display->setTextColour(colourOf(systemColor(waiting ? 0 : 1)));
    display->pushBrush(brush);
    Ellipse(display->dc(), ellipse.left(), ellipse.top(), ellipse.right(), ellipse.bottom());
    // Transparent mode keeps the text from painting a background box over the ellipse's fill.
    display->setBackMode(TRANSPARENT);
    drawTextCentred(display, ellipse, text);
    display->setBackMode(OPAQUE);
    display->setTextColour(QarvoColour(RGB(0, 0, 0)));
    delete display->popBrush();
}

void DesignObject::loadBounds() {
    bounds = boundsFromDialogUnits(*object, container_->frame()->baseUnits);
    // storeBounds is virtual, so a derived kind reacts to the loaded rectangle in its own way; the
    // base version just repaints.
    storeBounds();
}

void DesignObject::drawOutline() {
    QarvoDisplay* display = container_->display();
    display->lock();
    // Exclusive-or with white inverts each pixel, so the erasing call must come before the bounds
    // change.
    const int oldMode = display->setDrawMode(R2_XORPEN);
    display->pushPen(new QarvoPen(QarvoColour(RGB(255, 255, 255)), PS_DOT, 0));
    display->pushBrush(new QarvoBrush(HOLLOW_BRUSH));
    display->rectangle(bounds);
    delete display->popBrush();
    delete display->popPen();
    display->setDrawMode(oldMode);
    display->unlock();
}
