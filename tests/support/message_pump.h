// Message pumping for in-process window tests. A fixture derives from MessagePump to call
// drain() and pumpFor() as its own.
#pragma once

#include <windows.h>

struct MessagePump {
    // Dispatches what is waiting; a WM_QUIT is dropped (the tests make their own applications).
    static void drain() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // Dispatches messages for about ms milliseconds.
    static void pumpFor(DWORD ms) {
        DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            drain();
            Sleep(5);
        }
    }
};
