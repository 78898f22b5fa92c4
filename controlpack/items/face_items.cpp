/*
 * Keeps the state of button faces and turns mouse messages into presses, clicks and hover help. A
 * left press saves the old state in savedState_ and shows the pressed one; dragging off the face
 * drops the pressed look, and only a release while still pressed counts as a click. A move with no
 * button held starts a hover, which sends the id to the window's parent and runs a timer until
 * hoverCheck finds the pointer gone.
 */
#include "controlpack/items/face_items.h"

#include <windows.h>

#include "controlpack/items/item_lock.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// Shared by all faces: the window where a hover last began, kept after that hover ends.
HWND hoverWindow = nullptr;

QarvoPoint pointOf(const QarvoEvent& event) {
    return QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam));
}

}  // namespace

HWND lastHoverWindow() {
    return hoverWindow;
}

FrameItem3d::FrameItem3d(ContainerItem* parent, QarvoSizer* sizer, int id)
    : DisplayItem(parent, sizer), id_(id) {
    clearActive(itemActiveBit);
}

void FrameItem3d::draw(const QarvoRect*) {
    if (state_ == faceUp)
        showUp();
    else if (state_ == faceInset)
        showInset();
}

void FrameItem3d::showUp() {
    state_ = faceUp;
}
void FrameItem3d::showInset() {
    state_ = faceInset;
}
void FrameItem3d::reservedFrameOperation(int) {}

// ---- ButtonFaceItem ----

ButtonFaceItem::ButtonFaceItem(ContainerItem* parent, QarvoSizer* sizer, int id)
    : FrameItem3d(parent, sizer, id) {
    setActive(itemActiveBit);
}

ButtonFaceItem::~ButtonFaceItem() {
    // A face that goes away while its help is shown closes the help, as leaving it would.
    if (hover_)
        sendMenuClosed();
    delete timer_;
    timer_ = nullptr;
    // removeChild clears only the direct parent's capture, but a hover also stores this face in
    // the grandparent, which would be left with a dangling pointer.
    clearCaptures();
    hover_ = 0;
}

HWND ButtonFaceItem::faceWindow() const {
    QarvoWindow* w = window();
    return w ? w->hwnd() : nullptr;
}

void ButtonFaceItem::clearCaptures() {
    if (ContainerItem* p = parent()) {
        if (p->capture() == this)
            p->setCapture(nullptr);
        // A press routed through the containers leaves the parent captured here, a hover leaves
        // this face itself, so both are tested.
        if (ContainerItem* pp = p->parent())
            if (pp->capture() == this || pp->capture() == p)
                pp->setCapture(nullptr);
    }
}

void ButtonFaceItem::sendMenuClosed() {
    HWND w = faceWindow();
    HWND parentWindow = w ? GetParent(w) : nullptr;
    // A high word of 0xFFFF with a null lParam is how WM_MENUSELECT reports a closed menu.
    if (parentWindow)
        SendMessageA(parentWindow, WM_MENUSELECT, 0xFFFF0000, 0);
}

void ButtonFaceItem::draw(const QarvoRect* rect) {
    switch (state_) {
    case faceDown:
        showDown();
        break;
    case facePressedDown:
        showPressed();
        break;
    case facePressedUp:
        showPressedUp();
        break;
    default:
        FrameItem3d::draw(rect);
        break;
    }
}

void ButtonFaceItem::showDown() {
    state_ = faceDown;
}
void ButtonFaceItem::showPressed() {
    state_ = facePressedDown;
}
void ButtonFaceItem::showPressedUp() {
    state_ = facePressedUp;
}
void ButtonFaceItem::completeClick() {}
void ButtonFaceItem::setFocus(int) {}
int ButtonFaceItem::hasFocus() {
    return 0;
}

int ButtonFaceItem::onButtonDown(QarvoEvent& event) {
    if (!QarvoMouseEvent(event).isButton(1))
        return 0;
    held_ = 1;
    armed_ = 1;
    savedState_ = state_;
    if (HWND w = faceWindow())
        SetCapture(w);
    ItemLock lock(display());
    showPressed();
    return 1;
}

