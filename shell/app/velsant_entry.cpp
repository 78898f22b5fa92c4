// The designer program's entry: the application object around one call of the main routine.
#include <windows.h>

#include "qarvo/core/qarvo_app.h"
#include "shell/app/main_frame.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
    SetMessageQueue(128);
    qarvoApp = new QarvoApp(instance, previous, commandLine, showCommand);
    designerMain();
    const int code = qarvoApp->exitCode();
    delete qarvoApp;
    qarvoApp = nullptr;
    return code;
}
