// The message loop's translation steps: accelerators only for the windows that own the commands
// and never inside a modal loop; dialog keys for form windows.
#include "tests/qarvo/core_fixture.h"

#include "qarvo/menus/qarvo_accelerators.h"
#include "qarvo/windows/qarvo_form_window.h"

namespace {

const int deleteCommand = 640;

class AcceleratorLoop : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        qarvoAccelerators().table().clear();
        qarvoAccelerators().table().add(QarvoAccelTable::virtualKey, VK_DELETE, deleteCommand);
        main_ = new RecordingWindow;
        app_->setMainWindow(main_);
    }
    void TearDown() override {
        qarvoAccelerators().table().clear();
        app_->setMainWindow(nullptr);
        delete main_;
        CoreTest::TearDown();
    }
    static MSG keyDown(HWND hwnd, WPARAM key) {
        MSG msg = {};
        msg.hwnd = hwnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        return msg;
    }
    RecordingWindow* main_ = nullptr;
};

class ModelessForm : public QarvoFormWindow {
public:
    explicit ModelessForm(QarvoWindow* owner)
        : QarvoFormWindow(owner, nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, "search", 0) {}
    int onCommand(QarvoEvent& e) override {
        if (LOWORD(e.wParam) == 200) {
            MSG msg = {};
            msg.hwnd = qarvoApp->mainWindow()->hwnd();
            msg.message = WM_KEYDOWN;
            msg.wParam = VK_DELETE;
            translatedInModalLoop = qarvoApp->translate(msg);
            endModal(IDOK);
            return 1;
        }
        commands.push_back(LOWORD(e.wParam));
        return 0;
    }
    bool translatedInModalLoop = true;
    std::vector<int> commands;
};

TEST_F(AcceleratorLoop, KeysOfTheMainWindowBecomeItsCommands) {
    MSG msg = keyDown(main_->hwnd(), VK_DELETE);
    EXPECT_TRUE(app_->translate(msg));
    EXPECT_EQ(main_->commands, std::vector<int>({deleteCommand}));
    MSG other = keyDown(main_->hwnd(), VK_INSERT);
    EXPECT_FALSE(app_->translate(other));
}

TEST_F(AcceleratorLoop, DeleteInAnUnrelatedEditFieldStaysAKey) {
    ModelessForm form(main_);
    HWND edit = CreateWindowExA(0, "EDIT", "abc", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 80, 20,
                                form.hwnd(), reinterpret_cast<HMENU>(31), GetModuleHandleA(nullptr),
                                nullptr);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, 0);
    MSG msg = keyDown(edit, VK_DELETE);
    if (!app_->translate(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_TRUE(main_->commands.empty());
    char text[8] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "bc");  // the key deleted a character
}

TEST_F(AcceleratorLoop, NoAcceleratorsInsideAModalLoop) {
    ModelessForm form(main_);
    PostMessageA(form.hwnd(), WM_COMMAND, 200, 0);
    EXPECT_EQ(form.runModal(), IDOK);
    EXPECT_FALSE(form.translatedInModalLoop);
    EXPECT_TRUE(main_->commands.empty());
}

// A quit that arrives while a long job pumps messages, or while a loop waits for its flag, is
// posted again for the outer loop instead of being lost.
TEST_F(CoreTest, PumpingAndFlagLoopsPassAQuitOnToTheOuterLoop) {
    RecordingWindow w;
    PostMessageA(w.hwnd(), WM_COMMAND, 77, 0);
    PostQuitMessage(6);
    EXPECT_FALSE(app_->pumpMessages());
    EXPECT_EQ(w.commands, std::vector<int>({77}));  // what came before the quit was dispatched
    MSG msg = {};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 6u);
    EXPECT_TRUE(app_->pumpMessages());  // nothing left

    bool done = false;
    PostQuitMessage(8);
    EXPECT_FALSE(app_->runUntil(done));
    EXPECT_TRUE(app_->isQuitting());
    EXPECT_EQ(app_->run(), 8);
}

}  // namespace
