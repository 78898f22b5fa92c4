// Editing the generated source: "Edit source..." on any file, "Edit source" on an object (its
// member function in its generated file, offering to generate first), and opening a file at a
// line in the integrated or the external editor.
// The sheet's headers come before the system's, whose PropertySheet macro would rename a type.
#include "properties/sheet/value_kinds.h"

#include <windows.h>

#include "generator/language/terms.h"
#include "generator/run/generation_run.h"
#include "generator/run/run_context.h"
#include "objects/object_instance.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_message_ids.h"
#include "shell/core/command_templates.h"
#include "shell/core/editor_table.h"
#include "shell/state/program_state.h"
#include "ui/editor/find_in_edit_control.h"
#include "ui/editor/source_editor_window.h"
#include "ui/editor/text_search.h"
#include "ui/messages/message_box.h"
#include "ui/system/directories.h"
#include "ui/system/program_runner.h"

namespace {

constexpr const char* kProductName = "Velsant";

std::string option(const char* key) {
    return systemOptions ? std::string(systemOptions->getProperty(key).data()) : std::string();
}

void enterWorkingDirectory() {
    if (!workingDirectory.empty())
        setCurrentDirectory(workingDirectory.c_str(), 0);
}

// The member function that stands for the object in its generated file. The driver language
// evaluates only inside a run: a run of its own holds the evaluation's variables.
std::string memberFunctionOf(ObjectInstance* object) {
    RunContext evaluation;
    ObjectInstance* root = currentProject;
    const bool applet =
        root && isAppletType(root->getProperty("Type").data());
    if (object == root)
        return evaluateDefinitionDefault(*root, applet ? "init" : "main");
    if (root && applet &&
        object == root->findByPath(root->getProperty("MainWindow").data(), 0))
        return evaluateDefinitionDefault(*root, "init");
    return evaluateDefinitionDefault(*object, "Constructor");
}

}  // namespace

int MainFrame::onEditSourceFiles(QarvoEvent&) {
    enterWorkingDirectory();
    const std::string pattern = "*" + option("SourceExtension");
    const char* filters[] = {"Java Source", pattern.c_str(), "All (*.*)", "*", nullptr};
    char name[QarvoCommonDialog::nameSize] = {};
    if (QarvoCommonDialog::openFile(this, "Open File", pattern.c_str(), filters, name)) {
        std::string path = name;
        const size_t base = path.find_last_of("\\/");
        if (path.find('.', base == std::string::npos ? 0 : base) == std::string::npos)
            path += '.';
        openSourceFile(path, 1, nullptr);
    }
    enterWorkingDirectory();
    return 1;
}

int MainFrame::editSource(ObjectInstance* object, const char* functionName) {
    if (!object || !currentProject)
        return 0;
    const std::string text = functionName ? std::string(functionName) : memberFunctionOf(object);
    enterWorkingDirectory();
    const std::string file =
        sourceFileNameOf(object, currentProject, option("SourceExtension"));
    if (file.empty())
        return 0;
    int line = text.empty() ? 0 : findLineInFile(file, text);
    if (line == 0) {
        const int answer = messageBoxById(hwnd(), msgMemberFunctionNotFound, kProductName,
                                          MessageStyleYesNoCancel | MessageStyleQuestion);
        if (answer == MessageButtonCancel)
            return 0;
        if (answer == MessageButtonYes) {
            if (!generateForObject(hwnd(), currentProject))
                return 0;
            enterWorkingDirectory();
            if (!text.empty())
                line = findLineInFile(file, text);
        }
    }
    openSourceFile(file, static_cast<unsigned>(line), text.empty() ? nullptr : text.c_str());
    return 1;
}

void openSourceFile(const std::string& path, unsigned line, const char* textToFind) {
    if (editorTypeIndex(option("EditorType")) != 0) {
        const std::string commandLine = editorCommandLine(option("TextEditor"), path, line);
        if (!commandLine.empty())
            runProgram(commandLine.c_str());
        return;
    }
    if (sourceEditorWindow) {
        sourceEditorWindow->show(SW_SHOWNORMAL);
        sourceEditorWindow->loadFile(path.c_str());
        if (textToFind && *textToFind)
            findInEditControl(sourceEditorWindow->editControl(), textToFind, false, true, true);
        SetFocus(sourceEditorWindow->hwnd());
        return;
    }
    sourceEditorWindow = new SourceEditorWindow(mainFrame, "", path.c_str(), textToFind);
}
