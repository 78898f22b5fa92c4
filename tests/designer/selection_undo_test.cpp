// The selection of a container and the one step of undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/canvas/design_selection.h"
#include "designer/canvas/undo_set.h"
#include "objects/object_instance.h"
#include "design_item_fixture.h"

namespace {

// Notes what the undo set reports, so the tests can check the order of the enabling calls and the
// number of repaints.
class RecordingUndoObserver : public UndoObserver {
public:
    void undoEnabled(bool enabled) override { states.push_back(enabled); }
    void boundsRestored() override { ++sheetRepaints; }
    std::vector<bool> states;
    // Goes up once for each boundsRestored() call, however many objects the undo put back.
    int sheetRepaints = 0;
};

}  // namespace

TEST(DesignSelection, ClicksWithAndWithoutShift) {
    TestItem a{QarvoRect()}, b{QarvoRect()}, c{QarvoRect()};
    DesignSelection s;
    // The result tells whether the click newly selected the object. It is false both when the
    // object was already selected and when Shift took it out.
    EXPECT_TRUE(s.select(&a, false));
    EXPECT_TRUE(s.select(&b, true));  // Shift adds
    EXPECT_EQ(s.items(), (DesignItems{&a, &b}));
    EXPECT_FALSE(s.select(&a, false));  // a selected object keeps the whole selection
    EXPECT_EQ(s.items(), (DesignItems{&a, &b}));
    EXPECT_FALSE(s.select(&a, true));  // Shift on a selected object takes it out
    EXPECT_EQ(s.items(), (DesignItems{&b}));
    EXPECT_TRUE(s.select(&c, false));  // another object alone
    EXPECT_EQ(s.items(), (DesignItems{&c}));
    EXPECT_EQ(s.first(), &c);
    s.clear();
    EXPECT_EQ(s.first(), nullptr);
}

TEST(DesignSelection, TheWindowOrABarAloneLeavesNothingToAlign) {
    TestItem window(QarvoRect(), 0x38, kCategoryWindow), bar(QarvoRect(), 0x120, kCategoryBar);
    TestItem control{QarvoRect()};
    struct Case {
        DesignItems items;
        // A window or bar is left out only when it is the sole selected object. Next to another
        // object it counts like any other, so a window with a control gives 2.
        size_t count;
    } cases[] = {{{}, 0},         {{&window}, 0},           {{&bar}, 0},
                 {{&control}, 1}, {{&window, &control}, 2}, {{&window, &bar}, 2}};
    for (const Case& c : cases) {
        DesignSelection s;
        for (DesignItem* item : c.items)
            s.append(item);
        EXPECT_EQ(s.alignableCount(), c.count);
    }
}

TEST(DesignSelection, OrderLikeTheContainerKeepsTheSameObjects) {
    TestItem a{QarvoRect()}, b{QarvoRect()}, c{QarvoRect()}, stray{QarvoRect()};
    DesignSelection s;
    for (DesignItem* item : DesignItems{&c, &stray, &a})
        s.append(item);
    // Objects found in the given list take its order; b is in the list but was not selected and is
    // not added. The stray object is not in the list and stays, at the end.
    s.orderLike({&a, &b, &c});
    EXPECT_EQ(s.items(), (DesignItems{&a, &c, &stray}));
}

TEST(UndoSet, AMoveOrSizeGoesBackToTheBoundsOfItsRecording) {
    RecordingOwner owner;
    TestItem& a = owner.add(QarvoRect(0, 0, 10, 10));
    TestItem& b = owner.add(QarvoRect(20, 0, 30, 10));
    RecordingUndoObserver observer;
    UndoSet undo(&observer);
    undo.record({&a, &b}, kUndoMove);  // once, at the first step of a drag
    a.bounds = QarvoRect(5, 5, 15, 15);
    // The bounds change twice after a single record(), as in a drag of several steps. Undo must
    // return to the recorded bounds and not to the step before the last.
    a.bounds = QarvoRect(7, 7, 17, 17);
    b.bounds = QarvoRect(27, 7, 37, 17);
    undo.undo();
    EXPECT_EQ(a.bounds, QarvoRect(0, 0, 10, 10));
    EXPECT_EQ(b.bounds, QarvoRect(20, 0, 30, 10));
    // Exactly one entry: undo writes the bounds back through the item once, while the direct
    // assignments above store nothing.
    EXPECT_EQ(a.storedBounds, (std::vector<QarvoRect>{{0, 0, 10, 10}}));
    EXPECT_EQ(observer.sheetRepaints, 1);
    EXPECT_FALSE(undo.undoAvailable());
    // A second undo does nothing.
    a.bounds = QarvoRect(1, 1, 2, 2);
    undo.undo();
    EXPECT_EQ(a.bounds, QarvoRect(1, 1, 2, 2));
    // One true from record() and one false from each undo(). The second call changes no bounds but
    // still reports the disabled state.
    EXPECT_EQ(observer.states, (std::vector<bool>{true, false, false}));
}

