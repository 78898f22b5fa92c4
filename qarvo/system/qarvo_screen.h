// The screen's size and resolution, and dialog units converted to pixels.
//
// QarvoDialogUnits: a dialog's own conversion (MapDialogRect) when the window is a dialog;
// otherwise the average character size of the window's font (or of the given font), or the
// system's dialog base units: x pixels = x * baseX / 4, y pixels = y * baseY / 8, rounded.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"

class QarvoWindow;
class QarvoFont;

class QARVO_API QarvoScreenInfo {
public:
    static int width();
    static int height();
    // Pixels per logical inch, vertically (LOGPIXELSY).
    static int pixelsPerInchY();
};

class QARVO_API QarvoDialogUnits {
public:
    QarvoDialogUnits(int x, int y, const QarvoWindow* window = nullptr);
    QarvoDialogUnits(int x, int y, const QarvoFont* font);

    QarvoSize pixels() const { return pixels_; }
    int cx() const { return pixels_.cx; }
    int cy() const { return pixels_.cy; }

    // The base units {average character width, character height} of the window's dialog font,
    // or the system's.
    static QarvoSize baseUnits(const QarvoWindow* window = nullptr);
    static QarvoSize baseUnitsOf(HFONT font);
    // Dialog units to pixels with base units: MulDiv rounding, as the dialog manager does.
    static QarvoSize toPixels(int x, int y, QarvoSize base);

private:
    QarvoSize pixels_;
};
