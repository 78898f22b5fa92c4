// The Win32 side of the message seam: the real message box with the string table's text, and
// the system cursors.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/messages/message_box.h"
#include "ui/messages/string_table.h"
#include "ui/messages/wait_cursor.h"

namespace {

// Called back for the child windows of the box; the LPARAM carries the address of the vector that
// collects their texts. TRUE keeps the enumeration going, and a text longer than 299 characters
// would be cut.
BOOL CALLBACK collectText(HWND child, LPARAM texts) {
    char buffer[300] = {};
    GetWindowTextA(child, buffer, sizeof buffer);
    reinterpret_cast<std::vector<std::string>*>(texts)->push_back(buffer);
    return TRUE;
}

TEST(MessageBoxWin32, ShowsTheStringTableTextUnderTheCaption) {
    std::vector<std::string> texts;
    bool found = false;
    // The message box blocks this thread until it is closed, so the closer has to be running
    // first. It looks for the caption up to 200 times, 50 ms apart, reads the texts while the box
    // is still open and then posts the OK command.
    std::thread closer([&] {
        for (int attempt = 0; attempt < 200 && !found; ++attempt) {
            HWND box = FindWindowA(nullptr, "Velsant");
            if (box) {
                found = true;
                EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&texts));
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(50);
        }
    });
    const int button =
        messageBoxById(nullptr, 138, kMessageCaption, MessageStyleExclamation, "C:\\a.apd");
    // Joining comes before the assertion: the other thread writes the results read below, and
    // leaving the test with a joinable thread would end the program.
    closer.join();
    ASSERT_TRUE(found);
    EXPECT_EQ(button, IDOK);
    bool hasText = false;
    for (const std::string& each : texts) {
        hasText = hasText || each == "Unable to open file C:\\a.apd";
    }
    EXPECT_TRUE(hasText);
}

TEST(MessageBoxWin32, StringsComeFromTheProgramsTable) {
    EXPECT_EQ(stringById(115),
              "Attempt to read file from a previous version. Use qconvert.exe "
              "to convert to new version.");
    EXPECT_EQ(stringById(136), "Unable to open the styles defintion file: %s");
}

TEST(MessageBoxWin32, LongEntriesAreLoadedWhole) {
    std::string digits;
    for (int i = 0; i < 600; ++i) {
        digits += static_cast<char>('0' + i % 10);
    }
    // 600 characters, and 255 that fill the first buffer exactly.
    EXPECT_EQ(stringById(40000), digits);
    std::string text;
    ASSERT_TRUE(loadStringResource(nullptr, 40001, text));
    EXPECT_EQ(text, digits.substr(0, 255));
    EXPECT_FALSE(loadStringResource(nullptr, 40002, text));
}

TEST(MessageBoxWin32, TheWaitCursorIsTheSystemOne) {
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    {
        // The inner block ends the object's life, after which the arrow has to be back. Cursors
        // loaded with a null instance are shared system ones, so the handles can be compared.
        WaitCursor busy;
        EXPECT_EQ(GetCursor(), wait);
    }
    EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
