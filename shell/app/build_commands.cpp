// The Project menu's commands on the whole project (Test interface, Generate, Generate and make,
// Make, Run executable), the user's Tools and the source driver setup. Programs are started
// without waiting for them, in the working directory.
#include <windows.h>

#include "generator/run/generation_run.h"
#include "generator/windows/source_driver_setup_dialog.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_string.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_message_ids.h"
#include "shell/app/shell_resource_ids.h"
#include "shell/core/command_templates.h"
#include "shell/core/system_options_file.h"
#include "shell/core/tools_list.h"
#include "shell/state/program_state.h"
#include "ui/dialogs/prompt_window.h"
#include "ui/dialogs/ui_dialog_ids.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box.h"
#include "ui/system/directories.h"
#include "ui/system/program_runner.h"

namespace {

// Turns the project's settings and the user's options into command lines and starts them. A
// handler leaves with 1 when there is no project, or no options, to work on. The build and tool
// handlers then enter the working directory, take a template from systemOptions, ask for a file
// name if the template wants one, and pass the finished CommandLine to startCommandLine, the
// single place here where a program is started or a name is refused. Test and Generate work on
// currentProject directly instead of through a template.
constexpr const char* kProductName = "Velsant";

// Without a project this gives an empty string, so a tool can still be started when nothing is
// open.
std::string projectName() {
    return currentProject ? std::string(currentProject->getProperty("Name").data())
                          : std::string();
}

// An empty workingDirectory leaves the process's current directory as it is.
void enterWorkingDirectory() {
    if (!workingDirectory.empty())
        setCurrentDirectory(workingDirectory.c_str(), 0);
}

// The "User Input" prompt for a file name, starting from the application's name; false when
// the user cancelled.
bool askFileName(QarvoWindow* owner, std::string& answer) {
    // The prompt gets the address of entry, so entry must outlive it; the text is read back only
    // after the prompt is deleted, and answer stays untouched on a cancel.
    QarvoString entry(projectName().c_str());
    PromptWindow* prompt =
        new PromptWindow(owner, IDD_USER_INPUT, kProductName, "Enter FileName:", &entry, 1);
    const bool accepted = prompt->accepted();
    delete prompt;
    if (accepted)
        answer = entry.c_str();
    return accepted;
}

// Starts a ready line; a name that cannot go on a command line is reported instead.
void startCommandLine(const CommandLine& line) {
    switch (line.result) {
    case CommandLineResult::Ready:
        runProgram(line.text.c_str());
        break;
    case CommandLineResult::NameRefused:
        messageBoxById(applicationMainWindow(), msgNameNotUsable, kProductName,
                       MessageStyleOk | MessageStyleExclamation, projectName().c_str());
        break;
    // A line that came out empty is dropped without a message.
    case CommandLineResult::Empty:
        break;
    }
}

}  // namespace

int MainFrame::onTestApplication(QarvoEvent&) {
    if (!currentProject)
        return 1;
    // The object's isA property names its definition; both the definition and its test action may
    // be absent, and then the command does nothing.
    const ObjectDefinition* definition =
        findObjectDefinition(currentProject->getProperty("isA").data());
    if (definition && definition->testAction())
        definition->testAction()(hwnd(), currentProject, 0);
    return 1;
}

int MainFrame::onGenerate(QarvoEvent& event) {
    if (!currentProject)
        return 1;
    enterWorkingDirectory();
    const int generated = generateForObject(hwnd(), currentProject);
    // Generate and Generate and make share this handler, so the command id in wParam tells them
    // apart. Make follows only when the generator returned nonzero.
    if (generated && LOWORD(event.wParam) == CMD_GENERATE_AND_MAKE)
        onMake(event);
    return 1;
}

int MainFrame::onMake(QarvoEvent&) {
    if (!currentProject)
        return 1;
    // A 0 from the open source editor stops Make before anything is asked or started.
    if (sourceEditorWindow && sourceEditorWindow->queryClose() == 0)
        return 1;
    enterWorkingDirectory();
    const std::string makeTemplate = systemOptions->getProperty("MakeCmd").data();
    if (makeTemplate.empty()) {
        messageBoxById(hwnd(), msgNoMakeCommand, kProductName,
                       MessageStyleOk | MessageStyleExclamation);
        return 1;
    }
    std::string answer;
    // The prompt appears only for a template that asks for a file; cancelling it ends the command
    // with nothing started.
    if (templateAsksForFile(makeTemplate) && !askFileName(this, answer))
        return 1;
    // The null pointer says that no file name was asked for, which differs from an accepted but
    // empty answer.
    startCommandLine(makeCommandLine(makeTemplate, projectName(),
                                     templateAsksForFile(makeTemplate) ? &answer : nullptr,
                                     optionFlag(*systemOptions, "UseDebug")));
    return 1;
}

int MainFrame::onRun(QarvoEvent&) {
    if (!currentProject)
        return 1;
    enterWorkingDirectory();
    // The project's Type picks the option: an applet type reads RunAppletCmd, any other type reads
    // RunAppCmd.
    const char* key =
        isAppletType(currentProject->getProperty("Type").data()) ? "RunAppletCmd" : "RunAppCmd";
    startCommandLine(projectCommandLine(systemOptions->getProperty(key).data(), projectName()));
    return 1;
}

// A tool whose prompt is cancelled runs nothing, as Make does.
int MainFrame::onToolsMenuItem(QarvoEvent& event) {
    if (!systemOptions)
        return 1;
    // The menu item's command id selects the entry in the Tools option; an id with no matching
    // entry gives no template and nothing runs.
    const std::optional<std::string> toolTemplate = toolCommandTemplate(
        optionValues(*systemOptions, "Tools"), static_cast<unsigned>(LOWORD(event.wParam)));
    if (!toolTemplate)
        return 1;
    enterWorkingDirectory();
    std::string answer;
    const bool asks = templateAsksForFile(*toolTemplate);
    if (asks && !askFileName(this, answer))
        return 1;
    startCommandLine(projectCommandLine(*toolTemplate, projectName(), asks ? &answer : nullptr));
    return 1;
}

int MainFrame::onSourceDrivers(QarvoEvent&) {
    if (!systemOptions)
        return 1;
    SourceDriverSetupDialog dialog(this, *systemOptions);
    dialog.run();
    return 1;
}
