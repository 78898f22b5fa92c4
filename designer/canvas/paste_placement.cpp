/*
 * Works out where pasted objects go, writes their position and settles their names. pasteCorners
 * handles all entries at once because it needs their common corner; the other two functions work
 * on one object each.
 */
#include "designer/canvas/paste_placement.h"

#include <algorithm>

#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "ui/common/dialog_units.h"

std::vector<QarvoPoint> pasteCorners(const std::vector<QarvoRect>& entries, QarvoPoint point) {
    // The starting values of 9999 are those of the common rectangle of an empty clipboard.
    int minX = 9999, minY = 9999;
    // Entries at (10, 20) and (30, 25) pasted at (100, 100) land at (100, 100) and (120, 105).
    // Without entries the result is empty.
    for (const QarvoRect& r : entries) {
        minX = std::min(minX, r.left());
        minY = std::min(minY, r.top());
    }
    std::vector<QarvoPoint> corners;
    corners.reserve(entries.size());
    for (const QarvoRect& r : entries)
        corners.emplace_back(r.left() - minX + point.x, r.top() - minY + point.y);
    return corners;
}

void storePastedPosition(ObjectInstance& object, QarvoPoint corner, QarvoSize baseUnits) {
    object.setIntProperty("X", corner.x, 0);
    object.setIntProperty("Y", corner.y, 0);
    QarvoPoint units = corner;
    pixelsToDialog(units, baseUnits);
    object.setIntProperty("X", units.x, 1);
    object.setIntProperty("Y", units.y, 1);
}

void renameOnNameClash(const ObjectContainer& list, ObjectInstance& copy) {
    const YxCString name = copy.getProperty("Name");
    for (unsigned i = 0; i < list.count(); ++i) {
        ObjectInstance* sibling = list.at(i);
        // The copy may already be in the list, so it must not count as a clash with itself.
        if (sibling != &copy && sibling->hasName(name.data())) {
            const YxCString type = copy.getProperty("isA");
            copy.setProperty("Name", uniqueObjectName(list, type.data()));
            return;
        }
    }
}
