// The main window built in this process from the program's resources, on the home directory of
// the build and an options file of the test's own: its menus, the project commands and what it
// shares with the other windows through the table of work windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controlpack/frame/control_classes.h"
#include "designer/windows/designer_entry.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "properties/actions/property_actions.h"
#include "shell/app/main_frame.h"
#include "shell/app/main_tool_bar.h"
#include "shell/app/work_windows.h"
#include "shell/core/designer_mode.h"
#include "shell/core/options_defaults.h"
#include "shell/core/system_options_file.h"
#include "shell/project_manager/project_manager_entry.h"
#include "shell/state/program_state.h"
#include "tests/support/outside_windows.h"
#include "tests/support/scratch_window_test.h"
#include "tools/starter_project.h"
#include "ui/common/modal_nesting.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box_recorder.h"
#include "ui/system/window_routines.h"

namespace {

using outside::windowText;

// Checks what a running MainFrame does by reading its real menus, its caption, the global mode and
// project variables and a log of calls. A test writes its options, calls start(), then sends
// commands or calls the frame directly. The fixture ties this together: it points two environment
// variables at the home and options directories, empties the process-wide table of work windows
// and sets the pointer through which recording links reach the log. That order matters, since the
// options file has to exist before the frame is built. The frame is deleted while table and log
// are still in place, so shut-down can be observed too.
struct Item {
    int id;  // -1 for a popup, 0 for a separator
    std::string text;
    bool greyed;
    bool operator==(const Item& o) const {
        return id == o.id && text == o.text && greyed == o.greyed;
    }
};

// googletest uses this to print the items of a failed comparison; it finds the operator because it
// stands in the same namespace as Item. A greyed Save item prints as {591 &Save greyed}.
std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << "{" << item.id << " " << item.text << (item.greyed ? " greyed" : "") << "}";
}

// Walks the menu by position, because popups and separators have no command id of their own to
// look them up by. The text keeps its ampersand, so expected lists must contain it too.
std::vector<Item> itemsOf(HMENU menu) {
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        const int id = GetSubMenu(menu, i) ? -1 : static_cast<int>(GetMenuItemID(menu, i));
        const bool separator = (state & MF_SEPARATOR) != 0;
        // A separator is stored with id 0 and as not greyed, whatever state bits Windows reports
        // for it, so expected lists can write it as {0, "", false}.
        items.push_back({separator ? 0 : id, text, !separator && (state & MF_GRAYED) != 0});
    }
    return items;
}

// What the table's links were asked, for the cases that fill the table with recording links.
struct Calls {
    std::vector<std::string> log;
};
// Points at the running test's log from SetUp to TearDown and is null otherwise, in which case
// record() drops the call.
Calls* calls = nullptr;
// The recording links are lambdas without captures, so they reach the log through this function
// and the global pointer, not through the fixture.
void record(const std::string& what) {
    if (calls)
        calls->log.push_back(what);
}

