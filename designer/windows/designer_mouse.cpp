// The mouse of a design container: selecting, the rubber band, moving and sizing with the
// handles, placing from the palette and the clipboard, tab-order clicks, the pop-up menu, the
// position read-out, and the entries of the live controls.
#include <map>

#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/hit_test.h"
#include "designer/canvas/position_readout.h"
#include "designer/canvas/tab_order.h"
#include "designer/windows/alignment_tool_bar.h"
#include "designer/windows/design_object.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/designer_window.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/menus/qarvo_popup_menu.h"
#include "qarvo/draw/qarvo_pen.h"
#include "shell/state/program_state.h"
#include "ui/common/screen_metrics.h"

namespace {

// Each id gets one cursor, made on first request and kept for the rest of the run. The reference
// points into the map's own slot, where a new id starts as null, so the assignment fills the cache
// directly.
QarvoCursor* systemCursor(int id) {
    static std::map<int, QarvoCursor*> cursors;
    QarvoCursor*& cursor = cursors[id];
    if (!cursor) {
        cursor = new QarvoCursor(id);
    }
    return cursor;
}

// An empty selection passes null, which happens when a rubber band has caught nothing.
void showSelectionInManager(DesignerWindow* container) {
    if (designerHost().objectManagerOpen()) {
        DesignItem* first = container->selection().first();
        designerHost().showObjectInManager(first ? first->object : nullptr);
    }
}

QarvoPoint plus(QarvoPoint p, QarvoPoint offset) {
    return QarvoPoint(p.x + offset.x, p.y + offset.y);
}

}  // namespace

void DesignerWindow::setCursorId(int id) {
    setCursor(systemCursor(id));
}

// One scroll bar position stands for one menu-bar height, the same step onScroll uses: position 3
// with a height of 20 gives an offset of 60. Mouse points get this offset added before they are
// compared with item bounds, because bounds do not change when the canvas scrolls.
QarvoPoint DesignerWindow::scrollOffset() {
    const int step = screenMetrics().menuHeight;
    QarvoPoint offset;
    if (QarvoScrollBar* bar = horzScrollBar()) {
        offset.x = bar->position() * step;
    }
    if (QarvoScrollBar* bar = vertScrollBar()) {
        offset.y = bar->position() * step;
    }
    return offset;
}

// The point goes through screen coordinates, so the two windows need not be parent and child.
// Scroll offsets are not part of the conversion; callers add the target container's own.
void DesignerWindow::mapWindowPoint(QarvoWindow* from, QarvoWindow* to, QarvoPoint& point) {
    POINT p = {point.x, point.y};
    ClientToScreen(from->hwnd(), &p);
    ScreenToClient(to->hwnd(), &p);
    point = QarvoPoint(p.x, p.y);
}

// Answers null while the frame is waiting to be rebuilt, so a press or release finds nothing to
// select in that time.
DesignObject* DesignerWindow::findDesignObjectAt(QarvoPoint point) const {
    if (liveGuard()) {
        return nullptr;
    }
    return static_cast<DesignObject*>(findDesignItemAt(objects_, point));
}

// A plain press on an object that is already selected leaves the whole selection alone, so that a
// group can be dragged by one of its members. The old handles are hidden before the selection
// changes, because hideSelection works from the current list. The result is 1 if the object was
// not selected before the call, otherwise 0.
int DesignerWindow::selectObject(DesignObject* object) {
    const bool wasSelected = selection_.contains(object);
    if (extendSelection || !wasSelected) {
        hideSelection();
        selection_.select(object, extendSelection != 0);
        drawSelection(0);
    }
    if (frame_) {
        frame_->updateAlignmentBar(selection_.alignableCount());
    }
    return wasSelected ? 0 : 1;
}

// The member hides the free function of the same name, hence the leading :: in the call.
void DesignerWindow::snapBounds(DesignObject* object, bool topLeft, bool right, bool bottom) {
    ::snapBounds(object->bounds, grid(), topLeft, right, bottom);
}

// Null means the first selected item, and with no selection either, the read-out is emptied. An
// item without an object is shown with an empty name.
void DesignerWindow::showPosition(DesignObject* object) {
    if (!frame_) {
        return;
    }
    const DesignItem* shown = object ? object : selection_.first();
    if (!shown) {
        frame_->setPositionText("");
        return;
    }
    const YxCString name = shown->object ? shown->object->getProperty("Name") : YxCString();
    frame_->setPositionText(positionReadout(shown->bounds, name.data(), frame_->baseUnits).data());
}

