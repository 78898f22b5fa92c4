/*
 * Turns one project object into a live design-time window on the canvas and writes the window's
 * size back to the object. The constructor and refresh both go through applyProperties, which
 * throws the old frame window away and builds a new one with a client container inside. Bounds run
 * both ways: computeBounds derives the rectangle from the properties, while storeBounds tidies it,
 * moves the live window and records what it then measures. The rectangle is held in unscrolled
 * canvas coordinates, so the scroll offset comes off only when the live window is placed.
 */
#include "designer/windows/window_design_object.h"

#include "designer/canvas/position_bounds.h"
#include "designer/windows/canvas_live_controls.h"
#include "designer/windows/client_container_window.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_frame.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/system/qarvo_screen.h"
#include "shell/state/program_state.h"
#include "ui/common/dialog_units.h"
#include "ui/common/text_routines.h"
#include "ui/system/directories.h"
#include "ui/system/window_routines.h"

namespace {

QarvoColour colourOf(const RgbColour& c) {
    return QarvoColour(RGB(c.red, c.green, c.blue));
}

// GetWindowRect answers in screen coordinates; the null source window means "from the screen", and
// the count of 2 maps the RECT as its two corner points.
QarvoRect windowRectIn(HWND window, HWND container) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&r), 2);
    return QarvoRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace

// The canvas takes ownership in appendDesignObject, so the object must come from new and the
// caller must not delete it. The bounds passed in last only until applyProperties computes them
// from the properties.
WindowDesignObject::WindowDesignObject(DesignerFrame* frame, DesignerWindow* canvas,
                                       ObjectInstance* object, const QarvoRect& bounds)
    : DesignObject(canvas, bounds, kHandleRightMiddle | kHandleBottomRight | kHandleBottomMiddle,
                   kCategoryWindow, object, nullptr),
      frame_(frame) {
    frame_->setText(object->getProperty("Name").data());
    toolBars_ = object->container("ToolBars");
    menus_ = object->findContainer("Menus", kExistingContainer);
    if (!workingDirectory.empty()) {
        setCurrentDirectory(workingDirectory.c_str(), 0);
    }
    canvas->appendDesignObject(this);
    applyProperties();
}

bool WindowDesignObject::isDialog() {
    return object->getProperty("isA").compare("Dialog", currentCaseMode()) == 0;
}

QarvoPoint WindowDesignObject::canvasScroll() {
    return container()->scrollOffset();
}

// Needs frame_->baseUnits to be current, which is why applyProperties sets them first. It uses the
// style as designed, not the child style of the live window, and moves nothing itself.
void WindowDesignObject::computeBounds() {
    const uint32_t style = styleBitsFromText(object->getProperty("Style").data());
    bounds = windowDesignBounds(*object, frame_->baseUnits, style, screenMetrics());
}

// Pointers obtained earlier from frameWindow() or client(), and to design objects inside, are
// stale after this call.
void WindowDesignObject::applyProperties() {
    // Every design object inside goes with the old frame window: undo may not point at them.
    frame_->undoSet().clear();
    DesignerWindow* canvas = container();
    delete frameWindow_;
    frameWindow_ = nullptr;
    client_ = nullptr;

    QarvoDisplay* d = canvas->display();
    d->lock();
    if (QarvoFont* font = fontFromProperties(object)) {
        // setFont hands back the font it replaces, which is deleted here.
        delete d->setFont(font);
    }
    // The base units of the designed window's own font (the system's without one): every
    // control converts its dialog units with them.
    frame_->baseUnits = QarvoDialogUnits(4, 8, d->font()).pixels();
    d->unlock();
    computeBounds();

    uint32_t style = styleBitsFromText(object->getProperty("Style").data());
    // The live window has to be a child of the canvas, and Windows does not allow WS_POPUP
    // together with WS_CHILD. Dropping WS_MINIMIZE keeps a window designed to start minimized open
    // for editing.
    style &= ~uint32_t(WS_POPUP | WS_MINIMIZE);
    style |= WS_CHILD | WS_VISIBLE;
    const QarvoPoint scroll = canvasScroll();
    QarvoRect placed = bounds;
    // With a vertical scroll of 40, a bounds top of 10 places the window at -30; bounds itself
    // stays unscrolled.
    placed.offset(-scroll.x, -scroll.y);
    frameWindow_ = new CanvasWindowFrame(canvas, new QarvoSizer(placed), style);
    frameWindow_->setText(unescapeText(object->getProperty("Caption").data()).data());
    if (frameWindow_->hwnd()) {
        MoveWindow(frameWindow_->hwnd(), placed.left(), placed.top(), placed.width(),
                   placed.height(), TRUE);
    }
    customControls_ = object->getIntProperty("TypeCustomControls");

    const YxCString colourText = object->getProperty("Color");
    QarvoColour colour;
    if (!colourText.isEmpty()) {
        colour = colourOf(parseColor(colourText.data()));
        frameWindow_->setBackColour(colour);
    } else {
        // Without a Color property only the client container gets this default; the frame window's
        // back colour is set only from an explicit one.
        colour = colourOf(systemColor(isDialog() ? 9 : 8));
    }

    client_ = new ClientContainerWindow(frameWindow_, canvas, object,
                                        new QarvoRelativeSizer(qarvoPlaceFill, 0,
                                                               frameWindow_->sizer()),
                                        0, WS_CHILD | WS_VISIBLE);
    client_->noErase = customControls_ != 0;
    client_->setCanvasColour(colour);
    // Tool bars, status lines and the menu bar take their bands here once they are designed;
    // the client container fills what is left, so controls keep their client coordinates.
    frameWindow_->sizer()->rearrange();
    {
        QarvoDisplay* cd = canvas->display();
        cd->lock();
        // This is the font that baseUnits was derived from, so the controls are built with the
        // font their dialog units are measured by.
        QarvoFont* font = cd->font();
        client_->buildFromObject(font);
        cd->unlock();
    }
    frameWindow_->show(SW_SHOWNORMAL);
}

