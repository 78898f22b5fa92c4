// The real velsant.exe, started in a fresh home directory with its own options directory; its
// windows are found by class and caption, driven with posted commands and read from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "shell/core/options_defaults.h"
#include "shell/core/system_options_file.h"
#include "tests/support/outside_windows.h"
#include "tools/starter_project.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// Tests the program as its user meets it, by starting it as a child process and looking at
// windows, files and exit. A test makes a FreshHome, writes options and perhaps a project into it,
// and then constructs a Designer, which sets the environment and starts the program; the files
// must be ready by then. Commands are posted and return at once, so a step that depends on their
// effect polls for a window, a caption or a file. Options are read back from disk after the
// program has ended. The Designer is declared after its FreshHome and so is destroyed first.
constexpr int kNew = 589, kOpen = 590, kSave = 591, kExit = 593, kArrange = 634,
              kFirstTool = 700, kHelpContents = 613, kTest = 600, kGenerate = 601, kMake = 604,
              kRun = 605;

using outside::className;
using outside::descendants;
using outside::messageBoxText;
using outside::topWindowsOf;
using outside::windowText;
using outside::windowsPath;

// Reads in binary mode, so comparisons see the exact bytes. A file that cannot be opened gives an
// empty string, which lets polling loops call this before the file exists.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A fresh home directory holding the program files, an options directory and a project
// directory, under the test's own directory.
class FreshHome {
public:
    // Clears the directory first, in case a run that was broken off left one behind. The path is
    // absolute because the child starts in another directory. No options file is copied, so the
    // program finds none unless the test writes it.
    explicit FreshHome(const std::string& name) {
        char here[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, here);
        root = std::string(here) + "\\" + name;
        home = root + "\\home";
        options = root + "\\options";
        work = root + "\\work";
        removeTree(root);
        // The root comes first: CreateDirectoryA makes just the last part of a path and fails if
        // the parent is not there.
        for (const std::string& d : {root, home, options, work})
            CreateDirectoryA(d.c_str(), nullptr);
        const std::string source = windowsPath(std::getenv("VELSANT_TEST_HOME"));
        for (const char* file : {"objdefs.obd", "windows.sty", "velsant.dlb", "velsant.qvh",
                                 "qtryout.exe", "qarvo32.dll", "qlumo32.dll"})
            CopyFileA((source + "\\" + file).c_str(), (home + "\\" + file).c_str(), FALSE);
    }
    ~FreshHome() { removeTree(root); }
    std::string optionsFile() const { return options + "\\velsant.syd"; }

    std::string root, home, options, work;

private:
    // Empties a directory from the inside out, since RemoveDirectoryA refuses one that still has
    // entries. For a directory that does not exist, the search finds nothing and the call has no
    // effect.
    static void removeTree(const std::string& directory) {
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((directory + "\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = entry.cFileName;
                // These two entries name the directory itself and its parent; following them would
                // recurse without end or leave the tree. In a do-while loop, continue still
                // evaluates the condition, so the search moves on.
                if (name == "." || name == "..")
                    continue;
                const std::string path = directory + "\\" + name;
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(path);
                else
                    DeleteFileA(path.c_str());
            } while (FindNextFileA(find, &entry));
            // The search handle is closed before the removal because an open one keeps the
            // directory in use.
            FindClose(find);
        }
        RemoveDirectoryA(directory.c_str());
    }
};

// One run of the designer in the fresh home, started in its project directory.
class Designer : public outside::ChildProcess {
public:
    // commandLine() runs while the base class's arguments are evaluated, so both environment
    // variables are set before the process starts.
    Designer(const FreshHome& home, const std::string& arguments = std::string())
        : ChildProcess(commandLine(home, arguments), home.work.c_str()) {}

