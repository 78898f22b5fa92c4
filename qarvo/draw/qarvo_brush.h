// A brush: solid from a colour, or a stock object number (0 white, 1 light gray, 2 gray,
// 3 dark gray, 4 black, 5 hollow). When the brush cannot be made, handle() is null.
#pragma once

#include "qarvo/core/qarvo_colour.h"
#include "qarvo/draw/qarvo_gditool.h"

class QARVO_API QarvoBrush : public QarvoGdiTool {
public:
    explicit QarvoBrush(QarvoColour colour);
    // A system colour value (RGB(), GetSysColor()) is a colour, not a stock object number.
    explicit QarvoBrush(unsigned long colour) : QarvoBrush(QarvoColour(colour)) {}
    // A stock brush; a number that is no stock brush gives no brush.
    explicit QarvoBrush(int stockObject);

    QarvoColour colour() const { return colour_; }

private:
    QarvoColour colour_;
};
