// Win32 build: the system's wait and arrow cursors.
#include <windows.h>

#include "ui/messages/platform_hooks.h"

void platformSetCursor(bool wait) {
    SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}
