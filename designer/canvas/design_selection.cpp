/*
 * Keeps the selected objects as plain pointers in a list whose order is the order of selecting. A
 * click goes through select, which looks the object up by linear search and then toggles it,
 * replaces the list or leaves it alone. orderLike rebuilds the same list in the container's order.
 */
#include "designer/canvas/design_selection.h"

#include <algorithm>

bool DesignSelection::select(DesignItem* item, bool extend) {
    const bool wasSelected = contains(item);
    if (extend) {
        if (wasSelected)
            remove(item);
        else
            append(item);
    } else if (!wasSelected) {
        selectOnly(item);
    }
    return !wasSelected;
}

void DesignSelection::selectOnly(DesignItem* item) {
    items_.assign(1, item);
}

// Does not look for a duplicate; select calls it only after contains has found nothing.
void DesignSelection::append(DesignItem* item) {
    items_.push_back(item);
}

void DesignSelection::remove(const DesignItem* item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end())
        items_.erase(it);
}

bool DesignSelection::contains(const DesignItem* item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

size_t DesignSelection::alignableCount() const {
    if (items_.size() == 1 &&
        (items_[0]->category == kCategoryWindow || items_[0]->category == kCategoryBar))
        return 0;
    return items_.size();
}

// With a selection of C, A and a container of A, B, C the result is A, C.
void DesignSelection::orderLike(const DesignItems& containerOrder) {
    DesignItems ordered;
    ordered.reserve(items_.size());
    for (DesignItem* item : containerOrder) {
        if (contains(item))
            ordered.push_back(item);
    }
    // Objects the container does not hold keep their order after the others.
    for (DesignItem* item : items_) {
        if (std::find(ordered.begin(), ordered.end(), item) == ordered.end())
            ordered.push_back(item);
    }
    items_.swap(ordered);
}
