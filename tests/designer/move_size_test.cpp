// Arrow-key steps, the limit at the canvas edge, and the edges of sizing drags.
#include <gtest/gtest.h>

#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/move_size.h"
#include "design_item_fixture.h"

namespace {

const GridSettings kGrid{QarvoSize(8, 16), 5, 4, false};  // 1 dialog unit = 2 by 2 pixels

// Works on a copy, so kGrid keeps snapping off for the tests that use it directly.
GridSettings snapping() {
    GridSettings g = kGrid;
    g.snapToGrid = true;
    return g;
}

}  // namespace

TEST(ArrowSteps, EachKeyGivesAPixelStepAndAGridBoundStep) {
    struct Case {
        int key;
        bool snap;
        // Every key yields both steps at once; which of them an object takes is decided later,
        // when the selection moves. The free step stays at one pixel, while the grid-bound one is
        // a dialog unit of 2 pixels or, with snapping, a grid step of 10 by 8 pixels.
        QarvoSize free, bound;
    } cases[] = {
        {kKeyLeft, false, {-1, 0}, {-2, 0}},  // one dialog unit
        {kKeyUp, false, {0, -1}, {0, -2}},
        {kKeyRight, false, {1, 0}, {2, 0}},
        {kKeyDown, false, {0, 1}, {0, 2}},
        {kKeyLeft, true, {-1, 0}, {-10, 0}},  // one grid step of 5 by 4 dialog units
        {kKeyDown, true, {0, 1}, {0, 8}},
    };
    for (const Case& c : cases) {
        GridSettings grid = kGrid;
        grid.snapToGrid = c.snap;
        SelectionSteps steps;
        // An assertion that ends the test, because the steps mean nothing after a key that was not
        // recognised.
        ASSERT_TRUE(arrowSteps(c.key, grid, steps));
        EXPECT_EQ(steps.free, c.free) << c.key;
        EXPECT_EQ(steps.gridBound, c.bound) << c.key;
    }
    SelectionSteps steps;
    EXPECT_FALSE(arrowSteps(13, kGrid, steps));
}

TEST(ArrowSteps, KeptObjectsStopAtMinusTen) {
    struct Case {
        int left;
        int key;
        int expectedLeft;
    } cases[] = {
        {-8, kKeyLeft, -9},
        {-10, kKeyLeft, -10},
        {-12, kKeyLeft, -10},   // already beyond: moved back to the limit
        {-12, kKeyRight, -11},  // a positive step is never limited
    };
    for (const Case& c : cases) {
        TestItem toolItem(QarvoRect(c.left, 0, c.left + 20, 20), 0x100, kCategoryToolItem);
        SelectionSteps steps;
        arrowSteps(c.key, kGrid, steps);
        // The limit has to be applied after arrowSteps() and before moveSelection(), since it only
        // rewrites the steps. A negative step is raised to -10 minus the left edge where needed:
        // at -8 the bound is -2 and the step of -1 stands, at -10 it becomes 0, and at -12 it
        // becomes +2.
        limitAtCanvasEdge({&toolItem}, steps);
        moveSelection({&toolItem}, steps, kGrid);
        EXPECT_EQ(toolItem.bounds.left(), c.expectedLeft) << c.left;
        EXPECT_EQ(toolItem.bounds.width(), 20);
    }
}

TEST(ArrowSteps, TheLimitOfOneObjectHoldsForTheLaterOnesOfTheSameStep) {
    TestItem nearEdge(QarvoRect(-10, -9, 10, 10), 0x100);
    TestItem farAway(QarvoRect(100, 100, 120, 120), 0x100);
    // Without the 0x100 bit the object is not held at the edge. If it counted, its left edge of
    // -50 would turn the shared step into +40.
    TestItem unkept(QarvoRect(-50, 0, -40, 10), 0x000);
    // The 0x200 bit puts the object on the grid-bound step, which is limited separately from the
    // free one.
    TestItem bound(QarvoRect(-9, 0, 10, 10), 0x300);  // other step: not limited by nearEdge
    const DesignItems selection{&nearEdge, &farAway, &unkept, &bound};
    SelectionSteps steps;
    arrowSteps(kKeyLeft, kGrid, steps);
    limitAtCanvasEdge(selection, steps);
    moveSelection(selection, steps, kGrid);
    EXPECT_EQ(nearEdge.bounds.left(), -10);
    EXPECT_EQ(farAway.bounds.left(), 100);
    EXPECT_EQ(unkept.bounds.left(), -50);
    EXPECT_EQ(bound.bounds.left(), -10);  // its own step of -2 cut to -1
}

