/*
 * Connects the main window to the libraries through callbacks. installShellSeams fills one
 * PropertyActionSeams from small adapters over the program's state and from the work windows'
 * hooks, then hands the window to the style dialogs and the generator. markObjectChanged records
 * an edit in the flag that projectIsModified reads back.
 */
#include "shell/app/shell_seams.h"

#include <string>

#include "generator/run/generator_ui.h"
#include "properties/actions/property_actions.h"
#include "shell/app/main_frame.h"
#include "shell/app/work_windows.h"
#include "shell/core/change_stamps.h"
#include "shell/state/program_state.h"
#include "ui/system/directories.h"
#include "ui/system/program_runner.h"

namespace {

bool projectIsModified() {
    return projectModified != 0;
}

// Gives an empty name while there is no main window.
std::string currentProjectFileName() {
    return mainFrame ? mainFrame->projectFileName() : std::string();
}

std::string programHomeDirectory() {
    return homeDirectory;
}

bool writeTestCopy(std::string& path) {
    return mainFrame && mainFrame->saveTestCopy(path);
}

// runProgram reports a program that cannot be started itself; the caller learns of it.
bool startProgram(const std::string& commandLine) {
    return runProgram(commandLine.c_str());
}

}  // namespace

void installShellSeams(HWND mainWindow) {
    // The style dialog and form designer hooks are copied now, so workWindows must be filled
    // before this call.
    const WorkWindows& windows = workWindows();
    PropertyActionSeams seams;
    seams.runStyleDialog = windows.runStyleDialog;
    seams.openFormDesigner = windows.openFormDesigner;
    seams.projectModified = projectIsModified;
    seams.projectFileName = currentProjectFileName;
    seams.homeDirectory = programHomeDirectory;
    seams.saveTestCopy = writeTestCopy;
    seams.runProgram = startProgram;
    setPropertyActionSeams(seams);
    if (windows.setStyleDialogOwner)
        windows.setStyleDialogOwner(mainWindow);
    installWin32GeneratorUi(mainWindow);
}

void markObjectChanged(ObjectInstance* object) {
    projectModified = 1;
    stampChangedModule(object, static_cast<long>(currentTime()));
}
