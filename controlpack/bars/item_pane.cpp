#include "controlpack/bars/item_pane.h"

#include <new>

#include "controlpack/items/item_lock.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

ItemPane::ItemPane(QarvoWindow* parent, QarvoSizer* sizer, DWORD style) : QarvoPane(parent, sizer, style) {
    root_ = new (std::nothrow) RootItem(this);
}

ItemPane::~ItemPane() {
    if (root_) {
        root_->setSizer(nullptr);  // the root shares the pane's own sizer
        delete root_;
        root_ = nullptr;
    }
}

void ItemPane::toDrawing(QarvoEvent& event) {
    QarvoPoint p = QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam));
    QarvoPoint o = display() ? display()->origin() : QarvoPoint();
    DWORD x = static_cast<DWORD>(p.x + o.x) & 0xFFFF;
    DWORD y = static_cast<DWORD>(p.y + o.y) & 0xFFFF;
    event.lParam = static_cast<LPARAM>(x | (y << 16));
}

int ItemPane::onPaint(QarvoEvent&) {
    if (!root_ || !display())
        return 1;
    ItemLock lock(display());
    QarvoRect r = display()->updateRect();
    root_->draw(&r);
    return 1;
}

int ItemPane::onSize(QarvoEvent&) {
    sizer()->update();
    if (root_)
        root_->layout();
    if (display())
        display()->refresh(0, 1);
    return 1;
}

int ItemPane::onButtonUp(QarvoEvent& event) {
    return root_ && root_->isActive() ? root_->onButtonUp(event) : 0;
}

int ItemPane::onChar(QarvoEvent& event) {
    return root_ && root_->isActive() ? root_->onChar(event) : 0;
}

int ItemPane::onButtonDown(QarvoEvent& event) {
    if (!root_ || !root_->isActive())
        return 0;
    if (hwnd())
        SetFocus(hwnd());
    toDrawing(event);
    return root_->onButtonDown(event);
}

int ItemPane::onMouseMove(QarvoEvent& event) {
    if (!root_ || !root_->isActive())
        return 0;
    toDrawing(event);
    return root_->onMouseMove(event);
}

int ItemPane::paintWhole(int flags, int extra) {
    QarvoDisplay* d = display();
    if (d) {
        ItemLock lock(d);
        QarvoRect full = d->bounds();
        QarvoSize kept = sizer()->size();
        sizer()->setSize(full.width(), full.height());
        sizer()->recompute();
        QarvoEvent none = {0, 0, WM_PAINT, hwnd()};
        onPaint(none);
        sizer()->setSize(kept.cx, kept.cy);
        sizer()->recompute();
    }
    return QarvoPane::paintWhole(flags, extra);
}

void ItemPane::addItem(DisplayItem* item) {
    if (!root_ || !item)
        return;
    root_->addChild(item);
    ItemLock lock(display());
    item->draw(nullptr);
}
