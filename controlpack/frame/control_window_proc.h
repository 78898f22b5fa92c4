// The window procedure of every window a VisualCtrl creates: it builds the message record and
// hands each message to the object's virtual operations by the pack's routing table.
#pragma once

#include <windows.h>

LRESULT CALLBACK controlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
