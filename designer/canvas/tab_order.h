// Tab numbers of the design objects of a container: numbering, renumbering by clicks in
// tab-order mode, and the order that the numbers give.
#pragma once

#include "designer/canvas/design_item.h"

struct TabOrderRun {
    int tabClicks = 0;     // objects clicked since tab-order mode began
    int tabStopCount = 0;  // objects that take tab stops
};

// With reset, numbers the objects that take tab stops 1, 2, ... in their order and starts a new
// run; without, they keep their numbers. Objects without tab stop get 0.
void numberTabStops(const DesignItems& items, bool reset, TabOrderRun& run);
// The clicked object gets the next number; the others between that number and its old one move
// up by one, so the numbers stay a permutation. True when this click numbered the last object
// and tab-order mode ends.
bool tabClick(const DesignItems& items, DesignItem& clicked, TabOrderRun& run);
// The objects in ascending tab number; equal numbers keep their order.
DesignItems sortedByTabNumber(const DesignItems& items);
