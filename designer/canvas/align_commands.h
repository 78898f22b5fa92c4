// The align, centre, size and spacing commands over the rectangles of a selection.
#pragma once

#include <cstddef>
#include <vector>

#include "qarvo/core/qarvo_geometry.h"

enum AlignCommand : int {
    kAlignLeft = 551,
    kAlignRight = 552,
    kAlignTop = 553,
    kAlignBottom = 554,
    kGrowWidth = 555,
    kShrinkWidth = 556,
    kGrowHeight = 557,
    kShrinkHeight = 558,
    kSpaceColumn = 559,
    kSpaceRow = 560,
    kCentreVertically = 561,
    kCentreHorizontally = 562,
    kUserSpace = 568,
};

// The gap of the User Space command, from its dialog.
struct UserSpacing {
    bool horizontal = true;
    int pixels = 0;
};

// The undo kind the command records (1 move, 2 size), or 0 when it leaves the selection alone:
// an empty selection, one object with a command other than the two centrings, or one object
// that cannot move.
int alignUndoKind(int command, size_t selected, bool singleCanMove);
// True for the commands that distribute in the container's design-object order.
bool alignUsesContainerOrder(int command);
// Carries the command out on the rectangles (selection order, or container order for the
// distributions); client is the container's client size, used by the centrings.
void alignRectangles(int command, std::vector<QarvoRect>& rects, QarvoSize client,
                     const UserSpacing& user);