class MainFrameTest : public ScratchWindowTest {
protected:
    // Opening a project makes its directory current: every test starts and ends where the
    // first one started.
    static const std::string& startDirectory() {
        // Evaluated at the first call, which SetUp makes before a project has been opened; later
        // calls return that same directory even after the current one has changed.
        static const std::string directory = std::filesystem::current_path().string();
        return directory;
    }
    void SetUp() override {
        // Comes before the base class's SetUp and before GetFullPathNameA below, which resolves a
        // relative path against the current directory.
        SetCurrentDirectoryA(startDirectory().c_str());
        ScratchWindowTest::SetUp();
        // SetUp runs for each test, but the window classes belong to the process, so the static
        // flag lets the registration happen once.
        static bool registered = false;
        if (!registered)
            registerControlClasses();
        registered = true;
        home_ = outside::windowsPath(std::getenv("VELSANT_TEST_HOME"));
        char full[MAX_PATH] = {};
        GetFullPathNameA(dir_.string().c_str(), MAX_PATH, full, nullptr);
        // Kept as a full path: opening a project changes the current directory, and a relative
        // path would then lead somewhere else.
        options_ = full;
        // Both the system's and the run-time's copy of the environment.
        for (const auto& variable : {std::make_pair("VADAZUROZA", home_),
                                     std::make_pair("VUZEDUROZEVU", options_)}) {
            SetEnvironmentVariableA(variable.first, variable.second.c_str());
            _putenv_s(variable.first, variable.second.c_str());
        }
        // The table is shared by the whole process; a default one drops links that an earlier test
        // put in.
        workWindows() = WorkWindows();
        calls = &calls_;
    }
    // The frame goes first because its shut-down still calls the table's links, which write to
    // calls_. Deleting null does nothing, so a test may delete the frame itself if it sets frame_
    // to null. The current directory is changed back before the base class cleans up, since
    // Windows does not remove a directory that is some process's current one.
    void TearDown() override {
        delete frame_;
        frame_ = nullptr;
        workWindows() = WorkWindows();
        calls = nullptr;
        SetCurrentDirectoryA(startDirectory().c_str());
        ScratchWindowTest::TearDown();
    }
    // Starts from the default options and replaces just the named lists, so an empty argument
    // gives plain defaults. Call it before start(). A failing ASSERT_TRUE leaves this function but
    // not the test that called it.
    void writeOptions(const std::vector<std::pair<const char*, std::vector<std::string>>>& lists) {
        setStringCompareMode(0);
        std::unique_ptr<ObjectInstance> options(makeDefaultSystemOptions(home_, nullptr));
        for (const auto& list : lists)
            setOptionValues(*options, list.first, list.second);
        ASSERT_TRUE(saveSystemOptionsFile(options_ + "\\velsant.syd", *options));
    }
    // Turns each message requested during start-up into a test failure, so a test that expects
    // such a message cannot use this helper. The checks are EXPECT because ASSERT needs a function
    // that returns void.
    MainFrame* start() {
        frame_ = new MainFrame("Velsant");
        EXPECT_TRUE(frame_->started());
        for (const MessageRequest& m : messages_.messages())
            ADD_FAILURE() << "message " << m.stringId << ": " << m.text;
        drain();
        return frame_;
    }
    // Takes a position in the menu bar, not an id; the tests use 0 for File, 3 for Tools and 4 for
    // Setup.
    HMENU popup(int position) { return GetSubMenu(GetMenu(frame_->hwnd()), position); }
    // Returns a full path, since captions and recent-file items are compared with it. The tests
    // create their files before the first openProject, while the current directory is still the
    // starting one.
    std::string starterFile(const char* name) {
        std::unique_ptr<ObjectInstance> project(makeStarterProject());
        char full[MAX_PATH] = {};
        GetFullPathNameA(path(name).c_str(), MAX_PATH, full, nullptr);
        const std::string file = full;
        EXPECT_EQ(1, saveObjectFile(file.c_str(), *project));
        return file;
    }
    // SendMessageA returns after the frame has handled the command, so the result can be checked
    // on the next line; drain() follows for what the command left in the queue.
    void send(int command) {
        SendMessageA(frame_->hwnd(), WM_COMMAND, static_cast<WPARAM>(command), 0);
        drain();
    }

    // Collects the message requests made in this process and gives the replies set with answer(),
    // so no box waits for a user.
    MessageBoxRecorder messages_;
    // Owned by the fixture. A test that deletes it must set it to null, or TearDown would delete
    // it a second time.
    MainFrame* frame_ = nullptr;
    std::string home_, options_;
    Calls calls_;
};

// The tool bar's menu link greys the menu items of the buttons it greys.
const std::vector<Item> kFixedFileItems = {
    {589, "&New", false},    {590, "&Open...", false}, {591, "&Save", true},
    {592, "Save &as...", true}, {0, "", false},        {593, "E&xit", false},
};

// MRUFiles is stored oldest first and shown newest first: d.apd, the last of the four, gets id 578
// and the digit 1, while a.apd gets 581 and the digit 4.
TEST_F(MainFrameTest, StartUpBuildsTheFileToolsAndSetupMenusFromTheOptions) {
    writeOptions({{"MRUFiles", {"a.apd", "b.apd", "c.apd", "d.apd"}},
                  {"Tools", {"Shell - cmd.exe", "no separator", "Notes - notepad %?"}}});
    start();
    std::vector<Item> file = kFixedFileItems;
    file.push_back({0, "", false});
    for (const Item& recent : std::vector<Item>{{578, "&1 d.apd", false},
                                                {579, "&2 c.apd", false},
                                                {580, "&3 b.apd", false},
                                                {581, "&4 a.apd", false}})
        file.push_back(recent);
    EXPECT_EQ(itemsOf(popup(0)), file);
    // A tool without " - " gets no item; the one after it keeps the id of its place.
    EXPECT_EQ(itemsOf(popup(3)),
              (std::vector<Item>{{700, "Shell", false}, {702, "Notes", false}}));
    // Object definitions are not offered; this build has no object library dialog.
    EXPECT_EQ(itemsOf(popup(4)), (std::vector<Item>{{608, "&Source drivers...", false},
                                                    {610, "&Tools...", false},
                                                    {618, "Object &Library...", true},
                                                    {611, "Optio&ns...", false}}));
    EXPECT_EQ(windowText(frame_->hwnd()), "Velsant");
}

