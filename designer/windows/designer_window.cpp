/*
 * Runs a design container: a pane that owns its design objects, paints them and turns window
 * messages into design actions. Button and move messages pass through the guarded handlers to
 * mouseDown, mouseMove and mouseUp, while keys act on the selection directly. An arrow key shows
 * the order a change needs: hide the handles at the old place, record the undo, change the bounds,
 * then store them with applySelectionBounds, which marks the frame as changed. The container
 * registers with its frame on construction and leaves it on destruction; the frame may be null.
 * Scrolling is handled here for the outermost container, which has no parent container.
 */
#include "designer/windows/designer_window.h"

#include <algorithm>

#include "designer/canvas/move_size.h"
#include "designer/canvas/tab_order.h"
#include "designer/windows/design_object.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_registry.h"
#include "objects/object_instance.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "ui/common/screen_metrics.h"
#include "shell/state/program_state.h"

// Shared by all containers. hideSelection sets it to 0 around its repaint so that onPaint leaves
// out the handles.
int DesignerWindow::handlesVisible = 1;
// Set from the Shift key at a mouse press and read by selectObject; it keeps its value until the
// next press.
int DesignerWindow::extendSelection = 0;

// The mask takes two bits out of the style and keeps the others. A window that already exists
// needs applyStyle as well, since the stored style alone would not change it.
void removeClipping(QarvoWindow* window) {
    window->setOptions(window->options() | qarvoOptionNoClip);
    window->setStyle(window->style() & 0xF9FFFFFFu);
    if (window->hwnd()) {
        window->applyStyle();
    }
}

DesignerWindow::DesignerWindow(DesignerFrame* frame, QarvoWindow* parent,
                               DesignerWindow* parentContainer, QarvoSizer* sizer, DWORD style)
    : QarvoPane(parent, sizer, style), frame_(frame), parentContainer_(parentContainer) {
    if (frame_) {
        frame_->addContainer(this);
    }
    removeClipping(this);
    addMessageHook(this, &DesignerWindow::onKeyDown, WM_KEYDOWN);
    show(SW_SHOWNORMAL);
}

// The container leaves the frame's list before its objects go, so the frame cannot reach it half
// destroyed. It owns both the design objects and the background brush.
DesignerWindow::~DesignerWindow() {
    if (frame_) {
        frame_->removeContainer(this);
    }
    deleteDesignObjects();
    delete backgroundBrush_;
}

// The selection holds pointers to the same items, so it is cleared before they are deleted.
// Swapping the list out first means objects_ is already empty while the item destructors run.
void DesignerWindow::deleteDesignObjects() {
    selection_.clear();
    DesignItems objects;
    objects.swap(objects_);
    for (DesignItem* item : objects) {
        delete item;
    }
}

