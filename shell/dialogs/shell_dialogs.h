// The shell's dialogs, as the main window runs them: the About box, Custom Tools Setup (which
// edits the "Tools" of the system options) and Options Setup (which edits the system options
// and writes the options file). Each runs modally over the owner (a framework window of the
// program, or none) and answers 1 after OK, 0 after Cancel or when there are no system options.
#pragma once

#include <windows.h>

#include <string>

int runAboutBox(HWND owner);
int runToolsSetupDialog(HWND owner);
int runOptionsSetupDialog(HWND owner);

// The options file that OK in Options Setup writes: start-up's options path. Until it is set
// the file is velsant.syd in the options directory as it is found at the time of writing.
void setOptionsSetupFilePath(const std::string& path);
