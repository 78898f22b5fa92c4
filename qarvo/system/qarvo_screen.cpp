/*
 * Reads screen metrics and converts dialog units to pixels. For a window, a real dialog is asked
 * to map the units itself; otherwise the window's font is measured by baseUnitsOf and the result
 * scaled by toPixels. Where no font can be measured, the system's dialog base units are used.
 */
#include "qarvo/system/qarvo_screen.h"

#include "qarvo/draw/qarvo_font.h"
#include "qarvo/windows/qarvo_window.h"

int QarvoScreenInfo::width() {
    return GetSystemMetrics(SM_CXSCREEN);
}
int QarvoScreenInfo::height() {
    return GetSystemMetrics(SM_CYSCREEN);
}

int QarvoScreenInfo::pixelsPerInchY() {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi;
}

QarvoSize QarvoDialogUnits::baseUnitsOf(HFONT font) {
    LONG system = GetDialogBaseUnits();
    QarvoSize base(LOWORD(system), HIWORD(system));
    if (!font)
        return base;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return base;
    // The previous font is selected back before the DC is released, so the caller's font is not
    // left selected in it.
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA tm = {};
    SIZE letters = {};
    // The average width of the alphabet, as the dialog manager measures it.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // 52 letters divided by 26 give twice the average width, and adding 1 before halving rounds
    // it: 338 pixels give 13, then 7.
    if (GetTextMetricsA(screen, &tm) && GetTextExtentPoint32A(screen, alphabet, 52, &letters))
        base = QarvoSize((letters.cx / 26 + 1) / 2, tm.tmHeight);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return base;
}

QarvoSize QarvoDialogUnits::baseUnits(const QarvoWindow* window) {
    HFONT font = nullptr;
    // A window using the system font answers null, which leads to the system's base units.
    if (window && window->hwnd())
        font = reinterpret_cast<HFONT>(SendMessageA(window->hwnd(), WM_GETFONT, 0, 0));
    return baseUnitsOf(font);
}

// With base 7 by 15, 50 by 14 units become 88 by 26 (from 87.5 and 26.25).
QarvoSize QarvoDialogUnits::toPixels(int x, int y, QarvoSize base) {
    return QarvoSize(MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8));
}

QarvoDialogUnits::QarvoDialogUnits(int x, int y, const QarvoWindow* window) {
    HWND hwnd = window ? window->hwnd() : nullptr;
    char className[16] = {};
    // "#32770" is the system's dialog class, and MapDialogRect works only on dialogs. A longer
    // class name is cut to 15 characters and still cannot match.
    if (hwnd && GetClassNameA(hwnd, className, sizeof className) &&
        lstrcmpA(className, "#32770") == 0) {
        RECT r = {0, 0, x, y};
        if (MapDialogRect(hwnd, &r)) {
            pixels_ = QarvoSize(r.right, r.bottom);
            return;
        }
    }
    pixels_ = toPixels(x, y, baseUnits(window));
}

QarvoDialogUnits::QarvoDialogUnits(int x, int y, const QarvoFont* font)
    : pixels_(toPixels(x, y, baseUnitsOf(font ? static_cast<HFONT>(font->handle()) : nullptr))) {}
