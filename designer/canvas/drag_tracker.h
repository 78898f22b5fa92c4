// The course of one mouse drag on a container: the press, the 200 ms arming of a move, each
// step that moves or sizes the selection, and the release. Drawing the outlines and applying
// the bounds to the live windows stay with the container.
#pragma once

#include "designer/canvas/design_item.h"
#include "designer/canvas/grid_snap.h"

class UndoSet;

class DragTracker {
public:
    // A press that starts the drag state (1 move, 2-9 sizing) at the pointer.
    void press(int dragState, QarvoPoint pointer, const GridSettings& grid);
    // The delay after the press has passed: a move may begin.
    void armMove() { moveArmed_ = true; }
    // A pointer step. The first step that changes bounds records the selection for undo (a move
    // or a size); a move not yet armed changes nothing. True when bounds changed.
    bool step(const DesignItems& selection, QarvoPoint pointer, const GridSettings& grid,
              UndoSet& undo);
    // Ends the drag; true when a step changed bounds, which the container then applies.
    bool release();

    int state() const { return state_; }
    bool started() const { return started_; }
    bool moveArmed() const { return moveArmed_; }

private:
    int state_ = 0;
    bool moveArmed_ = false;
    bool started_ = false;
    QarvoPoint lastPoint_;
    QarvoPoint lastGridPoint_;
};
