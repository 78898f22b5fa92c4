// The framework window procedure's routing table, run in-process on real windows.
#include "tests/qarvo/core_fixture.h"

#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_pane.h"

namespace {

using Log = std::vector<std::string>;

// The message is sent by hand, so no real destruction takes place and the window must still exist
// afterwards. The empty log shows that handleMessage is skipped as well, although the message is
// the watched one.
TEST_F(CoreTest, DestroyAnswersOneAndReachesNoOperation) {
    RecordingWindow w;
    w.watched = WM_DESTROY;
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_DESTROY, 0, 0), 1);
    EXPECT_TRUE(w.log.empty());
    EXPECT_TRUE(IsWindow(w.hwnd()));
}

TEST_F(CoreTest, TimerMessageReachesTheTimerAndHandleMessage) {
    RecordingWindow w;
    Receiver r;
    // The long interval keeps the timer from firing by itself during the test, so the one call
    // counted comes from the message sent below. The receiver answers 1 and the message reaches
    // handleMessage all the same, unlike a command that a handler accepts.
    QarvoTimer timer(60000, &r, &Receiver::take);
    w.watched = WM_TIMER;
    SendMessageA(w.hwnd(), WM_TIMER, timer.id(), 0);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(w.log, Log({"handleMessage"}));
    // A timer id that is not ours still reaches handleMessage, and no timer.
    SendMessageA(w.hwnd(), WM_TIMER, 3, 0);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(w.log.size(), 2u);
}

