/*
 * Turns pointer positions into small changes of the selection's bounds. press stores the state and
 * the starting points, step applies the difference from the previous step, and release resets the
 * state. A move needs armMove after press, because press clears that flag.
 */
#include "designer/canvas/drag_tracker.h"

#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/move_size.h"
#include "designer/canvas/undo_set.h"

namespace {

QarvoPoint snapped(QarvoPoint p, const GridSettings& grid) {
    return grid.snapToGrid ? pixelSnap(p, grid) : p;
}

QarvoSize delta(QarvoPoint to, QarvoPoint from) {
    return QarvoSize(to.x - from.x, to.y - from.y);
}

}  // namespace

void DragTracker::press(int dragState, QarvoPoint pointer, const GridSettings& grid) {
    state_ = dragState;
    moveArmed_ = false;
    started_ = false;
    lastPoint_ = pointer;
    lastGridPoint_ = snapped(pointer, grid);
}

bool DragTracker::step(const DesignItems& selection, QarvoPoint p, const GridSettings& grid,
                       UndoSet& undo) {
    const bool moving = state_ == kDragMove;
    const bool sizing = state_ >= kDragTop && state_ <= kDragTopLeft;
    if ((moving && !moveArmed_) || (!moving && !sizing))
        return false;
    const QarvoPoint q = snapped(p, grid);
    SelectionSteps steps{delta(q, lastGridPoint_), delta(p, lastPoint_)};
    if (moving)
        limitAtCanvasEdge(selection, steps);
    // Recorded before the bounds change, and once per drag, so that undo gets the bounds from
    // before the first step.
    if (!started_)
        undo.record(selection, moving ? kUndoMove : kUndoSize);
    if (moving)
        moveSelection(selection, steps, grid);
    else
        sizeSelection(selection, state_, p, q, grid);
    started_ = true;
    // Steps refused above never get here, so the first armed step covers the whole way since the
    // press.
    lastPoint_ = p;
    lastGridPoint_ = q;
    return true;
}

bool DragTracker::release() {
    const bool changed = started_;
    state_ = kDragIdle;
    moveArmed_ = false;
    started_ = false;
    return changed;
}
