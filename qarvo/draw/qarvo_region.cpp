/*
 * Keeps the rectangle's edges beside the GDI region made from them.
 */
#include "qarvo/draw/qarvo_region.h"

#include <windows.h>

QarvoRegion::QarvoRegion(int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
    adopt(CreateRectRgn(left, top, right, bottom), false);
}
