// Screen metrics, window placement, dialog units, colours and fonts of framework windows.
#pragma once

#include "qarvo/core/qarvo_geometry.h"
#include "ui/common/colour_text.h"
#include "ui/common/font_choice.h"
#include "ui/common/screen_metrics.h"

class QarvoWindow;
class QarvoDisplay;
class QarvoFont;
class ObjectInstance;

// Fills screenMetrics() from the system; start-up runs it before any window is laid out, the
// window layouts again.
void cacheScreenMetrics();

// The Win32 functions of these names on the window's handle, with their results.
int screenToClient(QarvoWindow* window, QarvoPoint& point);
int clientToScreen(QarvoWindow* window, QarvoPoint& point);
int enableWindow(QarvoWindow* window, int enable);
int isWindowIconic(QarvoWindow* window);
int isWindowZoomed(QarvoWindow* window);

// Moves the window, keeping its size: centred over its parent (or owner) when onParent is set
// and it has one, kept on the screen; otherwise centred on the screen. Never left of or above
// the screen's origin.
void centreWindow(QarvoWindow* window, int onParent);

// The pixel size of a box of 4 by 8 dialog units, measured with the window's dialog font when
// useWindow is set (and the window exists), otherwise with the system's.
void getDialogBaseUnits(int useWindow, QarvoSize& size, QarvoWindow* window);

// fontHeightForPoints at the display's pixels per inch, or the cached screen's when display is
// null.
QarvoSize fontHeightForPoints(int points, QarvoDisplay* display);

// The colours of small indexes: 0 caption text, 1 inactive caption text, 2 active caption,
// 3 inactive caption, 4 highlight, 5 highlight text, 6 menu, 7 menu text, 8 window, 9 light
// grey; any other index black.
RgbColour systemColor(int index);

// Draws the text centred in the rectangle on the display (which the caller has locked).
void drawTextCentred(QarvoDisplay* display, const QarvoRect& rect, const char* text);

// A new font (owned by the caller) from "FontName", "FontSize" and "FontStyle" of the object:
// Helvetica, TimesRoman, Courier and Dialog by their Windows faces, any other name MS Sans
// Serif; sizes below 6 become 12; "BOLD" gives weight 700. Null when it cannot be made.
QarvoFont* fontFromProperties(ObjectInstance* object);
