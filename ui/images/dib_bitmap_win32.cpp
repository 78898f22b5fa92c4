// The device-independent bitmap on a framework display: drawn directly, or turned into a
// framework bitmap.
#include <windows.h>

#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_display.h"
#include "ui/images/dib_bitmap.h"

// asInfo() reinterprets a DibInfo as a BITMAPINFO, so the header and the colour entries must match
// the system's sizes; a mismatch stops the build here.
static_assert(sizeof(DibInfoHeader) == sizeof(BITMAPINFOHEADER), "header layout");
static_assert(sizeof(DibQuad) == sizeof(RGBQUAD), "colour entry layout");

namespace {

const BITMAPINFO* asInfo(const DibInfo& info) {
    return reinterpret_cast<const BITMAPINFO*>(&info);
}

}  // namespace

void qDibBitmap::draw(QarvoDisplay* display, const QarvoPoint& point) {
    if (!display || !valid())
        return;
    // DIB_RGB_COLORS makes the call below take its colours from info_, so syncColours() has to
    // come before it.
    syncColours();
    display->lock();
    StretchDIBits(display->dc(), point.x, point.y, width_, height_, 0, 0, width_, height_, bits(),
                  asInfo(info_), DIB_RGB_COLORS, SRCCOPY);
    display->unlock();
}

QarvoBitmap* qDibBitmap::createBitmap(QarvoDisplay* display) {
    // A bitmap that is not valid gives a new 0 by 0 one, not null; the caller owns the result
    // either way.
    if (!valid())
        return new QarvoBitmap(display, 0, 0);
    QarvoBitmap* bitmap = new QarvoBitmap(display, width_, height_);
    if (!display || bitmap->isEmpty())
        return bitmap;
    display->lock();
    syncColours();
    SetDIBits(display->dc(), bitmap->handle(), 0, static_cast<UINT>(height_), bits(), asInfo(info_),
              DIB_RGB_COLORS);
    display->unlock();
    return bitmap;
}
