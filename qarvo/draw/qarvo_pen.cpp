/*
 * Creates a pen of its own or borrows a stock pen, whose colour, style and width stay at their
 * defaults.
 */
#include "qarvo/draw/qarvo_pen.h"

#include <windows.h>

QarvoPen::QarvoPen(QarvoColour colour, int style, int width)
    : colour_(colour), style_(style), width_(width) {
    adopt(CreatePen(style, width, static_cast<COLORREF>(colour)), false);
}

QarvoPen::QarvoPen(int stockObject) {
    adoptStock(stockObject, OBJ_PEN);
}
