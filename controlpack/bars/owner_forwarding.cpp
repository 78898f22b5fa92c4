/*
 * Finds a bar's owner and passes two kinds of message to it with SendMessageA, which waits for the
 * owner's answer. When forwardToOwner() returns false, `result` has not been written.
 */
#include "controlpack/bars/owner_forwarding.h"

#include "qarvo/windows/qarvo_window.h"

QarvoWindow* barOwner(const QarvoWindow* bar, int nested) {
    QarvoWindow* p = bar->parent();
    if (!p)
        return nullptr;
    return nested ? p->parent() : p;
}

bool forwardToOwner(QarvoWindow* owner, const QarvoEvent& event, LRESULT& result) {
    if (!owner)
        return false;
    if (event.message == WM_COMMAND) {
        if (!owner->hwnd() || !IsWindow(owner->hwnd()))
            return false;
    } else if (event.message != WM_MENUSELECT) {
        return false;
    }
    result = SendMessageA(owner->hwnd(), event.message, event.wParam, event.lParam);
    return true;
}
