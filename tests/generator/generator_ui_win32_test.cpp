// The Win32 generator windows: pumping messages during a run.
#include <windows.h>

#include <gtest/gtest.h>

#include "generator/generator_ui.h"

namespace {

TEST(GeneratorUiWin32, AQuitDuringARunIsPostedAgainAndEndsThePumping) {
    GeneratorUi* before = setGeneratorUi(nullptr);
    installWin32GeneratorUi(nullptr);
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    PostQuitMessage(5);
    generatorUi().pumpMessages();
    // The quit first: a peek takes WM_QUIT whatever its filter.
    MSG msg = {};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));  // dispatched before
    setGeneratorUi(before);
}

}  // namespace
