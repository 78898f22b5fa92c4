// ItemPane: a framework pane that owns a root display item and hands its painting, sizing, mouse
// and keys to that item tree. The status line and the tool bar stand on it; programs derive from
// those, so the pane keeps the window and pane operations in the framework's order.
#pragma once

#include "controlpack/items/display_item.h"
#include "qarvo/windows/qarvo_pane.h"

class ItemPane : public QarvoPane {
public:
    ItemPane(QarvoWindow* parent, QarvoSizer* sizer, DWORD style);
    ~ItemPane() override;
    int onSize(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;
    int paintWhole(int flags, int extra) override;

    // Appends the item to the root's children and draws it at once.
    void addItem(DisplayItem* item);
    RootItem* root() const { return root_; }

protected:
    // Adds the display's origin to the record's point, each coordinate kept to 16 bits.
    void toDrawing(QarvoEvent& event);

    RootItem* root_ = nullptr;
};
