// Starting outside programs, and keeping windows alive during long work.
#pragma once

#include "foundation/yxstring.h"

// Runs the command line with WinExec and does not wait; answers whether the program started. A
// command line that begins with "/OS2 " (any case) runs nothing and answers false. A program
// that cannot be started is reported once, with WinExec's error code, over the application's
// main window.
bool runProgram(const char* commandLine);

// A command line of a program and its arguments, the program path quoted when it holds a blank,
// so that a home directory such as "C:\Program Files\Velsant" cannot start "C:\Program.exe".
YxCString programCommandLine(const char* programPath, const char* arguments);

// Dispatches every pending message of the thread and returns when none is left. A quit message
// is posted again and ends the pumping: answers false then, so that the long job can stop.
bool pumpMessages();

// Dispatches messages until the flag clears, waiting for each message instead of spinning.
// Answers false when a quit message came first (it is posted again).
bool pumpMessagesWhile(const volatile bool& running);