// The kind of drag follows from cursorId_, which the last mouseMove left behind, and from where
// the point lies in the bounds. The capture keeps moves and the release coming to this window when
// the pointer leaves it.
void DesignerWindow::startDrag(DesignObject* object, QarvoPoint point) {
    bandArmed_ = false;
    banding_ = false;
    const int state = dragStateForPress(cursorId_, object->bounds, point, tracker_.state());
    tracker_.press(state, point, grid());
    if (state == kDragMove) {
        // A move has to be held for 200 ms before it takes effect, so a short click with a shaky
        // hand does not shift the object. Other drag states do not wait.
        qarvoDelayedCall(200, this, &DesignerWindow::armMove);
    }
    SetCapture(hwnd());
}

// Expects a point that already includes the scroll offset. The object taken as the new one is the
// last in objects_, so addComponent has to append there. The mode goes back to 0 and the palette
// tool is reset, so one choice from the palette places one component.
void DesignerWindow::placeComponent(QarvoPoint point) {
    projectModified = 1;
    if (snapToGrid) {
        point = dialogUnitSnap(point, grid());
    }
    addComponent(point);
    designerMode = 0;
    designerHost().resetPaletteTool();
    DesignObject* last = objects_.empty() ? nullptr : objectAt(objects_.size() - 1);
    if (last) {
        showPosition(last);
    }
    if (frame_) {
        frame_->updateAlignmentBar(0);
    }
    if (last) {
        selectObject(last);
        showSelectionInManager(this);
    }
    if (frame_) {
        frame_->markChanged();
    }
}

// The press is tried in this container first and then in its parents. In the loop, w is the
// container being tried and p is the point in its coordinates with its scroll offset added; every
// continue has to set both together. The loop ends with a drag, a rubber band, a finished mode
// action or, at the outermost container, a cleared selection.
void DesignerWindow::mouseDown(QarvoEvent& event, QarvoPoint point) {
    QarvoMouseEvent mouse(event);
    if (mouse.isButton(2) || mouse.isButton(3)) {
        popupMenu(point);
        return;
    }
    // Stored in the static flag that selectObject reads later, so it has to be set before anything
    // is selected.
    extendSelection = mouse.isShift() ? 1 : 0;
    if (!mouse.isButton(1)) {
        return;
    }
    DesignerWindow* w = this;
    QarvoPoint p = plus(point, w->scrollOffset());
    for (;;) {
        // Only mode 0 goes on to selecting and dragging. Mode 2 falls under default because it
        // places its component on the release, in mouseUp.
        switch (designerMode) {
        case 1:
            if (w->acceptsComponents) {
                w->placeComponent(p);
            }
            return;
        case 4:
            // tabClicks_ goes into the search as well, so the stop that is found can depend on how
            // many have been clicked so far.
            if (DesignObject* o = static_cast<DesignObject*>(
                    findTabStopAt(w->objects_, p, w->tabClicks_))) {
                w->tabClick(o);
            }
            if (w->frame_) {
                w->frame_->markChanged();
            }
            return;
        case 5:
            w->insertComponents(p);
            // One press pastes once, then the designer is back to selecting.
            designerMode = 0;
            w->setCursorId(kCursorArrow);
            if (w->frame_) {
                w->frame_->markChanged();
            }
            return;
        case 0:
            break;
        default:
            return;
        }
        // A cursor other than the arrow means the last hover matched the single selected object.
        // This test comes before the hit test, so another object lying under the same point cannot
        // take the press away from a handle.
        if (w->cursorId_ != kCursorArrow && !w->selection_.empty()) {
            w->startDrag(static_cast<DesignObject*>(w->selection_.first()), p);
            return;
        }
        if (DesignObject* o = w->findDesignObjectAt(p)) {
            // Selections in the other containers are dropped first, so a selection stays within
            // one container.
            if (w->frame_) {
                w->frame_->clearOtherSelections(w);
            }
            w->selectObject(o);
            showSelectionInManager(w);
            w->showPosition(nullptr);
            w->startDrag(o, p);
            return;
        }
        DesignerWindow* parent = w->parentContainer_;
        // The outermost container was reached without a hit: a press on empty space clears the
        // selections of all containers, since null names none to keep.
        if (!parent) {
            if (w->frame_) {
                w->frame_->clearOtherSelections(nullptr);
                w->frame_->updateAlignmentBar(0);
            }
            if (designerHost().objectManagerOpen()) {
                designerHost().showObjectInManager(nullptr);
            }
            return;
        }
        if (parent->cursorId_ != kCursorArrow) {
            // The press belongs to the parent's handle: its point in the parent's coordinates,
            // so that the nearer edge is chosen from where the pointer really is.
            mapWindowPoint(w, parent, p);
            p = plus(p, parent->scrollOffset());
            w = parent;
            continue;
        }
        QarvoPoint inParent = p;
        mapWindowPoint(w, parent, inParent);
        DesignObject* under = nullptr;
        // Looks for an object of the parent that holds the point and cannot move. All four edges
        // count as inside: with left 10 and right 50, both x = 10 and x = 50 match. The first
        // match in list order is taken.
        for (DesignItem* item : parent->objects_) {
            const QarvoRect& b = item->bounds;
            if (!item->canMove() && inParent.x >= b.left() && inParent.x <= b.right() &&
                inParent.y >= b.top() && inParent.y <= b.bottom()) {
                under = static_cast<DesignObject*>(item);
                break;
            }
        }
        // With no fixed object there, the press is tried again as the parent's own, so empty space
        // inside a movable object can select and drag that object.
        if (!under) {
            p = plus(inParent, parent->scrollOffset());
            w = parent;
            continue;
        }
        // A rubber band in this container, over the parent object that cannot move.
        w->bandStart_ = p;
        w->bandEnd_ = p;
        w->tracker_.release();
        w->banding_ = true;
        w->bandArmed_ = false;
        SetCapture(w->hwnd());
        // The fixed object is selected as soon as the button goes down. If the button comes up
        // before the band is armed, this selection stays, so a simple click selects the object.
        if (parent->selection_.first() != under) {
            if (w->frame_) {
                w->frame_->clearOtherSelections(parent);
            }
            parent->selectObject(under);
            showSelectionInManager(parent);
            parent->showPosition(nullptr);
        }
        qarvoDelayedCall(200, w, &DesignerWindow::armBand);
        return;
    }
}

