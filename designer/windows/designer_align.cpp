// The align, centre, size and spacing commands on a container's selection.
#include <vector>

#include "designer/canvas/align_commands.h"
#include "designer/windows/design_object.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_window.h"
#include "qarvo/draw/qarvo_display.h"

// Aligns copies of the selected rectangles first, then writes the results back to the items, so
// the undo record can still be taken from the unchanged bounds.
void DesignerWindow::alignSelection(int command) {
    const size_t n = selection_.count();
    const bool singleCanMove = n == 1 && selection_.first()->canMove();
    // The undo kind also serves as the verdict: 0 means the command does not apply to this
    // selection.
    const int undoKind = alignUndoKind(command, n, singleCanMove);
    // The gap of User Space comes from the spacing dialog, which the designer tools bring.
    if (undoKind == 0 || command == kUserSpace || !frame_) {
        return;
    }
    // Reordering must come before the copy below, because rects[i] is later written back to the
    // item at index i.
    if (alignUsesContainerOrder(command)) {
        selection_.orderLike(objects_);
    }
    std::vector<QarvoRect> rects;
    for (DesignItem* item : selection_.items()) {
        rects.push_back(item->bounds);
    }
    QarvoSize client;
    if (hwnd()) {
        RECT r;
        GetClientRect(hwnd(), &r);
        client = QarvoSize(r.right, r.bottom);
    }
    alignRectangles(command, rects, client, UserSpacing());
    // The selection marks are removed while the items still have the bounds at which they were
    // drawn.
    hideSelection();
    frame_->undoSet().record(selection_.items(), undoKind);
    QarvoDisplay* d = display();
    d->lock();
    for (size_t i = 0; i < rects.size(); ++i) {
        DesignItem* item = selection_.items()[i];
        item->bounds = rects[i];
        item->storeBounds();
    }
    if (designerHost().objectManagerOpen()) {
        designerHost().invalidatePropertyGrid();
    }
    frame_->markChanged();
    d->unlock();
    drawSelection(0);
}