// Per message: which operation it reaches, and that a 0 answer goes on to handleMessage with the
// record the operation left, while a nonzero answer stops there.
TEST_F(CoreTest, OperationsAnsweringZeroPassTheRecordOnToHandleMessage) {
    struct Case {
        UINT message;
        WPARAM wParam;
        const char* operation;
    };
    const Case cases[] = {
        {WM_ACTIVATE, WA_INACTIVE, "onActivate"},
        {WM_MDIACTIVATE, 0, "onActivate"},
        {WM_COMMAND, 582, "onCommand"},
        {WM_LBUTTONDOWN, 0, "onButtonDown"},
        {WM_RBUTTONDBLCLK, 0, "onButtonDown"},
        {WM_MBUTTONDOWN, 0, "onButtonDown"},
        {WM_MBUTTONUP, 0, "onButtonUp"},
        {WM_LBUTTONUP, 0, "onButtonUp"},
        {WM_KILLFOCUS, 0, "onFocus"},
        {WM_CHAR, 'a', "onChar"},
        {WM_SYSCHAR, 'a', "onChar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each case gets a fresh window, and the watched message is set after creation, so the log
        // holds neither creation messages nor leftovers of the previous case. Other messages that
        // a send may trigger are not logged either.
        RecordingWindow w;
        w.watched = c.message;
        // The message is sent with lParam 0 and the operation writes 0x1234 into the record.
        // Finding that value in handleMessage proves that both work on the same record and not on
        // one rebuilt from the original parameters.
        w.rewrittenLParam = 0x1234;
        w.answer = 0;
        SendMessageA(w.hwnd(), c.message, c.wParam, 0);
        EXPECT_EQ(w.log, Log({c.operation, "handleMessage"}));
        EXPECT_EQ(w.lastHandled.lParam, 0x1234);
        EXPECT_EQ(w.lastHandled.message, c.message);

        w.log.clear();
        w.answer = 1;
        EXPECT_EQ(SendMessageA(w.hwnd(), c.message, c.wParam, 0), 1);
        EXPECT_EQ(w.log, Log({c.operation}));
    }
}

TEST_F(CoreTest, CloseRefusedByOnCloseKeepsTheWindow) {
    RecordingWindow w;
    w.watched = WM_CLOSE;
    w.answer = 1;
    SendMessageA(w.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(w.hwnd()));
    w.answer = 0;
    // The handle is kept because the object returns null once its system window is gone. The
    // object itself is on the stack and without auto-delete, so it can still be asked whether it
    // was destroyed.
    HWND hwnd = w.hwnd();
    SendMessageA(hwnd, WM_CLOSE, 0, 0);  // the default close destroys it
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(w.isDestroyed());
    EXPECT_EQ(w.hwnd(), nullptr);
}

TEST_F(CoreTest, AcceptedCommandNeverReachesOnCommand) {
    RecordingWindow w;
    Receiver r;
    // Both ends of the range are included: of the five ids sent, 578, 580 and 581 go to the
    // handler, while 582 and 577 lie just outside and fall through to onCommand.
    w.addCommandHandler(&r, &Receiver::take, 578, 581);
    for (int id : {578, 580, 581, 582, 577})
        SendMessageA(w.hwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    EXPECT_EQ(r.calls, 3);
    EXPECT_EQ(w.commands, std::vector<int>({582, 577}));

    // A handler that declines (answers 0) lets the command go on to onCommand.
    r.answer = 0;
    SendMessageA(w.hwnd(), WM_COMMAND, 579, 0);
    EXPECT_EQ(w.commands, std::vector<int>({582, 577, 579}));
}

TEST_F(CoreTest, EveryMatchingCommandHandlerRunsAndIdZeroMatchesAll) {
    RecordingWindow w;
    Receiver all, one;
    // An accepting handler does not stop the others: command 600 runs both, although the first
    // already answered 1. Command 9 matches just the one registered with 0. Since each command was
    // accepted by at least one handler, onCommand sees none of them.
    w.addCommandHandler(&all, &Receiver::take, 0);
    w.addCommandHandler(&one, &Receiver::take, 600);
    SendMessageA(w.hwnd(), WM_COMMAND, 600, 0);
    SendMessageA(w.hwnd(), WM_COMMAND, 9, 0);
    EXPECT_EQ(all.calls, 2);
    EXPECT_EQ(one.calls, 1);
    EXPECT_TRUE(w.commands.empty());
    // A removal names the whole range. A handler added with a single id is stored with equal ends,
    // so 0, 0 is what finds it again.
    w.removeCommandHandler(&all, &Receiver::take, 0, 0);
    SendMessageA(w.hwnd(), WM_COMMAND, 9, 0);
    EXPECT_EQ(all.calls, 2);
    EXPECT_EQ(w.commands, std::vector<int>({9}));
}

TEST_F(CoreTest, NotifyHandlersMatchControlIdAndCode) {
    RecordingWindow w;
    HWND button = CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 10, 10, w.hwnd(),
                                  reinterpret_cast<HMENU>(40), GetModuleHandleA(nullptr), nullptr);
    Receiver click, dbl;
    // WM_COMMAND carries the control id in the low word of wParam and the notification code in the
    // high word. Both receivers watch the same button and id and differ just in the code, so each
    // is called once. The third message has the same button handle but id 41, matches neither, and
    // goes to onCommand.
    w.addNotifyHandler(&click, &Receiver::take, button, 40, BN_CLICKED);
    w.addNotifyHandler(&dbl, &Receiver::take, button, 40, BN_DOUBLECLICKED);
    EXPECT_TRUE(w.hasNotifyHandler(button, 40, BN_CLICKED, &click, &Receiver::take));
    EXPECT_FALSE(w.hasNotifyHandler(button, 40, BN_CLICKED, &dbl, &Receiver::take));
    SendMessageA(w.hwnd(), WM_COMMAND, MAKEWPARAM(40, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    SendMessageA(w.hwnd(), WM_COMMAND, MAKEWPARAM(40, BN_DOUBLECLICKED),
                 reinterpret_cast<LPARAM>(button));
    SendMessageA(w.hwnd(), WM_COMMAND, MAKEWPARAM(41, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(click.calls, 1);
    EXPECT_EQ(dbl.calls, 1);
    EXPECT_EQ(w.commands, std::vector<int>({41}));
}

TEST_F(CoreTest, PreHookTakesTheMessageOnlyWhereItsMaskBitIsSet) {
    RecordingWindow w;
    Receiver r;
    w.watched = WM_CLOSE;
    w.addEventHandler(&r, &Receiver::take, WM_CLOSE);
    // Adding the handler also sets the mask bit for its message. The routing consults that bit, so
    // a handler whose bit is cleared is passed over, as the hit-test case at the end shows.
    EXPECT_TRUE(w.eventMask() & qarvoMaskClose);
    SendMessageA(w.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(w.log.empty());  // taken before onClose
    EXPECT_TRUE(IsWindow(w.hwnd()));

    // A message-kind handler for a message without a table entry runs through dispatchDefault.
    w.addMessageHook(&r, &Receiver::take, WM_KEYDOWN);
    w.watched = WM_KEYDOWN;
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_KEYDOWN, VK_DELETE, 0), 1);
    EXPECT_EQ(r.calls, 2);
    EXPECT_TRUE(w.log.empty());
    // The same hook now declines, so the key message moves on to handleMessage, which it did not
    // reach while the answer was 1.
    r.answer = 0;
    SendMessageA(w.hwnd(), WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(w.log, Log({"handleMessage"}));
}

// Answers 1 to whatever it is given, so a message it sees goes no further. The list it keeps shows
// which messages were routed to it.
class TakeAll : public QarvoMessageFilter {
public:
    int filter(QarvoEvent& e) override {
        seen.push_back(e.message);
        return 1;
    }
    std::vector<UINT> seen;
};

TEST_F(CoreTest, FilterObjectSeesTheMessagesItIsHookedFor) {
    RecordingWindow w;
    TakeAll f;
    w.addMessageHook(&f, WM_ENABLE);
    w.watched = WM_ENABLE;
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_ENABLE, 0, 0), 1);
    EXPECT_EQ(f.seen, std::vector<UINT>({WM_ENABLE}));
    EXPECT_TRUE(w.log.empty());
    // The removal names the same filter and message as the hook did. Afterwards the filter's list
    // stays at one entry and WM_ENABLE reaches handleMessage again.
    w.removeMessageHook(&f, WM_ENABLE);
    SendMessageA(w.hwnd(), WM_ENABLE, 1, 0);
    EXPECT_EQ(f.seen.size(), 1u);
    EXPECT_EQ(w.log, Log({"handleMessage"}));
}

TEST_F(CoreTest, ScrollFromABarControlWithoutObjectSkipsOnScroll) {
    RecordingWindow w;
    HWND bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 16, 100, w.hwnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(bar, nullptr);
    w.watched = WM_VSCROLL;
    // The lParam names a bar control that the framework has no object for, so there is no bar to
    // move and onScroll is left out. An lParam of 0 stands for the window's own bar and does reach
    // onScroll.
    SendMessageA(w.hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(w.log, Log({"handleMessage"}));
    w.log.clear();
    SendMessageA(w.hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);  // the window's own bar
    EXPECT_EQ(w.log, Log({"onScroll", "handleMessage"}));
}

// A pane whose onPaint checks that the display is locked, and handleMessage that it is not.
class PaintPane : public QarvoPane {
public:
    explicit PaintPane(QarvoWindow* parent)
        : QarvoPane(parent, new QarvoSizer(0, 0, 50, 40), WS_VISIBLE) {}
    // The 77 marks the record so that handleMessage can show it received the same one. Answering 0
    // is what lets the paint message go on there, after the display has been unlocked.
    int onPaint(QarvoEvent& e) override {
        lockedInPaint = display()->isLocked();
        e.lParam = 77;
        return 0;
    }
    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == WM_PAINT) {
            handled = true;
            lockedInHandle = display()->isLocked();
            lParamInHandle = e.lParam;
        }
        return QarvoPane::handleMessage(e);
    }
    void setupMetrics() override { ++metrics; }
    // The flags start with the opposite of what the test expects, so a paint or a handleMessage
    // call that did not happen would fail the checks instead of passing unnoticed.
    bool lockedInPaint = false, lockedInHandle = true, handled = false;
    LPARAM lParamInHandle = 0;
    int metrics = 0;
};

TEST_F(CoreTest, PaintRunsBetweenLockAndUnlockThenHandleMessage) {
    RecordingWindow top;
    top.show(SW_SHOW);
    PaintPane* pane = new PaintPane(&top);
    // UpdateWindow sends WM_PAINT directly, but just for a window with an invalid region, so each
    // round has to invalidate first. The top window was shown beforehand because a child of a
    // hidden parent is not painted.
    InvalidateRect(pane->hwnd(), nullptr, TRUE);
    UpdateWindow(pane->hwnd());
    EXPECT_TRUE(pane->lockedInPaint);
    EXPECT_TRUE(pane->handled);
    EXPECT_FALSE(pane->lockedInHandle);
    EXPECT_EQ(pane->lParamInHandle, 77);
    EXPECT_EQ(pane->metrics, 1);  // set up once, before the first paint
    InvalidateRect(pane->hwnd(), nullptr, TRUE);
    UpdateWindow(pane->hwnd());
    EXPECT_EQ(pane->metrics, 1);
}

TEST_F(CoreTest, CreationMessagesReachTheObjectAndPositionsAreSigned) {
    RecordingWindow top;
    RecordingWindow* child =
        new RecordingWindow(&top, WS_CHILD | WS_VISIBLE, new QarvoSizer(3, 4, 30, 20));
    // Mapped before its first message: the creation-time WM_SIZE and WM_MOVE reached it.
    EXPECT_GE(child->sizes, 1);
    EXPECT_GE(child->moves, 1);
    EXPECT_EQ(QarvoWindow::fromHandle(child->hwnd()), child);
    EXPECT_EQ(child->parent(), &top);
    EXPECT_EQ(top.children(), std::vector<QarvoWindow*>({child}));

    // WM_MOVE packs the position into two 16-bit words, here 0xFFFB and 0xFFF9. Read without sign
    // they would be 65531 and 65529 instead of -5 and -7. The sizer has to follow the move as
    // well.
    MoveWindow(child->hwnd(), -5, -7, 30, 20, TRUE);
    EXPECT_EQ(child->lastMove, QarvoPoint(-5, -7));
    EXPECT_EQ(child->sizer()->position(), QarvoPoint(-5, -7));
}

// A subclass of a class that creates its window in its constructor: the creation-time WM_SIZE
// reached only the base, so the framework lays the window out again once constructed.
class LatePane : public QarvoPane {
public:
    // The base constructor creates the window while the object is still a plain pane, so virtual
    // calls made during creation cannot reach the onSize below.
    explicit LatePane(QarvoWindow* parent) : QarvoPane(parent, new QarvoSizer(0, 0, 40, 30), 0) {}
    int onSize(QarvoEvent&) override {
        ++sizes;
        return 0;
    }
    int sizes = 0;
};

TEST_F(CoreTest, SubclassLayoutRunsOnceAfterConstruction) {
    RecordingWindow top;
    LatePane* pane = new LatePane(&top);
    EXPECT_EQ(pane->sizes, 0);
    // The repeated layout waits until messages are pumped, by which time the constructor has
    // finished. Hence the count is 0 before this line and exactly 1 after it.
    drain();
    EXPECT_EQ(pane->sizes, 1);
}

TEST_F(CoreTest, MouseRecordQueries) {
    // The low word of lParam gives x = 1 and the high word 0xFFFF gives y = -1. isButton asks
    // which button the message is about, here the middle one, number 3. isButtonDown reads the
    // held keys in wParam, where the left button, number 1, is set and number 2 is not.
    QarvoEvent e = {static_cast<LPARAM>(0xFFFF0001), MK_LBUTTON | MK_SHIFT, WM_MBUTTONDOWN,
                    nullptr};
    QarvoMouseEvent m(e);
    EXPECT_EQ(m.point(), QarvoPoint(1, -1));
    EXPECT_TRUE(m.isButton(3));
    EXPECT_FALSE(m.isButton(1));
    EXPECT_TRUE(m.isButtonDown(1));
    EXPECT_FALSE(m.isButtonDown(2));
    EXPECT_TRUE(m.isShift());
}

TEST_F(CoreTest, BackColourPaintsTheBackgroundAndColoursControls) {
    RecordingWindow top;
    RecordingWindow* child = new RecordingWindow(&top, WS_CHILD, new QarvoSizer(0, 0, 10, 10));
    // The record is laid out as lParam, wParam, message and window. For a colour request lParam
    // holds the control, so the child's colour decides and not that of the window receiving the
    // message. Without a colour the answer is 0.
    QarvoEvent plain = {reinterpret_cast<LPARAM>(child->hwnd()), 0, WM_CTLCOLORSTATIC, top.hwnd()};
    EXPECT_EQ(QarvoWindow::ctlColor(&top, plain), 0);  // no background colour yet
    child->setBackColour(QarvoColour(RGB(0, 128, 0)));
    HDC dc = GetDC(top.hwnd());
    LRESULT brush = SendMessageA(top.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(child->hwnd()));
    // Two things are needed for a uniform control: the returned brush fills its background, and
    // the background colour set in the device context fills the cells behind its text.
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(child->backBrush()));
    EXPECT_EQ(GetBkColor(dc), RGB(0, 128, 0));
    ReleaseDC(top.hwnd(), dc);
}

}  // namespace