    // A visible top-level window of the process whose class is the given one (any when empty)
    // and whose caption begins with the text.
    HWND waitFor(const std::string& caption, const std::string& windowClass = std::string(),
                 DWORD milliseconds = 15000, DWORD process = ~0u) {
        // The default ~0u means this run's own process. Another value is handed to topWindowsOf
        // unchanged, as the search for the test-run window does with 0.
        const DWORD owner = process == ~0u ? processId() : process;
        for (DWORD waited = 0; waited < milliseconds; waited += 50) {
            for (HWND hwnd : topWindowsOf(owner)) {
                // Compares just the beginning, so "Velsant" also matches "Velsant - " followed by
                // a project path. A caption shorter than the wanted text does not match.
                if (windowText(hwnd).compare(0, caption.size(), caption) == 0 &&
                    (windowClass.empty() || className(hwnd) == windowClass))
                    return hwnd;
            }
            // Once the program has ended, no window of its own can appear, so the wait stops
            // early. This does not apply when windows of another process are wanted.
            if (!running() && owner == processId())
                return nullptr;
            Sleep(50);
        }
        return nullptr;
    }
    // "#32770" is the window class Windows gives to dialogs, message boxes and the common file
    // dialogs included.
    HWND waitForBox(const std::string& caption) { return waitFor(caption, "#32770"); }
    // The main window: the frame captioned "Velsant", not a message box.
    HWND mainWindow() {
        for (DWORD waited = 0; waited < 15000; waited += 50) {
            for (HWND hwnd : windows()) {
                // 7 is the length of "Velsant", so the caption may go on with a project name.
                // Message boxes can have the same caption and are told apart by their class.
                if (windowText(hwnd).compare(0, 7, "Velsant") == 0 && className(hwnd) != "#32770")
                    return hwnd;
            }
            Sleep(50);
        }
        return nullptr;
    }
    // The main window once the project given on the command line is open (its caption names
    // it), or null.
    HWND mainWindowWithProject() {
        // Until a project is open the caption is exactly "Velsant". The loop allows 200 times 50
        // ms, ten seconds, for it to change.
        HWND main = mainWindow();
        for (int i = 0; main && i < 200 && windowText(main) == "Velsant"; ++i)
            Sleep(50);
        return main && windowText(main) != "Velsant" ? main : nullptr;
    }
    // Posted, not sent: a command that opens a modal dialog would hold up SendMessageA until the
    // dialog closed, and the test could not operate it. The caller has to wait for the effect
    // itself.
    void command(HWND main, int id) { PostMessageA(main, WM_COMMAND, id, 0); }

private:
    // The environment names the fresh home and options directories; the child inherits it.
    static std::string commandLine(const FreshHome& home, const std::string& arguments) {
        // This changes the test process's own environment, and the values stay until the next
        // Designer sets them again.
        SetEnvironmentVariableA("VADAZUROZA", home.home.c_str());
        SetEnvironmentVariableA("VUZEDUROZEVU", home.options.c_str());
        return "\"" + windowsPath(VELSANT_EXE) + "\" " + arguments;
    }
};

// Reports that the file exists, not that it has been written completely; callers that read the
// content pause briefly afterwards.
bool waitForFile(const std::string& path, DWORD milliseconds = 20000) {
    for (DWORD waited = 0; waited < milliseconds; waited += 100) {
        if (exists(path))
            return true;
        Sleep(100);
    }
    return false;
}

// Posts the command the dialog would get from its button and waits up to five seconds for the
// window to go. Without the wait, a following search for the same caption could find the old box.
void closeBox(HWND box, int button) {
    PostMessageA(box, WM_COMMAND, button, 0);
    for (int i = 0; i < 100 && IsWindow(box); ++i)
        Sleep(50);
}

