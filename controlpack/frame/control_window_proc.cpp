#include "controlpack/frame/control_window_proc.h"

#include "qarvo/core/qarvo_app.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// The pre-hook: with the mask bit set, the window's handlers see the message first.
bool preHook(QarvoWindow* w, unsigned short bit, QarvoEvent& e, LRESULT& answer) {
    if (!(w->eventMask() & bit))
        return false;
    answer = QarvoWindow::dispatchDefault(e, w);
    return answer != 0;
}

}  // namespace

LRESULT CALLBACK controlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QarvoWindow* w = qarvoApp ? qarvoApp->windowMap().find(hwnd) : nullptr;
    if (!w)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    QarvoEvent e = {lParam, wParam, message, hwnd};
    LRESULT result = 0;
    QarvoObject::Watch watch(w);
    switch (message) {
    case WM_DESTROY:
        return 1;
    case WM_MOVE:
        result = w->onMove(e);
        if (watch.gone())
            return result;
        w->sizer()->moveTo(QarvoPoint(LOWORD(lParam), HIWORD(lParam)));
        break;
    case WM_SIZE:
        result = w->onSize(e);
        if (watch.gone())
            return result;
        w->afterSize(e);
        if (watch.gone())
            return result;
        w->sizer()->update();
        break;
    case WM_ACTIVATE:
        if (preHook(w, qarvoMaskActivate, e, result))
            return result;
        result = w->onActivate(e);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (preHook(w, qarvoMaskFocus, e, result))
            return result;
        result = w->onFocus(e);
        break;
    case WM_PAINT: {
        QarvoDisplay* d = w->display();
        if (!d)
            break;
        d->setPaintMode(true);
        d->lock();
        result = w->onPaint(e);
        if (watch.gone())
            return result;
        d->unlock();
        d->setPaintMode(false);
        break;
    }
    case WM_CLOSE:
        if (preHook(w, qarvoMaskClose, e, result))
            return result;
        result = w->onClose(e);
        break;
    case WM_ERASEBKGND:
        result = w->onEraseBackground(e);
        break;
    case WM_SETCURSOR:
        if (w->eventMask() & qarvoMaskSetCursor)
            result = QarvoWindow::dispatchDefault(e, w);
        break;
    case WM_NCDESTROY:
        w->systemWindowDestroyed();
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_NCHITTEST:
        if (w->eventMask() & qarvoMaskHitTest)
            result = QarvoWindow::dispatchDefault(e, w);
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        result = w->onChar(e);
        break;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (qarvoCommandHook) {
            result = qarvoCommandHook(e);
            if (result)
                return result;
        }
        result = QarvoWindow::dispatchCommand(e, w);
        if (watch.gone())
            return result;
        if (result == 0)
            result = w->onCommand(e);
        break;
    case WM_TIMER:
        qarvoApp->timerList().dispatch(e);
        if (watch.gone())
            return 0;
        result = 0;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (QarvoWindow::updateScrollBar(w, e))
            result = w->onScroll(e);
        break;
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: {
        LRESULT r = QarvoWindow::ctlColor(w, e);
        if (r)
            return r;
        break;
    }
    case WM_MOUSEMOVE:
        SetCursor(w->cursor() ? w->cursor()->handle() : LoadCursor(nullptr, IDC_ARROW));
        if (preHook(w, qarvoMaskMouseMove, e, result))
            return result;
        result = w->onMouseMove(e);
        break;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
        if (preHook(w, qarvoMaskButtonDown, e, result))
            return result;
        result = w->onButtonDown(e);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (preHook(w, qarvoMaskButtonUp, e, result))
            return result;
        result = w->onButtonUp(e);
        break;
    default:
        result = QarvoWindow::dispatchDefault(e, w);
        break;
    }
    if (result || watch.gone())
        return result;
    return w->handleMessage(e);
}
