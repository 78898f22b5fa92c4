// Set-up of the widget window tests: the control pack's host window and pixel copies, and a
// stand-in bitmap made in code.
#pragma once

#include "tests/controlpack/pack_fixture.h"

// A bitmap of size w x h in one colour: stands in for the resource images in tests.
inline HBITMAP solidBitmap(int w, int h, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    HGDIOBJ previousBrush = SelectObject(dc, CreateSolidBrush(colour));
    PatBlt(dc, 0, 0, w, h, PATCOPY);
    DeleteObject(SelectObject(dc, previousBrush));
    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    return bitmap;
}
