/*
 * Routes the pane's window events to the itemRouting functions along with the root item, so the
 * handlers keep no state of their own. The root is allocated without throwing and may be null:
 * addItem() and the destructor test for that, while the handlers pass the pointer on as it is.
 * paintWhole() and addItem() hold an ItemLock on the display while they draw.
 */
#include "controlpack/bars/item_pane.h"

#include <new>

#include "controlpack/items/item_lock.h"
#include "controlpack/items/item_routing.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

ItemPane::ItemPane(QarvoWindow* parent, QarvoSizer* sizer, DWORD style)
    : QarvoPane(parent, sizer, style) {
    root_ = new (std::nothrow) RootItem(this);
}

ItemPane::~ItemPane() {
    if (root_) {
        root_->setSizer(nullptr);  // the root shares the pane's own sizer
        delete root_;
        root_ = nullptr;
    }
}

// Kept as the pane's own operation for the status line, the tool bar and programs deriving from
// them.
void ItemPane::toDrawing(QarvoEvent& event) {
    itemRouting::toDrawing(event, display());
}

int ItemPane::onPaint(QarvoEvent&) {
    return itemRouting::paint(root_, display());
}
int ItemPane::onSize(QarvoEvent&) {
    return itemRouting::size(this, root_);
}
int ItemPane::onButtonUp(QarvoEvent& event) {
    return itemRouting::buttonUp(root_, event);
}
int ItemPane::onChar(QarvoEvent& event) {
    return itemRouting::character(root_, event);
}
int ItemPane::onButtonDown(QarvoEvent& event) {
    return itemRouting::buttonDown(this, root_, event);
}
int ItemPane::onMouseMove(QarvoEvent& event) {
    return itemRouting::mouseMove(this, root_, event);
}

int ItemPane::paintWhole(int flags, int extra) {
    QarvoDisplay* d = display();
    if (d) {
        ItemLock lock(d);
        QarvoRect full = d->bounds();
        // The sizer takes the display's bounds just for this paint and then gets its former size
        // back. Each change needs its own recompute(), or the layout would not match the size.
        QarvoSize kept = sizer()->size();
        sizer()->setSize(full.width(), full.height());
        sizer()->recompute();
        QarvoEvent none = {0, 0, WM_PAINT, hwnd()};
        onPaint(none);
        sizer()->setSize(kept.cx, kept.cy);
        sizer()->recompute();
    }
    // Runs after the lock's scope has ended, and also when there is no display.
    return QarvoPane::paintWhole(flags, extra);
}

void ItemPane::addItem(DisplayItem* item) {
    if (!root_ || !item)
        return;
    root_->addChild(item);
    ItemLock lock(display());
    item->draw(nullptr);
}
