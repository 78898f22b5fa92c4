// Centring the generator's windows on the screen's work area or on their parent.
#pragma once

#include <windows.h>

void centreOnScreen(HWND window);
// On the parent window; on the screen when there is none.
void centreOnParent(HWND window);
