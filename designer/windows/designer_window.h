// A design container: a pane on which design objects lie. The designer frame's canvas is one,
// and so is the client area of the designed window. It keeps the design objects and the
// selection, paints them with their selection marks over the live controls, handles the keys
// and the mouse, and removes and copies the selection. Adding, pasting and re-ordering objects
// belong to the client container.
#pragma once

#include <vector>

#include "designer/canvas/design_item.h"
#include "designer/canvas/design_selection.h"
#include "designer/canvas/drag_tracker.h"
#include "designer/canvas/grid_snap.h"
#include "qarvo/windows/qarvo_pane.h"

class DesignerFrame;
class DesignObject;
class QarvoBrush;
class QarvoCursor;
class QarvoMenu;

class DesignerWindow : public QarvoPane, public DesignItemOwner {
public:
    DesignerWindow(DesignerFrame* frame, QarvoWindow* parent, DesignerWindow* parentContainer,
                   QarvoSizer* sizer, DWORD style);
    ~DesignerWindow() override;

    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onEraseBackground(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;
    int onScroll(QarvoEvent& event) override;
    int onSize(QarvoEvent& event) override;
    void scrollContents(int dx, int dy, const QarvoRect& clip) override;

    // ---- container operations; the client container makes objects ----
    virtual void addComponent(QarvoPoint point) { (void)point; }
    virtual void removeComponent(ObjectInstance* object) { (void)object; }
    virtual void orderTabs() {}
    virtual void removeSelection(int toClipboard);
    virtual void copySelection();
    virtual void insertComponents(QarvoPoint point) { (void)point; }

    // DesignItemOwner: the undo set's view of the container.
    int indexOfItem(const DesignItem* item) const override;
    void restoreDeleted(const std::vector<const DeletedItem*>& items) override { (void)items; }

    // ---- design objects ----
    // Takes ownership; the object goes to the end of the container's order.
    void appendDesignObject(DesignObject* object);
    DesignObject* objectAt(size_t index) const;
    size_t objectCount() const { return objects_.size(); }
    const DesignItems& designObjects() const { return objects_; }
    // The first design object that stands for the project object, or null.
    DesignObject* findDesignObject(const ObjectInstance* object) const;
    // Deletes every design object (the selection first forgets them).
    void deleteDesignObjects();

    // ---- selection and painting ----
    DesignSelection& selection() { return selection_; }
    const DesignSelection& selection() const { return selection_; }
    void setCanvasColour(QarvoColour colour);
    bool hasCanvasColour() const { return backgroundBrush_ != nullptr; }
    void drawSelection(int mode);
    void hideSelection();
    static QarvoRect inflateForHandles(const QarvoRect& rect);
    void invalidateWithHandles(const QarvoRect& rect);
    void numberTabStops(bool reset);
    void applySelectionBounds();
    // The align, centre, size and spacing commands 551 to 562 and 568.
    void alignSelection(int command);
    // WM_KEYDOWN of the container and of its live controls: 1 when the key was taken.
    int onKeyDown(QarvoEvent& event);

    // ---- mouse ----
    void mouseDown(QarvoEvent& event, QarvoPoint point);
    void mouseMove(QarvoEvent& event, QarvoPoint point);
    void mouseUp(QarvoEvent& event, QarvoPoint point);
    DesignObject* findDesignObjectAt(QarvoPoint point) const;
    int selectObject(DesignObject* object);
    void tabClick(DesignObject* object);
    void snapBounds(DesignObject* object, bool topLeft, bool right, bool bottom);
    void showPosition(DesignObject* object);
    void selectAt(QarvoPoint point);
    int armMove();
    int armBand();
    void drawBand();
    // The canvas pop-up menu at the point (client coordinates).
    void popupMenu(QarvoPoint point);
    // Greys the items of the pop-up menu that do not apply now.
    void prepareCanvasMenu(QarvoMenu& menu);
    // The pixel offset the canvas's scroll bars give (steps of the menu-bar height).
    QarvoPoint scrollOffset();
    // The frame's canvas: a bar appears (range 0 to 100) when the designed window reaches past
    // that side of the canvas, and goes again when it fits and the bar is at its start.
    void updateScrollRanges();
    // The grid in force, with the frame's dialog base units.
    GridSettings grid() const;
    static void mapWindowPoint(QarvoWindow* from, QarvoWindow* to, QarvoPoint& point);
    // The entries of the live control windows: their mouse messages act on the design.
    static int liveButtonDown(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event);
    static int liveMouseMove(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event);
    static int liveButtonUp(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event);
    static int liveControlFilter(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event);
    // The cursor shown in paste mode.
    static QarvoCursor* pasteCursor();

    DesignerFrame* frame() const { return frame_; }
    DesignerWindow* parentContainer() const { return parentContainer_; }
    bool acceptsComponents = true;
    bool noErase = false;
    int dragState() const { return banding_ ? 10 : tracker_.state(); }
    int cursorId() const { return cursorId_; }
    int tabClicks() const { return tabClicks_; }
    int tabStopCount() const { return tabStopCount_; }

    // 0 only while hideSelection repaints; the Shift key at the last handled press.
    static int handlesVisible;
    static int extendSelection;

protected:
    DesignItems& designObjectOrder() { return objects_; }

private:
    void setCursorId(int id);
    void startDrag(DesignObject* object, QarvoPoint point);
    void placeComponent(QarvoPoint point);
    void selectBand();
    bool liveGuard() const;
    // A live control's mouse message, its point in the container's coordinates, to the handler.
    static int liveMouse(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event,
                         void (DesignerWindow::*handler)(QarvoEvent&, QarvoPoint));

    DesignerFrame* frame_;
    DesignerWindow* parentContainer_;
    DragTracker tracker_;  // moves and sizes (states 1 to 9)
    bool banding_ = false;  // state 10
    bool bandArmed_ = false;
    int cursorId_ = 32512;
    int tabClicks_ = 0;
    int tabStopCount_ = 0;
    QarvoBrush* backgroundBrush_ = nullptr;
    QarvoPoint bandStart_;
    QarvoPoint bandEnd_;
    DesignSelection selection_;
    DesignItems objects_;
};
