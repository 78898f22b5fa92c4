// The face of a design object that the canvas arithmetic, the selection and the undo set see:
// its rectangle on the container, its handles and behaviours, its category and tab number, and
// the project object it stands for. The design objects of the canvas derive from it.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_geometry.h"

class ObjectInstance;
class DesignItem;
struct DeletedItem;

// Bits of DesignItem::handleMask.
enum HandleMaskBits : unsigned {
    kHandleTopLeft = 0x001,
    kHandleTopMiddle = 0x002,
    kHandleTopRight = 0x004,
    kHandleRightMiddle = 0x008,
    kHandleBottomRight = 0x010,
    kHandleBottomMiddle = 0x020,
    kHandleBottomLeft = 0x040,
    kHandleLeftMiddle = 0x080,
    kHandleBits = 0x0FF,
    kKeptOnCanvas = 0x100,  // a move may not bring the left or top edge below -10
    kGridBound = 0x200,     // follows the grid and whole dialog units
};

// DesignItem::category.
enum DesignCategory : int {
    kCategoryControl = 0,
    kCategoryWindow = 1,
    kCategoryBar = 2,
    kCategoryPicture = 3,
    kCategoryStatusItem = 4,
    kCategoryToolItem = 5,
    kCategoryTable = 6,
    kCategoryPane = 7,
};

// The container a design item lies on, as the undo set needs it.
class DesignItemOwner {
public:
    virtual ~DesignItemOwner() = default;
    // The item's place in the container's design-object order, -1 when it is not there.
    virtual int indexOfItem(const DesignItem* item) const = 0;
    // Makes new objects and design objects from deleted ones, in order, and selects them.
    virtual void restoreDeleted(const std::vector<const DeletedItem*>& items) = 0;
};

class DesignItem {
public:
    DesignItem(DesignItemOwner* owner, const QarvoRect& bounds, unsigned handleMask, int category,
               ObjectInstance* object)
        : bounds(bounds),
          handleMask(handleMask),
          category(category),
          object(object),
          owner(owner) {}
    virtual ~DesignItem() = default;

    virtual int canRemove() const { return 1; }
    virtual int canMove() const { return 1; }
    virtual int takesTabStop() const { return 1; }
    // The bounds were changed: bring the window and the position properties up to date.
    virtual void storeBounds() {}

    bool gridBound() const { return (handleMask & kGridBound) != 0; }
    bool keptOnCanvas() const { return (handleMask & kKeptOnCanvas) != 0; }

    QarvoRect bounds;
    unsigned handleMask;
    int category;
    ObjectInstance* object;  // not owned
    int tabNumber = 0;       // 0: no tab stop
    DesignItemOwner* owner;  // not owned
};

using DesignItems = std::vector<DesignItem*>;
