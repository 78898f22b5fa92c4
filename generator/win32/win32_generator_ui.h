// The generator's windows seam in the Win32 build, until the progress window, the options
// dialog and the prompt window exist: message boxes over the application's main window.
#pragma once

// Installs the seam; the program calls it once at start, with its main window (or null).
void installWin32GeneratorUi(void* mainWindow);
