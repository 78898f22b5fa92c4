// How a window that owns a display-item tree (an item control, an item pane) hands its paint,
// size, mouse and key messages to the tree's root. Input goes on only while the root's active
// bit is set; button presses and moves carry the point in drawing coordinates (the display's
// origin added, each coordinate kept to 16 bits), written back into the record.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/core/qarvo_event.h"

class QarvoWindow;

namespace itemRouting {

void toDrawing(QarvoEvent& event, QarvoDisplay* display);
// Draws the tree in the update rectangle between lock and unlock; answers 1.
int paint(RootItem* root, QarvoDisplay* display);
// Recomputes the window's sizer, lays the tree out and refreshes the whole display; answers 1.
int size(QarvoWindow* window, RootItem* root);
int buttonUp(RootItem* root, QarvoEvent& event);
int character(RootItem* root, QarvoEvent& event);
// Gives the window the keyboard focus first.
int buttonDown(QarvoWindow* window, RootItem* root, QarvoEvent& event);
int mouseMove(QarvoWindow* window, RootItem* root, QarvoEvent& event);

}  // namespace itemRouting
