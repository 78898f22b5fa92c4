// The application object: the message loop, quitting, modal loops, the main window, diagnostics,
// and one copy of the framework's state for the program and the DLL.
#include "tests/qarvo/core_fixture.h"

#include <cstdio>
#include <fstream>

#include "qarvo/core/qarvo_debug.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/windows/qarvo_form_window.h"
#include "qarvo/windows/qarvo_frame.h"

namespace {

// Drives the fixture's application object with real windows and posted messages, and checks how
// its loops end. A test posts its message before it enters runModal, so the loop finds work
// waiting instead of blocking. ModalForm turns commands into endModal, a nested run or a quit,
// which covers different ways out of a loop. Tests that use an owner frame also clear the main
// window, because destroying the main window quits the application.
TEST_F(CoreTest, QuitBeforeRunReturnsAtOnceWithTheExitCode) {
    app_->quit(7);
    EXPECT_EQ(app_->run(), 7);
    EXPECT_EQ(app_->exitCode(), 7);
}

TEST_F(CoreTest, FrameworkDllSharesOneApplicationWithTheProgram) {
    HMODULE dll = GetModuleHandleA("qarvo32.dll");
    ASSERT_NE(dll, nullptr);
    // The program's qarvoApp is the DLL's exported variable, not a copy.
    void* exported = reinterpret_cast<void*>(GetProcAddress(dll, "qarvoApp"));
    EXPECT_EQ(exported, static_cast<void*>(&qarvoApp));
    // The map the DLL's window procedure fills is the one the program reads.
    RecordingWindow w;
    EXPECT_EQ(app_->windowMap().find(w.hwnd()), &w);
}

TEST_F(CoreTest, FirstTopLevelWindowBecomesMainAndItsDestructionQuits) {
    QarvoFrame* main = new QarvoFrame(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "main");
    // A second frame shows that the main role stays with the first one.
    QarvoFrame* second = new QarvoFrame(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "second");
    EXPECT_EQ(app_->mainWindow(), main);
    // Closing now frees the frame as well, so the test must not touch or delete main after the
    // message; only second is deleted by hand.
    main->setAutoDelete(true);
    SendMessageA(main->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(app_->mainWindow(), nullptr);
    EXPECT_TRUE(app_->isQuitting());
    EXPECT_EQ(app_->run(), 0);
    delete second;
}

class ModalForm : public QarvoFormWindow {
public:
    explicit ModalForm(QarvoWindow* owner)
        : QarvoFormWindow(owner, nullptr, WS_POPUP | WS_CAPTION, "form", 0) {}
    int onCommand(QarvoEvent& e) override {
        int id = LOWORD(e.wParam);
        if (id == IDOK || id == IDCANCEL) {
            // The command id itself becomes the answer of runModal.
            endModal(id);
            return 1;
        }
        if (id == 100) {  // a nested modal run inside a handler
            ModalForm inner(this);
            // The cancel is queued before the inner loop starts and ends only the inner form. The
            // IDOK posted afterwards then ends the outer one.
            PostMessageA(inner.hwnd(), WM_COMMAND, IDCANCEL, 0);
            nestedResult = inner.runModal();
            PostMessageA(hwnd(), WM_COMMAND, IDOK, 0);
            return 1;
        }
        if (id == 101) {
            // No endModal here: the modal loop has to notice the quit by itself.
            qarvoApp->quit(3);
            return 1;
        }
        return 0;
    }
    int nestedResult = -1;
};

TEST_F(CoreTest, RunModalAnswersTheEndModalValueAndNests) {
    QarvoFrame owner(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "owner");
    ModalForm form(&owner);
    PostMessageA(form.hwnd(), WM_COMMAND, 100, 0);
    EXPECT_EQ(form.runModal(), IDOK);
    EXPECT_EQ(form.nestedResult, IDCANCEL);
    EXPECT_TRUE(IsWindow(form.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));  // re-enabled after the run
    EXPECT_EQ(form.runModal(), IDOK);            // ended already: answers at once
    // The owner took the main role when it was created. Giving the role up before the owner leaves
    // scope keeps its destruction from quitting the application.
    app_->setMainWindow(nullptr);
}

TEST_F(CoreTest, QuitInsideANestedModalLoopEndsItAndTheOuterRun) {
    QarvoFrame owner(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "owner");
    app_->setMainWindow(nullptr);
    ModalForm form(&owner);
    PostMessageA(form.hwnd(), WM_COMMAND, 101, 0);
    form.runModal();
    EXPECT_TRUE(app_->isQuitting());
    // The quit outlasts the modal loop, so run returns 3 without waiting for another message.
    EXPECT_EQ(app_->run(), 3);
}

TEST_F(CoreTest, ModalWindowDeletedDuringItsLoopEndsTheLoop) {
    QarvoFrame owner(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "owner");
    app_->setMainWindow(nullptr);
    ModalForm* form = new ModalForm(&owner);
    // The form frees itself when its window goes, so after runModal only the owner may be
    // examined.
    form->setAutoDelete(true);
    PostMessageA(form->hwnd(), WM_CLOSE, 0, 0);  // the default close destroys it
    form->runModal();
    EXPECT_TRUE(owner.children().empty());
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
}

TEST_F(CoreTest, FormWindowGetsDialogKeys) {
    QarvoFrame owner(nullptr, nullptr, WS_OVERLAPPEDWINDOW, "owner");
    app_->setMainWindow(nullptr);
    ModalForm form(&owner);
    form.show(SW_SHOW);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                form.hwnd(), reinterpret_cast<HMENU>(30), GetModuleHandleA(nullptr),
                                nullptr);
    SetFocus(edit);
    MSG msg = {edit, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    // The key goes to the edit, not to the form. Only the loop's dialog key handling can turn it
    // into a command; without that the run would not end.
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    (void)msg;
    EXPECT_EQ(form.runModal(), IDCANCEL);  // Esc became IDCANCEL through the dialog keys
}

TEST_F(CoreTest, DebugLinesGoToTheNamedFile) {
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    std::string file = std::string(path) + "qarvo_debug_test.txt";
    // The checks read from the top of the file, so lines left by an earlier run must be gone.
    std::remove(file.c_str());
    // The C runtime keeps its own copy of the environment, which this call does not change; the
    // _putenv after it sets that copy.
    SetEnvironmentVariableA("QARVO_DEBUG_FILE", file.c_str());
    _putenv(("QARVO_DEBUG_FILE=" + file).c_str());
    qarvoDebug("h=%d, ycaption=%d yframe=%d, ymenu=%d", 100, 19, 4, 19);
    qarvoDebug("second");
    // An empty value removes the variable, so it no longer names this file for later tests.
    _putenv("QARVO_DEBUG_FILE=");
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "h=100, ycaption=19 yframe=4, ymenu=19");
    EXPECT_EQ(second, "second");
}

TEST_F(CoreTest, ResourceStringsComeFromTheProgramsTable) {
    EXPECT_EQ(QarvoString(QarvoResId(9999)), QarvoString("Velsant string table"));
    EXPECT_TRUE(QarvoString(QarvoResId(9998)).isEmpty());
}

TEST_F(CoreTest, CommandLineAndEntryArguments) {
    char line[] = "-p project.vpj";
    QarvoApp other(GetModuleHandleA(nullptr), nullptr, line, SW_SHOWMINIMIZED);
    EXPECT_STREQ(other.commandLine(), "-p project.vpj");
    EXPECT_EQ(other.showCommand(), SW_SHOWMINIMIZED);
    EXPECT_FALSE(other.uses3dControls());
    // Sets the global to the fixture's object before the local application goes out of scope, so
    // that it cannot be left pointing at a dead one.
    qarvoApp = app_;
}

}  // namespace
