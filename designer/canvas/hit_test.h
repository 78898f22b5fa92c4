// Which design object a point on a container falls on.
#pragma once

#include "designer/canvas/design_item.h"

// Among the objects whose bounds hold the point (edges included), the one whose top-left corner
// is nearest, by the sum of the distances; the earlier one on a tie. A control on a group box
// is thus found before the group box. Null when none holds the point.
DesignItem* findDesignItemAt(const DesignItems& items, QarvoPoint point);
// The same among the objects not yet numbered in this tab-order run (tab number above clicks).
DesignItem* findTabStopAt(const DesignItems& items, QarvoPoint point, int tabClicks);
