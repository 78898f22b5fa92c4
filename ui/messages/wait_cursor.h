// The wait cursor shown while a long operation runs, behind a replaceable hook.
//
// WaitCursor shows the wait cursor for its lifetime and the arrow cursor again when it ends:
//     { WaitCursor busy; readLongFile(); }
// The hook receives true to show the wait cursor and false to show the arrow again. The Win32
// build sets the system cursors (over the application's main window when there is one), the
// native build does nothing. Tests may install a hook that records the calls.
#pragma once

using CursorHook = void (*)(bool wait);

CursorHook setCursorHook(CursorHook hook);

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
