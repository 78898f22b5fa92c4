/*
 * Turns a pixel rectangle into the read-out text: corner and size are copied and converted to
 * dialog units separately, and a null name prints as nothing.
 */
#include "designer/canvas/position_readout.h"

#include "ui/common/dialog_units.h"

YxCString positionReadout(const QarvoRect& bounds, const char* name, QarvoSize baseUnits) {
    QarvoPoint corner = bounds.topLeft;
    QarvoPoint size(bounds.width(), bounds.height());
    pixelsToDialog(corner, baseUnits);
    pixelsToDialog(size, baseUnits);
    YxCString text;
    formatString(text, "x,y: (%d, %d)  w,h: (%d, %d)  %s", corner.x, corner.y, size.x, size.y,
                 name ? name : "");
    return text;
}