// The files are opened in the order first, first, second, first. The second opening adds nothing
// because that file is already the newest; the fourth adds it again above second, and its older
// entry stays. That leaves three items: 578 first, 579 second, 580 first.
TEST_F(MainFrameTest, OpeningProjectsEnablesTheirCommandsAndListsEachFileOnceAsTheNewest) {
    writeOptions({});
    start();
    EXPECT_EQ(itemsOf(popup(0)), kFixedFileItems);  // no recent files: the bar's own popup
    const std::string first = starterFile("first.apd");
    const std::string second = starterFile("second.apd");
    for (const std::string* file : {&first, &first, &second, &first})
        frame_->openProject(file->c_str());
    EXPECT_EQ(windowText(frame_->hwnd()), "Velsant - " + first);
    std::vector<Item> expected = kFixedFileItems;
    expected[2].greyed = false;
    expected[3].greyed = false;
    expected.push_back({0, "", false});
    expected.push_back({578, "&1 " + first, false});
    expected.push_back({579, "&2 " + second, false});
    expected.push_back({580, "&3 " + first, false});
    EXPECT_EQ(itemsOf(popup(0)), expected);
    for (int button : {591, 600, 601, 602, 603, 604, 605, 616})
        EXPECT_TRUE(frame_->toolBar()->isCommandEnabled(button)) << button;
    // The recent file under 579 opens again and becomes the newest.
    send(579);
    EXPECT_EQ(windowText(frame_->hwnd()), "Velsant - " + second);
    // Index 7 is the newest recent file: six fixed items take 0 to 5 and the separator takes 6.
    EXPECT_EQ(itemsOf(popup(0))[7], (Item{578, "&1 " + second, false}));
    EXPECT_EQ(projectModified, 0);
}

TEST_F(MainFrameTest, EditCommandsMarkTheProjectChangedOnlyForCutPasteAndDelete) {
    writeOptions({});
    bool designer = false;
    // A static can be used in the lambda without a capture. The flag stays false, so the link
    // reports each command as not taken, and the marks expected for 595, 597 and 598 do not depend
    // on a designer taking them.
    static bool* routed = nullptr;
    routed = &designer;
    workWindows().routeDesignerEditCommand = [](int id) {
        record("edit " + std::to_string(id));
        return *routed;
    };
    start();
    const struct {
        int command;
        int modified;
    } cases[] = {{595, 1}, {596, 0}, {597, 1}, {598, 1}, {617, 0}};
    for (const auto& c : cases) {
        projectModified = 0;
        send(c.command);
        EXPECT_EQ(projectModified, c.modified) << c.command;
    }
    EXPECT_EQ(calls_.log, (std::vector<std::string>{"edit 595", "edit 596", "edit 597",
                                                    "edit 598", "edit 617"}));
    // The variable is global, so it is put back before TearDown deletes the frame and before later
    // tests read it.
    projectModified = 0;
}

