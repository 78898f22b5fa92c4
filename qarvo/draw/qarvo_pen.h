// A pen: made from a colour, a line style (PS_SOLID 0, PS_DASH 1, PS_DOT 2, ...) and a width,
// or from a stock object number (6 white, 7 black, 8 null pen).
#pragma once

#include "qarvo/core/qarvo_colour.h"
#include "qarvo/draw/qarvo_gditool.h"

class QARVO_API QarvoPen : public QarvoGdiTool {
public:
    QarvoPen(QarvoColour colour, int style = 0, int width = 0);
    // A system colour value (RGB(), GetSysColor()) is a colour, not a stock object number.
    QarvoPen(unsigned long colour, int style = 0, int width = 0)
        : QarvoPen(QarvoColour(colour), style, width) {}
    // A stock pen; a number that is no stock pen gives no pen.
    explicit QarvoPen(int stockObject);

    QarvoColour colour() const { return colour_; }
    int style() const { return style_; }
    int width() const { return width_; }

private:
    QarvoColour colour_;
    int style_ = 0;
    int width_ = 0;
};