class VelsantOutside : public ::testing::Test {
protected:
    // The test process itself builds and reads options and projects, so it loads the object
    // definitions too, once for the whole suite.
    static void SetUpTestSuite() {
        setStringCompareMode(0);
        ASSERT_EQ(1, loadObjectDefinitions(
                         (windowsPath(std::getenv("VELSANT_TEST_HOME")) + "\\objdefs.obd").c_str()));
    }
    // Options as a first run makes them, with the changes, written before the run.
    static void writeOptions(const FreshHome& home,
                             const std::vector<std::pair<const char*, std::string>>& changes) {
        // Call this before the Designer is made. Each change sets a single value; a property with
        // several values, such as Tools, needs setOptionValues.
        std::unique_ptr<ObjectInstance> options(makeDefaultSystemOptions(home.home, nullptr));
        for (const auto& change : changes)
            options->setProperty(change.first, change.second.c_str());
        ASSERT_TRUE(saveSystemOptionsFile(home.optionsFile(), *options));
    }
    static std::string writeStarter(const FreshHome& home) {
        std::unique_ptr<ObjectInstance> project(makeStarterProject());
        const std::string path = home.work + "\\starter.apd";
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
        EXPECT_EQ(1, saveObjectFile(path.c_str(), *project));
        return path;
    }
    // Covers messages raised in the test's own process. The boxes of the child process are real
    // windows and are found with waitForBox.
    MessageBoxRecorder messages_;
};

TEST_F(VelsantOutside, MissingHomeFilesStopTheStartWithTheirMessageAndWriteNoOptions) {
    struct Case {
        const char* removed;
        const char* text;
    } cases[] = {
        {"objdefs.obd",
         "Unable to open object definitions file. The file OBJDEFS.OBD must be located in your "
         "application directory."},
        {"windows.sty", "Unable to open the styles defintion file: "},
    };
    for (const Case& c : cases) {
        // Made anew in each pass, so a case lacks just its own file and not the one removed
        // before.
        FreshHome home("missing_home_file");
        DeleteFileA((home.home + "\\" + c.removed).c_str());
        Designer run(home);
        ASSERT_TRUE(run.started());
        HWND box = run.waitForBox("Velsant");
        ASSERT_NE(box, nullptr) << c.removed;
        // Compares the first characters only, as the message about the styles file continues after
        // the given text.
        EXPECT_EQ(messageBoxText(box).compare(0, std::strlen(c.text), c.text), 0)
            << messageBoxText(box);
        // While the box is up, no window other than a dialog may carry the plain program caption:
        // the main window must not have been shown.
        for (HWND hwnd : topWindowsOf(0))
            EXPECT_FALSE(className(hwnd) != "#32770" && windowText(hwnd) == "Velsant") << c.removed;
        closeBox(box, IDOK);
        EXPECT_TRUE(run.waitForExit()) << c.removed;
        EXPECT_FALSE(exists(home.optionsFile())) << c.removed;
    }
}

