// Programs, the message pump, metrics, placement, dialog units and colours on real windows.
#include "tests/ui/dialogs/ui_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "objects/object_instance.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/draw/qarvo_bitmap_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "ui/common/text_routines.h"
#include "ui/system/layer_message_box.h"
#include "ui/system/program_runner.h"
#include "ui/system/window_routines.h"

namespace {

using SystemRoutines = UiTest;

// A line starting with /os2, in either case, answers false without a message. A program that fails
// to start also answers false but shows exactly one message, so the caller cannot tell the two
// apart by the result.
TEST_F(SystemRoutines, RunProgramReportsAProgramThatCannotStartAndSkipsOs2Lines) {
    EXPECT_FALSE(runProgram("/os2 anything.exe"));
    EXPECT_FALSE(runProgram("/OS2 C:\\none.exe"));
    EXPECT_TRUE(recorder_.messages().empty());
    EXPECT_FALSE(runProgram("C:\\no such folder\\none.exe"));
    ASSERT_EQ(recorder_.messages().size(), 1u);
    const MessageRequest& shown = recorder_.messages()[0];
    // rfind from position 0 answers 0 only when the text starts with this prefix. The number after
    // it comes from the system and is not fixed here.
    EXPECT_EQ(shown.text.rfind("Unable to execute program. Error code ", 0), 0u) << shown.text;
    // A 0 here would mean that the system's error was lost before the text was made.
    EXPECT_NE(shown.text, "Unable to execute program. Error code 0");
    EXPECT_EQ(shown.caption, "Program Execution Error");
    EXPECT_EQ(shown.style, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(shown.owner, owner_->hwnd());
}

TEST_F(SystemRoutines, RunProgramAnswersTrueForAProgramThatStarted) {
    char self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    // This test program again, listing no test: it starts and ends at once.
    const YxCString line = programCommandLine(self, "--gtest_filter=-* --gtest_list_tests");
    EXPECT_TRUE(runProgram(line.data()));
    EXPECT_TRUE(recorder_.messages().empty());
}

// Only the program path is put in quotes, and only when it holds a blank; the arguments follow as
// they are. Empty arguments leave no blank at the end.
TEST_F(SystemRoutines, ProgramPathsWithBlanksAreQuoted) {
    EXPECT_STREQ(
        programCommandLine("C:\\Program Files\\Velsant\\qtryout.exe", "a.apd -wMain").data(),
        "\"C:\\Program Files\\Velsant\\qtryout.exe\" a.apd -wMain");
    EXPECT_STREQ(programCommandLine("C:\\VELSANT\\qtryout.exe", "a.apd").data(),
                 "C:\\VELSANT\\qtryout.exe a.apd");
    EXPECT_STREQ(programCommandLine("tool.exe", "").data(), "tool.exe");
}

TEST_F(SystemRoutines, PumpMessagesStopsAtAQuitAndPostsItAgain) {
    // An ordinary message goes in first, so the pump has something to dispatch before it meets the
    // quit.
    PostMessageA(owner_->hwnd(), WM_NULL, 0, 0);
    PostQuitMessage(7);
    EXPECT_FALSE(pumpMessages());
    // The quit is still there for the loop that owns it.
    MSG msg;
    // Taking the quit out of the queue lets the last pump below find nothing and answer true, and
    // keeps it from ending a later test's loop.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, unsigned(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(pumpMessages());  // nothing pending
}

// The callback changes the flag while the pump is waiting on it; volatile makes each look at it a
// real read.
volatile bool running = false;
int ticks = 0;

// Clears the flag at its third tick.
void CALLBACK countTicks(HWND, UINT, UINT_PTR, DWORD) {
    if (++ticks == 3)
        running = false;
}

TEST_F(SystemRoutines, PumpMessagesWhileWaitsUntilTheFlagClears) {
    running = true;
    ticks = 0;
    // Without a window SetTimer ignores the id passed and returns a new one, which KillTimer
    // needs. The callback runs only when a timer message is dispatched on this thread, so the
    // ticks advance only while messages are pumped.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, countTicks);
    EXPECT_TRUE(pumpMessagesWhile(running));
    KillTimer(nullptr, timer);
    // The wait must end with the tick that clears the flag, not some ticks later.
    EXPECT_EQ(ticks, 3);
    // No timer is left to clear the flag, so only the quit can end this wait, and the answer is
    // false.
    running = true;
    PostQuitMessage(0);
    EXPECT_FALSE(pumpMessagesWhile(running));
    drain();
}

TEST_F(SystemRoutines, ScreenMetricsAreCachedFromTheSystem) {
    cacheScreenMetrics();
    const ScreenMetrics& m = screenMetrics();
    EXPECT_EQ(m.screenWidth, GetSystemMetrics(SM_CXSCREEN));
    // SM_CYFULLSCREEN is the height of a full-screen window's client area, so the caption height
    // is added back.
    EXPECT_EQ(m.usableScreenHeight,
              GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(m.captionHeight, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(m.tenFrameWidths, 10 * GetSystemMetrics(SM_CXFRAME));
    EXPECT_GT(m.pixelsPerInchY, 0);
    // 72 points are one inch, so the height equals the pixels per inch, for example -96 at 96. The
    // minus sign asks for the height of the characters and not of the cell.
    EXPECT_EQ(fontHeightForPoints(72, static_cast<QarvoDisplay*>(nullptr)),
              QarvoSize(0, -m.pixelsPerInchY));
}

TEST_F(SystemRoutines, CentreWindowCentresOverTheOwnerOrTheScreen) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    MoveWindow(owner_->hwnd(), 100, 100, 400, 300, TRUE);
    QarvoFrame* child = new QarvoFrame(owner_, nullptr, WS_POPUP | WS_CAPTION, "child");
    MoveWindow(child->hwnd(), 0, 0, 200, 100, TRUE);
    RECT r;
    // The owner's centre is (100 + 400 / 2, 100 + 300 / 2) = (300, 250). Half the child's 200 x
    // 100 taken off gives (200, 200).
    centreWindow(child, 1);
    GetWindowRect(child->hwnd(), &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right - r.left, 200);
    centreWindow(child, 0);
    GetWindowRect(child->hwnd(), &r);
    EXPECT_EQ(r.left, (screenWidth - 200) / 2);
    EXPECT_EQ(r.top, (screenHeight - 100) / 2);
    // Kept on the screen: an owner at the right edge.
    MoveWindow(owner_->hwnd(), screenWidth - 100, 10, 400, 300, TRUE);
    // Plain centring would give left = screenWidth - 100 + 200 - 100 = screenWidth, wholly off the
    // screen, so the child is moved back until its right edge touches the screen's.
    centreWindow(child, 1);
    GetWindowRect(child->hwnd(), &r);
    EXPECT_EQ(r.right, screenWidth);
    // Never above or left of the origin, even for a window larger than the screen.
    MoveWindow(child->hwnd(), 0, 0, screenWidth + 100, 100, TRUE);
    // Centring alone would give left = -100 / 2 = -50; it is held at 0.
    centreWindow(child, 0);
    GetWindowRect(child->hwnd(), &r);
    EXPECT_EQ(r.left, 0);
    centreWindow(nullptr, 1);  // nothing to move
    // The owner lives on for the other tests, so the child has to be deleted here.
    delete child;
}

TEST_F(SystemRoutines, DialogBaseUnitsComeFromTheSystemOrTheWindowsFont) {
    QarvoSize system;
    getDialogBaseUnits(0, system, owner_);
    const LONG units = GetDialogBaseUnits();
    // The system packs the horizontal unit into the low word and the vertical one into the high
    // word.
    EXPECT_EQ(system, QarvoSize(LOWORD(units), HIWORD(units)));
    QarvoSize measured;
    getDialogBaseUnits(1, measured, owner_);
    EXPECT_GT(measured.cx, 0);
    EXPECT_GT(measured.cy, 0);
    QarvoSize none;
    // Without a window there is no font to measure, so the system's units are answered even though
    // 1 was passed.
    getDialogBaseUnits(1, none, nullptr);
    EXPECT_EQ(none, system);
}

TEST_F(SystemRoutines, SystemColoursByIndex) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // Index 8 follows the system's window colour, while 9 is a fixed grey. The indexes 10 and -1
    // give a default-made colour.
    EXPECT_TRUE(systemColor(8) ==
                (RgbColour{GetRValue(window), GetGValue(window), GetBValue(window), 0}));
    EXPECT_TRUE(systemColor(9) == (RgbColour{192, 192, 192, 0}));
    EXPECT_TRUE(systemColor(10) == RgbColour());
    EXPECT_TRUE(systemColor(-1) == RgbColour());
}

TEST_F(SystemRoutines, WindowWrappersAnswerForTheHandle) {
    QarvoPoint p(0, 0);
    // Converting the origin to the screen and back must give the origin again, wherever the
    // window's client area lies.
    clientToScreen(owner_, p);
    QarvoPoint back = p;
    screenToClient(owner_, back);
    EXPECT_EQ(back, QarvoPoint(0, 0));
    enableWindow(owner_, 0);
    EXPECT_FALSE(IsWindowEnabled(owner_->hwnd()));
    enableWindow(owner_, 1);
    EXPECT_TRUE(IsWindowEnabled(owner_->hwnd()));
    EXPECT_EQ(isWindowIconic(owner_), 0);
    ShowWindow(owner_->hwnd(), SW_MAXIMIZE);
    EXPECT_NE(isWindowZoomed(owner_), 0);
    // All tests of the process share the owner window, and TearDown only enables it again, so the
    // maximized state is undone here.
    ShowWindow(owner_->hwnd(), SW_RESTORE);
}

TEST_F(SystemRoutines, MessagesByIdGoThroughTheLayersMessageBoxAndItsTestHook) {
    const MessageBoxHandler previous = useLayerMessageBoxes();
    QarvoDialogScript script;
    // This one answer goes to the first box; the second box finds none left.
    script.pressButton(IDNO);
    const int answer = messageBoxById(owner_->hwnd(), 125, kMessageCaption,
                                      MessageStyleYesNo | MessageStyleQuestion, "C:\\a.txt");
    EXPECT_EQ(checkIdentifier(owner_->hwnd(), "1st"), 0);  // answered by the empty queue
    // The former handler goes back before the checks, because a failing ASSERT leaves the test at
    // once and would keep this one in place for later tests.
    setMessageBoxHandler(previous);
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_STREQ(script.shown()[0].text.c_str(),
                 "File C:\\a.txt already exists. Replace existing file?");
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Velsant");
    EXPECT_EQ(script.shown()[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(script.shown()[0].owner, owner_->hwnd());
    EXPECT_STREQ(script.shown()[1].text.c_str(),
                 "Invalid name entered. Blanks and special characters are not allowed.");
}

TEST_F(SystemRoutines, TextIsDrawnCentredInItsRectangle) {
    QarvoBitmapDisplay display(nullptr, 120, 40);
    display.lock();
    HDC dc = display.dc();
    ASSERT_NE(dc, nullptr);
    // On an all-white bitmap every pixel of another colour must belong to the text.
    PatBlt(dc, 0, 0, 120, 40, WHITENESS);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    drawTextCentred(&display, QarvoRect(0, 0, 120, 40), "MMMM");
    // The box of the drawn (not white) pixels.
    int left = 120, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The extent and the pixels are both read before unlock(), while the display's device context
    // is still held.
    const QarvoSize extent = display.textExtent("MMMM", 4);
    display.unlock();
    // If no pixel was drawn, right is still -1 and left still 120, so this check fails before the
    // box is used.
    ASSERT_GE(right, left) << "nothing drawn";
    // The text's cell starts half the spare width in; the glyphs lie inside the cell.
    const int cellLeft = (120 - extent.cx) / 2;
    EXPECT_GE(left, cellLeft);
    EXPECT_LE(right, cellLeft + extent.cx);
    // 119 is the last column: a box from 30 to 88 leaves 30 on the left and 31 on the right. A few
    // pixels are allowed because glyphs do not fill their cells evenly.
    EXPECT_LE(std::abs(left - (119 - right)), 3);  // about as much room on either side
    EXPECT_GE(top, (40 - extent.cy) / 2);
    EXPECT_LE(bottom, (40 - extent.cy) / 2 + extent.cy);
}

TEST_F(SystemRoutines, FontsFromPropertiesTakeTheirFaceSizeAndWeight) {
    ObjectInstance object;
    object.setProperty("FontName", "Courier");
    object.setProperty("FontSize", "10");
    object.setProperty("FontStyle", "BOLD");
    QarvoFont* font = fontFromProperties(&object);
    ASSERT_NE(font, nullptr);
    // The stored name "Courier" is answered with the face "Courier New". Size 10 becomes a height
    // of -10 with no scaling by the screen's resolution, and width 0 leaves the width to the font
    // mapper.
    EXPECT_STREQ(font->faceName(), "Courier New");
    EXPECT_EQ(font->weight(), 700);
    EXPECT_EQ(font->logFont().lfHeight, -10);
    EXPECT_EQ(font->logFont().lfWidth, 0);
    delete font;
    // Without an object a default font is still made, and the caller has to delete it like the
    // other one.
    QarvoFont* plain = fontFromProperties(nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->faceName(), "MS Sans Serif");
    EXPECT_EQ(plain->logFont().lfHeight, -12);
    delete plain;
}

}  // namespace
