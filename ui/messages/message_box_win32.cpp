// Win32 build: the system message box.
#include <windows.h>

#include "ui/messages/platform_hooks.h"

int platformShowMessage(const MessageRequest& request) {
    return MessageBoxA(static_cast<HWND>(request.owner), request.text.c_str(),
                       request.caption.c_str(), request.style);
}
