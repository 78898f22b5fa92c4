// The framework window procedure and the dispatch operations shared with the control pack.
#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"
#include "qarvo/windows/qarvo_window_menu.h"

const QarvoRouting qarvoFrameworkRouting = {true, true, true, true};
const QarvoRouting qarvoPackRouting = {false, false, false, false};

// RegisterWindowMessageA gives the same number for the same string throughout the session, apart
// from the WM_USER and WM_APP ranges, so the message cannot be mistaken for a control's own.
UINT QarvoWindow::relayoutMessage() {
    static const UINT message = RegisterWindowMessageA("QarvoRelayout");
    return message;
}

LRESULT CALLBACK QarvoWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QarvoWindow* window = fromHandle(hwnd);
    if (!window)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    QarvoEvent event = {lParam, wParam, message, hwnd};
    return window->route(event, qarvoFrameworkRouting);
}

// Serves as a key in the handler list: notifyDestroyed() hands an event with this number straight
// to the list, so destroy handlers share the ordinary message registrations.
UINT QarvoWindow::destroyedMessage() {
    static const UINT message = RegisterWindowMessageA("QarvoWindowDestroyed");
    return message;
}

void QarvoWindow::notifyDestroyed() {
    if (destroyNotified_ || !handlers_)
        return;
    // Set before the handlers run, so a handler that causes another call does not start a second
    // round. With no handler list the flag stays clear, and handlers registered later can still be
    // told.
    destroyNotified_ = true;
    QarvoEvent e = {0, 0, destroyedMessage(), hwnd_};
    handlers_->dispatchMessage(e);
}

void QarvoWindow::systemWindowDestroyed() {
    Watch watch(this);
    // Runs first, while hwnd_ is still set, so the event can name the handle. A handler may delete
    // the window, hence the check before any member is touched.
    notifyDestroyed();
    if (watch.gone())
        return;
    HWND hwnd = hwnd_;
    flags_ |= qarvoFlagDestroyed;
    hwnd_ = nullptr;
    if (qarvoApp) {
        qarvoApp->windowMap().remove(hwnd);
        if (qarvoApp->mainWindow() == this) {
            // The program ends with its main window.
            qarvoApp->setMainWindow(nullptr);
            qarvoApp->quit(qarvoApp->exitCode());
        }
    }
    // The deleting flag means the destructor itself caused this message, so a second delete must
    // not start.
    if ((flags_ & qarvoFlagAutoDelete) && !(flags_ & qarvoFlagDeleting))
        delete this;
}