TEST(ArrowSteps, ImmovableObjectsStayAndNeitherLimitNorMove) {
    TestItem window(QarvoRect(-10, 0, 100, 100), 0x138);
    // The flags include 0x100 and the left edge is already at -10, so a window that counted would
    // cut the step to 0 and hold the control back as well.
    window.movable = 0;
    TestItem control(QarvoRect(0, 0, 10, 10), 0x100);
    SelectionSteps steps;
    arrowSteps(kKeyLeft, kGrid, steps);
    limitAtCanvasEdge({&window, &control}, steps);
    moveSelection({&window, &control}, steps, kGrid);
    EXPECT_EQ(window.bounds, QarvoRect(-10, 0, 100, 100));
    EXPECT_EQ(control.bounds.left(), -1);
}

TEST(ArrowSteps, GridBoundObjectsLandOnTheGridWithSnapping) {
    const GridSettings grid = snapping();
    TestItem control(QarvoRect(13, 7, 33, 27), 0xFFFF);
    SelectionSteps steps;
    arrowSteps(kKeyRight, grid, steps);
    // limitAtCanvasEdge() is left out because a step to the right is not limited. The vertical
    // step is 0, yet the top still moves from 7 to 8, as snapping works on both axes.
    moveSelection({&control}, steps, grid);
    // 13 + 10 = 23 px = 11.5 -> 12 dialog units, down to 10: 20 px; y 7 px = 3.5 -> 4 units.
    EXPECT_EQ(control.bounds, QarvoRect(20, 8, 40, 28));
}

TEST(SizeDrag, EachStateSetsItsEdgesToThePointer) {
    struct Case {
        int state;
        QarvoRect expected;
    } cases[] = {
        {kDragTop, {10, 7, 50, 40}},    {kDragTopRight, {10, 7, 61, 40}},
        {kDragRight, {10, 10, 61, 40}}, {kDragBottomRight, {10, 10, 61, 7}},
        {kDragBottom, {10, 10, 50, 7}}, {kDragBottomLeft, {61, 10, 50, 7}},
        {kDragLeft, {61, 10, 50, 40}},  {kDragTopLeft, {61, 7, 50, 40}},
    };
    for (const Case& c : cases) {
        TestItem free(QarvoRect(10, 10, 50, 40), 0x0FF);
        // The raw and the snapped pointer differ by one pixel, so an object without the 0x200 bit
        // that took the wrong one would show it. Edges dragged past their opposite stay reversed:
        // the bottom right state gives top 10 and bottom 7.
        sizeSelection({&free}, c.state, QarvoPoint(61, 7), QarvoPoint(60, 6), kGrid);
        EXPECT_EQ(free.bounds, c.expected) << c.state;
    }
}

TEST(SizeDrag, GridBoundObjectsTakeTheSnappedPointerAndPutTheFarEdgeOnTheGrid) {
    const GridSettings grid = snapping();
    TestItem control(QarvoRect(10, 10, 52, 40), 0xFFFF);
    TestItem picture(QarvoRect(10, 10, 52, 40), 0x0FF);
    // Dragging the left edge: the left edge takes the snapped pointer, the right edge is
    // truncated to the grid (52 px = 26 units -> 25 -> 50 px).
    sizeSelection({&control, &picture}, kDragLeft, QarvoPoint(23, 27), QarvoPoint(20, 24), grid);
    EXPECT_EQ(control.bounds, QarvoRect(20, 10, 50, 40));
    EXPECT_EQ(picture.bounds, QarvoRect(23, 10, 52, 40));
    TestItem tall(QarvoRect(10, 10, 50, 40), 0xFFFF);
    // Even the snapped pointer passed here is off the grid, and the edge is still brought onto it.
    // A pull of 3 pixels therefore leaves the control as it was.
    sizeSelection({&tall}, kDragBottom, QarvoPoint(0, 43), QarvoPoint(0, 43), grid);
    EXPECT_EQ(tall.bounds, QarvoRect(10, 10, 50, 40));  // 43 px = 21.5 -> 22 -> 20 units
}
