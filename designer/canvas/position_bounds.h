// The rectangles of design objects from and to the position properties "X", "Y", "W" and "H":
// value 0 in pixels of the canvas, value 1 in dialog units of the designed window's font, and
// for a window value 2 its outer size in pixels.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

class ObjectInstance;
struct ScreenMetrics;

// Every coordinate made from a file's values is kept within this many pixels of the origin, so
// that widths, sums and offsets of any selection stay within 32 bits.
constexpr int kDesignCoordinateLimit = 1 << 20;

// The value cut to the coordinate limit.
int limitCoordinate(long long value);
// Value index of a position property as a number within the coordinate limit; an empty or
// damaged value reads as its leading number or 0.
int readLimited(ObjectInstance& object, const char* name, unsigned index);
// A control's rectangle: its dialog-unit corner and size, both corners converted; with
// "DefaultUnitsType" 1 the corner converted and the pixel size kept.
QarvoRect controlBoundsFromProperties(ObjectInstance& object, QarvoSize baseUnits);
// The rectangle from the dialog-unit values alone, both corners converted.
QarvoRect boundsFromDialogUnits(ObjectInstance& object, QarvoSize baseUnits);
// Normalises the rectangle and snaps it to whole dialog units, writes "X", "Y", "H", "W" in
// pixels and then in dialog units, and answers the snapped rectangle.
QarvoRect storeControlBounds(ObjectInstance& object, QarvoRect bounds, QarvoSize baseUnits);
// The designed window on the canvas, 15 by 28 dialog units from its corner, sized by the
// dialog-unit "W" and "H": a Window's outer size, a Dialog's client size grown to its outer
// rectangle for its style bits and menu.
QarvoRect windowDesignBounds(ObjectInstance& object, QarvoSize baseUnits, unsigned long styleBits,
                             const ScreenMetrics& metrics);
// Where a new component placed at the pixel point goes: "X" and "Y" value 1 in dialog units;
// value 0 the dialog-unit point back in pixels for a control, so that it sits on whole dialog
// units, and the point itself for the other categories.
void storeNewComponentPosition(ObjectInstance& object, QarvoPoint point, int category,
                               QarvoSize baseUnits);
// A control's window id from its "Id" text: -1 for an empty text, the standard names IDOK,
// IDCANCEL, IDYES and IDNO, else the leading decimal number.
int controlIdFromText(const char* text);
