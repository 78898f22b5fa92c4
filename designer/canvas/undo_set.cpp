/*
 * Holds one step of undo, either old bounds beside pointers to live design objects or owned copies
 * of deleted ones, with kind_ telling which list counts. A new record replaces the old one and
 * undo consumes it. Recording, undoing and clearing end in setEnabled, which tells the observer if
 * there is one.
 */
#include "designer/canvas/undo_set.h"

#include "objects/object_instance.h"

DeletedItem::DeletedItem(const DesignItem& item, int index)
    : index(index),
      category(item.category),
      handleMask(item.handleMask),
      bounds(item.bounds),
      object(item.object ? new ObjectInstance(*item.object) : nullptr),
      owner(item.owner) {}

DeletedItem::~DeletedItem() = default;

UndoSet::~UndoSet() = default;

void UndoSet::record(const DesignItems& selection, int kind) {
    discardRecords();
    kind_ = kind;
    for (DesignItem* item : selection)
        moved_.push_back({item, item->bounds});
    setEnabled(true);
}

bool UndoSet::recordDelete(const DesignItems& selection) {
    // The copies are collected aside first, so that a selection with nothing removable leaves the
    // earlier step intact.
    std::vector<std::unique_ptr<DeletedItem>> copies;
    for (const DesignItem* item : selection) {
        if (!item->canRemove())
            continue;
        // The place must be read while the object is still in its container's order.
        const int index = item->owner ? item->owner->indexOfItem(item) : -1;
        copies.push_back(std::make_unique<DeletedItem>(*item, index));
    }
    if (copies.empty())
        return false;
    discardRecords();
    kind_ = kUndoDelete;
    deleted_.swap(copies);
    setEnabled(true);
    return true;
}

void UndoSet::undo() {
    if (kind_ == kUndoDelete) {
        // The first record's owner re-creates the whole list, so the records are expected to come
        // from one container.
        if (!deleted_.empty() && deleted_.front()->owner) {
            std::vector<const DeletedItem*> items;
            for (const auto& item : deleted_)
                items.push_back(item.get());
            deleted_.front()->owner->restoreDeleted(items);
        }
    } else if (!moved_.empty()) {
        for (const BoundsRecord& r : moved_) {
            r.item->bounds = r.oldBounds;
            r.item->storeBounds();
        }
        if (observer_)
            observer_->boundsRestored();
    }
    // restoreDeleted gets plain pointers into deleted_, so the records go after it returns.
    discardRecords();
    setEnabled(false);
}

void UndoSet::clear() {
    discardRecords();
    setEnabled(false);
}

void UndoSet::discardRecords() {
    moved_.clear();
    deleted_.clear();
}

void UndoSet::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (observer_)
        observer_->undoEnabled(enabled);
}
