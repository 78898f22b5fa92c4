/*
 * Implements the two canvas parts that CanvasLive does not cover: the child frame of the designed
 * window, and the group box drawn on its container without a window. The frame hands its input to
 * DesignerWindow's static handlers together with the canvas, and the base class sees the messages
 * that the filter leaves. The group box paints with the container's display between lock and
 * unlock.
 */
#include "designer/windows/canvas_live_controls.h"

#include <algorithm>

#include "designer/windows/design_object.h"
#include "designer/windows/designer_frame.h"
#include "objects/object_instance.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "ui/common/text_routines.h"

CanvasWindowFrame::CanvasWindowFrame(DesignerWindow* canvas, QarvoSizer* sizer, DWORD style)
    : QarvoChildFrame(canvas, sizer, style), canvas_(canvas) {
    removeClipping(this);
}

LRESULT CanvasWindowFrame::handleMessage(QarvoEvent& event) {
    // A double click on the caption would otherwise reach the default handling, which maximises or
    // restores a window.
    if (event.message == WM_NCLBUTTONDBLCLK) {
        return 1;
    }
    if (DesignerWindow::liveControlFilter(canvas_, this, event)) {
        return 1;
    }
    return QarvoChildFrame::handleMessage(event);
}

int CanvasWindowFrame::onCommand(QarvoEvent&) {
    return 1;
}

int CanvasWindowFrame::onMouseMove(QarvoEvent& event) {
    return DesignerWindow::liveMouseMove(canvas_, this, event);
}

int CanvasWindowFrame::onButtonUp(QarvoEvent& event) {
    return DesignerWindow::liveButtonUp(canvas_, this, event);
}

int CanvasWindowFrame::onButtonDown(QarvoEvent& event) {
    return DesignerWindow::liveButtonDown(canvas_, this, event);
}

void FrameOnlyControl::draw(DesignObject* object, QarvoFont* font) const {
    DesignerWindow* container = object->container();
    if (!container->hwnd() || (container->frame() && container->frame()->needsRefresh)) {
        return;
    }
    QarvoDisplay* d = container->display();
    d->lock();
    QarvoFont* previous = font ? d->setFont(font) : nullptr;
    const QarvoRect& b = object->bounds;
    // The corners may come in either order, so the edges are sorted before the offsets below are
    // applied.
    const int x0 = std::min(b.left(), b.right());
    const int x1 = std::max(b.left(), b.right());
    int y0 = std::min(b.top(), b.bottom());
    const int y1 = std::max(b.top(), b.bottom());
    const YxCString text = unescapeText(object->object->getProperty("Text", 0, 1).data());
    QarvoSize m = d->textExtent("M", 1);
    if (!text.isEmpty()) {
        // Half a text line down, so that the top edge runs through the middle of the caption.
        y0 += m.cy / 2;
    }
    QarvoPen* gray = new QarvoPen(QarvoColour(RGB(128, 128, 128)), PS_SOLID, 0);
    d->pushPen(gray);
    d->moveTo(x0, y0);
    d->lineTo(x0, y1 - 1);
    d->lineTo(x1 - 1, y1 - 1);
    d->lineTo(x1 - 1, y0);
    d->lineTo(x0, y0);
    delete d->popPen();
    // The white lines run one pixel to the right of and below the grey ones, which gives the
    // etched look.
    QarvoPen* white = new QarvoPen(QarvoColour(RGB(255, 255, 255)), PS_SOLID, 0);
    d->pushPen(white);
    d->moveTo(x0, y1);
    d->lineTo(x1, y1);
    d->lineTo(x1, y0);
    d->moveTo(x1 - 2, y0 + 1);
    d->lineTo(x0 + 1, y0 + 1);
    d->lineTo(x0 + 1, y1 - 2);
    delete d->popPen();
    if (!text.isEmpty()) {
        RECT r = {x0 + m.cx, b.top(), x0 + m.cx, b.top()};
        // DT_CALCRECT draws nothing: it grows the empty rectangle to the size of the text, and the
        // second call draws into it.
        DrawTextA(d->dc(), text.data(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
        DrawTextA(d->dc(), text.data(), -1, &r, DT_SINGLELINE);
    }
    if (font) {
        // The display owns its current font: the caller's font goes back to the caller.
        d->setFont(previous);
    }
    d->unlock();
}
