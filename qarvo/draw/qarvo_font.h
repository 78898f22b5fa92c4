// A font with its description: face name, size in tenths of a point and weight.
// Forms: a face with a pixel size {0, -pixels} as a LOGFONT width and height; a face with a size
// in tenths of a point (120 = 12 pt); a stock object number (13 SYSTEM_FONT, empty description);
// a copy of another font; a LOGFONT as the font dialog answers it.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/draw/qarvo_gditool.h"

class QARVO_API QarvoFont : public QarvoGdiTool {
public:
    QarvoFont(const char* face, QarvoSize size, int weight);
    QarvoFont(const char* face, int tenthsOfPoint, int weight, bool italic = false,
              bool underline = false);
    explicit QarvoFont(int stockObject);
    explicit QarvoFont(const LOGFONTA& logFont);
    QarvoFont(const QarvoFont& other);
    QarvoFont& operator=(const QarvoFont&) = delete;

    const char* faceName() const { return logFont_.lfFaceName; }
    int pointSize() const { return pointSize_; }  // tenths of a point
    int weight() const { return logFont_.lfWeight; }
    bool isItalic() const { return logFont_.lfItalic != 0; }
    bool isUnderlined() const { return logFont_.lfUnderline != 0; }
    const LOGFONTA& logFont() const { return logFont_; }

    // Pixel height (negative: character height) of a size in tenths of a point on the screen.
    static int pixelHeightForTenths(int tenthsOfPoint);

private:
    void create();

    LOGFONTA logFont_ = {};
    int pointSize_ = 0;
};