TEST_F(VelsantOutside, AFirstRunWritesTheOptionsThatTheNextRunReadsAndACutFileStaysAsItWas) {
    FreshHome home("first_run");
    {
        // The block ends this run before the next one starts in the same home directory.
        Designer run(home);
        ASSERT_TRUE(run.started());
        HWND main = run.mainWindow();
        ASSERT_NE(main, nullptr);
        // Before a project: New, Open and Help are usable, the project buttons are not.
        struct Button {
            int id;
            bool enabled;
        } buttons[] = {{589, true}, {590, true}, {613, true}, {591, false}, {600, false},
                       {601, false}, {602, false}, {603, false}, {604, false}, {605, false},
                       {616, false}};
        for (const Button& b : buttons) {
            HWND button = nullptr;
            // Searches all levels of child windows by control id, since the buttons need not be
            // direct children of the main window.
            for (HWND child : descendants(main)) {
                if (GetDlgCtrlID(child) == b.id)
                    button = child;
            }
            ASSERT_NE(button, nullptr) << b.id;
            EXPECT_EQ(IsWindowEnabled(button) != 0, b.enabled) << b.id;
        }
        // No stored position: the default strip of layout 1 along the top of the screen.
        const int width = GetSystemMetrics(SM_CXSCREEN);
        RECT r;
        GetWindowRect(main, &r);
        // The strip leaves the left quarter of the screen free: on a screen 1024 wide it starts at
        // 256 and is 768 wide.
        EXPECT_EQ(r.left, width / 4);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right - r.left, width - width / 4);
        // Help contents opens the help viewer from the home directory; it goes with the program.
        run.command(main, kHelpContents);
        EXPECT_NE(run.waitFor("Velsant Help"), nullptr);
        // Moved to a place that differs from the default, so that the stored position, left, top,
        // width and height, can only come from this move.
        SetWindowPos(main, nullptr, 30, 40, 600, 90, SWP_NOZORDER);
        run.command(main, kExit);
        EXPECT_TRUE(run.waitForExit());
    }
    ASSERT_TRUE(exists(home.optionsFile()));
    ObjectInstance* stored = nullptr;
    ASSERT_EQ(loadSystemOptionsFile(home.optionsFile(), stored), OptionsLoad::Loaded);
    // The loader hands back a plain pointer; the unique_ptr takes it over so that it is released
    // even when a check fails.
    std::unique_ptr<ObjectInstance> options(stored);
    EXPECT_EQ(std::string(options->getProperty("WindowPos").data()), "30 40 600 90");
    EXPECT_EQ(std::string(options->getProperty("MakeCmd").data()),
              "\"" + home.home + "\\build.bat\" %s");
    {
        Designer run(home);
        HWND main = run.mainWindow();
        ASSERT_NE(main, nullptr);
        RECT r;
        GetWindowRect(main, &r);
        EXPECT_EQ(r.left, 30);
        EXPECT_EQ(r.top, 40);
        EXPECT_EQ(r.right - r.left, 600);
        run.command(main, kExit);
        EXPECT_TRUE(run.waitForExit());
    }
    // A file cut in the middle: message 102, the program ends, the file keeps every byte.
    const std::string whole = fileBytes(home.optionsFile());
    {
        std::ofstream out(home.optionsFile(), std::ios::binary | std::ios::trunc);
        out << whole.substr(0, whole.size() / 2);
    }
    // Read back before the run and compared after it: a program that cannot read its options must
    // not replace them with defaults on the way out.
    const std::string cut = fileBytes(home.optionsFile());
    Designer run(home);
    HWND box = run.waitForBox("Velsant");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "Attempt to read incompatible object file");
    closeBox(box, IDOK);
    EXPECT_TRUE(run.waitForExit());
    EXPECT_EQ(fileBytes(home.optionsFile()), cut);
}

