/*
 * Answers mouse button queries from a message record: isButton() goes by the message code,
 * isButtonDown() by the key flags.
 */
#include "qarvo/core/qarvo_event.h"

bool QarvoMouseEvent::isButton(int button) const {
    switch (event_.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return button == 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return button == 2;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return button == 3;
    default:
        return false;
    }
}

bool QarvoMouseEvent::isButtonDown(int button) const {
    // Slot 0 is a filler so that button numbers index directly; the range check guards the lookup.
    static const unsigned flags[] = {0, MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    if (button < 1 || button > 3)
        return false;
    return (keys() & flags[button]) != 0;
}
