// The window base: construction, ownership, deletion and the default operations.
#include "qarvo/windows/qarvo_window.h"

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window_menu.h"

// Takes ownership of the sizer, or makes a default one, so sizer_ is not null from here on.
// Joining the parent's list hands this object to the parent, which deletes it in its own
// destructor. No system window is made here.
QarvoWindow::QarvoWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                         int id)
    : parent_(parent), id_(id), style_(style), caption_(caption) {
    sizer_ = sizer ? sizer : new QarvoSizer();
    sizer_->bindWindow(this);
    if (parent_)
        parent_->addChild(this);
}

QarvoWindow::~QarvoWindow() {
    // Set before anything is torn down, so that code reached from the steps below can tell that
    // the object is going.
    flags_ |= qarvoFlagDeleting;
    notifyDestroyed();
    if (qarvoApp)
        qarvoApp->windowGone(this);
    // Children first, newest last; each unlinks itself from children_.
    while (!children_.empty())
        delete children_.back();
    delete handlers_;
    handlers_ = nullptr;
    // The menu bar first: it takes itself off the window and destroys its own menu handle,
    // which DestroyWindow would otherwise destroy under it.
    qarvoDeleteMenu(menu_);
    menu_ = nullptr;
    if (hwnd_) {
        // The local copy keeps the handle for the map removal below, whatever the messages sent by
        // DestroyWindow do to hwnd_.
        HWND hwnd = hwnd_;
        // Its WM_NCDESTROY sees the deleting flag. A window marked destroyed is already going
        // (deleted from its own WM_NCDESTROY by another window procedure).
        if (!(flags_ & qarvoFlagDestroyed) && IsWindow(hwnd))
            DestroyWindow(hwnd);
        if (qarvoApp)
            qarvoApp->windowMap().remove(hwnd);
        hwnd_ = nullptr;
    }
    // This is what ends the parent's deletion loop: the loop runs until its list is empty, and a
    // child that stayed listed would be deleted twice.
    if (parent_)
        parent_->removeChild(this);
    delete display_;
    delete vertBar_;
    delete horzBar_;
    if (sizer_)
        sizer_->bindWindow(nullptr);
    delete sizer_;
    // The brush goes after the window, whose background erasing uses it.
    if (backBrush_)
        DeleteObject(backBrush_);
}

QarvoWindow* QarvoWindow::fromHandle(HWND hwnd) {
    // Also null when there is no application object, since the handle map belongs to it.
    return qarvoApp && hwnd ? qarvoApp->windowMap().find(hwnd) : nullptr;
}

void QarvoWindow::addChild(QarvoWindow* child) {
    children_.push_back(child);
}

void QarvoWindow::removeChild(QarvoWindow* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // Only unlinks and deletes nothing; a window that is not in the list is ignored.
    if (it != children_.end())
        children_.erase(it);
}

// ---- default operations ----

LRESULT QarvoWindow::handleMessage(QarvoEvent& e) {
    // A window that has a previous procedure passes its unhandled messages there, so that a system
    // control keeps its own behaviour; others get the system default.
    if (previousProc_)
        return CallWindowProcA(previousProc_, e.hwnd, e.message, e.wParam, e.lParam);
    return DefWindowProcA(e.hwnd, e.message, e.wParam, e.lParam);
}

QarvoWindowClass& QarvoWindow::windowClass() {
    // Starts from a fresh record on each call, so changes made to an earlier result are lost. The
    // reference is to a member and lasts as long as the window.
    classRecord_ = QarvoWindowClass();
    classRecord_.procedure = &QarvoWindow::windowProc;
    // The system takes a colour index plus 1 in place of a brush handle here.
    classRecord_.background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classRecord_.className = className_;
    return classRecord_;
}