TEST(UndoSet, EachRecordReplacesThePreviousOne) {
    RecordingOwner owner;
    TestItem& a = owner.add(QarvoRect(0, 0, 10, 10));
    UndoSet undo;
    undo.record({&a}, kUndoMove);
    a.bounds = QarvoRect(1, 0, 11, 10);
    // There is one level of undo only, so this record drops the move. The undo below leads to 1,
    // 0, 11, 10 and no longer to the starting place.
    undo.record({&a}, kUndoSize);
    a.bounds = QarvoRect(1, 0, 20, 10);
    EXPECT_EQ(undo.kind(), kUndoSize);
    undo.undo();
    EXPECT_EQ(a.bounds, QarvoRect(1, 0, 11, 10));
}

TEST(UndoSet, AnEmptyRecordStillEnablesUndo) {
    RecordingUndoObserver observer;
    UndoSet undo(&observer);
    undo.record({}, kUndoMove);  // an arrow key with nothing selected
    EXPECT_TRUE(undo.undoAvailable());
    EXPECT_EQ(undo.recordCount(), 0u);
    undo.undo();
    EXPECT_FALSE(undo.undoAvailable());
    // No bounds went back, so the observer is not asked to repaint, although the undo itself was
    // used up.
    EXPECT_EQ(observer.sheetRepaints, 0);
}

TEST(UndoSet, ADeleteKeepsCopiesThatOutliveTheDeletedObjects) {
    RecordingOwner owner;
    auto* first = new ObjectInstance();
    auto* third = new ObjectInstance();
    first->setProperty("Name", "Edit1");
    third->setProperty("Name", "Button3");
    owner.add(QarvoRect(0, 0, 5, 5), 0xFFFF, kCategoryControl, first);
    owner.add(QarvoRect(10, 0, 15, 5));
    TestItem& deleted = owner.add(QarvoRect(20, 0, 25, 5), 0xFFFF, kCategoryControl, third);
    UndoSet undo;
    // The objects are passed in the order 2, 0 and not in that of the container. Each record has
    // to carry its own index, since the restoring follows the order of the records.
    ASSERT_TRUE(undo.recordDelete({&deleted, owner.order[0]}));
    EXPECT_EQ(undo.kind(), kUndoDelete);
    // The project objects go, as the delete destroys them.
    delete third;
    delete first;
    // The item must not keep the pointer to the destroyed object. The names checked below can come
    // only from the copies made by recordDelete().
    deleted.object = nullptr;
    undo.undo();
    EXPECT_EQ(owner.restoredIndices, (std::vector<int>{2, 0}));
    EXPECT_EQ(owner.restoredNames, (std::vector<std::string>{"Button3", "Edit1"}));
    EXPECT_EQ(owner.restoredBounds, (std::vector<QarvoRect>{{20, 0, 25, 5}, {0, 0, 5, 5}}));
    EXPECT_EQ(undo.recordCount(), 0u);
}

TEST(UndoSet, ADeleteOfOnlyUnremovableObjectsKeepsThePreviousRecord) {
    RecordingOwner owner;
    TestItem& window = owner.add(QarvoRect(0, 0, 100, 100), 0x38, kCategoryWindow);
    window.removable = 0;
    TestItem& control = owner.add(QarvoRect(10, 10, 20, 20));
    UndoSet undo;
    undo.record({&control}, kUndoMove);
    control.bounds = QarvoRect(11, 10, 21, 20);
    // A false result means that nothing was recorded. The earlier move stays in place and can
    // still be undone.
    EXPECT_FALSE(undo.recordDelete({&window}));
    EXPECT_EQ(undo.kind(), kUndoMove);
    undo.undo();
    EXPECT_EQ(control.bounds, QarvoRect(10, 10, 20, 20));
    // With a removable object beside it only that one is kept.
    ObjectInstance object;
    // A delete record copies the project object, so the control is given one before it is
    // recorded.
    control.object = &object;
    ASSERT_TRUE(undo.recordDelete({&window, &control}));
    EXPECT_EQ(undo.recordCount(), 1u);
}

TEST(UndoSet, ClearingBeforeARebuildLeavesNothingToReachDestroyedObjects) {
    // Declared before the undo set so that it outlives it; the set keeps a pointer to the
    // observer.
    RecordingUndoObserver observer;
    UndoSet undo(&observer);
    {
        RecordingOwner owner;
        TestItem& a = owner.add(QarvoRect(0, 0, 10, 10));
        undo.record({&a}, kUndoMove);
        // The records refer to items of the owner, so they have to be cleared while the owner
        // still exists. The closing brace destroys both the owner and its items.
        undo.clear();  // the rebuild then destroys the owner and its items
    }
    undo.undo();  // under the sanitizers, any use of the freed items would show here
    EXPECT_EQ(observer.sheetRepaints, 0);
    EXPECT_FALSE(undo.undoAvailable());
}
