// The message record every window operation receives by address. Field order is part of the
// interface: lParam, wParam, message, window handle. A receiver may change it before passing on.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"

struct QarvoEvent {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
};

// Mouse queries on a record.
class QARVO_API QarvoMouseEvent {
public:
    explicit QarvoMouseEvent(QarvoEvent& event) : event_(event) {}

    // The button that changed in a press or release: 1 left, 2 right, 3 middle.
    bool isButton(int button) const;
    // Held per the MK_ flags of wParam (1 left, 2 right, 3 middle).
    bool isButtonDown(int button) const;
    // The MK_ key flags (MK_SHIFT 4, MK_CONTROL 8).
    unsigned keys() const { return static_cast<unsigned>(event_.wParam) & 0xFFFF; }
    bool isShift() const { return (keys() & MK_SHIFT) != 0; }
    bool isControl() const { return (keys() & MK_CONTROL) != 0; }
    // Signed 16-bit x and y from lParam (client coordinates).
    QarvoPoint point() const { return QarvoPoint::fromLParam(static_cast<DWORD>(event_.lParam)); }

private:
    QarvoEvent& event_;
};
