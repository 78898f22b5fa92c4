// The text of the position read-out in the designer frame's status line.
#pragma once

#include "foundation/yxstring.h"
#include "qarvo/core/qarvo_geometry.h"

// "x,y: (x, y)  w,h: (w, h)  Name", the corner and the size each in dialog units.
YxCString positionReadout(const QarvoRect& bounds, const char* name, QarvoSize baseUnits);
