// Moving and sizing the selected design objects: the arrow-key steps, the limit that keeps
// objects on the canvas, and the edges a sizing drag sets.
#pragma once

#include "designer/canvas/design_item.h"
#include "designer/canvas/grid_snap.h"

// No move may bring a kept object's left or top edge below this.
constexpr int kCanvasEdgeLimit = -10;

// Virtual-key codes of the arrow keys.
enum ArrowKey : int { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// The two steps of one move of a selection: grid-bound objects take one, the others the other.
struct SelectionSteps {
    QarvoSize gridBound;
    QarvoSize free;

    QarvoSize& of(const DesignItem& item) { return item.gridBound() ? gridBound : free; }
};

// The steps of an arrow key: one pixel for free objects; for grid-bound ones a grid step with
// snapping on, else one dialog unit, in pixels. False for any other key.
bool arrowSteps(int key, const GridSettings& grid, SelectionSteps& steps);
// The limit pass: for every movable kept object in selection order, a negative component that
// would bring its edge below -10 becomes the distance to -10, for it and every later object
// using the same step.
void limitAtCanvasEdge(const DesignItems& selection, SelectionSteps& steps);
// Moves every movable object by its step; grid-bound objects are then put on the grid (size
// kept) when snapping is on. Bounds only: storing them is the caller's.
void moveSelection(const DesignItems& selection, const SelectionSteps& steps,
                   const GridSettings& grid);
// A sizing drag step (states 2-9): the dragged edges take the pointer, the snapped one for
// grid-bound objects, which with snapping on get their changed right or bottom edge on the grid.
void sizeSelection(const DesignItems& selection, int dragState, QarvoPoint pointer,
                   QarvoPoint snappedPointer, const GridSettings& grid);
