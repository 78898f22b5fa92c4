// Bounds from and to the position properties, new and pasted positions, Names and control ids.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "designer/canvas/design_item.h"
#include "designer/canvas/paste_placement.h"
#include "designer/canvas/position_bounds.h"
#include "designer/canvas/position_readout.h"
#include "designer/canvas/status_item_layout.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "ui/common/screen_metrics.h"
#include "design_item_fixture.h"

namespace {

const QarvoSize kBase(8, 16);  // 1 dialog unit = 2 by 2 pixels

// Index 0 holds pixels and index 1 dialog units. The two sets are written independently, so a test
// can make them disagree and see which one is read.
void setPosition(ObjectInstance& o, unsigned index, const char* x, const char* y, const char* w,
                 const char* h) {
    o.setProperty("X", x, index);
    o.setProperty("Y", y, index);
    o.setProperty("W", w, index);
    o.setProperty("H", h, index);
}

// Returns a copy of the text, so that comparisons go by content and not by pointer.
std::string text(ObjectInstance& o, const char* name, unsigned index) {
    return o.getProperty(name, index).data();
}

}  // namespace

TEST(PositionBounds, ControlsConvertBothCornersOrKeepTheirPixelSize) {
    ObjectInstance control;
    setPosition(control, 1, "5", "6", "20", "7");
    setPosition(control, 0, "0", "0", "33", "21");
    // In dialog units the right edge is 5 + 20 = 25, or 50 pixels, and the bottom 6 + 7 = 13, or
    // 26 pixels.
    EXPECT_EQ(controlBoundsFromProperties(control, kBase), QarvoRect(10, 12, 50, 26));
    control.setProperty("DefaultUnitsType", "1");
    // With this units type the corner still comes from the dialog units, but the size is taken
    // from the pixel values: 10 + 33 = 43 and 12 + 21 = 33. boundsFromDialogUnits() below ignores
    // the setting.
    EXPECT_EQ(controlBoundsFromProperties(control, kBase), QarvoRect(10, 12, 43, 33));
    EXPECT_EQ(boundsFromDialogUnits(control, kBase), QarvoRect(10, 12, 50, 26));
}

TEST(PositionBounds, MissingDamagedAndHugeValuesGiveBoundedRectangles) {
    struct Case {
        const char *x, *w;
        // Text that is no number counts as 0 and "12x" as its leading 12, which is 24 pixels. In
        // the third row X + W does not fit an int, so the sum has to be bounded too; both edges
        // land on the limit and the width becomes 0.
        QarvoRect expected;
    } cases[] = {
        {"", "", {0, 0, 0, 0}},
        {"abc", "12x", {0, 0, 24, 0}},
        {"2147483647", "2147483647", {kDesignCoordinateLimit, 0, kDesignCoordinateLimit, 0}},
        {"-2147483648", "5", {-kDesignCoordinateLimit, 0, -kDesignCoordinateLimit, 0}},
    };
    for (const Case& c : cases) {
        ObjectInstance control;
        setPosition(control, 1, c.x, "", c.w, "");
        EXPECT_EQ(controlBoundsFromProperties(control, kBase), c.expected) << c.x;
    }
    ObjectInstance empty;  // no position properties at all
    EXPECT_EQ(controlBoundsFromProperties(empty, kBase), QarvoRect());
}

TEST(PositionBounds, StoringSnapsToWholeDialogUnitsAndWritesBothUnits) {
    ObjectInstance control;
    // Reversed and off the dialog-unit grid: 23 px is 11.5 units and rounds to 12.
    const QarvoRect stored = storeControlBounds(control, QarvoRect(63, 41, 23, 11), kBase);
    EXPECT_EQ(stored, QarvoRect(24, 12, 64, 42));
    const char* expected[][3] = {
        {"X", "24", "12"}, {"Y", "12", "6"}, {"W", "40", "20"}, {"H", "30", "15"}};
    for (const auto& e : expected) {
        EXPECT_EQ(text(control, e[0], 0), e[1]) << e[0];
        EXPECT_EQ(text(control, e[0], 1), e[2]) << e[0];
    }
    // What was stored reads back as the same rectangle.
    EXPECT_EQ(controlBoundsFromProperties(control, kBase), stored);
}

