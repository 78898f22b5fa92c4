// Making the system window of a framework window, and mapping it to the object before its
// first message.
#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_debug.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_control_class.h"
#include "qarvo/windows/qarvo_window.h"
#include "qarvo/windows/qarvo_window_menu.h"

// Binds a system window to an object (the creation hook and attachHandle use it).
class QarvoWindowCreation {
public:
    // Sets the handle, clears the destroyed flag and enters the map together, since fromHandle()
    // finds the object only through the map entry. Clearing the flag lets an object that lost one
    // system window be bound to another.
    static void bind(QarvoWindow* window, HWND hwnd) {
        window->hwnd_ = hwnd;
        window->flags_ &= ~qarvoFlagDestroyed;
        if (qarvoApp)
            qarvoApp->windowMap().add(hwnd, window);
    }
};

namespace {

// The object whose system window is being made; the creation hook binds it at HCBT_CREATEWND,
// before any message reaches the window, whatever its window procedure.
QarvoWindow* pendingWindow = nullptr;

// A CBT hook runs HCBT_CREATEWND before the new window gets its first message, with the new handle
// in wParam. That makes the binding early enough for classes whose window procedure is not the
// framework's.
LRESULT CALLBACK creationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && pendingWindow) {
        const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        // Other windows may be created on this thread meanwhile, so only the one whose creation
        // parameter is the pending object is bound. For an MDI child the system passes an
        // MDICREATESTRUCTA instead, and the object is then looked for in its lParam.
        bool ours = cs->lpCreateParams == pendingWindow;
        if (!ours && cs->lpCreateParams && (cs->dwExStyle & WS_EX_MDICHILD)) {
            const MDICREATESTRUCTA* mdi = static_cast<const MDICREATESTRUCTA*>(cs->lpCreateParams);
            ours = mdi->lParam == reinterpret_cast<LPARAM>(pendingWindow);
        }
        if (ours) {
            QarvoWindowCreation::bind(pendingWindow, reinterpret_cast<HWND>(wParam));
            // Cleared at the first match, so a window created while this one handles its creation
            // messages is not bound to the same object.
            pendingWindow = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HINSTANCE applicationInstance() {
    return qarvoApp && qarvoApp->instance() ? qarvoApp->instance() : GetModuleHandleA(nullptr);
}

}  // namespace

bool QarvoWindow::registerClass(const QarvoWindowClass& record) {
    if (!record.className)
        return false;
    if (record.systemClass)
        return true;
    HINSTANCE instance = applicationInstance();
    WNDCLASSA existing;
    // A class already known under this name is used as it stands. A later record with the same
    // name but another procedure, brush or icon therefore changes nothing.
    if (GetClassInfoA(instance, record.className, &existing))
        return true;
    WNDCLASSA wc = {};
    wc.style = record.style;
    wc.lpfnWndProc = record.procedure ? record.procedure : &QarvoWindow::windowProc;
    wc.cbWndExtra = record.windowExtra;
    wc.hInstance = instance;
    wc.hIcon = record.icon;
    wc.hCursor = record.cursor;
    wc.hbrBackground = record.background;
    wc.lpszClassName = record.className;
    if (!RegisterClassA(&wc)) {
        qarvoDebug("QarvoWindow: window class %s could not be registered", record.className);
        return false;
    }
    return true;
}

int QarvoWindow::createWindow() {
    if (hwnd_)
        return 1;
    const QarvoWindowClass& record = windowClass();
    HWND parentHwnd = parent_ ? parent_->hwnd() : nullptr;
    // For a WS_CHILD window the system reads the menu argument as the child's id. Other windows
    // pass null here and get their menu bar from SetMenu after creation.
    HMENU menuOrId =
        (style_ & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr;
    return createSystemWindow(record, parentHwnd, menuOrId, nullptr);
}

int QarvoWindow::createSystemWindow(const QarvoWindowClass& record, HWND parentHwnd, HMENU menuOrId,
                                    LPVOID createParams) {
    if (hwnd_)
        return 1;
    // The item is bound before its procedure is replaced, so the first message that reaches the
    // new procedure already finds the object. This path registers no class, computes no rectangle
    // and posts no re-layout.
    if (HWND item = QarvoControlClass::claimPendingItem()) {
        // A dialog template made the window, of a registered class: take it over.
        QarvoWindowCreation::bind(this, item);
        flags_ |= qarvoFlagTemplateItem;
        WNDPROC procedure = record.procedure ? record.procedure : &QarvoWindow::windowProc;
        SetWindowLongPtrA(item, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
        return 1;
    }
    if (!registerClass(record))
        return 0;
    if (options_ & qarvoOptionNoClip)
        style_ &= ~static_cast<DWORD>(WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

    // Children start at their final rectangle: the parent's layout places the sizer first.
    if (sizer_->parent())
        sizer_->recompute();
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, w = CW_USEDEFAULT, h = CW_USEDEFAULT;
    // A sizer that is not the default gives its rectangle: left 10, top 20, width 100, height 50
    // are passed unchanged. With the default one a child starts at 0, 0, 0, 0, because
    // CW_USEDEFAULT is meant for overlapped windows, and a top-level window leaves the choice to
    // the system.
    if (!sizer_->isDefault()) {
        QarvoRect r = sizer_->rect();
        x = r.left();
        y = r.top();
        w = r.width();
        h = r.height();
    } else if (style_ & WS_CHILD) {
        x = y = w = h = 0;
    }

    // Creation can nest, as a handler run inside CreateWindowExA may create another window, so the
    // outer pending object is remembered.
    QarvoWindow* outerPending = pendingWindow;
    pendingWindow = this;
    HHOOK hook = SetWindowsHookExA(WH_CBT, creationHook, nullptr, GetCurrentThreadId());
    // Messages sent during creation can delete this object; after that no member may be read, and
    // the call answers 0.
    Watch watch(this);
    HWND hwnd = CreateWindowExA(exStyle_, record.className, caption_.c_str(), style_, x, y, w, h,
                                parentHwnd, menuOrId, applicationInstance(),
                                createParams ? createParams : this);
    if (hook)
        UnhookWindowsHookEx(hook);
    if (pendingWindow == this)
        pendingWindow = outerPending;
    if (watch.gone())
        return 0;
    if (!hwnd) {
        qarvoDebug("QarvoWindow: CreateWindowExA(%s) failed", record.className);
        return 0;
    }
    // Still unbound when the hook could not be installed or did not recognise the creation
    // parameter; the object has then missed the creation messages.
    if (!hwnd_)
        QarvoWindowCreation::bind(this, hwnd);
    if (menu_ && !(style_ & WS_CHILD))
        SetMenu(hwnd, qarvoMenuHandle(menu_));
    // The first top-level window without a parent becomes the main window, and its destruction
    // quits the application.
    if (qarvoApp && !parent_ && !(style_ & WS_CHILD) && !qarvoApp->mainWindow())
        qarvoApp->setMainWindow(this);
    // Subclass constructors run after this one: lay the window out again once they are done.
    PostMessageA(hwnd, relayoutMessage(), 0, 0);
    return 1;
}

void QarvoWindow::attachHandle(HWND hwnd) {
    if (hwnd && !hwnd_)
        QarvoWindowCreation::bind(this, hwnd);
}

void QarvoWindow::detachHandle() {
    if (!hwnd_)
        return;
    // The entry goes only while it still names this object, since another object may already have
    // taken over the handle. No destroy handlers run and the destroyed flag stays as it was.
    if (qarvoApp && qarvoApp->windowMap().find(hwnd_) == this)
        qarvoApp->windowMap().remove(hwnd_);
    hwnd_ = nullptr;
}
