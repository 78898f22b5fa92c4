// Ownership and re-entrancy: deletion paths, handlers that go away while they run, timers and
// delayed calls that outlive nothing.
#include "tests/qarvo/core_fixture.h"

#include "qarvo/core/qarvo_timer.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// Makes a 10 by 10 child that its parent will delete. The counter is attached after construction
// and may be null, in which case the destructor counts nothing. A counter that is given must still
// exist when the parent goes.
RecordingWindow* childOf(QarvoWindow* parent, int* deletions) {
    RecordingWindow* w = new RecordingWindow(parent, WS_CHILD, new QarvoSizer(0, 0, 10, 10));
    w->deletions = deletions;
    return w;
}

TEST_F(CoreTest, AutoDeleteWindowIsDeletedOnceWhenItsSystemWindowGoes) {
    int deleted = 0;
    RecordingWindow* w = new RecordingWindow;
    w->deletions = &deleted;
    w->setAutoDelete(true);
    // The handle is copied first because DestroyWindow deletes the object along the way; reading
    // it from the window afterwards would touch freed memory.
    HWND hwnd = w->hwnd();
    DestroyWindow(hwnd);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(QarvoWindow::fromHandle(hwnd), nullptr);

    // An explicit delete of an auto-delete window: its own WM_NCDESTROY does not delete again.
    int deleted2 = 0;
    RecordingWindow* v = new RecordingWindow;
    v->deletions = &deleted2;
    v->setAutoDelete(true);
    HWND vh = v->hwnd();
    delete v;
    EXPECT_EQ(deleted2, 1);
    EXPECT_FALSE(IsWindow(vh));
}

TEST_F(CoreTest, DeletingAWindowDeletesChildrenHandlersSystemWindowAndMapEntry) {
    int deleted = 0;
    RecordingWindow* top = new RecordingWindow;
    RecordingWindow* a = childOf(top, &deleted);
    RecordingWindow* b = childOf(a, &deleted);
    Receiver r;
    b->addCommandHandler(&r, &Receiver::take, 1, 2);
    HWND th = top->hwnd(), ah = a->hwnd(), bh = b->hwnd();
    // The count is taken while the three windows exist and compared as a difference, so other
    // entries in the map do not matter. Removing top, child and grandchild must lower it by
    // exactly three.
    int mapped = app_->windowMap().count();
    delete top;
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(IsWindow(th));
    EXPECT_FALSE(IsWindow(ah));
    EXPECT_FALSE(IsWindow(bh));
    EXPECT_EQ(app_->windowMap().count(), mapped - 3);

    // Deleting a child alone unlinks it from its parent.
    RecordingWindow parent;
    RecordingWindow* c = childOf(&parent, nullptr);
    delete c;
    EXPECT_TRUE(parent.children().empty());
}

TEST_F(CoreTest, DestroyedParentDeletesAutoChildAtOnceAndPlainChildWithTheObject) {
    int autoDeleted = 0, plainDeleted = 0;
    RecordingWindow* top = new RecordingWindow;
    RecordingWindow* autoChild = childOf(top, &autoDeleted);
    autoChild->setAutoDelete(true);
    RecordingWindow* plain = childOf(top, &plainDeleted);
    // Destroys just the system windows, parent and children alike, while the top object lives on.
    // The auto-delete child is deleted during this call and leaves the parent's list. The plain
    // child is merely marked as destroyed and stays listed until its parent object is deleted,
    // which is when its counter rises.
    DestroyWindow(top->hwnd());
    EXPECT_EQ(autoDeleted, 1);
    EXPECT_EQ(plainDeleted, 0);
    EXPECT_TRUE(plain->isDestroyed());
    EXPECT_EQ(top->children(), std::vector<QarvoWindow*>({plain}));
    delete top;
    EXPECT_EQ(autoDeleted, 1);
    EXPECT_EQ(plainDeleted, 1);
}

TEST_F(CoreTest, DeleteThisInsideOnCommandIsSafe) {
    int deleted = 0;
    RecordingWindow* w = new RecordingWindow;
    w->deletions = &deleted;
    w->deleteOnCommand = true;
    HWND hwnd = w->hwnd();
    // onCommand notes the id, deletes its own window and returns 1 without touching a member
    // again. That 1 must still come back through the window procedure, which therefore cannot rely
    // on the object once the operation has returned.
    EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, 5, 0), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(IsWindow(hwnd));
}

// A receiver that removes its own registration, or deletes the window, while it runs.
class SelfRemover : public QarvoObject {
public:
    int removeSelf(QarvoEvent&) {
        ++calls;
        window->removeEventHandler(this, &SelfRemover::removeSelf, WM_CLOSE);
        return 0;
    }
    // After the delete the window pointer is dangling, so nothing here may use it again. The
    // answer 1 travels back through a dispatch whose window no longer exists.
    int deleteWindow(QarvoEvent&) {
        ++calls;
        delete window;
        return 1;
    }
    // The first call sends command 50 again from inside the dispatch. That nested message arrives
    // here as the second call and removes the other receiver's handler. Any later call takes the
    // same branch and asks for a removal that has already happened.
    int reenter(QarvoEvent& e) {
        ++calls;
        if (calls == 1)  // SendMessageA re-entry during the dispatch, removing the other handler
            SendMessageA(e.hwnd, WM_COMMAND, 50, 0);
        else
            window->removeCommandHandler(other, &Receiver::take, 50, 50);
        return 1;
    }
    QarvoWindow* window = nullptr;
    Receiver* other = nullptr;
    int calls = 0;
};

