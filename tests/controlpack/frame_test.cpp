// The library frame: the pack's window procedure, and dialog items of the registered classes.
#include <string>
#include <vector>

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "controlpack/frame/control_classes.h"
#include "pack_fixture.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/windows/qarvo_control_class.h"

namespace {

// An item control that records which operations saw a message.
class ProbeControl : public ItemVisualCtrl {
public:
    explicit ProbeControl(QarvoWindow* parent)
        : ItemVisualCtrl(parent, new QarvoSizer(10, 10, 50, 30), WS_VISIBLE, nullptr, 77) {}
    // This is the default dispatch: a message logged here got past the specific handlers. That
    // lets saw() tell a message that fell through from one that was consumed earlier. The base
    // class still runs afterwards, and its result is the answer.
    LRESULT handleMessage(QarvoEvent& e) override {
        handled.push_back(e.message);
        if (e.message == WM_PAINT)
            lockedAtPaintFallback = display()->isLocked();
        return ItemVisualCtrl::handleMessage(e);
    }
    // The count tells a scroll that went through this handler from one that reached handleMessage
    // alone. The answer 0 does not claim the message.
    int onScroll(QarvoEvent&) override {
        ++scrolls;
        return 0;
    }
    // Keeps just the low word of wParam, the command id; the notification code in the high word is
    // dropped.
    int onCommand(QarvoEvent& e) override {
        commands.push_back(LOWORD(e.wParam));
        return 0;
    }
    int onPaint(QarvoEvent& e) override {
        ++paints;
        ItemVisualCtrl::onPaint(e);
        return 0;  // lets the paint go on to handleMessage
    }
    int onButtonDown(QarvoEvent& e) override {
        ++presses;
        return ItemVisualCtrl::onButtonDown(e);
    }
    int onActivate(QarvoEvent&) override {
        ++activations;
        return 0;
    }
    // Given to QarvoTimer as a member pointer. Because it answers 0, the WM_TIMER goes on to
    // handleMessage, and the timer test expects to find it in the log as well.
    int tick(QarvoEvent&) {
        ++ticks;
        return 0;
    }
    // The nonzero answer ends the routing of a command, in contrast to tick.
    int accept(QarvoEvent&) { return 1; }
    bool saw(UINT m) const {
        for (UINT h : handled)
            if (h == m)
                return true;
        return false;
    }
    std::vector<UINT> handled;
    std::vector<int> commands;
    int paints = 0;
    int ticks = 0;
    int scrolls = 0;
    int presses = 0;
    int activations = 0;
    // Starts as true, so the test's EXPECT_FALSE passes only if a paint really got to
    // handleMessage and found the display unlocked there.
    bool lockedAtPaintFallback = true;
};

using FrameTest = PackTest;

TEST_F(FrameTest, TheWindowProcedureRoutesByTheTable) {
    auto* p = new ProbeControl(host_);
    HWND w = p->hwnd();
    // Sending WM_DESTROY by hand does not tear the window down, so w stays usable for the steps
    // below. The answer 1 comes without the default dispatch, as the empty log entry shows.
    EXPECT_EQ(1, SendMessageA(w, WM_DESTROY, 0, 0));
    EXPECT_FALSE(p->saw(WM_DESTROY));

    QarvoTimer timer(20, p, &ProbeControl::tick);
    // The message is sent directly with the timer's own id, so the count of 1 does not depend on
    // the 20 ms running out.
    SendMessageA(w, WM_TIMER, timer.id(), 0);
    EXPECT_EQ(1, p->ticks);
    EXPECT_TRUE(p->saw(WM_TIMER));

    paint(w);
    EXPECT_GE(p->paints, 1);
    EXPECT_TRUE(p->saw(WM_PAINT));
    EXPECT_FALSE(p->lockedAtPaintFallback);

    // A command that a registered handler takes never reaches onCommand.
    host_->addCommandHandler(p, &ProbeControl::accept, 501);
    // Id 501 now has an accepting handler and 502 has none, so of the two commands sent below just
    // 502 may land in the commands list.
    p->addCommandHandler(p, &ProbeControl::accept, 501);
    SendMessageA(w, WM_COMMAND, 501, 0);
    SendMessageA(w, WM_COMMAND, 502, 0);
    ASSERT_EQ(1u, p->commands.size());
    EXPECT_EQ(502, p->commands[0]);

    // A scroll message from a scroll-bar control without an object skips onScroll.
    HWND bar = CreateWindowA("SCROLLBAR", "", WS_CHILD, 0, 0, 10, 10, host_->hwnd(), nullptr,
                             nullptr, nullptr);
    SendMessageA(w, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_TRUE(p->saw(WM_VSCROLL));
    EXPECT_EQ(0, p->scrolls);
    SendMessageA(w, WM_VSCROLL, SB_LINEDOWN, 0);  // the window's own bar
    EXPECT_EQ(1, p->scrolls);
    DestroyWindow(bar);
}

// Where the pack's routing differs from the framework's own windows.
TEST_F(FrameTest, MiddleButtonsAndMdiActivationGoToTheDefaultDispatchInThePack) {
    auto* p = new ProbeControl(host_);
    HWND w = p->hwnd();
    for (UINT m : {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK})
        SendMessageA(w, m, 0, 0);
    // The counter stays at 0 for all three middle-button messages, although onButtonDown would
    // have raised it. The log shows that they went to handleMessage instead.
    EXPECT_EQ(0, p->presses);
    EXPECT_TRUE(p->saw(WM_MBUTTONDOWN));
    SendMessageA(w, WM_MDIACTIVATE, 0, 0);
    EXPECT_EQ(0, p->activations);
    EXPECT_TRUE(p->saw(WM_MDIACTIVATE));
    // The counterpart of the MDI message above: WM_ACTIVATE does reach onActivate, so the 0 before
    // it comes from the routing and not from a dead counter.
    SendMessageA(w, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(1, p->activations);
}

// A dialog template in memory: one item per registered class.
class DialogTemplate {
public:
    // Windows fixes this order: the header, then menu, window class and title, and, because
    // DS_SETFONT is set, the point size and the face name. The item count starts at 0 and is
    // raised by item().
    DialogTemplate() {
        DLGTEMPLATE t = {};
        t.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
        t.cx = 200;
        t.cy = 150;
        add(&t, sizeof t);
        word(0);  // menu
        word(0);  // class
        text(L"dialog");
        word(8);
        text(L"MS Sans Serif");
    }
    // Appends one control. Windows expects each item header on a DWORD boundary, hence the padding
    // first; the class name and the caption follow it as wide strings, and the closing zero word
    // says that there is no creation data.
    void item(const wchar_t* cls, const wchar_t* caption, int id, DWORD style, short y) {
        align();
        DLGITEMTEMPLATE i = {};
        i.style = WS_CHILD | WS_VISIBLE | style;
        i.x = 5;
        i.y = y;
        i.cx = 120;
        i.cy = 14;
        i.id = static_cast<WORD>(id);
        add(&i, sizeof i);
        text(cls);
        text(caption);
        word(0);
        // The header is looked up again on each call, because the appends above may have moved the
        // vector's storage.
        reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit++;
    }
    // The pointer leads into the vector, so it holds only until the next call of item() or get(),
    // either of which may append bytes. The object must also outlive the dialog's creation.
    const DLGTEMPLATE* get() {
        align();
        return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data());
    }

private:
    void add(const void* p, size_t n) {
        const char* c = static_cast<const char*>(p);
        bytes_.insert(bytes_.end(), c, c + n);
    }
    void word(WORD w) { add(&w, 2); }
    // The loop tests the character after writing it, so the terminating zero is copied too: L"ab"
    // gives three words, and an empty string gives one zero word.
    void text(const wchar_t* s) {
        do {
            word(static_cast<WORD>(*s));
        } while (*s++);
    }
    // Pads the length of the buffer, that is, the offset of the next entry: at 30 bytes it adds
    // two zeros, at 32 none.
    void align() {
        while (bytes_.size() % 4)
            bytes_.push_back(0);
    }
    std::vector<char> bytes_;
};

// A global, because the dialog procedure is a plain callback with no object to write to. The test
// empties it before it creates the dialog.
std::vector<WPARAM> dialogCommands;

// The whole wParam is kept, so both the id and the notification code can be checked. Commands are
// recorded but answered with 0; only WM_INITDIALOG gets a nonzero answer, which lets Windows set
// the initial focus.
INT_PTR CALLBACK recordingDialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND)
        dialogCommands.push_back(wParam);
    return message == WM_INITDIALOG;
}

