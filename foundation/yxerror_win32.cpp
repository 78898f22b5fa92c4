// The Win32 build shows the fatal text in a task-modal stop box captioned "Fatal Error".
#include <windows.h>

#include "foundation/yxerror.h"

void showFatalErrorText(const char* text) {
    MessageBoxA(nullptr, text, "Fatal Error", MB_ICONHAND | MB_TASKMODAL);
}
