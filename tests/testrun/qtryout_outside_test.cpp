// The real qtryout.exe, started on project files written through the object model; its windows
// are found and read from outside, its message boxes read and closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tests/testrun/test_definitions.h"
#include "tests/support/outside_windows.h"
#include "tools/starter_project.h"
#include "ui/messages/message_box_recorder.h"

namespace {

using outside::className;
using outside::descendants;
using outside::messageBoxText;
using outside::topWindowsOf;
using outside::windowText;
using outside::windowsPath;

class QtryoutProcess : public outside::ChildProcess {
public:
    // The program's path is quoted because it may contain spaces. The arguments are passed on as
    // given, so a caller quotes a file name itself where that is needed.
    explicit QtryoutProcess(const std::string& arguments)
        : ChildProcess("\"" + windowsPath(QTRYOUT_EXE) + "\" " + arguments, nullptr) {}
    // The first visible top-level window of the process whose caption is the text (any caption
    // when empty) within the time, or null.
    HWND waitForWindow(const std::string& caption, DWORD milliseconds = 15000) {
        // Only the pauses count towards the time: 15000 ms are 300 rounds of 50 ms, and the
        // searching comes on top of that.
        for (DWORD waited = 0; waited < milliseconds; waited += 50) {
            for (HWND hwnd : windows()) {
                if (caption.empty() || windowText(hwnd) == caption)
                    return hwnd;
            }
            // A process that has ended can show no window, so the wait stops at once. The windows
            // are looked at first in each round.
            if (!running())
                return nullptr;
            Sleep(50);
        }
        return nullptr;
    }
};

// The dialog base units of a font as the dialog manager measures them: the average width of the
// alphabet and the character height.
SIZE fontBaseUnits(const char* face, int pixelHeight) {
    LOGFONTA log = {};
    // A negative height asks for the height of the characters, a positive one for that of the
    // whole cell; the callers pass -12.
    log.lfHeight = pixelHeight;
    log.lfWeight = FW_NORMAL;
    lstrcpynA(log.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&log);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA tm = {};
    SIZE letters = {};
    GetTextMetricsA(screen, &tm);
    GetTextExtentPoint32A(screen, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &letters);
    // The old font goes back into the device context first, because a font must not be deleted
    // while it is selected.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    // The text has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it. A text 312 pixels wide gives 312 / 26 = 12 and (12 + 1) / 2 = 6.
    return SIZE{(letters.cx / 26 + 1) / 2, tm.tmHeight};
}

// Posts the command to the window and answers whether the window is gone within five seconds.
bool closesOn(HWND window, WPARAM command) {
    // The command is posted, not sent, so the test does not wait inside the program's handler and
    // the time limit below holds.
    PostMessageA(window, WM_COMMAND, command, 0);
    for (int i = 0; i < 100 && IsWindow(window); ++i)
        Sleep(50);
    // Asked once more after the last pause, so a window that went during it still counts as
    // closed.
    return !IsWindow(window);
}

bool fileExists(const std::string& path) {
    // This asks only whether the path has attributes, so a directory counts as existing too.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class Qtryout : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so each test builds its project on definitions
    // that are already loaded.
    static void SetUpTestSuite() { loadTestDefinitions(); }
    // This also runs after an ASSERT has ended a test early. The result of the removal is ignored,
    // since the program may have deleted a file itself, as it does with qtryout.tmp.
    void TearDown() override {
        for (const std::string& file : written_)
            std::remove(file.c_str());
    }
    // Writes the project into the test's directory under the name and answers its path.
    std::string write(const ObjectInstance& project, const std::string& name) {
        // ASSERT cannot be used in a function that returns a value, so a failed save is recorded
        // and the test goes on.
        EXPECT_EQ(1, saveObjectFile(name.c_str(), project));
        written_.push_back(name);
        return name;
    }
    std::string writeBytes(const std::string& bytes, const std::string& name) {
        FILE* file = std::fopen(name.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        // The name is noted for TearDown, so a file written here needs no cleaning up in the test.
        written_.push_back(name);
        return name;
    }
    static ObjectInstance* window(ObjectInstance* project, const char* name) {
        return project->container("Windows")->findByName(name);
    }
    // The thickness of the window's first tool bar, from whose bottom its controls and panes
    // count; 0 when there is none.
    static int barHeight(ObjectInstance* window) {
        ObjectContainer* bars = window->container("ToolBars");
        return bars->count() ? bars->at(0)->getIntProperty("Size", 0) : 0;
    }

    MessageBoxRecorder messages;
    std::vector<std::string> written_;
};

TEST_F(Qtryout, ShowsTheStarterWindowWithEveryControlAndOpensTheDialogOfAButton) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = window(project.get(), "MainWin");
    ObjectInstance* about = project->container("Dialogs")->findByName("AboutDlg");
    // The button is added behind the starter's own controls, and its expected id further down
    // depends on that order.
    ObjectInstance* opener = main->container("Controls")->addNew("Button", "AboutButton");
    opener->setProperty("Text", "About");
    // The last argument picks one part of the property. Part 0 is set to 0 for each bound, so the
    // place is decided by part 1 alone, which is set next.
    for (const char* bound : {"X", "Y", "W", "H"})
        opener->setIntProperty(bound, 0, 0);
    opener->setIntProperty("X", 8, 1);
    opener->setIntProperty("Y", 150, 1);
    opener->setIntProperty("W", 50, 1);
    opener->setIntProperty("H", 14, 1);
    // Part 0 names the kind of response and part 1 the link to the object it acts on, here the
    // dialog to open.
    opener->setProperty("clicked", "Dialog", 0);
    opener->setProperty("clicked", project->addLink(about->path().data()), 1);
    const std::string file = write(*project, "starter_outside.apd");

    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    // Every control kind but the static icon (drawn by the window itself) has a window.
    std::vector<HWND> controls;
    HWND button = nullptr;
    for (HWND child : descendants(frame)) {
        const int id = GetDlgCtrlID(child);
        // The range covers one id for each starter control and one for the added button, 3000 +
        // kStarterControlCount being the last.
        if (id >= 3000 && id < 3000 + int(kStarterControlCount) + 1)
            controls.push_back(child);
        if (windowText(child) == "About" && className(child) == "Button")
            button = child;
    }
    EXPECT_GE(controls.size(), size_t(kStarterControlCount - 1));
    ASSERT_NE(button, nullptr);
    // Ids run from 3000 in the order of the container, so the control that follows
    // kStarterControlCount others gets 3000 plus that number.
    EXPECT_EQ(GetDlgCtrlID(button), 3000 + int(kStarterControlCount));
    // The button sits at its designed bounds in dialog units of the window's font (with no
    // font named, MS Sans Serif of size 12), counted from below the starter's top tool bar.
    const SIZE units = fontBaseUnits("MS Sans Serif", -12);
    const int below = barHeight(main);
    // With a bar of height 0 the check of the top edge could not show that controls are counted
    // from below the bar.
    ASSERT_GT(below, 0);
    RECT r;
    // The rectangle comes in screen coordinates. It is handed on as its two corner points and
    // turned into coordinates of the parent's client area, in which the designed bounds are given.
    GetWindowRect(button, &r);
    MapWindowPoints(nullptr, GetParent(button), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, MulDiv(8, units.cx, 4));
    EXPECT_EQ(r.top, below + MulDiv(150, units.cy, 8));
    // The width is the difference of the two converted edges, 8 and 8 + 50 = 58, because each edge
    // is rounded by itself. With a unit width of 6 that is 87 - 12 = 75.
    EXPECT_EQ(r.right - r.left, MulDiv(58, units.cx, 4) - MulDiv(8, units.cx, 4));

    // Posting the click returns at once, so the test can look for the dialog even if the program
    // is still inside its click handler.
    PostMessageA(button, BM_CLICK, 0, 0);
    HWND dialog = run.waitForWindow("About Starter");
    ASSERT_NE(dialog, nullptr);
    // The dialog's OK button (id 1) closes it; the main window stays.
    EXPECT_TRUE(closesOn(dialog, IDOK));
    EXPECT_TRUE(IsWindow(frame));
    // Closing the main window has to end the process as well, which the wait after it checks.
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, MenuItemsAndTheirToolButtonsRunTheSelectionByTheItemsIndexFromTheFirstMenuId) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    const std::string file = write(*project, "menu_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(GetMenu(frame), nullptr);
    // The status line runs along the bottom of the client pane, across its whole width.
    HWND pane = GetWindow(frame, GW_CHILD);
    ASSERT_NE(pane, nullptr);
    RECT paneRect;
    GetClientRect(pane, &paneRect);
    bool statusLine = false;
    for (HWND child : descendants(pane)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&r), 2);
        // Only a direct child of the pane counts that touches its left, right and bottom edges.
        // The limits on the height keep out a child that fills the whole pane, which would touch
        // the same edges.
        statusLine |= GetParent(child) == pane && r.left == 0 && r.right == paneRect.right &&
                      r.bottom == paneRect.bottom && r.bottom - r.top > 8 && r.bottom - r.top < 60;
    }
    EXPECT_TRUE(statusLine);
    // The starter menu: &File, Open, Save As, separator, Exit, end, &Help, About, end. The tool
    // buttons send the ids of the items they are linked to, through their bar.
    HWND openTool = nullptr;
    HWND aboutTool = nullptr;
    for (HWND child : descendants(frame)) {
        // The id is 2000 plus the item's index: Open is entry 1 and About entry 7. The first match
        // is kept if several windows carry the id.
        if (GetDlgCtrlID(child) == 2001 && !openTool)
            openTool = child;
        if (GetDlgCtrlID(child) == 2007 && !aboutTool)
            aboutTool = child;
    }
    ASSERT_NE(openTool, nullptr);
    ASSERT_NE(aboutTool, nullptr);
    EXPECT_EQ(GetParent(openTool), GetParent(aboutTool));
    // The command goes to the bar and not to the frame, so the dialog appears only if the bar
    // passes the command on.
    PostMessageA(GetParent(aboutTool), WM_COMMAND, 2007, 0);
    HWND about = run.waitForWindow("About Starter");
    ASSERT_NE(about, nullptr);
    // The first dialog must be gone before the command is given again, or the next wait would find
    // the old window and prove nothing.
    EXPECT_TRUE(closesOn(about, IDCANCEL));
    // The same id now goes straight to the frame, the way a chosen menu item arrives.
    PostMessageA(frame, WM_COMMAND, 2007, 0);
    about = run.waitForWindow("About Starter");
    ASSERT_NE(about, nullptr);
    closesOn(about, IDCANCEL);
    // Open (item 1) shows the file-open dialog; cancelling it leaves the window as it was.
    PostMessageA(frame, WM_COMMAND, 2001, 0);
    HWND open = run.waitForWindow("Open File");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(closesOn(open, IDCANCEL));
    // Exit is entry 4 of the menu, hence 2004, and choosing it must end the program without a
    // WM_CLOSE from the test.
    PostMessageA(frame, WM_COMMAND, 2004, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, ReportsAMissingFileAndAProjectWithoutMainWindow) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    // No window of the project has this name, so the file itself loads and the run fails only when
    // the main window is looked up.
    project->setProperty("MainWindow", "Windows[\"Nothing\"]");
    const std::string noMain = write(*project, "no_main_outside.apd");
    struct Case {
        std::string arguments;
        const char* text;
    } cases[] = {
        {"no_such_project.apd", "Unable to open file"},
        {noMain, "You must specify a valid window in the Application's 'MainWindow' property."},
    };
    for (const Case& c : cases) {
        QtryoutProcess run(c.arguments);
        ASSERT_TRUE(run.started());
        // The message box is found by its caption, and its text then tells the two failures apart.
        HWND box = run.waitForWindow("Velsant");
        ASSERT_NE(box, nullptr) << c.arguments;
        EXPECT_EQ(messageBoxText(box), c.text);
        // Once the box is answered the program has nothing left to show and must end by itself.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(run.waitForExit()) << c.arguments;
    }
}

