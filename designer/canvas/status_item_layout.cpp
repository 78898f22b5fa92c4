#include "designer/canvas/status_item_layout.h"

#include "designer/canvas/position_bounds.h"
#include "objects/object_instance.h"

void layoutStatusItems(const DesignItems& items, DesignItem& filler, QarvoSize client) {
    // Each width is within the coordinate limit; the running total is kept in 64 bits and the
    // edges are cut to the limit.
    long long total = 2;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        DesignItem* item = *it;
        const long long step = (item->object ? readLimited(*item->object, "W", 0) : 0) + 2;
        total += step;
        const int left = limitCoordinate(client.cx - total);
        item->bounds = QarvoRect(left, 0, limitCoordinate(left + step), client.cy);
    }
    filler.bounds = QarvoRect(2, 0, limitCoordinate(client.cx - total), client.cy);
}
