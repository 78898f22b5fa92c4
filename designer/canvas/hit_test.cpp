/*
 * Both searches run the same scan over the container's objects and differ only in the test that
 * lets an object take part.
 */
#include "designer/canvas/hit_test.h"

#include <cstdint>

namespace {

template <typename Accept>
DesignItem* nearestCornerAt(const DesignItems& items, QarvoPoint p, Accept accept) {
    DesignItem* best = nullptr;
    int64_t bestDistance = 0;
    for (DesignItem* item : items) {
        if (!accept(*item) || !item->bounds.contains(p))
            continue;
        // The point lies inside, so no absolute values are needed. At (25, 35) a group box at (0,
        // 0) scores 60 and a button at (20, 30) scores 10, so the button wins.
        const int64_t distance =
            int64_t(p.x) - item->bounds.left() + int64_t(p.y) - item->bounds.top();
        if (!best || distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

DesignItem* findDesignItemAt(const DesignItems& items, QarvoPoint point) {
    return nearestCornerAt(items, point, [](const DesignItem&) { return true; });
}

DesignItem* findTabStopAt(const DesignItems& items, QarvoPoint point, int tabClicks) {
    return nearestCornerAt(
        items, point, [tabClicks](const DesignItem& item) { return item.tabNumber > tabClicks; });
}
