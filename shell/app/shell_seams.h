// What the main window gives the libraries it links: the property actions' seams (test copy,
// program start, project state), the generator's windows and the owner of the style dialogs.
#pragma once

#include <windows.h>

void installShellSeams(HWND mainWindow);