TEST_F(Qtryout, EndsQuietlyOnAWrongHeaderAndDeletesOnlyTheTemporaryCopy) {
    struct Case {
        const char* name;
        bool kept;
    } cases[] = {{"qtryout.tmp", false}, {"a.qtryout.tmp.apd", true}};
    for (const Case& c : cases) {
        writeBytes("XOBJ2.0P not an object file", c.name);
        QtryoutProcess run(c.name);
        ASSERT_TRUE(run.started());
        // Nobody answers a message box here, so a program that showed one would still be running
        // and the wait would fail.
        EXPECT_TRUE(run.waitForExit()) << c.name;
        // The second name contains qtryout.tmp but is longer, so its file must stay: a part of the
        // name is not enough for deletion.
        EXPECT_EQ(fileExists(c.name), c.kept) << c.name;
    }
}

TEST_F(Qtryout, OpensNamedWindowsAndDialogsOverTheMainOneAndSurvivesHostileProjects) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = window(project.get(), "MainWin");
    // A second window whose Constructor opens the window itself again: refused while it is built.
    ObjectInstance* second = project->container("Windows")->addNew("Window", "Second");
    second->setProperty("Caption", "Second Window");
    second->setIntProperty("W", 120, 1);
    second->setIntProperty("H", 80, 1);
    second->setProperty("Constructor", "InternalObject", 0);
    // The link leads back to the window it is set on, so building the window asks for the same
    // window once more.
    second->setProperty("Constructor", project->addLink(second->path().data()), 1);
    (void)main;
    const std::string file = write(*project, "named_outside.apd");
    struct Case {
        const char* switchText;
        const char* caption;
    } cases[] = {{"-wSecond", "Second Window"}, {"-dAboutDlg", "About Starter"}};
    for (const Case& c : cases) {
        // The file name is quoted to keep it apart from the switch. The switch is a letter, w for
        // a window or d for a dialog, followed by the name without a space.
        QtryoutProcess run("\"" + file + "\" " + c.switchText);
        ASSERT_TRUE(run.started());
        ASSERT_NE(run.waitForWindow("Velsant Starter"), nullptr) << c.switchText;
        HWND named = run.waitForWindow(c.caption);
        ASSERT_NE(named, nullptr) << c.switchText;
        // A second copy might appear a little later than the first, so the count is taken after a
        // pause; without it the count could be 1 too early.
        Sleep(200);
        int count = 0;
        for (HWND hwnd : run.windows())
            count += windowText(hwnd) == c.caption;
        EXPECT_EQ(count, 1) << c.switchText;
        // Only the main window is closed. The named one is still open, and the run must end all
        // the same.
        PostMessageA(run.waitForWindow("Velsant Starter"), WM_CLOSE, 0, 0);
        EXPECT_TRUE(run.waitForExit()) << c.switchText;
    }
}