TEST_F(MainFrameTest, PaletteToolsArmTheDesignerAndTabOrderEndsAtTheNextChange) {
    writeOptions({});
    workWindows().beginTabOrder = [] { record("begin"); };
    workWindows().endTabOrder = [] { record("end"); };
    start();
    send(305);
    EXPECT_EQ(currentPaletteCommand, 305);
    EXPECT_EQ(designerMode, kModeAddControl);
    send(300);
    EXPECT_EQ(designerMode, kModeNormal);
    setDesignerMode(kModeTabOrder);
    EXPECT_EQ(designerMode, kModeTabOrder);
    send(305);  // a tool chosen during tab order only ends it
    EXPECT_EQ(designerMode, kModeNormal);
    // Asking for tab order while it is already on turns it off, which accounts for the second
    // begin and end pair in the log.
    setDesignerMode(kModeTabOrder);
    setDesignerMode(kModeTabOrder);
    EXPECT_EQ(designerMode, kModeNormal);
    EXPECT_EQ(calls_.log, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

// One log covers three phases, so the order across them is checked as well. A ModalRun switches
// the designer frames and the Object Manager off when it is made and on again when its block ends.
// Opening the first project logs nothing; the second one closes the frames of the first.
TEST_F(MainFrameTest, ModalDialogsDisableTheWorkWindowsAndShutDownClosesThemBeforeTheProject) {
    writeOptions({});
    workWindows().enableDesignerFrames = [](bool on) { record(on ? "frames on" : "frames off"); };
    workWindows().enableObjectManager = [](bool on) { record(on ? "om on" : "om off"); };
    workWindows().objectManagerIsOpen = [] { return true; };
    workWindows().openObjectManager = [] { record("om open"); };
    workWindows().objectManagerShowObject = [](ObjectInstance* o) {
        record(o ? "om show" : "om show none");
    };
    workWindows().destroyDesignerFrames = [] {
        // Notes whether the project still exists at the moment of the call, which shows that the
        // windows are closed before the project is released.
        record(currentProject ? "frames gone, project there" : "frames gone, no project");
    };
    workWindows().closeObjectManager = [] {
        record(currentProject ? "om closed, project there" : "om closed, no project");
    };
    start();
    { ModalRun run; }
    const std::string first = starterFile("a.apd"), second = starterFile("b.apd");
    frame_->openProject(first.c_str());
    frame_->openProject(second.c_str());
    // Deleted here and not in TearDown, so that the shut-down calls are in the log when it is
    // compared.
    delete frame_;
    frame_ = nullptr;
    EXPECT_EQ(calls_.log, (std::vector<std::string>{
                              "frames off", "om off", "frames on", "om on",
                              // the second project replaces the first
                              "frames gone, project there", "om show none",
                              // shut-down
                              "frames gone, project there", "om closed, project there"}));
    EXPECT_EQ(currentProject, nullptr);
}

TEST_F(MainFrameTest, AChangeStampsItsModuleAndMarksTheProjectChanged) {
    writeOptions({});
    start();
    frame_->openProject(starterFile("stamp.apd").c_str());
    ASSERT_NE(currentProject, nullptr);
    ObjectInstance* window = currentProject->container("Windows")->at(0);
    ObjectInstance* control = window->container("Controls")->at(0);
    // Both properties are emptied first, so a stamp found afterwards must come from the call
    // below. That call is given the control, yet the stamp is expected in the window that contains
    // it.
    window->setProperty("ModuleName", "");
    window->setProperty("TimeStamp", "");
    markObjectChanged(control);
    EXPECT_EQ(projectModified, 1);
    EXPECT_FALSE(window->getProperty("TimeStamp").isEmpty());
    projectModified = 0;
}

TEST_F(MainFrameTest, EditSourceAsksToGenerateAndOpensTheQuotedFileInTheExternalEditor) {
    const std::string recorder = "\"" + outside::windowsPath(RECORDER_EXE) + "\"";
    writeOptions({{"EditorType", {"1"}}, {"TextEditor", {recorder + " +%l %f"}}});
    start();
    const std::string project = starterFile("edit.apd");
    frame_->openProject(project.c_str());
    ASSERT_NE(currentProject, nullptr);
    messages_.answer(290, MessageButtonNo);
    EXPECT_EQ(frame_->editSource(currentProject->container("Windows")->at(0), nullptr), 1);
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{290}));
    // The editor starts in the working directory, at line 0 of the file that is not there yet.
    const std::string recorded = workingDirectory + "\\recorded.txt";
    std::string line;
    // The editor is a separate process, so its file is polled for up to 200 times 50 ms, ten
    // seconds. A file that exists but is still empty leaves the line empty and the loop goes on.
    for (int i = 0; i < 200 && line.empty(); ++i) {
        Sleep(50);
        std::ifstream in(recorded);
        std::getline(in, line);
    }
    EXPECT_NE(line.find(" +0 \"Starter.java\""), std::string::npos) << line;

    // Cancel opens nothing.
    messages_.answer(290, MessageButtonCancel);
    EXPECT_EQ(frame_->editSource(currentProject->container("Windows")->at(0), nullptr), 0);
}

TEST_F(MainFrameTest, TheSourceEditorOpensFromTheWindowMenuAndGoesAtShutDown) {
    writeOptions({});
    start();
    send(631);
    ASSERT_NE(sourceEditorWindow, nullptr);
    EXPECT_TRUE(IsWindow(sourceEditorWindow->hwnd()));
    // The handle is saved because sourceEditorWindow is null after the frame is gone.
    const HWND editor = sourceEditorWindow->hwnd();
    delete frame_;
    frame_ = nullptr;
    EXPECT_EQ(sourceEditorWindow, nullptr);
    EXPECT_FALSE(IsWindow(editor));
}

}  // namespace