TEST(PositionBounds, TheDesignedWindowSitsFifteenByTwentyEightUnitsIn) {
    ObjectInstance window;
    window.setProperty("isA", "Window");
    window.setProperty("W", "100", 1);
    window.setProperty("H", "50", 1);
    // Fixed metrics keep the result independent of the screen the test runs on.
    ScreenMetrics metrics;
    metrics.captionHeight = 18;
    metrics.frameWidth = 4;
    metrics.frameHeight = 4;
    // 15 and 28 units are 30 and 56 pixels; the size of 100 by 50 units adds 200 and 100.
    EXPECT_EQ(windowDesignBounds(window, kBase, kStyleCaption | kStyleThickFrame, metrics),
              QarvoRect(30, 56, 230, 156));
    // A Dialog's size is its client area: the window grows by its frame and caption.
    window.setProperty("isA", "Dialog");
    QarvoRect dialogOuter(30, 56, 230, 156);
    adjustWindowRect(dialogOuter, kStyleCaption | kStyleThickFrame, false, true, metrics);
    EXPECT_EQ(windowDesignBounds(window, kBase, kStyleCaption | kStyleThickFrame, metrics),
              dialogOuter);
    // The expected rectangle comes from adjustWindowRect() itself, so this check makes sure that
    // the adjustment really changed something.
    EXPECT_NE(dialogOuter, QarvoRect(30, 56, 230, 156));
}

TEST(PositionBounds, NewComponentsSnapToDialogUnitsOnlyWhenTheyAreControls) {
    ObjectInstance control, bitmap;
    // For a control the pixels are computed back from the rounded units, 13 -> 7 units -> 14. A
    // picture keeps its pixel position of 13, and only its units are rounded.
    storeNewComponentPosition(control, QarvoPoint(13, 9), kCategoryControl, kBase);
    storeNewComponentPosition(bitmap, QarvoPoint(13, 9), kCategoryPicture, kBase);
    EXPECT_EQ(text(control, "X", 1), "7");  // 6.5 rounds up
    EXPECT_EQ(text(control, "Y", 1), "5");
    EXPECT_EQ(text(control, "X", 0), "14");
    EXPECT_EQ(text(control, "Y", 0), "10");
    EXPECT_EQ(text(bitmap, "X", 1), "7");
    EXPECT_EQ(text(bitmap, "X", 0), "13");
    EXPECT_EQ(text(bitmap, "Y", 0), "9");
}

TEST(PastePlacement, EntriesKeepTheirPlacesAndTheirCornerLandsOnThePoint) {
    // The common corner is the smallest left and the smallest top, here 100 and 50. Each entry is
    // shifted by -90 and -40, so the second lands on 50, 40.
    const std::vector<QarvoRect> entries{{100, 50, 150, 70}, {140, 80, 160, 95}};
    EXPECT_EQ(pasteCorners(entries, QarvoPoint(10, 10)),
              (std::vector<QarvoPoint>{{10, 10}, {50, 40}}));
    EXPECT_TRUE(pasteCorners({}, QarvoPoint(10, 10)).empty());
    ObjectInstance copy;
    // A pasted position is not snapped: 41 pixels stay 41, although the 20.5 units are stored as
    // 21.
    storePastedPosition(copy, QarvoPoint(50, 41), kBase);
    EXPECT_EQ(text(copy, "X", 0), "50");
    EXPECT_EQ(text(copy, "Y", 0), "41");
    EXPECT_EQ(text(copy, "X", 1), "25");
    EXPECT_EQ(text(copy, "Y", 1), "21");
}

TEST(PastePlacement, ACopyWhoseNameIsTakenGetsTheNextNameOfItsType) {
    ObjectInstance window;
    ObjectContainer* controls = window.container("Controls");
    // The gap between the numbers matters: the new name follows the highest number, 7, and does
    // not fill the free 3.
    for (const char* name : {"Button1", "Button7", "button2"}) {
        ObjectInstance* o = controls->addNew("", name);
        o->setProperty("isA", "Button");
    }
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {{"Button7", "Button8"}, {"Button3", "Button3"}, {"", ""}};
    for (const Case& c : cases) {
        ObjectInstance copy;
        // The type has to be set before the call, because the new name is built from it.
        copy.setProperty("isA", "Button");
        copy.setProperty("Name", c.name);
        renameOnNameClash(*controls, copy);
        EXPECT_EQ(text(copy, "Name", 0), c.expected) << c.name;
    }
}

