// The selected design objects of one container, in selection order. It holds pointers only:
// a design object leaves the selection before it is deleted.
#pragma once

#include <cstddef>

#include "designer/canvas/design_item.h"

class DesignSelection {
public:
    // With extend the object is taken out when it was selected, else added; without, an
    // unselected object becomes the whole selection and a selected one changes nothing (so a
    // drag moves the whole selection). Answers true when the object was not selected before.
    bool select(DesignItem* item, bool extend);
    void selectOnly(DesignItem* item);
    void append(DesignItem* item);
    void remove(const DesignItem* item);
    void clear() { items_.clear(); }

    bool contains(const DesignItem* item) const;
    bool empty() const { return items_.empty(); }
    size_t count() const { return items_.size(); }
    DesignItem* first() const { return items_.empty() ? nullptr : items_.front(); }
    const DesignItems& items() const { return items_; }

    // The count the alignment bar shows: a selection of only the window or a bar counts as
    // nothing to align.
    size_t alignableCount() const;
    // The same objects, in the order they have in the container.
    void orderLike(const DesignItems& containerOrder);

private:
    DesignItems items_;
};