// Runs 200 ms after the press. If the button is up by then, the tracker is no longer in the move
// state and nothing happens.
int DesignerWindow::armMove() {
    if (tracker_.state() == kDragMove) {
        setCursorId(kCursorMove);
        tracker_.armMove();
    }
    return 0;
}

// Draws the first outline, which mouseMove and selectBand rely on: both begin by drawing the band
// again to take it off the screen. A band that was released early is skipped through banding_.
int DesignerWindow::armBand() {
    if (banding_) {
        bandArmed_ = true;
        setCursorId(kCursorCross);
        drawBand();
    }
    return 0;
}

// In XOR mode a second drawing at the same corners restores the pixels, so calls have to come in
// pairs with unchanged corners between them. The hollow brush keeps the inside untouched. The pen
// and brush made here are popped and deleted again.
void DesignerWindow::drawBand() {
    QarvoDisplay* d = display();
    d->lock();
    const int oldMode = d->setDrawMode(R2_XORPEN);
    d->pushPen(new QarvoPen(QarvoColour(RGB(255, 255, 255)), PS_DOT, 0));
    d->pushBrush(new QarvoBrush(HOLLOW_BRUSH));
    d->rectangle(bandStart_.x, bandStart_.y, bandEnd_.x, bandEnd_.y);
    delete d->popBrush();
    delete d->popPen();
    d->setDrawMode(oldMode);
    d->unlock();
}

// Paste mode comes first, then the rubber band, then hovering, and last a running move or size.
void DesignerWindow::mouseMove(QarvoEvent& event, QarvoPoint point) {
    if (designerMode == 5) {
        if (QarvoCursor* cursor = pasteCursor()) {
            setCursor(cursor);
        }
        return;
    }
    const int state = dragState();
    if (state == kDragBand) {
        if (bandArmed_) {
            // The old outline has to go before bandEnd_ changes, or it would stay on the screen.
            drawBand();
            bandEnd_ = plus(point, scrollOffset());
            drawBand();
        }
        return;
    }
    const QarvoPoint p = plus(point, scrollOffset());
    if (state == kDragIdle) {
        cursorId_ = kCursorArrow;
        // Handles react to hovering when exactly one object is selected. The cursor id is kept in
        // cursorId_, because the next press reads it to tell a handle from empty space.
        if (selection_.count() == 1) {
            const DesignItem* only = selection_.first();
            cursorId_ = hoverCursor(only->bounds, only->handleMask, p);
            setCursorId(cursorId_);
            return;
        }
        setCursorId(kCursorArrow);
        // The parent looks at the same position, since this container may lie inside the parent's
        // selected object. The parent's cursorId_ set this way is what mouseDown checks when it
        // climbs. The point is handed over without a scroll offset; the parent adds its own.
        if (parentContainer_) {
            QarvoPoint inParent = point;
            mapWindowPoint(this, parentContainer_, inParent);
            parentContainer_->mouseMove(event, inParent);
        }
        return;
    }
    if (!frame_) {
        return;
    }
    // Read before the step, which can start the drag. The first step has handles to hide, later
    // ones have outlines to draw over, and both must happen while the items still have their old
    // bounds.
    const bool wasStarted = tracker_.started();
    if (state == kDragMove && !tracker_.moveArmed()) {
        return;
    }
    if (wasStarted) {
        drawSelection(1);  // the outlines of the previous step
    } else {
        hideSelection();
    }
    tracker_.step(selection_.items(), p, grid(), frame_->undoSet());
    showPosition(nullptr);
    drawSelection(1);
}

