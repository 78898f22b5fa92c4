/*
 * Changes the bounds of selected objects for key presses and drags. A move is described by
 * SelectionSteps, filled from an arrow key or by the caller, cut by limitAtCanvasEdge and then
 * applied by moveSelection; limiting has to come first, as moveSelection checks no edge. Sizing
 * uses no steps: it sets the dragged edges straight to the pointer.
 */
#include "designer/canvas/move_size.h"

#include "designer/canvas/handle_geometry.h"
#include "ui/common/dialog_units.h"

namespace {

QarvoSize inPixels(int dx, int dy, const GridSettings& grid) {
    QarvoPoint step(dx, dy);
    dialogToPixels(step, grid.baseUnits);
    return QarvoSize(step.x, step.y);
}

// A negative component that would take the edge below the limit is cut to reach the limit.
void limitComponent(int& component, int edge) {
    // Edge 5 with component -20 gives -15. An edge already at -12 with component -3 gives 2, which
    // brings it back to the limit.
    if (component < 0 && static_cast<long long>(edge) + component < kCanvasEdgeLimit)
        component = kCanvasEdgeLimit - edge;
}

// Which edges each sizing state drags.
struct SizedEdges {
    bool left, top, right, bottom;
};

SizedEdges edgesOf(int state) {
    switch (state) {
    case kDragTop:
        return {false, true, false, false};
    case kDragTopRight:
        return {false, true, true, false};
    case kDragRight:
        return {false, false, true, false};
    case kDragBottomRight:
        return {false, false, true, true};
    case kDragBottom:
        return {false, false, false, true};
    case kDragBottomLeft:
        return {true, false, false, true};
    case kDragLeft:
        return {true, false, false, false};
    case kDragTopLeft:
        return {true, true, false, false};
    // Any state that is not a sizing one drags no edge.
    default:
        return {false, false, false, false};
    }
}

}  // namespace

// For any other key the steps are left untouched.
bool arrowSteps(int key, const GridSettings& grid, SelectionSteps& steps) {
    int dx = 0, dy = 0;
    switch (key) {
    case kKeyLeft:
        dx = -1;
        break;
    case kKeyUp:
        dy = -1;
        break;
    case kKeyRight:
        dx = 1;
        break;
    case kKeyDown:
        dy = 1;
        break;
    default:
        return false;
    }
    steps.free = QarvoSize(dx, dy);
    const int gx = grid.stepX < 1 ? 1 : grid.stepX;
    const int gy = grid.stepY < 1 ? 1 : grid.stepY;
    // Steps below 1 were raised to 1 above, so snapping cannot turn a key press into a zero number
    // of dialog units.
    steps.gridBound = grid.snapToGrid ? inPixels(dx * gx, dy * gy, grid) : inPixels(dx, dy, grid);
    return true;
}

void limitAtCanvasEdge(const DesignItems& selection, SelectionSteps& steps) {
    for (const DesignItem* item : selection) {
        if (!item->canMove() || !item->keptOnCanvas())
            continue;
        // A reference, so a cut stays in the shared step and objects using it move together. With
        // left edges 5 and 0 and a step of -20, the first cuts it to -15 and the second to -10,
        // and both then move by -10.
        QarvoSize& step = steps.of(*item);
        limitComponent(step.cx, item->bounds.left());
        limitComponent(step.cy, item->bounds.top());
    }
}

void moveSelection(const DesignItems& selection, const SelectionSteps& steps,
                   const GridSettings& grid) {
    for (DesignItem* item : selection) {
        if (!item->canMove())
            continue;
        // The step is added before snapping, so the grid position is worked out from the new
        // place.
        item->bounds += item->gridBound() ? steps.gridBound : steps.free;
        if (item->gridBound() && grid.snapToGrid)
            snapBounds(item->bounds, grid, true, false, false);
    }
}

// The edges get absolute positions, so repeated steps add up no rounding. An edge may cross the
// opposite one here; storeControlBounds puts the edges in order when it stores them.
void sizeSelection(const DesignItems& selection, int dragState, QarvoPoint pointer,
                   QarvoPoint snappedPointer, const GridSettings& grid) {
    const SizedEdges edges = edgesOf(dragState);
    for (DesignItem* item : selection) {
        const QarvoPoint p = item->gridBound() ? snappedPointer : pointer;
        QarvoRect& b = item->bounds;
        if (edges.left)
            b.topLeft.x = p.x;
        if (edges.top)
            b.topLeft.y = p.y;
        if (edges.right)
            b.bottomRight.x = p.x;
        if (edges.bottom)
            b.bottomRight.y = p.y;
        // A horizontal change puts the right edge on the grid, a vertical one the bottom edge.
        if (item->gridBound() && grid.snapToGrid)
            snapBounds(b, grid, false, edges.left || edges.right, edges.top || edges.bottom);
    }
}
