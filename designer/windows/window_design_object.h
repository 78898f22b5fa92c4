// The design object of the designed Window or Dialog itself: a design-time frame window on the
// canvas with the object's caption, style, colour and font, and inside it the client container
// that holds the design objects of its controls.
#pragma once

#include "designer/windows/design_object.h"

class CanvasWindowFrame;
class ClientContainerWindow;
class DesignerFrame;
class ObjectContainer;

class WindowDesignObject : public DesignObject {
public:
    WindowDesignObject(DesignerFrame* frame, DesignerWindow* canvas, ObjectInstance* object,
                       const QarvoRect& bounds);

    void paintContents() override;
    void storeBounds() override;
    void loadBounds() override;
    void textChanged() override;
    void refresh() override;
    int canRemove() const override { return 0; }
    int canMove() const override { return 0; }
    int takesTabStop() const override { return 0; }

    // Builds the whole design-time window again from the object.
    void applyProperties();
    void computeBounds();
    // The menu of the window in the menu designer; a window without one first gets a Menu named
    // after it.
    void editMenu();

    CanvasWindowFrame* frameWindow() const { return frameWindow_; }
    ClientContainerWindow* client() const { return client_; }

private:
    bool isDialog();
    QarvoPoint canvasScroll();

    DesignerFrame* frame_;
    CanvasWindowFrame* frameWindow_ = nullptr;
    ClientContainerWindow* client_ = nullptr;
    ObjectContainer* toolBars_ = nullptr;
    ObjectContainer* menus_ = nullptr;
    int customControls_ = 0;
};