LRESULT QarvoWindow::route(QarvoEvent& e, const QarvoRouting& rules) {
    Watch watch(this);
    LRESULT r = 0;
    // A pre-hook: with its mask bit set, the registrations see the message first.
    auto preHook = [&](unsigned short bit) {
        // True tells the caller to stop, either because a registration answered nonzero or because
        // the object is gone. With the activate bit set, a handler answering 5 makes route()
        // return 5 without onActivate; one answering 0 lets onActivate run. With the bit clear the
        // registrations are skipped and the operation runs directly.
        if (!(eventMask_ & bit))
            return false;
        r = dispatchDefault(e, this);
        return r != 0 || watch.gone();
    };

    switch (e.message) {
    case WM_DESTROY:
        // A subclassed system window still frees its own parts.
        if (previousProc_)
            CallWindowProcA(previousProc_, e.hwnd, e.message, e.wParam, e.lParam);
        return 1;
    case WM_NCDESTROY: {
        // The handle and the saved procedure are copied first, because the object may not exist
        // after systemWindowDestroyed(). The event belongs to the caller and stays usable.
        HWND hwnd = e.hwnd;
        WNDPROC previous = previousProc_;
        systemWindowDestroyed();  // may delete this
        if (previous)
            return CallWindowProcA(previous, hwnd, e.message, e.wParam, e.lParam);
        return DefWindowProcA(hwnd, e.message, e.wParam, e.lParam);
    }
    case WM_MOVE:
        r = onMove(e);
        if (watch.gone())
            return r;
        // A window at x = -10 arrives with the low word 0xFFF6: the signed reading gives -10, the
        // unsigned one 65526. The sizer is moved whatever onMove answered; the answer only decides
        // whether handleMessage follows.
        if (rules.signedMove)
            sizer_->moveTo(QarvoPoint::fromLParam(static_cast<DWORD>(e.lParam)));
        else
            sizer_->moveTo(QarvoPoint(LOWORD(e.lParam), HIWORD(e.lParam)));
        break;
    case WM_SIZE:
        r = onSize(e);
        if (watch.gone())
            return r;
        // The answer of afterSize is dropped, and a nonzero onSize does not stop the layout
        // either. afterLayout() comes after the sizer's update so that it sees the children in
        // their new places.
        afterSize(e);
        if (watch.gone())
            return r;
        sizer_->update();
        afterLayout();
        if (watch.gone())
            return r;
        break;
    case WM_MDIACTIVATE:
        if (!rules.mdiActivate) {
            r = dispatchDefault(e, this);
            break;
        }
        [[fallthrough]];
    case WM_ACTIVATE:
        if (preHook(qarvoMaskActivate))
            return r;
        r = onActivate(e);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (preHook(qarvoMaskFocus))
            return r;
        r = onFocus(e);
        break;
    case WM_PAINT:
        beforePaint();
        if (watch.gone())
            return 0;
        if (display_) {
            QarvoDisplay* display = display_;
            display->setPaintMode(true);
            display->lock();
            r = onPaint(e);
            // The window owns its display, so once the window is gone the display must not be
            // unlocked.
            if (watch.gone())
                return r;
            display->unlock();
            display->setPaintMode(false);
        } else {
            r = onPaint(e);
        }
        break;
    case WM_CLOSE:
        if (preHook(qarvoMaskClose))
            return r;
        r = onClose(e);
        break;
    case WM_ERASEBKGND:
        r = onEraseBackground(e);
        break;
    case WM_SETCURSOR:
        if (eventMask_ & qarvoMaskSetCursor)
            r = dispatchDefault(e, this);
        break;
    case WM_NCHITTEST:
        if (eventMask_ & qarvoMaskHitTest)
            r = dispatchDefault(e, this);
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        r = onChar(e);
        break;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (qarvoCommandHook) {
            r = qarvoCommandHook(e);
            if (r || watch.gone())
                return r;
        }
        // Answers 0 at once for WM_SYSCOMMAND, which therefore goes on to onCommand and, if that
        // answers 0 too, to the default handling.
        r = dispatchCommand(e, this);
        if (r || watch.gone())
            return r;
        r = onCommand(e);
        break;
    case WM_TIMER:
        if (qarvoApp)
            qarvoApp->timerList().dispatch(e);
        if (watch.gone())
            return 0;
        r = 0;  // handleMessage sees every timer message too
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // For a scroll-bar control without an object r stays 0, so the message still reaches
        // handleMessage.
        if (updateScrollBar(this, e) && !watch.gone())
            r = onScroll(e);
        break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        r = ctlColor(this, e);
        break;
    case WM_MOUSEMOVE:
        // A subclassed system window without a cursor object is left alone, so the arrow does not
        // replace the cursor its own class shows, such as an edit field's text cursor.
        if (cursor_ && cursor_->handle())
            SetCursor(cursor_->handle());
        else if (!previousProc_)
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        if (preHook(qarvoMaskMouseMove))
            return r;
        r = onMouseMove(e);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        if (!rules.middleButtons) {
            r = dispatchDefault(e, this);
            break;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        if (preHook(qarvoMaskButtonDown))
            return r;
        r = onButtonDown(e);
        break;
    case WM_MBUTTONUP:
        if (!rules.middleButtons) {
            r = dispatchDefault(e, this);
            break;
        }
        [[fallthrough]];
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (preHook(qarvoMaskButtonUp))
            return r;
        r = onButtonUp(e);
        break;
    default:
        // The number is only known at run time, so it cannot be a case label. Under the pack's
        // rules the message is dispatched like any other.
        if (rules.relayout && e.message == relayoutMessage()) {
            relayout();
            return 0;
        }
        r = dispatchDefault(e, this);
        break;
    }
    // A zero answer alone is not enough to go on: the object may have been deleted by a handler
    // that answered 0.
    if (r || watch.gone())
        return r;
    return handleMessage(e);
}

// Handlers come first and a nonzero answer keeps the message from the menu bar. The watch guards
// the read of menu_, since a handler may have deleted the window.
LRESULT QarvoWindow::dispatchDefault(QarvoEvent& e, QarvoWindow* window) {
    if (!window)
        return 0;
    Watch watch(window);
    LRESULT r = 0;
    if (window->handlers_) {
        r = window->handlers_->dispatchMessage(e);
        if (r || watch.gone())
            return r;
    }
    if (window->menu_ &&
        (e.message == WM_MENUSELECT || e.message == WM_INITMENU || e.message == WM_INITMENUPOPUP))
        r = qarvoMenuMessage(window->menu_, e);
    return r;
}

LRESULT QarvoWindow::dispatchCommand(QarvoEvent& e, QarvoWindow* window) {
    if (!window || e.message != WM_COMMAND)
        return 0;
    Watch watch(window);
    LRESULT r = 0;
    if (window->handlers_) {
        r = window->handlers_->dispatchCommand(e);
        if (watch.gone())
            return r;
    }
    // The menu bar is asked even when a window handler took the command, and the answers are
    // combined: 0 from the window and 1 from the menu give 1, handled.
    if (window->menu_)
        r |= qarvoMenuCommand(window->menu_, e);
    return r;
}

// The system paints the control's background with the returned brush and does not free it, so the
// control keeps ownership. The DC's background colour is set to match, or text would stand on
// differently coloured boxes. A 0 leads to the default colours.
LRESULT QarvoWindow::ctlColor(QarvoWindow* window, QarvoEvent& e) {
    (void)window;
    QarvoWindow* control = fromHandle(reinterpret_cast<HWND>(e.lParam));
    if (!control || !control->hasBackColour())
        return 0;
    SetBkColor(reinterpret_cast<HDC>(e.wParam), static_cast<COLORREF>(control->backColour()));
    return reinterpret_cast<LRESULT>(control->backBrush());
}

bool QarvoWindow::updateScrollBar(QarvoWindow* window, QarvoEvent& e) {
    HWND control = reinterpret_cast<HWND>(e.lParam);
    QarvoScrollBar* bar = nullptr;
    // lParam names a scroll-bar control, or is null for the window's standard bars. A control's
    // object keeps one bar under its orientation, so whichever is set is taken; for a standard bar
    // the message decides.
    if (control && IsWindow(control)) {
        QarvoWindow* owner = fromHandle(control);
        if (!owner)
            return false;
        bar = owner->vertBar_ ? owner->vertBar_ : owner->horzBar_;
    } else if (window) {
        bar = e.message == WM_VSCROLL ? window->vertBar_ : window->horzBar_;
    }
    // The low word is the scroll code and the high word the thumb position: wParam 0x00280005
    // gives code 5, SB_THUMBTRACK, at position 40. Without a bar object the answer is still true,
    // so onScroll runs.
    if (bar)
        bar->applyCode(LOWORD(e.wParam), HIWORD(e.wParam));
    return true;
}
