// The framework's portable value types and lists.
#include <gtest/gtest.h>

#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/core/qarvo_lists.h"
#include "qarvo/core/qarvo_string.h"

namespace {

TEST(QarvoColour, ConvertsByKind) {
    struct Case {
        QarvoColour colour;
        unsigned long value;
    };
    // Kind 1 puts the first two bytes together as the index, 0x02 + (0x01 << 8) = 0x0102, ignores
    // the third and sets the top byte to 1. Kind 2 sets the top byte to 2 above blue, green and
    // red. Kind 9 converts like kind 2.
    const Case cases[] = {
        {QarvoColour(0x00FF0000UL), 0x00FF0000UL},         // blue, kind 0
        {QarvoColour(0x02, 0x01, 0x77, 1), 0x01000102UL},  // palette index 0x0102
        {QarvoColour(0x10, 0x20, 0x30, 2), 0x02302010UL},  // palette-relative
        {QarvoColour(0x10, 0x20, 0x30, 9), 0x02302010UL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned long>(c.colour), c.value);
    QarvoColour blue(0x00FF0000UL);
    // The value is laid out as 0x00BBGGRR, so FF in the third byte is blue 255.
    EXPECT_EQ(blue, QarvoColour(0, 0, 255, 0));
    blue.clear();
    EXPECT_EQ(blue, QarvoColour(0, 0, 0, 0));
}

TEST(QarvoGeometry, PointsFromLParamAreSigned) {
    // The low word is x and the high word y, each read as a signed 16-bit number: 0xFFFF becomes
    // -1, and 0xFFFB below becomes -5. Unsigned reading would break points left of or above the
    // origin.
    EXPECT_EQ(QarvoPoint::fromLParam(0xFFFF0001u), QarvoPoint(1, -1));
    EXPECT_EQ(QarvoPoint::fromLParam(0x0007FFFBu), QarvoPoint(-5, 7));
    EXPECT_EQ(QarvoPoint::fromLParam(0x7FFF8000u), QarvoPoint(-32768, 32767));
}

TEST(QarvoGeometry, RectangleArithmetic) {
    QarvoRect r(QarvoPoint(10, 20), QarvoSize(30, 40));
    EXPECT_EQ(r, QarvoRect(10, 20, 40, 60));
    EXPECT_EQ(r.size(), QarvoSize(30, 40));
    // Containment includes every edge.
    for (QarvoPoint p : {QarvoPoint(10, 20), QarvoPoint(40, 60), QarvoPoint(40, 20)})
        EXPECT_TRUE(r.contains(p));
    EXPECT_FALSE(r.contains(QarvoPoint(41, 30)));
    // Overlap is strict: touching rectangles do not intersect.
    EXPECT_FALSE(r.intersects(QarvoRect(40, 20, 50, 60)));
    // The overlap runs from 39 to 40 and from 59 to 60, the smallest that counts.
    EXPECT_TRUE(r.intersects(QarvoRect(39, 59, 50, 70)));
    // Takes the larger left and top (30, 50) and the smaller right and bottom (40, 60).
    EXPECT_EQ(r.intersection(QarvoRect(30, 50, 90, 90)), QarvoRect(30, 50, 40, 60));
    EXPECT_TRUE(r.intersection(QarvoRect(0, 0, 5, 5)).isEmpty());
    QarvoPoint p(1, 2);
    EXPECT_EQ(p += QarvoSize(3, 4), QarvoPoint(4, 6));
    EXPECT_EQ(p, QarvoPoint(4, 6));
    // Adding a size moves both corners and keeps the extent: (10, 20, 40, 60) becomes (0, 0, 30,
    // 40).
    r += QarvoSize(-10, -20);
    EXPECT_EQ(r, QarvoRect(0, 0, 30, 40));
}

TEST(QarvoDList, IteratesBothWaysAndRemovesWhileIterating) {
    int items[4] = {1, 2, 3, 4};
    QarvoDList list;
    // The list holds pointers into items, so the array must outlive it.
    for (int& i : items)
        list.append(&i);
    EXPECT_EQ(list.count(), 4);

    QarvoDListIterOf<int> it(list);
    while (int* p = it.next()) {
        if (*p % 2 == 0) {
            it.removeCurrent();
            // removeCurrent unlinks the entry without touching the count, so the caller lowers it:
            // two removals take it from 4 to 2.
            list.setCount(list.count() - 1);
        }
    }
    EXPECT_EQ(list.count(), 2);
    std::vector<int> forward, backward;
    QarvoDListIterOf<int> f(list);
    while (int* p = f.next())
        forward.push_back(*p);
    QarvoDListIterOf<int> b(list, QarvoDListIter::backward);
    while (int* p = b.next())
        backward.push_back(*p);
    EXPECT_EQ(forward, std::vector<int>({1, 3}));
    EXPECT_EQ(backward, std::vector<int>({3, 1}));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    // On an empty list the first next() already gives the null that ends iteration.
    EXPECT_EQ(QarvoDListIter(list).next(), nullptr);
}

TEST(QarvoPtrList, FrontInsertionAppendAndRemoval) {
    int a = 1, b = 2, c = 3;
    QarvoPtrList list;
    list.append(&b);
    list.insertFirst(&a);
    list.append(&c);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), &a);
    EXPECT_EQ(list.at(2), &c);
    // An index outside the list, on either side, gives null.
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_TRUE(list.remove(&b));
    EXPECT_FALSE(list.remove(&b));
    // Removing b moved c from index 2 to 1.
    EXPECT_EQ(list.indexOf(&c), 1);
}

TEST(QarvoString, HoldsATextNeverNull) {
    QarvoString s(nullptr);
    EXPECT_STREQ(s.c_str(), "");
    s = "abc";
    s += "de";
    EXPECT_EQ(s.length(), 5);
    // A given length takes just that many characters, here the first three; 0 gives an empty
    // string.
    EXPECT_EQ(QarvoString("abcdef", 3), QarvoString("abc"));
    EXPECT_TRUE(QarvoString("x", 0).isEmpty());
}

}  // namespace
