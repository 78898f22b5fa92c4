// Set-up of the widget window tests: the control pack's host window and pixel copies, and a
// stand-in bitmap made in code.
#pragma once

#include "tests/controlpack/pack_fixture.h"

// A bitmap of size w x h filled with one colour (stands in for resource images).
inline HBITMAP solidBitmap(int w, int h, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r = {0, 0, w, h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
