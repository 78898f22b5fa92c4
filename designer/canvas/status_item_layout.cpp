#include "designer/canvas/status_item_layout.h"

#include "designer/canvas/position_bounds.h"
#include "objects/object_instance.h"

void layoutStatusItems(const DesignItems& items, DesignItem& filler, QarvoSize client) {
    // Widths are within the coordinate limit, so the running total of any realistic row fits;
    // it is kept in 64 bits and cut to the limit for the rectangles anyway.
    long long total = 2;
    auto limited = [](long long v) {
        return static_cast<int>(v < -kDesignCoordinateLimit ? -kDesignCoordinateLimit
                                : v > kDesignCoordinateLimit ? kDesignCoordinateLimit
                                                             : v);
    };
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        DesignItem* item = *it;
        const long long step = (item->object ? readLimited(*item->object, "W", 0) : 0) + 2;
        total += step;
        const int left = limited(client.cx - total);
        item->bounds = QarvoRect(left, 0, limited(left + step), client.cy);
    }
    filler.bounds = QarvoRect(2, 0, limited(client.cx - total), client.cy);
}
