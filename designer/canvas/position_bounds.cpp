/*
 * Translates between an object's text properties and pixel rectangles. Value 0 of X, Y, W and H
 * holds pixels and value 1 dialog units. Numbers read for bounds are limited to the design range,
 * and again after sums and conversions, so that a damaged file cannot overflow later arithmetic.
 * The store functions write both values, deriving one from the other.
 */
#include "designer/canvas/position_bounds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "designer/canvas/design_item.h"
#include "foundation/yxcompare.h"
#include "objects/object_instance.h"
#include "ui/common/dialog_units.h"
#include "ui/common/screen_metrics.h"

namespace {

int limited(int64_t v) {
    return limitCoordinate(v);
}

// The leading number of the value, as atoi reads it, but without its undefined result for
// numbers beyond the int range that a damaged file may hold.
int64_t leadingNumber(const char* text) {
    // The text "99999999999" gives 2147483647, and text without a number gives 0. The pointer must
    // not be null.
    return std::clamp<long long>(std::strtoll(text, nullptr, 10), INT32_MIN, INT32_MAX);
}

// Limited after the conversion, since scaling can take a coordinate out of the range again.
QarvoPoint toPixels(QarvoPoint p, QarvoSize base) {
    dialogToPixels(p, base);
    return QarvoPoint(limited(p.x), limited(p.y));
}

QarvoPoint toDialogUnits(QarvoPoint p, QarvoSize base) {
    pixelsToDialog(p, base);
    return QarvoPoint(limited(p.x), limited(p.y));
}

// Takes 64-bit values so that callers can add a size to a corner without overflow.
QarvoRect limitedRect(int64_t l, int64_t t, int64_t r, int64_t b) {
    return QarvoRect(limited(l), limited(t), limited(r), limited(b));
}

}  // namespace

int limitCoordinate(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, -kDesignCoordinateLimit, kDesignCoordinateLimit));
}

int readLimited(ObjectInstance& object, const char* name, unsigned index) {
    return limited(leadingNumber(object.getProperty(name, index).data()));
}

QarvoRect boundsFromDialogUnits(ObjectInstance& object, QarvoSize base) {
    const int x = readLimited(object, "X", 1), y = readLimited(object, "Y", 1);
    const QarvoPoint topLeft(x, y);
    // The far corner is added up in dialog units and converted as a whole, not the size by itself.
    // Two controls that touch in dialog units, one ending at 15 and the next starting there,
    // therefore touch in pixels too.
    const QarvoPoint bottomRight(limited(int64_t(x) + readLimited(object, "W", 1)),
                                 limited(int64_t(y) + readLimited(object, "H", 1)));
    return QarvoRect(toPixels(topLeft, base), toPixels(bottomRight, base));
}

QarvoRect controlBoundsFromProperties(ObjectInstance& object, QarvoSize base) {
    // With units type 1 the size comes from the pixel values while the position still comes from
    // dialog units. Any other number, or no number, takes both from dialog units.
    if (leadingNumber(object.getProperty("DefaultUnitsType").data()) != 1)
        return boundsFromDialogUnits(object, base);
    const QarvoPoint topLeft =
        toPixels(QarvoPoint(readLimited(object, "X", 1), readLimited(object, "Y", 1)), base);
    return limitedRect(topLeft.x, topLeft.y, int64_t(topLeft.x) + readLimited(object, "W", 0),
                       int64_t(topLeft.y) + readLimited(object, "H", 0));
}

QarvoRect storeControlBounds(ObjectInstance& object, QarvoRect b, QarvoSize base) {
    // A sizing drag can leave the edges crossed: left 50 and right 20 are stored as 20 and 50.
    b = limitedRect(std::min(b.left(), b.right()), std::min(b.top(), b.bottom()),
                    std::max(b.left(), b.right()), std::max(b.top(), b.bottom()));
    const QarvoPoint corner = toDialogUnits(b.topLeft, base);
    const QarvoPoint size = toDialogUnits(QarvoPoint(b.width(), b.height()), base);
    const QarvoPoint farCorner(limited(int64_t(corner.x) + size.x),
                               limited(int64_t(corner.y) + size.y));
    // Going back to pixels from the rounded units makes both stored values describe the same
    // rectangle. boundsFromDialogUnits with the same base units reads this rectangle again, and
    // the caller gets it because it may differ from the one passed in.
    const QarvoRect snapped(toPixels(corner, base), toPixels(farCorner, base));
    object.setIntProperty("X", snapped.left(), 0);
    object.setIntProperty("Y", snapped.top(), 0);
    object.setIntProperty("H", snapped.height(), 0);
    object.setIntProperty("W", snapped.width(), 0);
    object.setIntProperty("X", corner.x, 1);
    object.setIntProperty("Y", corner.y, 1);
    // Taken from the limited far corner, not from size, so that position plus size stays within
    // the range.
    object.setIntProperty("H", farCorner.y - corner.y, 1);
    object.setIntProperty("W", farCorner.x - corner.x, 1);
    return snapped;
}

QarvoRect windowDesignBounds(ObjectInstance& object, QarvoSize base, unsigned long styleBits,
                             const ScreenMetrics& metrics) {
    // The window's own X and Y are not used: it is placed at this fixed corner, in dialog units,
    // and only its size is read.
    constexpr int kLeft = 15, kTop = 28;
    const QarvoPoint topLeft = toPixels(QarvoPoint(kLeft, kTop), base);
    const QarvoPoint bottomRight =
        toPixels(QarvoPoint(limited(int64_t(kLeft) + readLimited(object, "W", 1)),
                            limited(int64_t(kTop) + readLimited(object, "H", 1))),
                 base);
    QarvoRect bounds(topLeft, bottomRight);
    // Only a Dialog has its rectangle adjusted for the style bits; a non-empty MenuName counts as
    // a menu.
    if (yxNamesEqual(object.getProperty("isA").data(), "Dialog")) {
        const bool hasMenu = object.getProperty("MenuName").length() != 0;
        adjustWindowRect(bounds, styleBits, hasMenu, true, metrics);
    }
    return bounds;
}

void storeNewComponentPosition(ObjectInstance& object, QarvoPoint point, int category,
                               QarvoSize base) {
    const QarvoPoint units = toDialogUnits(point, base);
    object.setIntProperty("X", units.x, 1);
    object.setIntProperty("Y", units.y, 1);
    // A control's pixels are recomputed from the rounded units so that both values agree. Other
    // categories keep the exact point in pixels.
    const QarvoPoint pixels = category == kCategoryControl ? toPixels(units, base) : point;
    object.setIntProperty("X", pixels.x, 0);
    object.setIntProperty("Y", pixels.y, 0);
}

// Gives -1 for null or empty text, the fixed number for the four known names, and otherwise the
// leading number: "105" gives 105, and a name not in the table gives 0.
int controlIdFromText(const char* text) {
    if (!text || !*text)
        return -1;
    struct NamedId {
        const char* name;
        int id;
    };
    static const NamedId kNamedIds[] = {{"IDOK", 1}, {"IDCANCEL", 2}, {"IDYES", 6}, {"IDNO", 7}};
    for (const NamedId& named : kNamedIds) {
        if (yxNamesEqual(text, named.name))
            return named.id;
    }
    return static_cast<int>(leadingNumber(text));
}
