// The Win32 default error handler: the message in a box captioned "Fatal Error", then exit code 1.
// The check runs in a child process; a helper thread there reads the box's text and closes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

#include "foundation/yxerror.h"
#include "foundation/yxlinklist.h"

namespace {

// The static text of a message box has the dialog item id 0xFFFF.
constexpr int kMessageTextId = 0xFFFF;

DWORD WINAPI reportAndCloseFatalBox(LPVOID) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        HWND box = FindWindowA(nullptr, "Fatal Error");
        if (box) {
            char text[512] = "";
            GetDlgItemTextA(box, kMessageTextId, text, sizeof text);
            fprintf(stderr, "box text: %s\n", text);
            fflush(stderr);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(25);
    }
    fprintf(stderr, "no Fatal Error box appeared\n");
    fflush(stderr);
    return 1;
}

TEST(FatalErrorBoxDeathTest, ShowsTheMessageThenExitsWithOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CreateThread(nullptr, 0, reportAndCloseFatalBox, nullptr, 0, nullptr);
            YxPtrArray array(5);
            array.boundsCheck(5);
        },
        ::testing::ExitedWithCode(1),
        "box text: .INDEXERR. Illegal Index .5. for collection with 5 elements");
}

}  // namespace
