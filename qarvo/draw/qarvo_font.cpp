/*
 * Makes GDI fonts from a LOGFONT description kept in the object, or wraps a stock font. The
 * constructors that describe a font fill logFont_ and pointSize_ first, since create() builds the
 * GDI object from whatever logFont_ then holds.
 */
#include "qarvo/draw/qarvo_font.h"

#include <cstdlib>
#include <cstring>

namespace {

int screenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// A null face becomes an empty name, and one of 32 characters or more is cut to 31, where strncpy
// alone leaves no terminator.
void copyFace(LOGFONTA& logFont, const char* face) {
    if (!face)
        face = "";
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
}

int tenthsForPixelHeight(int height) {
    return MulDiv(std::abs(height), 720, screenPixelsPerInch());
}

}  // namespace

// 720 is tenths of a point per inch: at 96 pixels per inch, 120 tenths give -16, and
// tenthsForPixelHeight(-16) gives 120 again.
int QarvoFont::pixelHeightForTenths(int tenthsOfPoint) {
    return -MulDiv(tenthsOfPoint, screenPixelsPerInch(), 720);
}

QarvoFont::QarvoFont(const char* face, QarvoSize size, int weight) {
    copyFace(logFont_, face);
    logFont_.lfWidth = size.cx;
    logFont_.lfHeight = size.cy;
    logFont_.lfWeight = weight;
    pointSize_ = tenthsForPixelHeight(size.cy);
    create();
}

QarvoFont::QarvoFont(const char* face, int tenthsOfPoint, int weight, bool italic, bool underline) {
    copyFace(logFont_, face);
    logFont_.lfHeight = pixelHeightForTenths(tenthsOfPoint);
    logFont_.lfWeight = weight;
    logFont_.lfItalic = italic ? 1 : 0;
    logFont_.lfUnderline = underline ? 1 : 0;
    pointSize_ = tenthsOfPoint;
    create();
}

QarvoFont::QarvoFont(int stockObject) {
    adoptStock(stockObject, OBJ_FONT);
}

QarvoFont::QarvoFont(const LOGFONTA& logFont) : logFont_(logFont) {
    logFont_.lfFaceName[LF_FACESIZE - 1] = '\0';
    pointSize_ = tenthsForPixelHeight(logFont_.lfHeight);
    create();
}

QarvoFont::QarvoFont(const QarvoFont& other)
    : QarvoGdiTool(), logFont_(other.logFont_), pointSize_(other.pointSize_) {
    // A stock handle can be shared because no copy deletes it; other fonts need their own GDI
    // object, as each destructor deletes its own.
    if (other.isStock())
        adopt(other.handle(), true);
    else
        create();
}

void QarvoFont::create() {
    adopt(CreateFontIndirectA(&logFont_), false);
}