TEST_F(VelsantOutside, OpenNamesTheProjectInTheCaptionAndAChangedProjectAsksBeforeExit) {
    FreshHome home("open_project");
    writeOptions(home, {});
    const std::string project = writeStarter(home);
    Designer run(home, "\"" + project + "\"");
    HWND main = run.mainWindowWithProject();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(windowText(main), "Velsant - " + project);

    // Save keeps the previous file as its backup.
    const std::string before = fileBytes(project);
    run.command(main, kSave);
    const std::string backup = home.work + "\\starter.bak";
    ASSERT_TRUE(waitForFile(backup));
    // The backup can appear before the new project file is finished, so the test waits a little
    // before it reads both.
    Sleep(300);
    EXPECT_EQ(fileBytes(backup), before);
    EXPECT_FALSE(fileBytes(project).empty());

    // Arrange windows moves the main window back to the layout's strip.
    SetWindowPos(main, nullptr, 5, 300, 400, 90, SWP_NOZORDER);
    run.command(main, kArrange);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    // The top starts at -1 so that the loop runs at least once and reads the real position; it
    // ends when the top is 0 or after five seconds.
    RECT r = {0, -1, 0, 0};
    for (int i = 0; i < 100 && r.top != 0; ++i) {
        Sleep(50);
        GetWindowRect(main, &r);
    }
    EXPECT_EQ(r.left, width / 4);
    EXPECT_EQ(r.top, 0);

    // Open through the dialog: cancelling it keeps the project; a file named in it opens.
    run.command(main, kOpen);
    HWND open = run.waitForBox("Open Object File");
    ASSERT_NE(open, nullptr);
    closeBox(open, IDCANCEL);
    EXPECT_EQ(windowText(main), "Velsant - " + project);
    // A copy under a second name is enough: the caption shows the path, so the two can be told
    // apart although their content is the same.
    const std::string other = home.work + "\\other.apd";
    CopyFileA(project.c_str(), other.c_str(), FALSE);
    run.command(main, kOpen);
    open = run.waitForBox("Open Object File");
    ASSERT_NE(open, nullptr);
    HWND nameField = nullptr;
    for (HWND child : descendants(open)) {
        // Keeps the first edit field found and ignores later ones.
        if (className(child) == "Edit" && !nameField)
            nameField = child;
    }
    ASSERT_NE(nameField, nullptr);
    // Sent, not posted: Windows copies the text of a sent WM_SETTEXT into the other process, while
    // a posted message could not carry it across.
    SendMessageA(nameField, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(other.c_str()));
    closeBox(open, IDOK);
    for (int i = 0; i < 100 && windowText(main) != "Velsant - " + other; ++i)
        Sleep(50);
    EXPECT_EQ(windowText(main), "Velsant - " + other);

    // New makes an untitled changed project; Exit asks, Cancel keeps the program.
    run.command(main, kNew);
    for (int i = 0; i < 100 && windowText(main) != "Velsant"; ++i)
        Sleep(50);
    EXPECT_EQ(windowText(main), "Velsant");
    run.command(main, kExit);
    HWND ask = run.waitForBox("Project has changed");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(messageBoxText(ask), "Do you want to save current project?");
    closeBox(ask, IDCANCEL);
    // A pause in which a wrong exit would show; without it the next check could pass while the
    // program was still closing.
    Sleep(300);
    EXPECT_TRUE(run.running());
    EXPECT_TRUE(IsWindow(main));
    // Yes for a project without a file asks for one; cancelling that stops the Exit too.
    run.command(main, kExit);
    ask = run.waitForBox("Project has changed");
    ASSERT_NE(ask, nullptr);
    closeBox(ask, IDYES);
    HWND saveAs = run.waitForBox("Save File As");
    ASSERT_NE(saveAs, nullptr);
    closeBox(saveAs, IDCANCEL);
    Sleep(300);
    EXPECT_TRUE(run.running());
    run.command(main, kExit);
    ask = run.waitForBox("Project has changed");
    ASSERT_NE(ask, nullptr);
    closeBox(ask, IDNO);
    EXPECT_TRUE(run.waitForExit());
    // Both opened files are remembered for the next run, the newest last.
    ObjectInstance* stored = nullptr;
    ASSERT_EQ(loadSystemOptionsFile(home.optionsFile(), stored), OptionsLoad::Loaded);
    std::unique_ptr<ObjectInstance> options(stored);
    // The project from the command line comes before the one opened in the dialog. The cancelled
    // dialog and the untitled project leave no entry.
    EXPECT_EQ(optionValues(*options, "MRUFiles"), (std::vector<std::string>{project, other}));
}