LRESULT DesignerWindow::handleMessage(QarvoEvent& event) {
    if (event.message == WM_SETCURSOR && designerMode == 5) {
        if (QarvoCursor* cursor = pasteCursor()) {
            setCursor(cursor);
        }
        // Answering 1 stops further processing of the message, which would put the normal cursor
        // back.
        return 1;
    }
    if (event.message == WM_GETDLGCODE) {
        // Asks for arrow keys and characters, so that dialog keyboard handling does not use the
        // arrows for moving the focus before onKeyDown sees them.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    return QarvoPane::handleMessage(event);
}

int DesignerWindow::onCommand(QarvoEvent& event) {
    return frame_ ? frame_->onCommand(event) : 0;
}

// True while the frame waits to be built again from its object. The handlers below then drop mouse
// input, as the design objects may no longer match the project.
bool DesignerWindow::liveGuard() const {
    return frame_ && frame_->needsRefresh;
}

int DesignerWindow::onMouseMove(QarvoEvent& event) {
    if (liveGuard()) {
        return 1;
    }
    mouseMove(event, QarvoMouseEvent(event).point());
    return 0;
}

int DesignerWindow::onButtonUp(QarvoEvent& event) {
    if (liveGuard()) {
        return 1;
    }
    mouseUp(event, QarvoMouseEvent(event).point());
    return 0;
}

int DesignerWindow::onButtonDown(QarvoEvent& event) {
    if (liveGuard()) {
        return 1;
    }
    if (hwnd()) {
        // Without the focus, the key hook would not get the arrow keys and Delete after a click.
        SetFocus(hwnd());
    }
    const QarvoPoint point = QarvoMouseEvent(event).point();
    mouseDown(event, point);
    return 0;
}

int DesignerWindow::onEraseBackground(QarvoEvent& event) {
    if (noErase) {
        return 0;
    }
    return QarvoPane::onEraseBackground(event);
}

// Objects outside the update rectangle are skipped. Tab numbers get a second pass so that no
// object's contents cover them. The handles come last and after the unlock, because drawSelection
// takes its own lock.
int DesignerWindow::onPaint(QarvoEvent&) {
    QarvoDisplay* d = display();
    d->lock();
    const QarvoRect update = d->updateRect();
    for (DesignItem* item : objects_) {
        if (item->bounds.intersects(update)) {
            static_cast<DesignObject*>(item)->paintContents();
        }
    }
    if (designerMode == 4) {
        for (DesignItem* item : objects_) {
            if (item->takesTabStop() && item->bounds.intersects(update)) {
                static_cast<DesignObject*>(item)->paintTabNumber();
            }
        }
    }
    d->unlock();
    if (handlesVisible) {
        drawSelection(0);
    }
    return 1;
}

// Nested containers, a missing bar and a missing window go to the base class.
int DesignerWindow::onScroll(QarvoEvent& event) {
    QarvoScrollBar* bar = event.message == WM_VSCROLL ? vertScrollBar() : horzScrollBar();
    if (!bar || parentContainer_ || !hwnd()) {
        return QarvoPane::onScroll(event);
    }
    // The canvas scrolls in steps of the menu-bar height; the bar has taken its new position.
    const int delta = (bar->previous() - bar->position()) * screenMetrics().menuHeight;
    // Makes the next difference count from here. For example, going from 2 to 5 with a menu height
    // of 20 gives (2 - 5) * 20 = -60, which moves the contents up by 60.
    bar->setPrevious(bar->position());
    if (delta != 0) {
        if (bar->isVertical()) {
            ScrollWindow(hwnd(), 0, delta, nullptr, nullptr);
        } else {
            ScrollWindow(hwnd(), delta, 0, nullptr, nullptr);
        }
        UpdateWindow(hwnd());
    }
    // Child windows moved along with the contents, so their edges have to be compared with the
    // client area again.
    updateScrollRanges();
    return 1;
}

int DesignerWindow::onSize(QarvoEvent& event) {
    const int answer = QarvoPane::onSize(event);
    if (!parentContainer_) {
        updateScrollRanges();
    }
    return answer;
}

// Compares the first child window with the client area and opens or closes the range of each bar.
// A child ending at 700 in a client area of 500 opens the range 0 to 100; equal edges change
// nothing.
void DesignerWindow::updateScrollRanges() {
    if (!hwnd() || parentContainer_) {
        return;
    }
    HWND child = GetWindow(hwnd(), GW_CHILD);
    if (!child) {
        return;
    }
    RECT r;
    GetWindowRect(child, &r);
    // The rectangle is converted as two points, from screen to client coordinates, to be
    // comparable with the client rectangle.
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
    RECT client;
    GetClientRect(hwnd(), &client);
    struct Side {
        QarvoScrollBar* bar;
        long childEnd;
        long clientEnd;
    } sides[] = {{vertScrollBar(), r.bottom, client.bottom}, {horzScrollBar(), r.right, client.right}};
    for (const Side& side : sides) {
        if (!side.bar) {
            continue;
        }
        if (side.bar->max() == 0 && side.childEnd > side.clientEnd) {
            // The range is closed again only at position 0. Closing it while scrolled would leave
            // the contents shifted with no bar to bring them back.
            side.bar->setRange(0, 100);
        } else if (side.bar->max() != 0 && side.bar->position() == 0 &&
                   side.childEnd < side.clientEnd) {
            side.bar->setRange(0, 0);
        }
    }
}

void DesignerWindow::scrollContents(int dx, int dy, const QarvoRect& clip) {
    RECT r = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    ScrollWindow(hwnd(), dx, dy, nullptr, &r);
}

int DesignerWindow::indexOfItem(const DesignItem* item) const {
    auto it = std::find(objects_.begin(), objects_.end(), item);
    return it == objects_.end() ? -1 : int(it - objects_.begin());
}

void DesignerWindow::appendDesignObject(DesignObject* object) {
    objects_.push_back(object);
}

DesignObject* DesignerWindow::objectAt(size_t index) const {
    return index < objects_.size() ? static_cast<DesignObject*>(objects_[index]) : nullptr;
}

DesignObject* DesignerWindow::findDesignObject(const ObjectInstance* object) const {
    for (DesignItem* item : objects_) {
        if (item->object == object) {
            return static_cast<DesignObject*>(item);
        }
    }
    return nullptr;
}

void DesignerWindow::setCanvasColour(QarvoColour colour) {
    setBackColour(colour);
    QarvoDisplay* d = display();
    d->lock();
    d->setBackColour(colour);
    d->unlock();
    delete backgroundBrush_;
    backgroundBrush_ = new QarvoBrush(colour);
}

// Mode 0 paints the handles, any other value the drag outlines. It does nothing before the window
// exists.
void DesignerWindow::drawSelection(int mode) {
    if (selection_.empty() || !hwnd()) {
        return;
    }
    QarvoDisplay* d = display();
    d->lock();
    for (DesignItem* item : selection_.items()) {
        DesignObject* object = static_cast<DesignObject*>(item);
        if (mode == 0) {
            object->paintSelection();
        } else {
            object->drawOutline();
        }
    }
    d->unlock();
}

// Handles reach beyond the bounds, so 4 is added on each side: (10,10,50,30) becomes (6,6,54,34).
QarvoRect DesignerWindow::inflateForHandles(const QarvoRect& rect) {
    return QarvoRect(rect.left() - 4, rect.top() - 4, rect.right() + 4, rect.bottom() + 4);
}

void DesignerWindow::invalidateWithHandles(const QarvoRect& rect) {
    if (!hwnd()) {
        return;
    }
    const QarvoRect r = inflateForHandles(rect);
    RECT area = {r.left(), r.top(), r.right(), r.bottom()};
    InvalidateRect(hwnd(), &area, TRUE);
}

// Has to run while the items still have their old bounds and are still selected, as it invalidates
// those places. UpdateWindow repaints immediately, with handlesVisible at 0; a repaint left for
// later would draw the handles again.
void DesignerWindow::hideSelection() {
    handlesVisible = 0;
    for (DesignItem* item : selection_.items()) {
        invalidateWithHandles(item->bounds);
    }
    if (hwnd()) {
        UpdateWindow(hwnd());
    }
    handlesVisible = 1;
}

void DesignerWindow::numberTabStops(bool reset) {
    TabOrderRun run{tabClicks_, tabStopCount_};
    ::numberTabStops(objects_, reset, run);
    tabClicks_ = run.tabClicks;
    tabStopCount_ = run.tabStopCount;
    if (hwnd()) {
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

// Final step of a mouse drag and of an arrow-key move: each item stores its bounds, the frame is
// marked as changed, and an open property grid is told to redraw.
void DesignerWindow::applySelectionBounds() {
    QarvoDisplay* d = display();
    d->lock();
    for (DesignItem* item : selection_.items()) {
        item->storeBounds();
    }
    d->unlock();
    if (frame_) {
        frame_->markChanged();
    }
    if (designerHost().objectManagerOpen()) {
        designerHost().invalidatePropertyGrid();
    }
}

// Everything that refers to the items is dealt with before they are deleted: the object manager
// lets go of the object shown, and the undo set records the selection. A nonzero toClipboard also
// keeps a copy of each removed object.
void DesignerWindow::removeSelection(int toClipboard) {
    if (selection_.empty()) {
        return;
    }
    if (designerHost().objectManagerOpen()) {
        designerHost().showObjectInManager(nullptr);
    }
    if (frame_) {
        frame_->undoSet().recordDelete(selection_.items());
    }
    hideSelection();
    // A copy of the list, because the loop takes items out of selection_ while it runs.
    const DesignItems selected = selection_.items();
    for (DesignItem* item : selected) {
        // Items that cannot be removed stay in the container and stay selected.
        if (!item->canRemove()) {
            continue;
        }
        // Relies on every selected item being in this container's list; erase needs a valid
        // position.
        objects_.erase(std::find(objects_.begin(), objects_.end(), item));
        selection_.remove(item);
        invalidateWithHandles(item->bounds);
        // The copy has to be made before removeComponent and delete, since both the object and the
        // bounds are read from the item.
        if (toClipboard) {
            designClipboard().push_back(std::unique_ptr<DesignClip>(
                new DesignClip{item->category, std::unique_ptr<ObjectInstance>(
                                                   new ObjectInstance(*item->object)),
                               item->bounds}));
        }
        removeComponent(item->object);
        delete item;
        if (frame_) {
            frame_->markChanged();
        }
    }
    if (hwnd()) {
        SetFocus(hwnd());
    }
}

// Adds to the clipboard without emptying it. Windows and bars are left out. Each clip owns its own
// copy of the object, so later edits to the original do not show in it.
void DesignerWindow::copySelection() {
    for (DesignItem* item : selection_.items()) {
        if (item->category == kCategoryWindow || item->category == kCategoryBar) {
            continue;
        }
        designClipboard().push_back(std::unique_ptr<DesignClip>(new DesignClip{
            item->category, std::unique_ptr<ObjectInstance>(new ObjectInstance(*item->object)),
            item->bounds}));
    }
}

// Answers 1 for keys it uses and 0 for the others.
int DesignerWindow::onKeyDown(QarvoEvent& event) {
    const int key = int(event.wParam & 0xFF);
    switch (key) {
    case VK_RETURN:
        if (designerMode == 4) {
            return 1;
        }
        ReleaseCapture();
        // Activates the selected objects in order and stops at the first one that answers 0. The
        // drag and band states are then reset, because the capture was given up just before.
        for (DesignItem* item : selection_.items()) {
            if (!static_cast<DesignObject*>(item)->activate()) {
                break;
            }
        }
        tracker_.release();
        banding_ = false;
        if (hwnd()) {
            SetFocus(hwnd());
        }
        if (frame_) {
            frame_->markChanged();
        }
        return 1;
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown: {
        const GridSettings g = grid();
        SelectionSteps steps;
        arrowSteps(key, g, steps);
        // The limit is applied to the steps before anything is hidden, recorded or moved, so the
        // undo entry and the move both follow it. The undo set needs the bounds from before the
        // move.
        limitAtCanvasEdge(selection_.items(), steps);
        hideSelection();
        if (frame_) {
            frame_->undoSet().record(selection_.items(), kUndoMove);
        }
        moveSelection(selection_.items(), steps, g);
        applySelectionBounds();
        showPosition(nullptr);
        if (hwnd()) {
            UpdateWindow(hwnd());
        }
        return 1;
    }
    case VK_DELETE:
        removeSelection(0);
        return 1;
    default:
        return 0;
    }
}

GridSettings DesignerWindow::grid() const {
    GridSettings g;
    if (frame_) {
        g.baseUnits = frame_->baseUnits;
    }
    // Steps below 1 are raised to 1, so a setting of 0 or -3 gives 1 while 8 stays 8. Without a
    // frame the base units keep their default.
    g.stepX = gridStepX < 1 ? 1 : gridStepX;
    g.stepY = gridStepY < 1 ? 1 : gridStepY;
    g.snapToGrid = snapToGrid != 0;
    return g;
}

QarvoCursor* DesignerWindow::pasteCursor() {
    // Created at the first call and shared by all containers for the rest of the run, so callers
    // must not delete it.
    static QarvoCursor* cursor = new QarvoCursor(QarvoResId(586));
    return cursor;
}
