// The harness gives GUI tests an X display and a Wine prefix: a top-level window can be
// created, sized, painted into and read back.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/messages/string_table.h"

namespace {

// Checks the test environment itself with bare Win32 calls: a window gets the size and caption it
// was created with, a memory bitmap keeps a painted colour, and the program's string resources can
// be loaded. If these fail, failures in the other window tests say little about the windows they
// test.
LRESULT CALLBACK plainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(HarnessWindow, CreatesSizesAndDestroysATopLevelWindow) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = plainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HarnessSmokeWindow";
    ASSERT_NE(RegisterClassA(&windowClass), 0);

    HWND window = CreateWindowExA(0, "HarnessSmokeWindow", "Harness", WS_OVERLAPPEDWINDOW, 10, 20,
                                  300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    RECT bounds;
    ASSERT_TRUE(GetWindowRect(window, &bounds));
    // The window rectangle includes the frame and caption, as do the 300 by 200 asked for at
    // creation.
    EXPECT_EQ(bounds.right - bounds.left, 300);
    EXPECT_EQ(bounds.bottom - bounds.top, 200);
    char caption[32] = {};
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Harness");
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsWindow(window));
}

TEST(HarnessWindow, DrawsIntoAMemoryBitmapAndReadsPixelsBack) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it could not keep red.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all = {0, 0, 16, 16};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(memory, &all, red);
    EXPECT_EQ(GetPixel(memory, 8, 8), RGB(255, 0, 0));
    // A bitmap must not be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(memory, previous);
    DeleteObject(red);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace

namespace {

TEST(HarnessResources, TheJoinedStringTableIsLinkedIn) {
    std::string text;
    ASSERT_TRUE(loadStringResource(nullptr, 9999, text));
    EXPECT_EQ(text, "Velsant string table");
}

}  // namespace
