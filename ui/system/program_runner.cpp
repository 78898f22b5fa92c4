/*
 * Starts outside programs through WinExec and dispatches window messages during long work.
 * pumpMessagesWhile repeats pumpMessages until its flag clears, and a quit message ends both with
 * false.
 */
#include "ui/system/program_runner.h"

#include <windows.h>

#include <cstdio>

#include "qarvo/core/qarvo_app.h"
#include "ui/common/make_command.h"
#include "ui/messages/message_box.h"

bool runProgram(const char* commandLine) {
    const char* line = commandLine ? commandLine : "";
    if (_strnicmp(line, "/OS2 ", 5) == 0)
        return false;
    const UINT result = WinExec(line, SW_SHOW);
    // WinExec answers more than 31 on success and an error code otherwise, so the code below has
    // at most two digits and the text 40 characters.
    if (result >= 32)
        return true;
    char text[64];
    std::snprintf(text, sizeof text, "Unable to execute program. Error code %u", result);
    showMessageText(applicationMainWindow(), 0, text, "Program Execution Error",
                    MessageStyleOk | MessageStyleExclamation);
    return false;
}

YxCString programCommandLine(const char* programPath, const char* arguments) {
    YxCString line = quotedProgramPath(programPath);
    if (arguments && *arguments) {
        line += ' ';
        line += arguments;
    }
    return line;
}

namespace {

// Dispatches one message; false for a quit message, which goes back on the queue.
bool dispatch(const MSG& msg) {
    // The message has already left the queue; posting it again with its exit code lets the outer
    // loop end too.
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

}  // namespace

bool pumpMessages() {
    // The application's own pump also gives dialogs their keys.
    if (qarvoApp)
        return qarvoApp->pumpMessages();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!dispatch(msg))
            return false;
    }
    return true;
}

bool pumpMessagesWhile(const volatile bool& running) {
    while (running) {
        if (!pumpMessages())
            return false;
        // A message just dispatched may have cleared the flag, and WaitMessage would then sleep
        // until some later message. Code that clears the flag outside a message handler must also
        // post one.
        if (running)
            WaitMessage();
    }
    return true;
}
