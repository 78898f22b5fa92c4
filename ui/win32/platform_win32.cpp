// Win32 build: texts from the program's string table, the system message box and cursors.
#include <windows.h>

#include "ui/platform_defaults.h"

int platformShowMessage(const MessageRequest& request) {
    return MessageBoxA(static_cast<HWND>(request.owner), request.text.c_str(),
                       request.caption.c_str(), request.style);
}

bool platformLoadString(unsigned stringId, char* buffer, int size) {
    if (size <= 0) {
        return false;
    }
    buffer[0] = '\0';
    return LoadStringA(GetModuleHandleA(nullptr), stringId, buffer, size) > 0;
}

void platformSetCursor(bool wait) {
    SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}
