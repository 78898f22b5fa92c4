// Design items for the canvas tests: a kind whose answers the test sets, and a container that
// records what the undo set asks of it.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "designer/canvas/design_item.h"
#include "designer/canvas/undo_set.h"
#include "objects/object_instance.h"

// Gives the canvas tests items and an owner without real controls behind them. An item answers the
// canvas's questions from public fields that a test sets beforehand, and notes its bounds each
// time it is told to store them. The owner creates items that point back to it, reports their
// order, and writes down what it is asked to restore, so a test can compare the records
// afterwards.
class TestItem : public DesignItem {
public:
    TestItem(const QarvoRect& bounds, unsigned mask = 0xFFFF, int category = kCategoryControl,
             DesignItemOwner* owner = nullptr, ObjectInstance* object = nullptr)
        : DesignItem(owner, bounds, mask, category, object) {}

    int canRemove() const override { return removable; }
    int canMove() const override { return movable; }
    int takesTabStop() const override { return tabStop; }
    void storeBounds() override { storedBounds.push_back(bounds); }

    int removable = 1;
    int movable = 1;
    int tabStop = 1;
    std::vector<QarvoRect> storedBounds;
};

// Owns its items; answers their order and keeps what restoreDeleted was given.
class RecordingOwner : public DesignItemOwner {
public:
    TestItem& add(const QarvoRect& bounds, unsigned mask = 0xFFFF, int category = kCategoryControl,
                  ObjectInstance* object = nullptr) {
        owned.push_back(std::make_unique<TestItem>(bounds, mask, category, this, object));
        order.push_back(owned.back().get());
        // The reference stays valid when more items are added, because the vector moves the
        // unique_ptrs and not the items.
        return *owned.back();
    }
    // Looks the item up by address in order, not in owned; an item taken out of order gives -1
    // though it still exists.
    int indexOfItem(const DesignItem* item) const override {
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == item)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Only records: no item is created or put back into order. Index, bounds and name are copied,
    // so the records don't depend on the deleted items after the call. The three lists grow
    // together, and an item without an object adds an empty name to keep them in step.
    void restoreDeleted(const std::vector<const DeletedItem*>& items) override {
        for (const DeletedItem* item : items) {
            restoredIndices.push_back(item->index);
            restoredBounds.push_back(item->bounds);
            restoredNames.push_back(item->object ? item->object->getProperty("Name").data() : "");
        }
    }

    std::vector<std::unique_ptr<TestItem>> owned;
    // Plain pointers into owned, so a test can rearrange or drop entries without destroying an
    // item.
    DesignItems order;
    std::vector<int> restoredIndices;
    std::vector<QarvoRect> restoredBounds;
    std::vector<std::string> restoredNames;
};

// Lets failure messages show coordinates; inline because several test sources include this header.
inline std::ostream& operator<<(std::ostream& out, const QarvoRect& r) {
    return out << "(" << r.left() << "," << r.top() << "," << r.right() << "," << r.bottom() << ")";
}
inline std::ostream& operator<<(std::ostream& out, const QarvoPoint& p) {
    return out << "(" << p.x << "," << p.y << ")";
}