TEST_F(Qtryout, AnMdiProjectOpensAChildWindowNumberedFromTheFirstChildId) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    project->setProperty("Type", "MDI");
    ObjectInstance* child = project->container("Windows")->addNew("Window", "Child");
    child->setProperty("Caption", "Child Window");
    child->setProperty("Style", "WS_CHILD|WS_VISIBLE|WS_CAPTION|WS_SYSMENU|WS_THICKFRAME");
    child->setIntProperty("W", 120, 1);
    child->setIntProperty("H", 80, 1);
    const std::string file = write(*project, "mdi_outside.apd");
    QtryoutProcess run(file + " -wChild");
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    HWND client = nullptr;
    for (HWND hwnd : descendants(frame)) {
        // MDIClient is the system's window class for the area that holds the MDI children, so
        // finding it shows that the frame was built as an MDI frame.
        if (className(hwnd) == "MDIClient")
            client = hwnd;
    }
    ASSERT_NE(client, nullptr);
    HWND mdiChild = nullptr;
    // A child window is not a top-level one, so waitForWindow cannot find it. It is looked for
    // here up to 100 times, 50 ms apart.
    for (int i = 0; i < 100 && !mdiChild; ++i) {
        for (HWND hwnd : descendants(client)) {
            // The descendants include windows deeper down, so the parent is compared to accept
            // only a direct child of the client.
            if (GetParent(hwnd) == client && windowText(hwnd) == "Child Window")
                mdiChild = hwnd;
        }
        if (!mdiChild)
            Sleep(50);
    }
    ASSERT_NE(mdiChild, nullptr);
    EXPECT_EQ(GetDlgCtrlID(mdiChild), 1000);
    // Cascade and Tile from the child's own commands reach the frame.
    for (WPARAM command : {584, 585}) {
        // The commands are sent, not posted: each call returns after the program has handled it,
        // so the check below sees the state after both.
        SendMessageA(mdiChild, WM_COMMAND, command, 0);
    }
    EXPECT_TRUE(IsWindow(mdiChild));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, AModalDialogAsMainWindowOfAnMdiProjectEndsTheRunWhenClosed) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    project->setProperty("Type", "MDI");
    // The main window may be a dialog too; the link then leads into the Dialogs container instead
    // of Windows.
    project->setProperty("MainWindow", "Dialogs[\"AboutDlg\"]");
    ObjectInstance* about = project->container("Dialogs")->findByName("AboutDlg");
    about->setProperty("IsModal", "Y");
    const std::string file = write(*project, "modal_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND dialog = run.waitForWindow("About Starter");
    ASSERT_NE(dialog, nullptr);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // There is no frame left to close, so the end of the dialog alone has to end the process.
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, AnImageLoopOverACorruptPictureAndAMissingBitmapNeitherCrashNorHang) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = window(project.get(), "MainWin");
    ObjectInstance* loop = main->container("Panes")->addNew("ImageLoop", "Loop");
    loop->setProperty("InitialImage", "loopframe1.gif");
    // Three images are asked for, but loopframe1.gif is the only frame the test writes, and that
    // one is damaged.
    loop->setProperty("NumImages", "3");
    // At 5000 images a second a frame would last 0.2 ms, less than one whole millisecond.
    loop->setProperty("FPS", "5000");
    for (const char* bound : {"X", "Y"})
        loop->setIntProperty(bound, 4, 1);
    for (const char* bound : {"W", "H"})
        loop->setIntProperty(bound, 32, 0);
    ObjectInstance* picture = main->container("Panes")->addNew("Bitmap", "Picture");
    picture->setProperty("BitmapFile", "no_such_picture.bmp");
    for (const char* bound : {"W", "H"})
        picture->setIntProperty(bound, 16, 0);
    // The bytes start with a valid GIF signature, so a look at the first six characters accepts
    // the file and the damage shows only on reading further.
    writeBytes("GIF89a damaged beyond its header", "loopframe1.gif");
    const std::string file = write(*project, "loop_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    // A message about the damaged picture may come; it is answered, and the window stays.
    for (int tick = 0; tick < 20; ++tick) {
        // The windows are listed afresh in each round, because another box may follow an answered
        // one. Twenty rounds of 50 ms watch the program for about a second.
        for (HWND hwnd : run.windows()) {
            if (windowText(hwnd) == "Velsant")
                PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
        }
        Sleep(50);
    }
    EXPECT_TRUE(IsWindow(frame));
    // A window can still exist while its thread hangs, so IsWindow alone is not enough. WM_NULL
    // does nothing except get an answer from a thread that still handles messages.
    EXPECT_TRUE(SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr) != 0);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, AnAppExitResponseEndsTheProgram) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    // The response needs no link in part 1, because it acts on the program and not on another
    // object.
    window(project.get(), "MainWin")->setProperty("Constructor", "appexit", 0);
    const std::string file = write(*project, "appexit_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    // No window is awaited or closed here: the response runs while the main window is built and
    // must end the process by itself.
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, TablesWithHostileRowsRunClampedAndSurvivePaintingScrollingAndKeys) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = window(project.get(), "MainWin");
    struct Case {
        const char* rows;
        const char* cols;
    } cases[] = {{"-5", nullptr}, {"3000000", "3"}, {"-5", "-5"}};
    int y = 110;
    for (const Case& c : cases) {
        ObjectInstance* table =
            main->container("Panes")->addNew("Table", ("Grid" + std::to_string(y)).c_str());
        table->setProperty("Rows", c.rows);
        // Without a value the property is left unset, so the first table runs with whatever column
        // count it has by default.
        if (c.cols)
            table->setProperty("Cols", c.cols);
        table->setIntProperty("X", 10, 1);
        table->setIntProperty("Y", y, 1);
        table->setIntProperty("W", 90, 1);
        table->setIntProperty("H", 28, 1);
        // The tables are 28 units high and 30 apart, which gives the tops 110, 140 and 170 and
        // keeps them from overlapping. The search below and the object names rely on these
        // numbers.
        y += 30;
    }
    const std::string file = write(*project, "table_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    // The tables are panes at their designed places below the tool bar (a table drops a scroll
    // bar it does not need, so the style does not tell them).
    const SIZE units = fontBaseUnits("MS Sans Serif", -12);
    const int below = barHeight(main);
    std::vector<HWND> tables;
    for (HWND child : descendants(frame)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
        // Each round stands for one designed top, 110 + 30 * row, and must keep the same step as
        // the loop that placed the tables. The right edge is 10 + 90 = 100 units.
        for (int row = 0; row < 3; ++row) {
            if (className(child) == "QarvoPane" && r.left == MulDiv(10, units.cx, 4) &&
                r.top == below + MulDiv(110 + 30 * row, units.cy, 8) &&
                r.right == MulDiv(100, units.cx, 4))
                tables.push_back(child);
        }
    }
    // Fewer than three would mean that a table with such rows was not built or stands elsewhere,
    // and the loop below would then skip it unnoticed.
    ASSERT_EQ(tables.size(), 3u);
    for (HWND table : tables) {
        RedrawWindow(table, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        for (WPARAM scroll : {SB_BOTTOM, SB_PAGEDOWN, SB_TOP})
            PostMessageA(table, WM_VSCROLL, scroll, 0);
        // SB_BOTTOM has the same value as SB_RIGHT, so this moves the horizontal bar to its far
        // end.
        PostMessageA(table, WM_HSCROLL, SB_BOTTOM, 0);
        for (WPARAM key : {VK_END, VK_NEXT, VK_DOWN, VK_RIGHT, VK_HOME})
            PostMessageA(table, WM_KEYDOWN, key, 0);
        PostMessageA(table, WM_CHAR, '7', 1);
        // Press and release at the same point, 60 across and 30 down in the table's client area,
        // make one click.
        PostMessageA(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 30));
        PostMessageA(table, WM_LBUTTONUP, 0, MAKELPARAM(60, 30));
        EXPECT_TRUE(SendMessageTimeoutA(table, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr) !=
                    0);
    }
    EXPECT_TRUE(IsWindow(frame));
    // Posted messages of one thread are taken in order, so the close comes behind the scrolling,
    // keys and clicks posted above.
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(Qtryout, AControlOfTheToolBarClicksItsOwnObject) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = window(project.get(), "MainWin");
    ObjectInstance* bar = main->container("ToolBars")->findByName("MainTools");
    ObjectInstance* about = project->container("Dialogs")->findByName("AboutDlg");
    // The button goes into the bar's own container and not into that of the window, which is what
    // decides its parent and its id.
    ObjectInstance* button = bar->container("Controls")->addNew("Button", "BarAbout");
    button->setProperty("Text", "Bar About");
    button->setIntProperty("X", 90, 1);
    button->setIntProperty("Y", 1, 1);
    button->setIntProperty("W", 40, 1);
    button->setIntProperty("H", 12, 1);
    button->setProperty("clicked", "Dialog", 0);
    button->setProperty("clicked", project->addLink(about->path().data()), 1);
    const std::string file = write(*project, "bar_control_outside.apd");
    QtryoutProcess run(file);
    ASSERT_TRUE(run.started());
    HWND frame = run.waitForWindow("Velsant Starter");
    ASSERT_NE(frame, nullptr);
    HWND openTool = nullptr;
    HWND barButton = nullptr;
    for (HWND child : descendants(frame)) {
        // The tool button for Open is found by its menu id and serves only to find the bar, which
        // is its parent.
        if (GetDlgCtrlID(child) == 2001 && !openTool)
            openTool = child;
        // The window's own controls are numbered from 3000 as well, so the id would not single out
        // this button; its text does.
        if (windowText(child) == "Bar About")
            barButton = child;
    }
    ASSERT_NE(barButton, nullptr);
    ASSERT_NE(openTool, nullptr);
    // The bar holds it, with the first control id of the bar's own container.
    EXPECT_EQ(GetParent(barButton), GetParent(openTool));
    EXPECT_EQ(GetDlgCtrlID(barButton), 3000);
    PostMessageA(barButton, BM_CLICK, 0, 0);
    HWND dialog = run.waitForWindow("About Starter");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(closesOn(dialog, IDOK));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.waitForExit());
}

TEST(QtryoutResources, TheProgramCarriesTheTextsOfTheMessagesItShows) {
    // Loaded as a data file, the program is mapped for its resources and none of its code runs.
    HMODULE program =
        LoadLibraryExA(windowsPath(QTRYOUT_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    struct Case {
        UINT id;
        const char* text;
    } cases[] = {
        {108, "Unable to open file"},
        {113, "You must specify a valid window in the Application's 'MainWindow' property."},
        {124, "Unable to open file %s"},
        {125, "File %s already exists. Replace existing file?"},
    };
    for (const Case& c : cases) {
        char text[256] = {};
        // LoadStringA answers the number of characters copied and 0 when the id does not exist, so
        // a missing text is told apart from a wrong one.
        EXPECT_GT(LoadStringA(program, c.id, text, sizeof text), 0) << c.id;
        EXPECT_STREQ(text, c.text) << c.id;
    }
    FreeLibrary(program);
}

}  // namespace
