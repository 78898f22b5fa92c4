// One step of undo for the canvas of a designer frame: the last move, size or delete, one record
// per design object. A delete keeps copies of the objects, never pointers into the project
// tree; moves and sizes point at live design objects, so the set must be emptied before anything
// but a recorded delete destroys design objects or containers (every rebuild of the window).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "designer/canvas/design_item.h"

class ObjectInstance;

enum UndoKind : int { kUndoMove = 1, kUndoSize = 2, kUndoDelete = 3 };

// A deleted design object as the container re-creates it: its kind, place and a copy of its
// object with the whole subtree.
struct DeletedItem {
    DeletedItem(const DesignItem& item, int index);
    ~DeletedItem();
    DeletedItem(const DeletedItem&) = delete;
    DeletedItem& operator=(const DeletedItem&) = delete;

    int index;  // place in the container's design-object order, -1 when it was not found
    int category;
    unsigned handleMask;
    QarvoRect bounds;
    std::unique_ptr<ObjectInstance> object;
    DesignItemOwner* owner;
};

// What the frame shows of the set: the Undo command's state and the property sheet.
class UndoObserver {
public:
    virtual ~UndoObserver() = default;
    virtual void undoEnabled(bool enabled) = 0;
    // Bounds were put back: the property sheet shows stale positions.
    virtual void boundsRestored() = 0;
};

class UndoSet {
public:
    explicit UndoSet(UndoObserver* observer = nullptr) : observer_(observer) {}
    ~UndoSet();
    UndoSet(const UndoSet&) = delete;
    UndoSet& operator=(const UndoSet&) = delete;

    // Replaces the records by the bounds of the listed objects (a move or a size). Undo is
    // enabled even for an empty list.
    void record(const DesignItems& selection, int kind);
    // Replaces the records by copies of the removable objects of the list. With none, the set
    // keeps what it holds and answers false.
    bool recordDelete(const DesignItems& selection);
    // Puts the bounds back, or has the container re-create the deleted objects; then empty.
    void undo();
    // Empties the set: before a rebuild of the designed window destroys its design objects.
    void clear();

    int kind() const { return kind_; }
    size_t recordCount() const { return kind_ == kUndoDelete ? deleted_.size() : moved_.size(); }
    bool undoAvailable() const { return enabled_; }

private:
    struct BoundsRecord {
        DesignItem* item;  // not owned
        QarvoRect oldBounds;
    };

    void discardRecords();
    void setEnabled(bool enabled);

    UndoObserver* observer_;
    int kind_ = 0;
    bool enabled_ = false;
    std::vector<BoundsRecord> moved_;
    std::vector<std::unique_ptr<DeletedItem>> deleted_;
};
