/*
 * Keeps three things in step for a client area: the objects in the "Controls" list, the design
 * objects that show them, and the selection. Adding, pasting and restoring share one path: clear
 * the selections, put an object with its position into the list, then let makeDesignObject show it
 * from its properties. Design objects enter the container's order by themselves when constructed.
 * orderTabs rewrites both the design order and the list from the tab numbers.
 */
#include "designer/windows/client_container_window.h"

#include <algorithm>

#include "designer/canvas/control_kind_table.h"
#include "designer/canvas/paste_placement.h"
#include "designer/canvas/position_bounds.h"
#include "designer/canvas/tab_order.h"
#include "designer/canvas/undo_set.h"
#include "designer/windows/control_design_object.h"
#include "designer/windows/designer_entry.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "qarvo/draw/qarvo_display.h"
#include "shell/state/program_state.h"
#include "ui/messages/message_box.h"

namespace {

bool typeIs(ObjectInstance* object, const char* type) {
    return object && object->getProperty("isA").compare(type, currentCaseMode()) == 0;
}

// The canvas display's current font, read under its lock, or null without a frame or canvas;
// makeDesignObject shows new controls with it.
QarvoFont* canvasFont(DesignerFrame* frame) {
    if (!frame || !frame->canvas()) {
        return nullptr;
    }
    QarvoDisplay* d = frame->canvas()->display();
    d->lock();
    QarvoFont* font = d->font();
    d->unlock();
    return font;
}

}  // namespace

ClientContainerWindow::ClientContainerWindow(QarvoWindow* parent,
                                             DesignerWindow* parentContainer,
                                             ObjectInstance* listObject, QarvoSizer* sizer,
                                             int containerKind, DWORD style)
    : DesignerWindow(parentContainer ? parentContainer->frame() : nullptr, parent,
                     parentContainer, sizer, style),
      listObject_(listObject),
      containerKind_(containerKind) {
    // This is the MDI client when the project is an Application of Type MDI, the parent container
    // is the frame's canvas, and the "MainWindow" path leads to the very object shown here.
    if (currentProject && typeIs(currentProject, "Application") &&
        currentProject->getProperty("Type").compare("MDI", currentCaseMode()) == 0 &&
        frame() && parentContainer == frame()->canvas()) {
        const YxCString path = currentProject->getProperty("MainWindow");
        mdiClient_ = !path.isEmpty() && currentProject->findByPath(path.data(), 0) == listObject;
    }
    controls_ = listObject_->findContainer("Controls", kExistingContainer);
    panes_ = listObject_->findContainer("Panes", kExistingContainer);
    // A list object with panes is not searched for bitmaps. The "Controls" list may be missing
    // too, so the methods that use controls_ test it for null.
    bitmaps_ = panes_ ? nullptr : listObject_->findContainer("Bitmaps", kExistingContainer);
}

ClientContainerWindow::~ClientContainerWindow() = default;

DesignObject* ClientContainerWindow::makeDesignObject(ObjectInstance* object) {
    // Pictures, tables and panes come with the designer tools; the controls are shown here.
    return new ControlDesignObject(this, object, listObject_, canvasFont(frame()));
}

void ClientContainerWindow::buildFromObject(QarvoFont* font) {
    if (!controls_) {
        return;
    }
    for (unsigned i = 0; i < controls_->count(); ++i) {
        // The constructor appends the new object to this container, so the pointer is not kept
        // here.
        new ControlDesignObject(this, controls_->at(i), listObject_, font);
    }
}

bool ClientContainerWindow::refusesAdditions() {
    if (!mdiClient_) {
        return false;
    }
    messageBoxById(this, IDS_MDI_CLIENT_REFUSES, "Velsant", MB_ICONEXCLAMATION);
    return true;
}