TEST_F(CoreTest, HandlerRemovingItselfDuringDispatchLetsTheOthersRun) {
    RecordingWindow w;
    SelfRemover s;
    s.window = &w;
    Receiver after;
    // Both handlers answer 0, so each close goes on to onClose, whose 1 keeps the window for the
    // second message. The first close runs both handlers and the second just the remaining one,
    // giving counts of 1 and 2.
    after.answer = 0;
    w.addEventHandler(&s, &SelfRemover::removeSelf, WM_CLOSE);
    w.addEventHandler(&after, &Receiver::take, WM_CLOSE);
    w.answer = 1;  // onClose refuses, so the window stays
    SendMessageA(w.hwnd(), WM_CLOSE, 0, 0);
    SendMessageA(w.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(after.calls, 2);
    EXPECT_EQ(w.handlers()->count(), 1);
}

TEST_F(CoreTest, HandlerDeletingItsWindowEndsTheDispatch) {
    int deleted = 0;
    RecordingWindow* w = new RecordingWindow;
    w->deletions = &deleted;
    SelfRemover s;
    s.window = w;
    Receiver later;
    w->addCommandHandler(&s, &SelfRemover::deleteWindow, 9);
    w->addCommandHandler(&later, &Receiver::take, 9);
    HWND hwnd = w->hwnd();
    EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, 9, 0), 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(later.calls, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(CoreTest, ReentrantSendMessageDuringDispatch) {
    RecordingWindow w;
    SelfRemover s;
    Receiver other;
    s.window = &w;
    s.other = &other;
    w.addCommandHandler(&s, &SelfRemover::reenter, 50);
    w.addCommandHandler(&other, &Receiver::take, 50);
    SendMessageA(w.hwnd(), WM_COMMAND, 50, 0);
    EXPECT_EQ(s.calls, 2);
    // The inner dispatch removed `other` before reaching it; the outer dispatch, still running
    // over the same list, skips it as well, and the list is swept once both have ended.
    EXPECT_EQ(other.calls, 0);
    EXPECT_EQ(w.handlers()->count(), 1);
    SendMessageA(w.hwnd(), WM_COMMAND, 50, 0);
    EXPECT_EQ(s.calls, 3);
    EXPECT_EQ(other.calls, 0);
}

class TimerOwner : public QarvoObject {
public:
    // The timer may be deleted from inside its own callback, so the code that called it must not
    // use the timer afterwards. Clearing the pointer keeps it from referring to the deleted
    // object.
    int tick(QarvoEvent&) {
        ++ticks;
        if (deleteInCallback) {
            delete timer;
            timer = nullptr;
        }
        return 0;
    }
    QarvoTimer* timer = nullptr;
    bool deleteInCallback = false;
    int ticks = 0;
};

TEST_F(CoreTest, TimerDeletedInItsCallbackFiresOnce) {
    TimerOwner o;
    o.deleteInCallback = true;
    o.timer = new QarvoTimer(10, &o, &TimerOwner::tick);
    // Pumping lasts twenty times the interval, so a timer that survived its deletion would have
    // time to fire again and raise the count above 1.
    pumpFor(200);
    EXPECT_EQ(o.ticks, 1);
    EXPECT_EQ(app_->timerList().timerCount(), 0);
}

TEST_F(CoreTest, RepeatingTimerFiresUntilDeleted) {
    TimerOwner o;
    o.timer = new QarvoTimer(10, &o, &TimerOwner::tick);
    pumpFor(200);
    // A lower bound is as much as can be asked here: WM_TIMER has low priority and missed
    // intervals are merged, so the exact number of ticks varies with the load.
    EXPECT_GE(o.ticks, 2);
    delete o.timer;
    int ticks = o.ticks;
    pumpFor(100);
    EXPECT_EQ(o.ticks, ticks);
}

TEST_F(CoreTest, TimerOfADestroyedReceiverNeverFiresAgain) {
    TimerOwner* o = new TimerOwner;
    QarvoTimer timer(10, o, &TimerOwner::tick);
    delete o;
    pumpFor(100);  // would crash or count on a dead receiver
    // The timer object still exists and its id is valid, but its receiver is gone. Handing a
    // WM_TIMER record directly to the list tries the dispatch even if no real tick arrived. No
    // counter is left to check, so the test passes by getting through.
    QarvoEvent e = {0, timer.id(), WM_TIMER, nullptr};
    app_->timerList().dispatch(e);
    SUCCEED();
}

TEST_F(CoreTest, DelayedCallRunsOnceAndNeverReachesADeletedReceiver) {
    Receiver live;
    int deleted = 0;
    Receiver* gone = new Receiver;
    gone->deletions = &deleted;
    qarvoDelayedCall(30, &live, &Receiver::later);
    qarvoDelayedCall(30, gone, &Receiver::later);
    EXPECT_EQ(app_->timerList().pendingCallCount(), 2);
    delete gone;
    // Deleting the receiver drops its call from the list at once and not when the delay runs out,
    // so the count goes from 2 to 1 before any message is pumped. The remaining call removes
    // itself by running.
    EXPECT_EQ(app_->timerList().pendingCallCount(), 1);
    pumpFor(200);
    EXPECT_EQ(live.calls, 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(app_->timerList().pendingCallCount(), 0);
}

TEST_F(CoreTest, HandlersOfADeletedReceiverAreDropped) {
    RecordingWindow w;
    Receiver* r = new Receiver;
    w.addCommandHandler(r, &Receiver::take, 70);
    delete r;
    // With the receiver gone no handler takes the command, so id 70 must arrive in onCommand.
    SendMessageA(w.hwnd(), WM_COMMAND, 70, 0);
    EXPECT_EQ(w.commands, std::vector<int>({70}));
}

}  // namespace