int ButtonFaceItem::onMouseMove(QarvoEvent& event) {
    QarvoPoint p = pointOf(event);
    QarvoMouseEvent mouse(event);
    if (contains(p) && acceptsMouse(p)) {
        // Dragging back onto the face presses it again, provided the press began here; the state
        // tests skip the call when it is already pressed.
        if (mouse.isButtonDown(1) && state_ != facePressedDown && state_ != facePressedUp &&
            armed_ && held_) {
            ItemLock lock(display());
            showPressed();
        }
        if (hover_ || held_ || mouse.isButtonDown(1))
            return 0;
        if (!timer_)
            timer_ = new QarvoTimer(500, this, &ButtonFaceItem::hoverCheck);
        hoverWindow = faceWindow();
        if (ContainerItem* pi = parent()) {
            // With both levels captured, later moves come straight to this face without a hit
            // test.
            pi->setCapture(this);
            if (ContainerItem* pp = pi->parent())
                pp->setCapture(this);
        }
        hover_ = 1;
        HWND parentWindow = hoverWindow ? GetParent(hoverWindow) : nullptr;
        if (parentWindow)
            SendMessageA(parentWindow, WM_MENUSELECT, static_cast<WPARAM>(id_ & 0xFFFF), 0);
        return 0;
    }
    if (state_ == facePressedDown || state_ == facePressedUp) {
        ItemLock lock(display());
        if (savedState_ == faceDown)
            showDown();
        else
            showUp();
    }
    return 0;
}

void ButtonFaceItem::endHover() {
    hover_ = 0;
    QarvoTimer* t = timer_;
    timer_ = nullptr;
    delete t;
}

int ButtonFaceItem::hoverCheck(QarvoEvent&) {
    HWND w = faceWindow();
    // If a hover has since begun in another window, this one ends without the closing message,
    // which could otherwise close the newer help.
    if (hoverWindow == w && w) {
        POINT cursor;
        GetCursorPos(&cursor);
        if (WindowFromPoint(cursor) == w)
            return 0;
        sendMenuClosed();
    }
    endHover();
    return 0;
}

int ButtonFaceItem::onButtonUp(QarvoEvent& event) {
    if (!QarvoMouseEvent(event).isButton(1))
        return 0;
    held_ = 0;
    HWND w = faceWindow();
    if (state_ == facePressedDown || state_ == facePressedUp) {
        {
            ItemLock lock(display());
            if (state_ == facePressedDown) {
                // From facePressedDown the face comes up only when release_ and auto_ are both
                // set; with either clear it stays down.
                if (release_ && auto_)
                    showUp();
                else
                    showDown();
            } else if (auto_) {
                showDown();
            } else {
                showUp();
            }
        }
        // The press is fully wound up before the callbacks, so they run with no capture held.
        armed_ = 0;
        clearCaptures();
        ReleaseCapture();
        sendMenuClosed();
        int result = 0;
        // Handlers run in turn until one returns nonzero: click_ gets the face in lParam,
        // idCallback_ the id in wParam, and last the face's own window gets WM_COMMAND. That
        // message carries only the low 16 bits of the id, so 70000 would arrive as 4464.
        if (click_.isSet()) {
            QarvoEvent e = {reinterpret_cast<LPARAM>(this), 0, 0, w};
            result = click_.call(e);
        }
        if (idCallback_.isSet() && result == 0) {
            QarvoEvent e = {0, static_cast<WPARAM>(id_), 0, w};
            result = idCallback_.call(e);
        }
        if (result == 0 && w)
            SendMessageA(w, WM_COMMAND, static_cast<WPARAM>(id_ & 0xFFFF),
                         reinterpret_cast<LPARAM>(w));
        return 1;
    }
    // Released off the face, so no click. Dragging off shows up for any saved state but faceDown,
    // so a face that was inset differs here and is redrawn; state_ is set first because draw
    // chooses by it.
    if (savedState_ != state_) {
        state_ = savedState_;
        ItemLock lock(display());
        QarvoRect r = rect();
        draw(&r);
    }
    ReleaseCapture();
    armed_ = 0;
    clearCaptures();
    sendMenuClosed();
    return 1;
}
