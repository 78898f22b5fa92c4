/*
 * Paint and size messages answer 1, while input messages answer what the root returns, or 0 when
 * there is no root or it is not active. Presses and moves pass through toDrawing on the way, which
 * rewrites lParam in place, so the shift must happen once per event. Releases and characters reach
 * the root with the record as it came.
 */
#include "controlpack/items/item_routing.h"

#include "controlpack/items/item_lock.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"

namespace itemRouting {

namespace {

bool active(RootItem* root) {
    return root && root->isActive();
}

}  // namespace

void toDrawing(QarvoEvent& event, QarvoDisplay* display) {
    // The masks keep a negative sum inside its own half of lParam: an x of -3 becomes 0xFFFD and
    // leaves the bits of y alone.
    QarvoPoint p = QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam));
    QarvoPoint o = display ? display->origin() : QarvoPoint();
    DWORD x = static_cast<DWORD>(p.x + o.x) & 0xFFFF;
    DWORD y = static_cast<DWORD>(p.y + o.y) & 0xFFFF;
    event.lParam = static_cast<LPARAM>(x | (y << 16));
}

int paint(RootItem* root, QarvoDisplay* display) {
    if (!root || !display)
        return 1;
    ItemLock lock(display);
    QarvoRect r = display->updateRect();
    root->draw(&r);
    return 1;
}

int size(QarvoWindow* window, RootItem* root) {
    window->sizer()->update();
    if (root)
        root->layout();
    if (window->display())
        window->display()->refresh(0, 1);
    return 1;
}

int buttonUp(RootItem* root, QarvoEvent& event) {
    return active(root) ? root->onButtonUp(event) : 0;
}

int character(RootItem* root, QarvoEvent& event) {
    return active(root) ? root->onChar(event) : 0;
}

int buttonDown(QarvoWindow* window, RootItem* root, QarvoEvent& event) {
    if (!active(root))
        return 0;
    if (window->hwnd())
        SetFocus(window->hwnd());
    toDrawing(event, window->display());
    return root->onButtonDown(event);
}

int mouseMove(QarvoWindow* window, RootItem* root, QarvoEvent& event) {
    if (!active(root))
        return 0;
    toDrawing(event, window->display());
    return root->onMouseMove(event);
}

}  // namespace itemRouting
