/*
 * Makes the brush handle and leaves its keeping to the base class.
 */
#include "qarvo/draw/qarvo_brush.h"

#include <windows.h>

QarvoBrush::QarvoBrush(QarvoColour colour) : colour_(colour) {
    adopt(CreateSolidBrush(static_cast<COLORREF>(colour)), false);
}

QarvoBrush::QarvoBrush(int stockObject) {
    adoptStock(stockObject, OBJ_BRUSH);
}