TEST_F(MainFrameTest, TheLayoutKeepsTheObjectAndProjectManagersPlaces) {
    writeOptions({});
    start();
    workWindows().objectManagerLayout = [](RECT& rect, int& nameColumnWidth) {
        // The rectangle is stored as left, top, width and height: 110 - 10 gives 100 and 220 - 20
        // gives 200, hence "10 20 100 200". The column width becomes value 1 of the same property.
        rect = RECT{10, 20, 110, 220};
        nameColumnWidth = 77;
        return true;
    };
    workWindows().projectManagerPositionText = [] { return std::string("MAX"); };
    frame_->saveLayout();
    EXPECT_STREQ(systemOptions->getProperty("ObjMgrPos", 0).data(), "10 20 100 200");
    EXPECT_STREQ(systemOptions->getProperty("ObjMgrPos", 1).data(), "77");
    EXPECT_STREQ(systemOptions->getProperty("ProjMgrPos").data(), "MAX");
    // A closed Object Manager leaves what was stored.
    workWindows().objectManagerLayout = [](RECT&, int&) { return false; };
    workWindows().projectManagerPositionText = [] { return std::string(); };
    // These values differ from the ones saved above, so an unchanged property can be told from one
    // that was written again.
    systemOptions->setProperty("ObjMgrPos", "1 2 3 4", 0);
    systemOptions->setProperty("ProjMgrPos", "5 6 7 8");
    frame_->saveLayout();
    EXPECT_STREQ(systemOptions->getProperty("ObjMgrPos", 0).data(), "1 2 3 4");
    EXPECT_STREQ(systemOptions->getProperty("ProjMgrPos").data(), "5 6 7 8");
}

TEST_F(MainFrameTest, TheDesignerAndProjectManagerHostsGreyAndEnableTheMainMenuItems) {
    writeOptions({});
    start();
    const auto greyed = [this](int id) {
        // MF_BYCOMMAND searches the submenus too. For an id that is not there, GetMenuState
        // returns all bits set, which reads as greyed and fails the EXPECT_FALSE checks.
        return (GetMenuState(GetMenu(frame_->hwnd()), static_cast<UINT>(id), MF_BYCOMMAND) &
                MF_GRAYED) != 0;
    };
    // Both hosts act on the same menu item and the latest call decides: an item enabled by one
    // host is greyed by the other, and the reverse.
    for (int id : {597, 617}) {
        designerHost().enableCommand(id, true);
        EXPECT_FALSE(greyed(id)) << id;
        projectManagerHost().enableCommand(id, false);
        EXPECT_TRUE(greyed(id)) << id;
        projectManagerHost().enableCommand(id, true);
        EXPECT_FALSE(greyed(id)) << id;
        designerHost().enableCommand(id, false);
        EXPECT_TRUE(greyed(id)) << id;
    }
}

TEST_F(MainFrameTest, DesignerFramesCascadeFromBelowTheMainWindow) {
    writeOptions({});
    start();
    static std::vector<std::string> openFrames;
    openFrames.clear();
    workWindows().designerFrameTitles = [] { return openFrames; };
    RECT main;
    GetWindowRect(frame_->hwnd(), &main);
    const ScreenMetrics& screen = screenMetrics();
    // The offset per open frame, used both across and down. With a step of 30, two open frames
    // would put the next one 60 to the right of the main window's left edge and 60 below its
    // bottom.
    const int step = screen.captionHeight + screen.frameHeight;
    const struct {
        size_t framesOpen;
        LONG x, y;
    } cases[] = {
        {0, main.left, main.bottom},
        {1, main.left + step, main.bottom + step},
        {2, main.left + 2 * step, main.bottom + 2 * step},
        {0, main.left, main.bottom},  // every frame closed: below the main window again
    };
    for (const auto& c : cases) {
        openFrames.assign(c.framesOpen, "Form Designer");
        const POINT at = designerHost().nextFramePosition(200, 100);
        EXPECT_EQ(c.x, at.x) << c.framesOpen;
        EXPECT_EQ(c.y, at.y) << c.framesOpen;
    }
    // A frame too wide for the screen from the cascade's place starts at its left edge.
    openFrames.assign(1, "Form Designer");
    EXPECT_EQ(0, designerHost().nextFramePosition(screen.screenWidth + 1, 100).x);
}

TEST_F(MainFrameTest, TheTestActionsLearnWhetherTheProgramStarted) {
    writeOptions({});
    start();
    // A successful start returns true without a message; a failed one returns false and shows
    // exactly one message.
    const PropertyActionSeams& seams = propertyActionSeams();
    ASSERT_NE(seams.runProgram, nullptr);
    EXPECT_TRUE(seams.runProgram("\"" + outside::windowsPath(RECORDER_EXE) + "\""));
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_FALSE(seams.runProgram("C:\\no such folder\\none.exe"));
    EXPECT_EQ(messages_.messages().size(), 1u);
}