int QarvoWindow::afterSize(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onActivate(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onSize(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onMove(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onClose(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onCommand(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onScroll(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onMouseMove(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onButtonUp(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onButtonDown(QarvoEvent&) {
    return 0;
}
int QarvoWindow::onFocus(QarvoEvent&) {
    return 0;
}

int QarvoWindow::onEraseBackground(QarvoEvent& e) {
    // 0 leaves the erasing undone by this operation; 1 reports that the background has been
    // filled. For WM_ERASEBKGND, wParam carries the device context.
    if (!backBrush_)
        return 0;
    RECT r;
    GetClientRect(e.hwnd, &r);
    FillRect(reinterpret_cast<HDC>(e.wParam), &r, backBrush_);
    return 1;
}

int QarvoWindow::canvasSize(QarvoSize&) {
    return 0;
}

void QarvoWindow::setBackColour(QarvoColour colour) {
    backColour_ = colour;
    if (backBrush_)
        DeleteObject(backBrush_);
    backBrush_ = CreateSolidBrush(static_cast<COLORREF>(colour));
    // TRUE asks for an erase as well, which is when onEraseBackground fills with the new brush.
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, TRUE);
}

int QarvoWindow::show(int showCode) {
    // Recorded even when there is no window yet and the answer is 0.
    state_ |= qarvoStateShownOnce;
    if (!hwnd_)
        return 0;
    ShowWindow(hwnd_, showCode);
    return 1;
}

int QarvoWindow::onChar(QarvoEvent&) {
    return 0;
}
// The three data operations answer 1 by default, where the event operations answer 0, so a window
// that does not override them reports success.
int QarvoWindow::storeData() {
    return 1;
}
int QarvoWindow::validate() {
    return 1;
}
int QarvoWindow::loadData() {
    return 1;
}
int QarvoWindow::onPaint(QarvoEvent&) {
    return 0;
}

void QarvoWindow::beforePaint() {}
void QarvoWindow::afterLayout() {}

bool QarvoWindow::translateDialogKeys(MSG* msg) {
    if (!(flags_ & qarvoFlagDialogKeys) || !hwnd_ || !msg)
        return false;
    // True means that the message has been processed and must not be translated or dispatched
    // again.
    return IsDialogMessageA(hwnd_, msg) != 0;
}

// ---- attributes ----

void QarvoWindow::applyStyle() {
    if (!hwnd_)
        return;
    SetWindowLongA(hwnd_, GWL_STYLE, static_cast<LONG>(style_));
    // The system caches frame data, so a style change shows only after SWP_FRAMECHANGED; the zero
    // position and size are ignored because of the other flags.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void QarvoWindow::setOptions(unsigned options) {
    // Replaces the whole set of options. The no-clip option removes the clipping bits from the
    // style, and a later call without it does not put them back.
    options_ = options;
    if (options_ & qarvoOptionNoClip) {
        style_ &= ~static_cast<DWORD>(WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
        applyStyle();
    }
}

void QarvoWindow::setAutoDelete(bool on) {
    if (on)
        flags_ |= qarvoFlagAutoDelete;
    else
        flags_ &= ~qarvoFlagAutoDelete;
}

void QarvoWindow::setText(const char* text) {
    // Kept even without a window, so that text() has something to answer before creation.
    caption_ = text;
    if (hwnd_)
        SetWindowTextA(hwnd_, caption_.c_str());
}

QarvoString QarvoWindow::text() const {
    if (!hwnd_)
        return caption_;
    int length = GetWindowTextLengthA(hwnd_);
    if (length <= 0)
        return QarvoString();
    // One extra byte for the terminator: for a text of 5 characters the buffer holds 6, the limit
    // passed is 6, and n comes back as 5. The count copied is used because the length asked for
    // first may be larger than the real one.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    int n = GetWindowTextA(hwnd_, &buffer[0], length + 1);
    return QarvoString(buffer.c_str(), n);
}

void QarvoWindow::setIcon(QarvoIcon* icon) {
    // Nothing is remembered, so an icon set before the window exists has no effect. A null icon
    // sends a null handle, which removes the present one.
    if (!hwnd_)
        return;
    LPARAM handle = reinterpret_cast<LPARAM>(icon ? icon->handle() : nullptr);
    SendMessageA(hwnd_, WM_SETICON, ICON_BIG, handle);
    SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, handle);
}

void QarvoWindow::setCursor(QarvoCursor* cursor) {
    // The cursor is not owned: neither this method nor the destructor deletes it. A null cursor,
    // or one without a handle, shows the arrow.
    cursor_ = cursor;
    // At once as well, so that a wait cursor shows during a long job without mouse moves.
    SetCursor(cursor_ && cursor_->handle() ? cursor_->handle() : LoadCursorA(nullptr, IDC_ARROW));
}

void QarvoWindow::setSizer(QarvoSizer* sizer) {
    // Null is refused to keep sizer_ set, and the present sizer is refused because it would be
    // deleted and then used. Otherwise the window takes ownership; no new layout is started here.
    if (!sizer || sizer == sizer_)
        return;
    sizer_->bindWindow(nullptr);
    delete sizer_;
    sizer_ = sizer;
    sizer_->bindWindow(this);
}

namespace {

// Replaces an owned part, deleting the previous one.
template <class T>
void replaceOwned(T*& slot, T* value) {
    // Without this test, setting the same part again would delete it and keep a dead pointer. A
    // null value just deletes the old part.
    if (value == slot)
        return;
    delete slot;
    slot = value;
}

QarvoEventHandler registration(QarvoEventHandler::Kind kind, UINT msg, int firstId, int lastId,
                               HWND control, int code, const QarvoCallback& fn) {
    // The add and remove calls share this function, so a removal hands the list a record filled in
    // the same way as the registration.
    QarvoEventHandler h;
    h.kind = kind;
    h.msg = msg;
    h.firstId = firstId;
    h.lastId = lastId;
    h.control = control;
    h.code = code;
    h.callback = fn;
    return h;
}

QarvoEventHandler filterRegistration(QarvoMessageFilter* filter, UINT msg) {
    QarvoEventHandler h;
    h.kind = QarvoEventHandler::filter;
    h.msg = msg;
    // A filter is identified by its object; the callback and the ids keep their defaults.
    h.filterObject = filter;
    return h;
}

}  // namespace

void QarvoWindow::setDisplay(QarvoDisplay* display) {
    replaceOwned(display_, display);
}
void QarvoWindow::setVertScrollBar(QarvoScrollBar* bar) {
    replaceOwned(vertBar_, bar);
}
void QarvoWindow::setHorzScrollBar(QarvoScrollBar* bar) {
    replaceOwned(horzBar_, bar);
}

void QarvoWindow::setMenu(QarvoMenu* menu) {
    if (menu == menu_)
        return;
    QarvoMenu* previous = menu_;
    // Switched before the old menu is deleted, so that a releaseMenu call for the old one no
    // longer matches and leaves the new bar in place.
    menu_ = menu;
    // A child window cannot have a menu bar; the system uses its menu slot for the control id.
    if (hwnd_ && !(style_ & WS_CHILD)) {
        SetMenu(hwnd_, qarvoMenuHandle(menu_));
        DrawMenuBar(hwnd_);
    }
    qarvoDeleteMenu(previous);
}

void QarvoWindow::releaseMenu(QarvoMenu* menu) {
    // Forgets the menu without deleting it, and only if it is the current one.
    if (menu && menu == menu_) {
        menu_ = nullptr;
        if (hwnd_ && IsWindow(hwnd_) && !(style_ & WS_CHILD))
            SetMenu(hwnd_, nullptr);
    }
}

void QarvoWindow::relayout() {
    // A minimized window has no client area worth laying out.
    if (!hwnd_ || !IsWindow(hwnd_) || IsIconic(hwnd_))
        return;
    RECT r;
    GetClientRect(hwnd_, &r);
    // Sends the message a real resize would, so the layout takes the same path. A client area of
    // 640 x 480 goes as 640 in the low word and 480 in the high word.
    SendMessageA(hwnd_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right - r.left, r.bottom - r.top));
}

// ---- handler registration ----

QarvoHandlerList& QarvoWindow::handlerList() {
    // Made at the first registration; removals and lookups test handlers_ themselves and so never
    // create a list.
    if (!handlers_)
        handlers_ = new QarvoHandlerList;
    return *handlers_;
}

void QarvoWindow::addHandler(const QarvoEventHandler& handler) {
    handlerList().add(handler);
    // Depends on the order of the Kind values: those after filter set no mask bit.
    if (handler.kind > QarvoEventHandler::filter)
        return;
    // A message with a pre-hook runs dispatchDefault only when its mask bit is set.
    switch (handler.msg) {
    case WM_ACTIVATE:
        eventMask_ |= qarvoMaskActivate;
        break;
    // Both messages share one bit, so a handler for WM_SETFOCUS also lets WM_KILLFOCUS through to
    // dispatchDefault. The button groups below work likewise.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        eventMask_ |= qarvoMaskFocus;
        break;
    case WM_CLOSE:
        eventMask_ |= qarvoMaskClose;
        break;
    case WM_MOUSEMOVE:
        eventMask_ |= qarvoMaskMouseMove;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        eventMask_ |= qarvoMaskButtonDown;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        eventMask_ |= qarvoMaskButtonUp;
        break;
    case WM_SETCURSOR:
        eventMask_ |= qarvoMaskSetCursor;
        break;
    case WM_NCHITTEST:
        eventMask_ |= qarvoMaskHitTest;
        break;
    default:
        break;
    }
}

void QarvoWindow::removeHandler(const QarvoEventHandler& handler) {
    // The mask bits stay set: one bit can serve several handlers, and clearing it could cut off
    // those that remain.
    if (handlers_)
        handlers_->remove(handler);
}

void QarvoWindow::addRegistration(QarvoEventHandler::Kind kind, const QarvoCallback& fn, UINT msg) {
    addHandler(registration(kind, msg, 0, 0, nullptr, 0, fn));
}

void QarvoWindow::removeRegistration(QarvoEventHandler::Kind kind, const QarvoCallback& fn,
                                     UINT msg) {
    removeHandler(registration(kind, msg, 0, 0, nullptr, 0, fn));
}

void QarvoWindow::addMessageHook(QarvoMessageFilter* filter, UINT msg) {
    addHandler(filterRegistration(filter, msg));
}

void QarvoWindow::removeMessageHook(QarvoMessageFilter* filter, UINT msg) {
    removeHandler(filterRegistration(filter, msg));
}

void QarvoWindow::addCommandRange(const QarvoCallback& fn, int firstId, int lastId) {
    // The message is 0, which matches no case in addHandler, so a command range sets no mask bit.
    addHandler(registration(QarvoEventHandler::command, 0, firstId, lastId, nullptr, 0, fn));
}

void QarvoWindow::removeCommandRange(const QarvoCallback& fn, int firstId, int lastId) {
    removeHandler(registration(QarvoEventHandler::command, 0, firstId, lastId, nullptr, 0, fn));
}

void QarvoWindow::addNotify(const QarvoCallback& fn, HWND control, int id, int code) {
    // A single id is stored as a range of one: id 12 becomes first 12, last 12.
    addHandler(registration(QarvoEventHandler::notify, 0, id, id, control, code, fn));
}

void QarvoWindow::removeNotify(const QarvoCallback& fn, HWND control, int id, int code) {
    removeHandler(registration(QarvoEventHandler::notify, 0, id, id, control, code, fn));
}

bool QarvoWindow::findNotify(HWND control, int id, int code, const QarvoCallback& fn) const {
    // False when nothing was ever registered.
    return handlers_ && handlers_->contains(
                            registration(QarvoEventHandler::notify, 0, id, id, control, code, fn));
}

void QarvoWindow::removeHandlersOf(const void* receiver) {
    // Needs only the receiver, not the messages or ids it was registered with.
    if (handlers_)
        handlers_->removeReceiver(receiver);
}
