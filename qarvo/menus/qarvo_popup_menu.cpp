#include "qarvo/menus/qarvo_popup_menu.h"

#include "qarvo/windows/qarvo_window.h"

QarvoPopupMenu::QarvoPopupMenu(QarvoWindow* owner, QarvoPoint at)
    : QarvoMenu(), popupOwner_(owner), at_(at) {}

QarvoPopupMenu::QarvoPopupMenu(QarvoWindow* owner, QarvoPoint at, const QarvoResId& id)
    : QarvoMenu(id), popupOwner_(owner), at_(at) {}

bool QarvoPopupMenu::track() {
    HWND hwnd = popupOwner_ ? popupOwner_->hwnd() : nullptr;
    if (!hwnd || !IsWindow(hwnd) || !handle())
        return false;
    POINT screen = {at_.x, at_.y};
    ClientToScreen(hwnd, &screen);
    // The owner must be the foreground window for the menu to close when the user clicks
    // elsewhere.
    SetForegroundWindow(hwnd);
    BOOL shown = TrackPopupMenu(handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                                hwnd, nullptr);
    PostMessageA(hwnd, WM_NULL, 0, 0);
    return shown != FALSE;
}
