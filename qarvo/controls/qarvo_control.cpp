/*
 * Binds a control object to a Windows control, either by creating the window or by taking over a
 * dialog item. Both ways end in subclass(), which installs the framework procedure and saves the
 * control's own one for unhandled messages. adopt() moves an already subclassed window from one
 * object to another, and the destructor puts the saved procedure back. The saved procedure is the
 * shared state to watch: it must never be the framework procedure itself.
 */
#include "qarvo/controls/qarvo_control.h"

#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// A missing dialog, dialog window or item gives null, which itemStyle turns into style 0.
HWND itemOf(QarvoDialog* dialog, int id) {
    return dialog && dialog->hwnd() ? GetDlgItem(dialog->hwnd(), id) : nullptr;
}

DWORD itemStyle(HWND item) {
    return item ? static_cast<DWORD>(GetWindowLongA(item, GWL_STYLE)) : 0;
}

DWORD childStyle(QarvoWindow* parent, DWORD style) {
    return parent ? style | WS_CHILD : style;
}

}  // namespace

QarvoControl::QarvoControl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text,
                           int id, const char* systemClass)
    : QarvoWindow(parent, sizer, childStyle(parent, style), text, id), systemClass_(systemClass) {
    if (systemClass)
        setClassName(systemClass);
}

QarvoControl::QarvoControl(QarvoDialog* dialog, int id)
    : QarvoWindow(dialog, nullptr, itemStyle(itemOf(dialog, id)), nullptr, id),
      systemClass_(nullptr) {
    // Set ahead of the early return, so the object counts as attached even when the dialog has no
    // such item.
    creationKind_ = qarvoAttachedControl;
    HWND item = itemOf(dialog, id);
    if (!item)
        return;
    attachHandle(item);
    subclass();
    sizer()->recompute();
}

// Reads the item's style but leaves its window alone; hwnd() has to stay null for adopt() to
// accept the item.
QarvoControl::QarvoControl(QarvoDialog* dialog, int id, AttachLater)
    : QarvoWindow(dialog, nullptr, itemStyle(itemOf(dialog, id)), nullptr, id),
      systemClass_(nullptr) {
    creationKind_ = qarvoAttachedControl;
}

QarvoControl::~QarvoControl() {
    // Give the window its own procedure back: it may outlive the object (a detached item) and
    // its last messages must not come back to a half-destroyed object.
    if (hwnd() && previousProcedure() && IsWindow(hwnd()) &&
        GetWindowLongPtrA(hwnd(), GWLP_WNDPROC) ==
            reinterpret_cast<LONG_PTR>(&QarvoWindow::windowProc))
        SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProcedure()));
}

// Calling it again is harmless: an existing window answers 1. An attached control has no system
// class, so without a window it answers 0.
int QarvoControl::createWindow() {
    if (hwnd())
        return 1;
    if (!systemClass_)
        return 0;
    QarvoWindowClass record;
    record.className = systemClass_;
    record.systemClass = true;
    HWND parentHwnd = parent() ? parent()->hwnd() : nullptr;
    // For a child window, Windows takes the menu argument as the control id.
    HMENU menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id()));
    if (!createSystemWindow(record, parentHwnd, menuOrId, nullptr))
        return 0;
    subclass();
    // The parent's font, as a dialog gives its items.
    if (parentHwnd) {
        LRESULT font = SendMessageA(parentHwnd, WM_GETFONT, 0, 0);
        SendMessageA(hwnd(), WM_SETFONT,
                     static_cast<WPARAM>(
                         font ? font : reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT))),
                     0);
    }
    return 1;
}

// Does nothing once a procedure is saved, so the saved one is not replaced by a second call.
void QarvoControl::subclass() {
    if (!hwnd() || previousProcedure())
        return;
    auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QarvoWindow::windowProc)));
    // If the window already had the framework procedure, saving it would make unhandled messages
    // call it again without end.
    if (previous != &QarvoWindow::windowProc)
        setPreviousProcedure(previous);
}

void QarvoControl::setBackColour(QarvoColour colour) {
    QarvoWindow::setBackColour(colour);
    if (hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
}

void QarvoControl::enable() {
    if (hwnd())
        EnableWindow(hwnd(), TRUE);
}

void QarvoControl::disable() {
    if (hwnd())
        EnableWindow(hwnd(), FALSE);
}

bool QarvoControl::isEnabled() const {
    return hwnd() && IsWindowEnabled(hwnd());
}

int QarvoControl::mainNotification() const {
    return BN_CLICKED;
}

// The parent keeps the registration, so without a parent the handler is dropped. The window handle
// is the one held at this moment.
void QarvoControl::setNotify(const QarvoCallback& fn, int code) {
    if (parent())
        parent()->addNotify(fn, hwnd(), id(), code);
}

void QarvoControl::adopt(QarvoControl* temporary, QarvoDialog* dialog, int id) {
    (void)dialog;
    if (!temporary || !temporary->hwnd() || hwnd())
        return;
    // Handle and procedure are read out before the temporary is emptied; afterwards its destructor
    // has no saved procedure to restore on a window that now belongs here.
    HWND item = temporary->hwnd();
    WNDPROC previous = temporary->previousProcedure();
    temporary->detachHandle();
    temporary->setPreviousProcedure(nullptr);
    attachHandle(item);
    if (previous)
        setPreviousProcedure(previous);  // the item keeps the framework procedure
    else
        subclass();
    if (id != this->id())
        SetWindowLongA(item, GWL_ID, id);
}
