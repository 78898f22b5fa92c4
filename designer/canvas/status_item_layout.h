// The row of items on a designed status line.
#pragma once

#include "designer/canvas/design_item.h"

// Lays the items out from the right edge leftward, each its pixel "W" plus 2 wide, the last one
// ending 2 pixels before the edge, all of the client's height; the filler takes the rest from
// x = 2.
void layoutStatusItems(const DesignItems& items, DesignItem& filler, QarvoSize client);