TEST_F(FrameTest, DialogTemplatesBuildThePackObjectsOfEveryRegisteredClass) {
    // The flag outlives the test body, so a repeated run in the same process does not register the
    // classes again.
    static bool registered = false;
    if (!registered) {
        registerControlClasses();
        registered = true;
    }
    const char* names[] = {"qCheckBox3dClass", "qRadioBtn3dClass", "qStatTxt3dClass",
                           "qGroupBox3dClass", "qBmpBtnClass",     "qPanel3dClass"};
    for (const char* n : names)
        EXPECT_NE(nullptr, QarvoControlClass::find(n)) << n;

    // The ids run from 401 to 406 without a gap and in the order of the captions array, since the
    // loop below pairs 401 + i with captions[i].
    DialogTemplate t;
    t.item(L"qCheckBox3dClass", L"&Check", 401, BS_AUTOCHECKBOX, 5);
    t.item(L"qRadioBtn3dClass", L"Radio", 402, BS_AUTORADIOBUTTON, 22);
    t.item(L"qStatTxt3dClass", L"Static", 403, 0, 39);
    t.item(L"qGroupBox3dClass", L"Group", 404, QTXT3D_LEFT, 56);
    t.item(L"qBmpBtnClass", L"Button", 405, 0, 73);
    // The panel's bevel width sits in the style from bit 3 up, so 1 << 3 asks for a width of 1,
    // which bevelWidth() has to give back below.
    t.item(L"qPanel3dClass", L"Panel", 406, 1 << 3, 90);
    dialogCommands.clear();
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), host_->hwnd(),
                                             recordingDialogProc, 0);
    ASSERT_NE(nullptr, dialog);
    drain();

    const char* captions[] = {"&Check", "Radio", "Static", "Group", "Button", "Panel"};
    for (int i = 0; i < 6; ++i) {
        HWND item = GetDlgItem(dialog, 401 + i);
        ASSERT_NE(nullptr, item) << i;
        // A bare window would pass the GetDlgItem check too; the lookup by handle shows that the
        // registered class also made an object for it.
        QarvoWindow* object = QarvoWindow::fromHandle(item);
        ASSERT_NE(nullptr, object) << i;
        char text[32] = {};
        GetWindowTextA(item, text, sizeof text);
        EXPECT_STREQ(captions[i], text);
        EXPECT_EQ(401 + i, GetWindowLongA(item, GWL_ID));
    }
    EXPECT_NE(nullptr,
              dynamic_cast<qCheckBox3d*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 401))));
    EXPECT_NE(nullptr,
              dynamic_cast<qRadioButton3d*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 402))));
    EXPECT_NE(nullptr,
              dynamic_cast<qStaticText3d*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 403))));
    EXPECT_NE(nullptr,
              dynamic_cast<qGroupBox3d*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 404))));
    EXPECT_NE(nullptr,
              dynamic_cast<qBitmapButton*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 405))));
    auto* panel = dynamic_cast<qPanel3d*>(QarvoWindow::fromHandle(GetDlgItem(dialog, 406)));
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(1, panel->bevel()->bevelWidth());

    HWND check = GetDlgItem(dialog, 401);
    SendMessageA(check, BM_SETCHECK, 1, 0);
    EXPECT_EQ(1, SendMessageA(check, BM_GETCHECK, 0, 0));
    // The box was checked by message just before, so this click on an automatic check box takes it
    // from 1 back to 0. It is also the first of the two commands counted below; BM_SETCHECK must
    // not have sent one.
    PackTest::clickAt(check, 6, 10);
    EXPECT_EQ(0, SendMessageA(check, BM_GETCHECK, 0, 0));
    HWND button = GetDlgItem(dialog, 405);
    PackTest::spaceBar(button);
    ASSERT_EQ(2u, dialogCommands.size());
    EXPECT_EQ(MAKEWPARAM(401, 0), dialogCommands[0]);
    EXPECT_EQ(MAKEWPARAM(405, 0), dialogCommands[1]);
    paint(dialog);

    // The dialog destroys its items; their objects go with them.
    int before = app_->windowMap().count();
    DestroyWindow(dialog);
    drain();
    // Six and not seven: the dialog itself runs on the plain recordingDialogProc, so the drop
    // comes from its six items.
    EXPECT_EQ(before - 6, app_->windowMap().count());
}

}  // namespace