TEST_F(VelsantOutside, AnOpenProjectShowsTheProjectManagerOnItsRootAndTheObjectManager) {
    FreshHome home("project_manager");
    writeOptions(home, {});
    const std::string project = writeStarter(home);
    Designer run(home, "\"" + project + "\"");
    HWND main = run.mainWindowWithProject();
    ASSERT_NE(main, nullptr);
    HWND manager = run.waitFor("Project Manager");
    ASSERT_NE(manager, nullptr);
    // The Project Manager is a top-level window owned by the main window, not a child of it, which
    // is why it is found among the process's top windows.
    EXPECT_EQ(GetWindow(manager, GW_OWNER), main);
    // The tree's root entry, the project, is current: the Object Manager shows its type.
    EXPECT_NE(run.waitFor("Object Manager [Application]"), nullptr);

    // Closed, the window comes back on the Project Manager command, once.
    PostMessageA(manager, WM_CLOSE, 0, 0);
    for (int i = 0; i < 100 && IsWindow(manager); ++i)
        Sleep(50);
    EXPECT_FALSE(IsWindow(manager));
    constexpr int kProjectManager = 616;
    run.command(main, kProjectManager);
    manager = run.waitFor("Project Manager");
    ASSERT_NE(manager, nullptr);
    // New gives the same window the new project.
    run.command(main, kNew);
    for (int i = 0; i < 100 && windowText(main) != "Velsant"; ++i)
        Sleep(50);
    // Leaves time for a second Project Manager to appear, so that the count below would notice it.
    Sleep(300);
    int managers = 0;
    for (HWND hwnd : run.windows())
        managers += windowText(hwnd) == "Project Manager" ? 1 : 0;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(IsWindow(manager));
    EXPECT_TRUE(run.running());
}

TEST_F(VelsantOutside, MakeRefusesAMissingCommandAndANameThatIsNoIdentifier) {
    const std::string recorder = "\"" + windowsPath(RECORDER_EXE) + "\"";
    struct Case {
        const char* makeCommand;
        const char* projectName;
        const char* message;
    } cases[] = {
        {"", "Starter", "You must specify a make command line in Options Setup"},
        {" make %s", "x&del *.*",
         "The application name x&del *.* cannot be used on a command line. Use letters, digits, "
         "_ and $ only."},
    };
    for (const Case& c : cases) {
        FreshHome home("make_refused");
        // The first case stores an empty make command; the second has a usable command, so the
        // refusal there comes from the project name alone.
        writeOptions(home, {{"MakeCmd", *c.makeCommand ? recorder + c.makeCommand : ""}});
        std::unique_ptr<ObjectInstance> starter(makeStarterProject());
        starter->setProperty("Name", c.projectName);
        const std::string project = home.work + "\\refused.apd";
        ASSERT_EQ(1, saveObjectFile(project.c_str(), *starter));
        Designer run(home, "\"" + project + "\"");
        HWND main = run.mainWindowWithProject();
        ASSERT_NE(main, nullptr) << c.projectName;
        run.command(main, kMake);
        HWND box = run.waitForBox("Velsant");
        ASSERT_NE(box, nullptr) << c.projectName;
        EXPECT_EQ(messageBoxText(box), c.message);
        closeBox(box, IDOK);
        // Gives a wrongly started recorder time to write its file before the test checks that
        // there is none.
        Sleep(300);
        EXPECT_FALSE(exists(home.work + "\\recorded.txt")) << c.projectName;
        run.command(main, kExit);
        EXPECT_TRUE(run.waitForExit()) << c.projectName;
    }
}

