/*
 * Runs one test session of a project from start to finish. testRunMain turns the command line into
 * an absolute project path and hands it to runProject, which loads the project, makes its
 * directory current, opens the windows and runs the message loop. The LiveProject in runProject
 * holds the state that the opened windows share, so it is filled in before openMainWindow is
 * called.
 */
#include "testrun/test_run_main.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controlpack/frame/control_classes.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_window.h"
#include "testrun/command_line.h"
#include "testrun/live_project.h"
#include "testrun/live_vocabulary.h"
#include "testrun/project_loading.h"
#include "testrun/test_frame.h"
#include "testrun/test_window.h"
#include "ui/messages/message_box.h"

namespace {

// The first call asks for the needed size, which includes the terminating null; the second returns
// the length without it. For C:\a.prj the two calls give 9 and 8. If either fails, the path comes
// back as it was given.
std::string fullPathOf(const std::string& path) {
    const DWORD length = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return path;
    }
    std::vector<char> buffer(length + 1);
    const DWORD written = GetFullPathNameA(path.c_str(), length + 1, buffer.data(), nullptr);
    return written == 0 || written > length ? path : std::string(buffer.data(), written);
}

std::string currentDirectory() {
    const DWORD length = GetCurrentDirectoryA(0, nullptr);
    std::vector<char> buffer(length + 1);
    const DWORD written = GetCurrentDirectoryA(length + 1, buffer.data());
    return written == 0 || written > length ? std::string() : std::string(buffer.data(), written);
}

// Makes the directory that holds the file current (its drive with it); a failure leaves the
// current directory as it was.
void enterDirectoryOf(const std::string& fullPath) {
    const size_t separator = fullPath.find_last_of("\\/");
    if (separator == std::string::npos) {
        return;
    }
    std::string directory = fullPath.substr(0, separator);
    // A file in a drive's root, such as C:\a.prj, leaves just C: here, which would mean the
    // drive's own current directory and not its root, so the backslash is put back.
    if (directory.size() == 2 && directory[1] == ':') {
        directory += '\\';
    }
    SetCurrentDirectoryA(directory.c_str());
}

void runProject(const TestCommandLine& line, const std::string& projectPath) {
    LiveProject run;
    std::unique_ptr<ObjectInstance> project(loadTestProject(projectPath.c_str()));
    if (!project) {
        return;
    }
    run.project = project.get();
    enterDirectoryOf(projectPath);
    // Read after the change above, because test windows return to this directory before they load
    // files by relative name.
    run.workingDirectory = currentDirectory();
    buildStyleTable(run.styles);

    TestWindow* main = openMainWindow(run);
    if (main && main->window()) {
        setApplicationMainWindow(main->window()->hwnd());
    }
    if (main && line.opensNamedObject()) {
        ObjectContainer* named = project->container(line.window ? "Windows" : "Dialogs");
        ObjectInstance* object = named->findByName(line.objectName.c_str());
        ObjectInstance* mainObject =
            project->findByPath(project->getProperty("MainWindow").data(), 1);
        // The main window is already open, so naming it on the command line must not open it a
        // second time.
        if (object && object != mainObject) {
            openLiveWindow(run, main, object);
        }
    }
    if (qarvoApp->mainWindow()) {
        qarvoApp->run();
    }
    setApplicationMainWindow(nullptr);
    delete run.testFrame;
}

}  // namespace

int testRunMain() {
    setStringCompareMode(0);
    qarvoStartupFlag = 0;
    const TestCommandLine line = parseTestCommandLine(qarvoApp->commandLine());
    if (line.tokenCount == 0) {
        return 0;
    }
    // The path is made whole before the project's directory becomes current, so that a
    // relative path still names the same file when it is deleted at the end.
    const std::string projectPath = fullPathOf(line.projectFile);
    registerControlClasses();
    runProject(line, projectPath);
    if (isTemporaryProjectFile(line.projectFile)) {
        DeleteFileA(projectPath.c_str());
    }
    return 0;
}