TEST(ControlIds, IdTextsGiveWindowIds) {
    // The comparison mode is global, so it is saved here and put back at the end. The checks in
    // between are of the kind that goes on after a failure, so the restoring line is still
    // reached.
    const int savedExact = stringCompareExact;
    stringCompareExact = 0;  // as the program runs: names ignore case
    struct Case {
        const char* text;
        // An empty or null text gives -1, which keeps it apart from text without a leading number,
        // which gives 0. Numbers too large for an int stop at its limits instead of wrapping.
        int id;
    } cases[] = {{"", -1},
                 {"IDOK", 1},
                 {"idcancel", 2},
                 {"IdYes", 6},
                 {"IDNO", 7},
                 {"12ab", 12},
                 {"ab12", 0},
                 {"-3", -3},
                 {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(controlIdFromText(c.text), c.id) << c.text;
    EXPECT_EQ(controlIdFromText(nullptr), -1);
    stringCompareExact = savedExact;
}

TEST(PositionReadout, ShowsCornerAndSizeInDialogUnitsWithTheName) {
    struct Case {
        QarvoRect bounds;
        QarvoSize base;
        const char* name;
        // In the first row the base is 6 by 13: x is 12 * 4 / 6 = 8, and y is 16 * 8 / 13 = 9.85,
        // rounded to 10. A null name reads like an empty one, and the two blanks before it stay.
        const char* expected;
    } cases[] = {
        {{12, 16, 42, 42}, {6, 13}, "Button1", "x,y: (8, 10)  w,h: (20, 16)  Button1"},
        {{0, 0, 0, 0}, {8, 16}, "", "x,y: (0, 0)  w,h: (0, 0)  "},
        {{-4, -2, 4, 2}, {8, 16}, nullptr, "x,y: (-2, -1)  w,h: (4, 2)  "},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(positionReadout(c.bounds, c.name, c.base).data(), c.expected);
}

TEST(StatusItemLayout, ItemsRunFromTheRightEdgeAndTheFillerTakesTheRest) {
    RecordingOwner owner;
    ObjectInstance objects[3];
    const char* widths[] = {"40", "60", "20"};
    DesignItems items;
    for (int i = 0; i < 3; ++i) {
        objects[i].setProperty("W", widths[i]);
        items.push_back(&owner.add(QarvoRect(), 0x188, kCategoryStatusItem, &objects[i]));
    }
    TestItem filler{QarvoRect()};
    // Items are placed from the last to the first, starting 2 pixels from the right edge, and each
    // takes its W plus 2. The last one thus covers 298 - 22 = 276 to 298, and the filler gets what
    // is left from 2 to 172.
    layoutStatusItems(items, filler, QarvoSize(300, 20));
    EXPECT_EQ(items[2]->bounds, QarvoRect(276, 0, 298, 20));
    EXPECT_EQ(items[1]->bounds, QarvoRect(214, 0, 276, 20));
    EXPECT_EQ(items[0]->bounds, QarvoRect(172, 0, 214, 20));
    EXPECT_EQ(filler.bounds, QarvoRect(2, 0, 172, 20));
    // A damaged or huge width stays within the coordinate limit.
    objects[1].setProperty("W", "99999999999");
    layoutStatusItems(items, filler, QarvoSize(300, 20));
    EXPECT_EQ(items[1]->bounds.width(), kDesignCoordinateLimit + 2);
    // The items take 2 + 22 + (limit + 2) + 42 pixels from the right edge, which is the limit plus
    // 68.
    EXPECT_EQ(items[0]->bounds.left(), 300 - (kDesignCoordinateLimit + 68));
    EXPECT_EQ(filler.bounds.right(), items[0]->bounds.left());
}