TEST_F(VelsantOutside, MakeAndRunStartTheirLinesInTheWorkingDirectoryAndTestStartsTheTestRun) {
    FreshHome home("make_run");
    const std::string recorder = "\"" + windowsPath(RECORDER_EXE) + "\"";
    writeOptions(home, {{"MakeCmd", recorder + " make %s"}, {"RunAppCmd", recorder + " run %s"}});
    {
        // A user tool, second in the list behind one that names no command.
        ObjectInstance* stored = nullptr;
        // Loads the options just written and adds the list to them, because writeOptions sets
        // single values only.
        ASSERT_EQ(loadSystemOptionsFile(home.optionsFile(), stored), OptionsLoad::Loaded);
        std::unique_ptr<ObjectInstance> options(stored);
        setOptionValues(*options, "Tools", {"no command here", "Record - " + recorder + " tool %s"});
        ASSERT_TRUE(saveSystemOptionsFile(home.optionsFile(), *options));
    }
    const std::string project = writeStarter(home);
    Designer run(home, "\"" + project + "\"");
    HWND main = run.mainWindowWithProject();
    ASSERT_NE(main, nullptr);
    const std::string recorded = home.work + "\\recorded.txt";
    run.command(main, kMake);
    ASSERT_TRUE(waitForFile(recorded));
    Sleep(300);
    run.command(main, kRun);
    std::string lines;
    for (int i = 0; i < 100; ++i) {
        // The recorder appends, so one file gathers the lines of all three commands. It is read
        // whole in each round until the newest line shows up, for at most ten seconds.
        lines = fileBytes(recorded);
        if (lines.find(" run ") != std::string::npos)
            break;
        Sleep(100);
    }
    Sleep(300);
    // Tool ids count places in the list, including entries without a command: the second entry is
    // 700 + 1 = 701.
    run.command(main, kFirstTool + 1);
    for (int i = 0; i < 100; ++i) {
        lines = fileBytes(recorded);
        if (lines.find(" tool ") != std::string::npos)
            break;
        Sleep(100);
    }
    // Make replaces %s with the project name followed by -g. For Run and the user tool the check
    // goes no further than the name.
    EXPECT_NE(lines.find(" make Starter -g"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" run Starter"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" tool Starter"), std::string::npos) << lines;

    // Test starts the test-run program on the project; its main window appears.
    run.command(main, kTest);
    // The test run is a process of its own, so its window is not among the designer's; the 0
    // overrides the default process.
    HWND tryout = run.waitFor("Velsant Starter", "", 20000, 0);
    ASSERT_NE(tryout, nullptr);
    PostMessageA(tryout, WM_CLOSE, 0, 0);
    run.command(main, kExit);
    EXPECT_TRUE(run.waitForExit());
}

TEST_F(VelsantOutside, GenerateWritesJavaThatTheCompilerAccepts) {
    if (!exists("Z:\\usr\\bin\\javac"))
        GTEST_SKIP() << "no javac";
    FreshHome home("generate");
    writeOptions(home, {});
    const std::string project = writeStarter(home);
    Designer run(home, "\"" + project + "\"");
    HWND main = run.mainWindowWithProject();
    ASSERT_NE(main, nullptr);
    run.command(main, kGenerate);
    HWND options = run.waitForBox("Generation Options");
    ASSERT_NE(options, nullptr);
    closeBox(options, IDOK);
    const std::string java = home.work + "\\Starter.java";
    ASSERT_TRUE(waitForFile(java, 30000));
    // The file can exist before the last of the source is written, so the program gets another
    // second before it is told to exit.
    Sleep(1000);
    run.command(main, kExit);
    EXPECT_TRUE(run.waitForExit());

    // javac runs as a Linux program; its result lands in a file beside the sources.
    const std::string script = home.work + "\\javac.sh";
    {
        // Binary mode keeps the line ends as plain newlines; a carriage return would become part
        // of the shell's commands.
        std::ofstream out(script, std::ios::binary);
        // The script changes to its own directory first, so it does not matter where it is
        // started. The exit status is written after javac has ended, which makes javac.done the
        // sign that the log is complete.
        out << "#!/bin/sh\ncd \"$(dirname \"$0\")\" && /usr/bin/javac *.java > javac.log 2>&1; "
               "echo $? > javac.done\n";
    }
    // Drops the drive letter and colon and turns the slashes round: "Z:\tmp\javac.sh" becomes
    // "/tmp/javac.sh". This works because Z: stands for the root of the Unix file system.
    std::string unixScript = script.substr(2);
    for (char& c : unixScript) {
        if (c == '\\')
            c = '/';
    }
    WinExec(("/bin/sh " + unixScript).c_str(), SW_HIDE);
    ASSERT_TRUE(waitForFile(home.work + "\\javac.done", 120000));
    Sleep(200);
    // "0" with a newline is what echo writes for a successful compile; otherwise the failure shows
    // the compiler's log.
    EXPECT_EQ(fileBytes(home.work + "\\javac.done"), "0\n") << fileBytes(home.work + "\\javac.log");
}

}  // namespace
