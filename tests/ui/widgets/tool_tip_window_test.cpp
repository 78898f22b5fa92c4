// Tool tips under Wine with the real timers, once, with generous tolerances (the exact timings
// are tested on the fake clock of tool_tip_state_test.cpp).
#include "controlpack/controls/bitmap_button.h"
#include "ui/widgets/tool_tip_manager.h"
#include "ui/widgets/tool_tip_window.h"
#include "widget_windows.h"

namespace {

const MenuHelpEntry kTips[] = {{4711, "Align left"}, {0, nullptr}};

// Other test programs share the display, so the cursor and the active window are this
// program's word for them, not the desktop's.
class DeskManager : public ToolTipManager {
public:
    using ToolTipManager::ToolTipManager;
    QarvoWindow* underCursor = nullptr;

protected:
    QarvoWindow* windowUnderCursor() override { return underCursor; }
    bool activeWindowIsOurs() override { return true; }
};

class ToolTipTest : public PackTest {};

TEST_F(ToolTipTest, ATipShowsAfterItsDelayBelowThePointerAndGoesWhenTheMouseLeaves) {
    ToolBarButton* button =
        new ToolBarButton(host_, new QarvoSizer(20, 20, 40, 30), 0, 4711, nullptr);
    button->show(SW_SHOW);
    drain();
    DeskManager manager(host_);
    manager.setTips(kTips);
    manager.addWindow(button);
    ASSERT_NE(manager.tipWindow(), nullptr);
    HWND tip = manager.tipWindow()->hwnd();
    EXPECT_FALSE(IsWindowVisible(tip));

    RECT r;
    GetWindowRect(button->hwnd(), &r);
    manager.underCursor = button;
    const DWORD start = GetTickCount();
    SendMessageA(button->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 12));
    EXPECT_EQ(manager.state().current(), button);
    EXPECT_EQ(manager.tipWindow()->tipText(), QarvoString("Align left"));
    while (!IsWindowVisible(tip) && GetTickCount() - start < 3000)
        pumpFor(20);
    const DWORD shownAfter = GetTickCount() - start;
    ASSERT_TRUE(IsWindowVisible(tip));
    EXPECT_GE(shownAfter, 500u);
    EXPECT_LE(shownAfter, 2500u);
    RECT at;
    GetWindowRect(tip, &at);
    EXPECT_EQ(at.left, r.left + 10 + 3);
    EXPECT_EQ(at.top, r.top + 12 + 16);
    paint(tip);
    PixelCopy look(tip);
    EXPECT_EQ(look.at(look.width() - 1, look.height() - 1), RGB(255, 255, 192))
        << "the pale yellow face";

    // The 250 ms poll notices the mouse has gone.
    manager.underCursor = nullptr;
    const DWORD left = GetTickCount();
    while (IsWindowVisible(tip) && GetTickCount() - left < 3000)
        pumpFor(20);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(manager.state().current(), nullptr);
    manager.removeWindow(button);
}

}  // namespace
