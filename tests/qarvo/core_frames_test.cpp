// Frames, popup and child frames, MDI frames with docked areas, MDI children and dialogs.
#include "tests/qarvo/core_fixture.h"

#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_control_class.h"
#include "qarvo/windows/qarvo_docked_area.h"
#include "qarvo/windows/qarvo_frame.h"
#include "qarvo/windows/qarvo_mdi.h"

namespace {

// Takes the window's screen rectangle and maps both corners, as two points, into the client
// coordinates of its parent. The result can then be compared directly with the position given to a
// sizer or with the thickness of a docked area, wherever the frame stands on the screen.
RECT clientRectIn(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(CoreTest, FrameKindsMakeTheirWindowsWithTheirRelations) {
    QarvoFrame frame(nullptr, new QarvoSizer(20, 30, 300, 200), WS_OVERLAPPEDWINDOW, "Frame");
    app_->setMainWindow(nullptr);
    ASSERT_NE(frame.hwnd(), nullptr);
    EXPECT_EQ(frame.text(), QarvoString("Frame"));
    RECT r;
    GetWindowRect(frame.hwnd(), &r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.right - r.left, 300);

    // A popup is tied to the frame by ownership and not by WS_CHILD, hence the checks on GW_OWNER
    // and on the missing style bit. The three inner frames are made with new and not deleted here,
    // because a window deletes its children when it is deleted itself.
    QarvoPopupFrame* popup = new QarvoPopupFrame(&frame, nullptr, WS_OVERLAPPEDWINDOW, "Help");
    EXPECT_EQ(GetWindow(popup->hwnd(), GW_OWNER), frame.hwnd());
    EXPECT_FALSE(GetWindowLongA(popup->hwnd(), GWL_STYLE) & WS_CHILD);

    QarvoChildFrame* child = new QarvoChildFrame(&frame, new QarvoSizer(5, 6, 100, 80), "Canvas");
    LONG style = GetWindowLongA(child->hwnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the masked value is compared with
    // the whole constant. A test for nonzero would also pass for a window that has just a border.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(GetParent(child->hwnd()), frame.hwnd());
    EXPECT_EQ(clientRectIn(child->hwnd()).left, 5);

    QarvoChildFrame* plain = new QarvoChildFrame(&frame, new QarvoSizer(0, 0, 50, 50), WS_BORDER);
    plain->setText("Live");
    EXPECT_EQ(plain->text(), QarvoString("Live"));
    // The popup counts here together with the two child frames: the framework's list of children
    // holds it although Windows treats it as an owned top-level window.
    EXPECT_EQ(frame.children().size(), 3u);
}

class CountingMdiChild : public QarvoMdiChild {
public:
    CountingMdiChild(QarvoMdiFrame* frame, int* deletions)
        : QarvoMdiChild(frame, nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Child"),
          deletions_(deletions) {}
    ~CountingMdiChild() override { ++*deletions_; }
    // WM_MDIACTIVATE goes both to the child losing activation and to the one gaining it, with the
    // gaining window in lParam. Comparing lParam with the own handle therefore counts gains and
    // ignores losses. The 0 answer lets the message go on to handleMessage.
    int onActivate(QarvoEvent& e) override {
        if (e.message == WM_MDIACTIVATE && reinterpret_cast<HWND>(e.lParam) == hwnd())
            ++activations;
        return 0;
    }
    int activations = 0;

private:
    int* deletions_;
};

TEST_F(CoreTest, MdiFrameHostsChildrenAndDockedAreas) {
    QarvoMdiFrame frame(nullptr, new QarvoSizer(0, 0, 400, 300), WS_OVERLAPPEDWINDOW, "MDI",
                        nullptr, 1000);
    app_->setMainWindow(nullptr);
    ASSERT_NE(frame.clientHwnd(), nullptr);
    EXPECT_EQ(app_->mdiClient(), frame.clientHwnd());

    int deleted = 0;
    CountingMdiChild* a = new CountingMdiChild(&frame, &deleted);
    CountingMdiChild* b = new CountingMdiChild(&frame, &deleted);
    ASSERT_NE(a->hwnd(), nullptr);
    EXPECT_EQ(GetParent(a->hwnd()), frame.clientHwnd());
    EXPECT_EQ(QarvoWindow::fromHandle(a->hwnd()), a);
    b->show(SW_SHOW);
    EXPECT_EQ(frame.activeChild(), b);
    a->show(SW_SHOW);
    EXPECT_EQ(frame.activeChild(), a);
    EXPECT_GE(a->activations, 1);  // WM_MDIACTIVATE reaches onActivate
    SendMessageA(frame.hwnd(), WM_COMMAND, qarvoCmdCascade, 0);
    SendMessageA(frame.hwnd(), WM_COMMAND, qarvoCmdTile, 0);

    // A bottom docked area of 20 pixels and a top one: the client takes the rest.
    RECT client;
    GetClientRect(frame.hwnd(), &client);
    QarvoDockedArea* bottom = frame.addDockedArea(3);
    bottom->setThickness(20);
    bottom->show(SW_SHOW);
    QarvoDockedArea* top = frame.addDockedArea(2);
    top->setThickness(25);
    top->show(SW_SHOW);
    // With a frame client area 250 pixels high, the bottom area must span 230 to 250 and the MDI
    // client 25 to 230, since the areas are 20 and 25 thick.
    RECT bottomRect = clientRectIn(bottom->hwnd());
    RECT clientArea = clientRectIn(frame.clientHwnd());
    EXPECT_EQ(bottomRect.top, client.bottom - 20);
    EXPECT_EQ(bottomRect.bottom, client.bottom);
    EXPECT_EQ(clientArea.top, 25);
    EXPECT_EQ(clientArea.bottom, client.bottom - 20);
    // Resizing the frame keeps the layout.
    SetWindowPos(frame.hwnd(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    // The frame is now taller, so its client area has to be measured again; the old bottom edge
    // would no longer match the docked area's place.
    GetClientRect(frame.hwnd(), &client);
    EXPECT_EQ(clientRectIn(frame.clientHwnd()).bottom, client.bottom - 20);

    delete a;
    EXPECT_EQ(deleted, 1);
    // Closing a child through the client destroys it; the plain child's object stays.
    HWND bh = b->hwnd();
    // The handle was copied beforehand because the object gives up its own once the system window
    // is destroyed. This child was not set to auto-delete, so the object outlives its window,
    // marked as destroyed, and the deletion count stays at the 1 that came from the explicit
    // delete.
    SendMessageA(frame.clientHwnd(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(bh), 0);
    EXPECT_FALSE(IsWindow(bh));
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_EQ(deleted, 1);
}

class CommandMdiDialog : public QarvoMdiDialog {
public:
    explicit CommandMdiDialog(QarvoMdiFrame* frame)
        : QarvoMdiDialog(frame, nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Dialog") {}
    int onCommand(QarvoEvent& e) override {
        commands.push_back(LOWORD(e.wParam));
        return 1;
    }
    std::vector<int> commands;
};

TEST_F(CoreTest, MdiDialogHasItsClassNameAndDialogKeys) {
    QarvoMdiFrame frame(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "MDI", nullptr, 1000);
    app_->setMainWindow(nullptr);
    CommandMdiDialog* dialog = new CommandMdiDialog(&frame);
    EXPECT_STREQ(dialog->frameworkClassName(), "MDIDialogFrameCL");
    EXPECT_EQ(GetParent(dialog->hwnd()), frame.clientHwnd());
    // Esc in a control of the dialog becomes its IDCANCEL, not a key of the frame.
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                dialog->hwnd(), reinterpret_cast<HMENU>(30),
                                GetModuleHandleA(nullptr), nullptr);
    // The key message is built by hand and passed straight to translate, with no queue or focus
    // involved. A true result means the message was consumed, and the recorded id shows that the
    // dialog received it as a command.
    MSG msg = {};
    msg.hwnd = edit;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    EXPECT_TRUE(app_->translate(msg));
    EXPECT_EQ(dialog->commands, std::vector<int>({IDCANCEL}));
}

}  // namespace

namespace {

// Matches the signature that a registration calls, and swaps sizer and style into the order of the
// constructor. The text and the id are dropped, so the "x" and 3 passed to create below have no
// effect on the window made here.
QarvoWindow* makeRecording(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char*, int) {
    return new RecordingWindow(parent, style, sizer);
}

TEST_F(CoreTest, ControlClassRegistrationMakesObjectsByClassName) {
    // Constructing the registration is enough to make it findable, and the lookup ignores case: it
    // is registered as "coreTestClass" and found as "CORETESTCLASS".
    QarvoControlClass* registration = new QarvoControlClass("coreTestClass", makeRecording);
    const QarvoControlClass* found = QarvoControlClass::find("CORETESTCLASS");
    ASSERT_EQ(found, registration);
    EXPECT_EQ(QarvoControlClass::find("other"), nullptr);
    RecordingWindow top;
    QarvoWindow* made = found->create(&top, new QarvoSizer(0, 0, 10, 10), WS_CHILD, "x", 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &top);
    // Deleting the registration withdraws the name from the lookup. The window already made from
    // it is unaffected, as it belongs to its parent.
    delete registration;
    EXPECT_EQ(QarvoControlClass::find("coreTestClass"), nullptr);
}

}  // namespace