namespace {

// A window class with a procedure of its own, as the control pack registers: the object must be
// in the map at the window's very first message all the same.
LRESULT CALLBACK foreignProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Creates its window in its own constructor, not in the base one, so that the windowClass override
// below is already in effect when the class is looked up. The flags are static because the window
// procedure is a free function that runs before the constructor has returned.
class ForeignWindow : public QarvoWindow {
public:
    explicit ForeignWindow(QarvoWindow* parent)
        : QarvoWindow(parent, new QarvoSizer(0, 0, 20, 20), WS_CHILD, "", 0) {
        setClassName("CoreForeignWindow");
        createWindow();
    }
    // Takes the record filled in by the base class and replaces just the procedure, so the
    // framework's own procedure does not see this window's messages.
    QarvoWindowClass& windowClass() override {
        QarvoWindowClass& record = QarvoWindow::windowClass();
        record.procedure = foreignProc;
        return record;
    }
    static bool mappedAtFirstMessage;
    static bool sawFirstMessage;
    static bool ownDestroyStep;
};
bool ForeignWindow::ownDestroyStep = false;
bool ForeignWindow::mappedAtFirstMessage = false;
bool ForeignWindow::sawFirstMessage = false;

// Notes at the very first message whether the handle already leads to an object. The flag is not
// reset, so the result belongs to the first window of this class. At WM_NCDESTROY either branch
// may delete the object, which is why the default procedure is then called with the handle alone
// and the window pointer is not used again.
LRESULT CALLBACK foreignProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!ForeignWindow::sawFirstMessage) {
        ForeignWindow::sawFirstMessage = true;
        ForeignWindow::mappedAtFirstMessage = QarvoWindow::fromHandle(hwnd) != nullptr;
    }
    QarvoWindow* window = QarvoWindow::fromHandle(hwnd);
    if (window && message == WM_NCDESTROY) {
        if (ForeignWindow::ownDestroyStep) {
            // Marks and deletes by itself, leaving the map entry to the destructor.
            window->setFlags(window->flags() | qarvoFlagDestroyed);
            // The auto-delete setting has to be read while the object is alive; without it the
            // object is left to its owner.
            if (window->isAutoDelete())
                delete window;
        } else {
            window->systemWindowDestroyed();
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(CoreTest, WindowsOfAnyProcedureAreMappedBeforeTheirFirstMessage) {
    RecordingWindow top;
    ForeignWindow* w = new ForeignWindow(&top);
    EXPECT_TRUE(ForeignWindow::sawFirstMessage);
    EXPECT_TRUE(ForeignWindow::mappedAtFirstMessage);
    HWND hwnd = w->hwnd();
    w->setAutoDelete(true);
    DestroyWindow(hwnd);  // the foreign procedure's WM_NCDESTROY step deletes it
    EXPECT_EQ(QarvoWindow::fromHandle(hwnd), nullptr);
    EXPECT_TRUE(top.children().empty());

    // A procedure that marks and deletes the object itself at WM_NCDESTROY.
    ForeignWindow::ownDestroyStep = true;
    ForeignWindow* v = new ForeignWindow(&top);
    HWND vh = v->hwnd();
    // In this mode the procedure does not call systemWindowDestroyed, so the destructor is what
    // must remove the map entry and unlink the child from its parent. The two checks below depend
    // on that.
    v->setAutoDelete(true);
    DestroyWindow(vh);
    ForeignWindow::ownDestroyStep = false;
    EXPECT_EQ(QarvoWindow::fromHandle(vh), nullptr);
    EXPECT_TRUE(top.children().empty());
}

TEST_F(CoreTest, HandlerAddedDuringDispatchRunsFromTheNextMessage) {
    struct Adder : QarvoObject {
        int add(QarvoEvent&) {
            // The guard keeps the second command from registering the late receiver again. During
            // the first command the late handler is added but not run, so its count stays 0. The
            // second command runs both, as the adder's answer of 1 does not stop later handlers.
            if (!added) {
                added = true;
                window->addCommandHandler(late, &Receiver::take, 80);
            }
            return 1;
        }
        QarvoWindow* window = nullptr;
        Receiver* late = nullptr;
        bool added = false;
    };
    RecordingWindow w;
    Receiver late;
    Adder adder;
    adder.window = &w;
    adder.late = &late;
    w.addCommandHandler(&adder, &Adder::add, 80);
    SendMessageA(w.hwnd(), WM_COMMAND, 80, 0);
    EXPECT_EQ(late.calls, 0);
    SendMessageA(w.hwnd(), WM_COMMAND, 80, 0);
    EXPECT_EQ(late.calls, 1);
}

}  // namespace

namespace {

class ScrollWindow : public RecordingWindow {
public:
    explicit ScrollWindow(QarvoWindow* parent = nullptr,
                          DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL)
        : RecordingWindow(parent, style, parent ? new QarvoSizer(0, 0, 16, 60) : nullptr) {}
    // Reads the position of the bar the message came from: that of the control named in lParam or,
    // when lParam is 0, the window's own. Recording it here proves the bar had moved before this
    // operation ran. A missing bar is recorded as -1, which no step below expects.
    int onScroll(QarvoEvent& e) override {
        QarvoWindow* source = fromHandle(reinterpret_cast<HWND>(e.lParam));
        QarvoScrollBar* bar = source ? source->vertScrollBar() : vertScrollBar();
        seen.push_back(bar ? bar->position() : -1);
        return 1;
    }
    std::vector<int> seen;
};

TEST_F(CoreTest, ScrollCodesMoveTheBarBeforeOnScroll) {
    ScrollWindow w;
    QarvoScrollBar* bar = new QarvoScrollBar(&w, QarvoScrollBar::vertical);
    ASSERT_EQ(w.vertScrollBar(), bar);
    bar->setRange(0, 100);
    bar->setLineStep(5);
    bar->setPageStep(20);
    struct Step {
        WPARAM wParam;
        int position;
    };
    // Starting from 0, a line adds 5 and a page 20, which gives 25; a line up then gives 20. The
    // thumb position 70 comes from the high word of wParam. SB_ENDSCROLL leaves the position
    // alone, and the last page up is held at 0 instead of going to -20.
    const Step steps[] = {
        {SB_LINEDOWN, 5}, {SB_PAGEDOWN, 25},   {SB_LINEUP, 20}, {MAKEWPARAM(SB_THUMBTRACK, 70), 70},
        {SB_BOTTOM, 100}, {SB_ENDSCROLL, 100}, {SB_TOP, 0},     {SB_PAGEUP, 0},
    };
    for (const Step& s : steps)
        SendMessageA(w.hwnd(), WM_VSCROLL, s.wParam, 0);
    std::vector<int> expected;
    for (const Step& s : steps)
        expected.push_back(s.position);
    EXPECT_EQ(w.seen, expected);

    // From a bar control that has an object: that object's bar moves.
    ScrollWindow* control = new ScrollWindow(&w, WS_CHILD);
    QarvoScrollBar* controlBar = QarvoScrollBar::forControl(control, QarvoScrollBar::vertical);
    control->setVertScrollBar(controlBar);
    controlBar->setRange(0, 10);
    controlBar->setLineStep(1);
    // The message goes to the parent window but names the control in lParam. The control's bar
    // must move from 0 to 1 while the parent's own bar stays at 0, where the last step left it.
    SendMessageA(w.hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(control->hwnd()));
    EXPECT_EQ(controlBar->position(), 1);
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(w.seen.back(), 1);
}

}  // namespace

namespace {

// Kept at namespace scope because the application hook is a plain function with no object to hold
// its state.
int hookAnswer = 0;
int hookCalls = 0;
int commandHook(QarvoEvent&) {
    ++hookCalls;
    return hookAnswer;
}

TEST_F(CoreTest, ApplicationCommandHookSeesCommandsFirst) {
    RecordingWindow w;
    Receiver r;
    w.addCommandHandler(&r, &Receiver::take, 0);
    // The receiver is registered for every command, so its count of 0 shows that the hook comes
    // before the handlers. A nonzero answer ends the routing and becomes the result of the
    // message, here 5. An answer of 0 lets the handlers run as usual.
    qarvoCommandHook = commandHook;
    hookAnswer = 5;
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_COMMAND, 12, 0), 5);
    EXPECT_EQ(r.calls, 0);
    hookAnswer = 0;
    SendMessageA(w.hwnd(), WM_COMMAND, 12, 0);
    EXPECT_EQ(r.calls, 1);
    // The hook is global and not tied to the window or the application object, so it is cleared
    // here; otherwise it would stay in place for the tests that follow.
    qarvoCommandHook = nullptr;
    EXPECT_EQ(hookCalls, 2);
}

TEST_F(CoreTest, CursorAndHitTestMessagesReachHandlersOnlyWithTheirMaskBits) {
    RecordingWindow w;
    Receiver r;
    // The handler's answer becomes the result of the hit test, so it has to be a meaningful hit
    // code as well as nonzero.
    r.answer = HTCAPTION;
    w.addEventHandler(&r, &Receiver::take, WM_NCHITTEST);
    EXPECT_TRUE(w.eventMask() & qarvoMaskHitTest);
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTCAPTION);
    // Clearing the bit leaves the handler registered but no longer consulted, so the second hit
    // test does not raise the count.
    w.setEventMask(w.eventMask() & ~qarvoMaskHitTest);
    SendMessageA(w.hwnd(), WM_NCHITTEST, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(r.calls, 1);
}

}  // namespace