// Replaces the selection with every object the band touches, not just those it encloses. Shift
// makes no difference here.
void DesignerWindow::selectBand() {
    drawBand();
    if (frame_) {
        frame_->clearOtherSelections(this);
    }
    hideSelection();
    selection_.clear();
    // The corners are sorted because a band can be drawn in any direction: from (80,60) to (20,10)
    // it becomes (20,10,80,60). An object at (70,50,120,90) overlaps that and is selected.
    const QarvoRect band(std::min(bandStart_.x, bandEnd_.x), std::min(bandStart_.y, bandEnd_.y),
                         std::max(bandStart_.x, bandEnd_.x), std::max(bandStart_.y, bandEnd_.y));
    for (DesignItem* item : objects_) {
        if (item->bounds.intersects(band)) {
            selection_.append(item);
        }
    }
    if (frame_) {
        frame_->updateAlignmentBar(selection_.count());
    }
    drawSelection(0);
    showSelectionInManager(this);
}

// The branches exclude each other, and a component waiting to be placed goes before a band or
// drag. Whichever ran, the capture, the armed flag and the cursor are reset at the end.
void DesignerWindow::mouseUp(QarvoEvent& event, QarvoPoint point) {
    QarvoMouseEvent mouse(event);
    if (designerMode == 2 && acceptsComponents) {
        placeComponent(plus(point, scrollOffset()));
    } else if (banding_) {
        // A band that was not armed in time counts as a click and leaves the selection made by
        // mouseDown.
        if (bandArmed_) {
            selectBand();
        }
        banding_ = false;
    } else if (tracker_.state() != kDragIdle) {
        if (tracker_.started()) {
            // Draws over the last outlines before the new bounds are stored and the window is
            // repainted. A press without any step skips all this, so nothing is marked as changed.
            drawSelection(1);
            tracker_.release();
            applySelectionBounds();
            if (hwnd()) {
                InvalidateRect(hwnd(), nullptr, FALSE);
            }
        }
        tracker_.release();
    } else if ((mouse.isButton(2) || mouse.isButton(3)) && designerMode == 0) {
        selectAt(point);
    }
    ReleaseCapture();
    bandArmed_ = false;
    cursorId_ = kCursorArrow;
    setCursorId(kCursorArrow);
}

// Climbs through the parents until an object lies under the point, makes it the sole selection and
// activates it. Here p stays free of scroll offsets, as each round adds those of its own
// container. Tab-order mode and a point over no object leave everything as it was.
void DesignerWindow::selectAt(QarvoPoint point) {
    DesignerWindow* w = this;
    QarvoPoint p = point;
    while (w && designerMode != 4) {
        const QarvoPoint scrolled = plus(p, w->scrollOffset());
        if (DesignObject* o = w->findDesignObjectAt(scrolled)) {
            w->tracker_.release();
            w->banding_ = false;
            ReleaseCapture();
            w->hideSelection();
            w->selection_.selectOnly(o);
            w->drawSelection(0);
            o->activate();
            if (w->frame_) {
                w->frame_->markChanged();
            }
            if (w->hwnd()) {
                SetFocus(w->hwnd());
            }
            return;
        }
        if (!w->parentContainer_) {
            return;
        }
        mapWindowPoint(w, w->parentContainer_, p);
        w = w->parentContainer_;
    }
}

// The counters are copied into a run for the free function and back afterwards, so the next click
// continues the count.
void DesignerWindow::tabClick(DesignObject* object) {
    TabOrderRun run{tabClicks_, tabStopCount_};
    const bool last = ::tabClick(objects_, *object, run);
    tabClicks_ = run.tabClicks;
    tabStopCount_ = run.tabStopCount;
    if (hwnd()) {
        InvalidateRect(hwnd(), nullptr, FALSE);
        // Paints at once, while the mode is still 4, because onPaint draws tab numbers in that
        // mode alone.
        UpdateWindow(hwnd());
    }
    if (last) {
        designerMode = 0;
        if (frame_) {
            frame_->endTabOrder();
        }
    }
}

