// The course of mouse drags: arming, undo recording, moves, sizes and the canvas edge.
#include <gtest/gtest.h>

#include "designer/canvas/drag_tracker.h"
#include "designer/canvas/handle_geometry.h"
#include "designer/canvas/undo_set.h"
#include "design_item_fixture.h"

namespace {

// With a base of 8 by 16, a dialog unit is 8/4 = 2 pixels wide and 16/8 = 2 pixels high, so both
// grids measure in steps of two pixels.
const GridSettings kFree{QarvoSize(8, 16), 5, 5, false};
const GridSettings kSnapping{QarvoSize(8, 16), 5, 5, true};  // grid of 10 by 10 pixels

}  // namespace

TEST(DragTracker, AReleaseBeforeTheMoveIsArmedMovesNothingAndRecordsNothing) {
    RecordingOwner owner;
    TestItem& control = owner.add(QarvoRect(20, 20, 40, 30));
    UndoSet undo;
    DragTracker drag;
    drag.press(kDragMove, QarvoPoint(25, 25), kFree);
    // The press alone leaves the move unarmed, so this step of 35 pixels must return false and
    // must not touch the undo set either.
    EXPECT_FALSE(drag.step({&control}, QarvoPoint(60, 60), kFree, undo));
    EXPECT_FALSE(drag.release());
    EXPECT_EQ(control.bounds, QarvoRect(20, 20, 40, 30));
    EXPECT_FALSE(undo.undoAvailable());
}

TEST(DragTracker, ADragRecordsOnceSoUndoGoesBackBeforeTheWholeDrag) {
    RecordingOwner owner;
    TestItem& a = owner.add(QarvoRect(20, 20, 40, 30), 0x0FF);
    TestItem& b = owner.add(QarvoRect(50, 20, 70, 30), 0x0FF);
    UndoSet undo;
    DragTracker drag;
    drag.press(kDragMove, QarvoPoint(25, 25), kFree);
    drag.armMove();
    EXPECT_TRUE(drag.step({&a, &b}, QarvoPoint(30, 27), kFree, undo));
    // The second step counts from the pointer of the first: +5,+2 and then +3,-6 add up to +8,-4,
    // which takes the left edge from 20 to 28 and the top from 20 to 16.
    EXPECT_TRUE(drag.step({&a, &b}, QarvoPoint(33, 21), kFree, undo));
    EXPECT_EQ(a.bounds, QarvoRect(28, 16, 48, 26));
    EXPECT_EQ(b.bounds, QarvoRect(58, 16, 78, 26));
    EXPECT_TRUE(drag.release());
    EXPECT_EQ(drag.state(), kDragIdle);
    undo.undo();
    EXPECT_EQ(a.bounds, QarvoRect(20, 20, 40, 30));
    EXPECT_EQ(b.bounds, QarvoRect(50, 20, 70, 30));
}

TEST(DragTracker, AGridBoundControlStaysOnTheGridAfterEveryStep) {
    TestItem control(QarvoRect(20, 20, 40, 30));
    UndoSet undo;
    DragTracker drag;
    drag.press(kDragMove, QarvoPoint(25, 25), kSnapping);
    drag.armMove();
    // The path runs right and down and then back past the starting point, so the snapping is tried
    // for both directions of travel.
    const QarvoPoint path[] = {{27, 29}, {36, 31}, {48, 47}, {12, 3}};
    for (const QarvoPoint& p : path) {
        drag.step({&control}, p, kSnapping, undo);
        // The remainder keeps the sign of the dividend, so an off-grid negative edge would fail
        // here just as a positive one does.
        EXPECT_EQ(control.bounds.left() % 10, 0) << p;
        EXPECT_EQ(control.bounds.top() % 10, 0) << p;
        EXPECT_EQ(control.bounds.size(), QarvoSize(20, 10)) << p;
    }
    EXPECT_EQ(undo.kind(), kUndoMove);
}

TEST(DragTracker, MovingLeftStopsWhenAKeptObjectReachesMinusTen) {
    TestItem kept(QarvoRect(5, 40, 25, 50), 0x1FF);
    TestItem other(QarvoRect(100, 40, 120, 50), 0x0FF);
    UndoSet undo;
    DragTracker drag;
    drag.press(kDragMove, QarvoPoint(50, 45), kFree);
    drag.armMove();
    // A step of -20 would put the kept object at -15, so it is cut to -15 for the whole selection:
    // 5 becomes -10 and 100 becomes 85. The next step of -30 is cut to 0 and moves neither.
    drag.step({&kept, &other}, QarvoPoint(30, 45), kFree, undo);
    drag.step({&kept, &other}, QarvoPoint(0, 45), kFree, undo);
    EXPECT_EQ(kept.bounds.left(), -10);
    EXPECT_EQ(other.bounds.left(), 85);  // the same cut step
}

TEST(DragTracker, SizingNeedsNoArmingAndRecordsASize) {
    TestItem control(QarvoRect(20, 20, 40, 30), 0x0FF);
    UndoSet undo;
    DragTracker drag;
    drag.press(dragStateForPress(kCursorSizeWe, control.bounds, QarvoPoint(40, 25), 0),
               QarvoPoint(40, 25), kFree);
    EXPECT_EQ(drag.state(), kDragRight);
    // Only the right edge follows the pointer; the y of 99 is ignored because this state sizes in
    // one direction. No armMove() came first.
    EXPECT_TRUE(drag.step({&control}, QarvoPoint(57, 99), kFree, undo));
    EXPECT_EQ(control.bounds, QarvoRect(20, 20, 57, 30));
    EXPECT_EQ(undo.kind(), kUndoSize);
    // A band or an idle state changes no bounds.
    drag.press(kDragBand, QarvoPoint(0, 0), kFree);
    EXPECT_FALSE(drag.step({&control}, QarvoPoint(5, 5), kFree, undo));
}