void ClientContainerWindow::addComponent(QarvoPoint point) {
    // The selection is dropped before the checks, so a refused placement still leaves nothing
    // selected.
    if (frame()) {
        frame()->clearOtherSelections(this);
    }
    hideSelection();
    selection().clear();
    PaletteKind kind;
    if (!paletteKindOf(currentPaletteCommand, kind)) {
        showMessageText(designerHost().mainWindow(), 0, "Invalid Type", "", MB_ICONINFORMATION);
        return;
    }
    // Bars, menus, pictures, tables and panes are placed by the designer tools.
    if (kind.kindCode >= kindBitmap && kind.kindCode != kindUserControl) {
        return;
    }
    if (refusesAdditions() || !controls_) {
        return;
    }
    const YxCString name = uniqueObjectName(*controls_, kind.typeName);
    ObjectInstance* object = controls_->addNew(kind.typeName, name.data());
    const QarvoSize units = frame() ? frame()->baseUnits : QarvoSize(8, 16);
    // The position goes in before the design object is made, because its constructor computes the
    // bounds from the properties. The pixel "W" and "H" are then written from those bounds.
    storeNewComponentPosition(*object, point, kCategoryControl, units);
    DesignObject* made = makeDesignObject(object);
    object->setIntProperty("W", made->bounds.width(), 0);
    object->setIntProperty("H", made->bounds.height(), 0);
}

void ClientContainerWindow::removeComponent(ObjectInstance* object) {
    if (controls_) {
        controls_->removeAndDestroy(object);
    }
}

// Runs for UndoSet::undo with records that the set still owns, so each object goes into the list
// as a fresh copy.
void ClientContainerWindow::restoreDeleted(const std::vector<const DeletedItem*>& items) {
    if (frame()) {
        frame()->clearOtherSelections(this);
    }
    hideSelection();
    selection().clear();
    for (const DeletedItem* item : items) {
        if (item->category != kCategoryControl || !controls_ || !item->object) {
            continue;
        }
        ObjectInstance* copy = new ObjectInstance(*item->object);
        // A pasted copy may hold the Name by now: two siblings may never share one.
        renameOnNameClash(*controls_, *copy);
        controls_->add(copy);
        DesignObject* made = makeDesignObject(copy);
        // The new object was just appended, hence the minus 1. With A and C left after B and D
        // were deleted from places 1 and 3, B finds a count of 3 and moves to place 1, while D
        // finds 4 and stays last.
        if (item->index >= 0 && size_t(item->index) < objectCount() - 1) {
            DesignItems& order = designObjectOrder();
            order.pop_back();
            order.insert(order.begin() + item->index, made);
        }
        selection().append(made);
    }
    drawSelection(0);
    if (hwnd()) {
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

void ClientContainerWindow::insertComponents(QarvoPoint point) {
    // A rectangle is taken for each clip, also for those skipped below, so that corners[i] belongs
    // to clip i.
    std::vector<QarvoRect> rects;
    for (const auto& entry : designClipboard()) {
        rects.push_back(entry->bounds);
    }
    const std::vector<QarvoPoint> corners = pasteCorners(rects, point);
    if (frame()) {
        frame()->clearOtherSelections(this);
    }
    hideSelection();
    selection().clear();
    const QarvoSize units = frame() ? frame()->baseUnits : QarvoSize(8, 16);
    for (size_t i = 0; i < designClipboard().size(); ++i) {
        const DesignClip& entry = *designClipboard()[i];
        if (entry.category != kCategoryControl || !controls_ || !entry.object) {
            continue;
        }
        ObjectInstance* copy = new ObjectInstance(*entry.object);
        storePastedPosition(*copy, corners[i], units);
        renameOnNameClash(*controls_, *copy);
        controls_->add(copy);
        selection().append(makeDesignObject(copy));
    }
    drawSelection(0);
    if (designerHost().objectManagerOpen()) {
        // The object manager is given the object of a single selection; any other count gives it
        // null.
        designerHost().showObjectInManager(selection().count() == 1 ? selection().first()->object
                                                                    : nullptr);
    }
    if (frame()) {
        frame()->updateAlignmentBar(selection().alignableCount());
    }
}

void ClientContainerWindow::orderTabs() {
    if (objectCount() == 0) {
        return;
    }
    // Objects without a tab stop carry 0 and so come first, in their earlier order. With numbers
    // 2, 0, 1 for A, B, C the order becomes B, C, A.
    DesignItems sorted = sortedByTabNumber(designObjects());
    designObjectOrder() = sorted;
    if (controls_) {
        // The list takes the new order; its objects stay where they are in the tree.
        std::vector<ObjectInstance*> order;
        for (DesignItem* item : sorted) {
            if (item->category == kCategoryControl) {
                order.push_back(item->object);
            }
        }
        // buildFromObject makes design objects in list order, so the new order also holds after a
        // rebuild.
        controls_->reorder(order);
    }
    if (hwnd()) {
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}