// The second argument of disableItem is 1 to disable and 0 to enable. Alignment commands follow
// the state of the alignment bar, so updateAlignmentBar decides for both. The tip table ends at a
// command id of 0, and tab order and test are left out of the comparison.
void DesignerWindow::prepareCanvasMenu(QarvoMenu& menu) {
    if (frame_) {
        menu.disableItem(IDC_DESIGN_UNDO, frame_->undoSet().undoAvailable() ? 0 : 1);
        if (AlignmentToolBar* bar = frame_->alignmentBar()) {
            for (const AlignmentTip* tip = alignmentTips; tip->commandId; ++tip) {
                if (tip->commandId != IDC_TAB_ORDER && tip->commandId != IDC_DESIGN_TEST &&
                    !bar->isCommandEnabled(tip->commandId)) {
                    menu.disableItem(tip->commandId, 1);
                }
            }
        }
        ObjectInstance* designed = frame_->designedObject();
        menu.disableItem(IDC_DESIGN_MENU,
                         designed && !designed->getProperty("MenuName").isEmpty() ? 0 : 1);
    }
    const int noSelection = selection_.empty() ? 1 : 0;
    menu.disableItem(IDC_DESIGN_DELETE, noSelection);
    menu.disableItem(IDC_DESIGN_COPY, noSelection);
    menu.disableItem(IDC_DESIGN_CUT, noSelection);
    menu.disableItem(IDC_DESIGN_PASTE, designClipboard().empty() ? 1 : 0);
}

void DesignerWindow::popupMenu(QarvoPoint point) {
    QarvoPopupMenu menu(this, point, QarvoResId(IDM_CANVAS_POPUP));
    prepareCanvasMenu(menu);
    menu.track();
}

// Shared path for mouse messages that arrive at a live control: the point is mapped to the
// container, then the given handler runs as if the container had been hit. The answer is 1 even
// when the guard skips the handler.
int DesignerWindow::liveMouse(DesignerWindow* container, QarvoWindow* live, QarvoEvent& event,
                              void (DesignerWindow::*handler)(QarvoEvent&, QarvoPoint)) {
    if (container->liveGuard()) {
        return 1;
    }
    QarvoPoint p = QarvoMouseEvent(event).point();
    mapWindowPoint(live, container, p);
    (container->*handler)(event, p);
    return 1;
}

// The focus goes to the container, not the live control, so that arrow keys and Delete reach
// onKeyDown.
int DesignerWindow::liveButtonDown(DesignerWindow* container, QarvoWindow* live,
                                   QarvoEvent& event) {
    if (!container->liveGuard() && container->hwnd()) {
        SetFocus(container->hwnd());
    }
    return liveMouse(container, live, event, &DesignerWindow::mouseDown);
}

int DesignerWindow::liveMouseMove(DesignerWindow* container, QarvoWindow* live,
                                  QarvoEvent& event) {
    return liveMouse(container, live, event, &DesignerWindow::mouseMove);
}

int DesignerWindow::liveButtonUp(DesignerWindow* container, QarvoWindow* live,
                                 QarvoEvent& event) {
    return liveMouse(container, live, event, &DesignerWindow::mouseUp);
}

// Answers 1 for messages it has dealt with and 0 for the rest. WM_SETCURSOR gets 1 in every mode.
int DesignerWindow::liveControlFilter(DesignerWindow* container, QarvoWindow*,
                                      QarvoEvent& event) {
    switch (event.message) {
    case WM_SETCURSOR:
        if (designerMode == 5) {
            if (QarvoCursor* cursor = pasteCursor()) {
                container->setCursor(cursor);
            }
        }
        return 1;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN: {
        // Non-client messages carry screen coordinates, while the handlers expect client
        // coordinates of the container.
        POINT screen = {LOWORD(event.lParam), HIWORD(event.lParam)};
        ScreenToClient(container->hwnd(), &screen);
        const QarvoPoint p(screen.x, screen.y);
        QarvoEvent made = event;
        made.hwnd = container->hwnd();
        made.lParam = MAKELPARAM(p.x, p.y);
        // In a non-client message wParam is a hit-test code, not the key and button flags of a
        // client message, so it must not be passed on.
        made.wParam = 0;
        if (event.message == WM_NCMOUSEMOVE) {
            made.message = WM_MOUSEMOVE;
            container->mouseMove(made, p);
        } else {
            made.message = event.message == WM_NCLBUTTONDOWN ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
            container->mouseDown(made, p);
        }
        return 1;
    }
    default:
        return 0;
    }
}