// UpdateWindow makes the frame window handle a pending WM_PAINT at once instead of waiting for the
// message queue to run empty.
void WindowDesignObject::paintContents() {
    if (frameWindow_ && frameWindow_->hwnd()) {
        UpdateWindow(frameWindow_->hwnd());
    }
}

// Sizing can carry one edge past its opposite, so the edges are sorted first: left 10 and right 4
// become 4 and 10. A size below the minimum then grows to the right and downwards, leaving the top
// left corner in place; with a minimum width of 100 that example ends as 4 to 104. Without a live
// window, bounds is still updated but no property is written.
void WindowDesignObject::storeBounds() {
    QarvoRect b(std::min(bounds.left(), bounds.right()), std::min(bounds.top(), bounds.bottom()),
                std::max(bounds.left(), bounds.right()), std::max(bounds.top(), bounds.bottom()));
    const ScreenMetrics& metrics = screenMetrics();
    if (b.width() < metrics.minimumWidth) {
        b.bottomRight.x = b.left() + metrics.minimumWidth;
    }
    if (b.height() < metrics.minimumHeight) {
        b.bottomRight.y = b.top() + metrics.minimumHeight;
    }
    bounds = b;
    DesignerWindow* canvas = container();
    if (!frameWindow_ || !frameWindow_->hwnd()) {
        return;
    }
    const QarvoPoint scroll = canvasScroll();
    MoveWindow(frameWindow_->hwnd(), b.left() - scroll.x, b.top() - scroll.y, b.width(),
               b.height(), TRUE);
    InvalidateRect(canvas->hwnd(), nullptr, TRUE);
    canvas->updateScrollRanges();
    // H and W describe the client area for a dialog but the whole frame for a window. The size is
    // measured after MoveWindow, so it reflects what the live window really took.
    HWND sized = isDialog() && client_ ? client_->hwnd() : frameWindow_->hwnd();
    const QarvoRect size = windowRectIn(sized, canvas->hwnd());
    object->setIntProperty("H", size.height(), 0);
    object->setIntProperty("W", size.width(), 0);
    QarvoPoint topLeft = size.topLeft;
    QarvoPoint bottomRight = size.bottomRight;
    // The conversion works in place on each corner, and the size is the difference of the results.
    // H and W are thus stored three times: pixels under 0, dialog units under 1, and under 2 the
    // outer frame in pixels, which for a non-dialog repeats the values under 0.
    pixelsToDialog(topLeft, frame_->baseUnits);
    pixelsToDialog(bottomRight, frame_->baseUnits);
    object->setIntProperty("H", bottomRight.y - topLeft.y, 1);
    object->setIntProperty("W", bottomRight.x - topLeft.x, 1);
    const QarvoRect outer = windowRectIn(frameWindow_->hwnd(), canvas->hwnd());
    object->setIntProperty("H", outer.height(), 2);
    object->setIntProperty("W", outer.width(), 2);
}

// Also writes H and W back, since storeBounds measures the window after moving it. The contents
// are not rebuilt.
void WindowDesignObject::loadBounds() {
    computeBounds();
    storeBounds();
}

// Changes only the caption of the existing window, so the design objects and the undo set survive,
// unlike in refresh.
void WindowDesignObject::textChanged() {
    if (frameWindow_) {
        frameWindow_->setText(unescapeText(object->getProperty("Caption").data()).data());
    }
}

// The whole canvas is repainted because the new window may be smaller than the old one and uncover
// part of it. H and W are not rewritten here, as applyProperties does not call storeBounds.
void WindowDesignObject::refresh() {
    applyProperties();
    if (container()->hwnd()) {
        InvalidateRect(container()->hwnd(), nullptr, TRUE);
    }
}

void WindowDesignObject::editMenu() {
    if (!menus_) {
        return;
    }
    const YxCString menuName = object->getProperty("MenuName");
    ObjectInstance* menu = menuName.isEmpty() ? nullptr : menus_->findByName(menuName.data());
    // A MenuName that matches no menu is treated like an empty one: a new menu is added under the
    // window's name and MenuName is overwritten with it.
    if (!menu) {
        const YxCString name = object->getProperty("Name");
        menu = menus_->addNew("Menu", name.data());
        object->setProperty("MenuName", name);
    }
    if (designerHost().runStyleAction(frame_->hwnd(), menu)) {
        // The design-time menu bar that shows it comes with the designer tools.
        frame_->markChanged();
    }
}
