// One object of a designed window on a design container: its rectangle, handles, category and
// the operations through which the canvas, undo and property editing reach every kind.
#pragma once

#include "designer/canvas/design_item.h"

class DesignerWindow;
class ObjectInstance;

class DesignObject : public DesignItem {
public:
    DesignObject(DesignerWindow* container, const QarvoRect& bounds, unsigned handleMask,
                 int category, ObjectInstance* object, ObjectInstance* windowObject);
    ~DesignObject() override = default;

    // Enter and a right-button selection call it for the selected object; answers 0.
    virtual int activate() { return 0; }
    // Draws the object's own picture, or brings its live window up to date.
    virtual void paintContents() {}
    // Frame and handles on the container's display (locked by the caller).
    virtual void paintSelection();
    // The numbered ellipse of tab-order mode (display locked by the caller).
    virtual void paintTabNumber();
    void storeBounds() override { paintContents(); }
    // The bounds from the dialog-unit "X", "Y", "W" and "H", then storeBounds.
    virtual void loadBounds();
    virtual void textChanged() {}
    virtual void refresh() {}

    // The exclusive-or outline of the bounds, drag feedback; drawn twice it is gone.
    void drawOutline();

    DesignerWindow* container() const { return container_; }
    // The designed Window or Dialog whose lists hold the object; null for the window itself.
    ObjectInstance* windowObject() const { return windowObject_; }

private:
    DesignerWindow* container_;
    ObjectInstance* windowObject_;
};
