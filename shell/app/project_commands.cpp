// The File menu's commands: New, Open (by dialog, from the recent files and from the command
// line), Save, Save As, the temporary test copy, the "Project has changed" question and Exit.
#include <windows.h>

#include <memory>
#include <new>
#include <vector>

#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/menus/qarvo_menu.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_message_ids.h"
#include "shell/app/shell_resource_ids.h"
#include "shell/app/work_windows.h"
#include "shell/core/object_file_filters.h"
#include "shell/core/options_defaults.h"
#include "shell/core/project_save.h"
#include "shell/core/system_options_file.h"
#include "shell/state/program_state.h"
#include "tools/starter_project.h"
#include "ui/editor/save_file_dialog.h"
#include "ui/messages/message_box.h"
#include "ui/messages/wait_cursor.h"
#include "ui/system/directories.h"

namespace {

constexpr const char* kProductName = "Velsant";
constexpr const char* kTestCopyName = "qtryout.tmp";

// Makes the path absolute against the current directory, so that directory must be right before
// the call. The sizing call counts the closing null and the second does not: C:\a.x gives 7, then
// 6. A second answer above the first means the path no longer fitted; then, as on failure, the
// path comes back unchanged.
std::string fullPathOf(const std::string& path) {
    const DWORD length = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::string text(length + 1, '\0');
    const DWORD written = GetFullPathNameA(path.c_str(), length + 1, &text[0], nullptr);
    if (written == 0 || written > length)
        return path;
    text.resize(written);
    return text;
}

// The part before the last separator, empty when there is none. A drive root gets its backslash
// back: C:\a.x gives C: and then C:\, because C: alone means the current directory of that drive.
std::string directoryOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return std::string();
    std::string directory = path.substr(0, separator);
    if (directory.size() == 2 && directory[1] == ':')
        directory += '\\';
    return directory;
}

void enterWorkingDirectory() {
    if (!workingDirectory.empty())
        setCurrentDirectory(workingDirectory.c_str(), 0);
}

// The filter pairs as the common dialogs take them: description, pattern, ..., null.
std::vector<const char*> dialogFilters(const std::vector<FileFilter>& filters) {
    // The pointers lead into the strings of filters, which must outlive the returned list.
    std::vector<const char*> texts;
    for (const FileFilter& f : filters) {
        texts.push_back(f.description.c_str());
        texts.push_back(f.pattern.c_str());
    }
    texts.push_back(nullptr);
    return texts;
}

}  // namespace

int MainFrame::askSaveChangedProject() {
    if (!projectModified)
        return 1;
    const int answer = messageBoxById(hwnd(), msgSaveChangedProject, "Project has changed",
                                      MessageStyleYesNoCancel | MessageStyleQuestion);
    if (answer == MessageButtonCancel)
        return 0;
    // The change mark stays set after No; the command that goes on has to settle it.
    if (answer == MessageButtonNo)
        return 1;
    // Yes: the pending command goes on only when the project really was saved.
    return (projectFileName_.empty() ? saveProjectAs() : saveProject()) ? 1 : 0;
}

// Takes ownership of the new project. The windows are told to drop the old one before it is
// deleted, so that they hold no pointer to a dead object; a hook that is not set is skipped.
void MainFrame::replaceProject(ObjectInstance* project) {
    WorkWindows& w = workWindows();
    if (currentProject) {
        if (w.destroyDesignerFrames)
            w.destroyDesignerFrames();
        if (w.objectManagerShowObject)
            w.objectManagerShowObject(nullptr);
        if (w.setProjectManagerProject)
            w.setProjectManagerProject(nullptr);
        delete currentProject;
    }
    currentProject = project;
}

void MainFrame::showProjectWindows() {
    WorkWindows& w = workWindows();
    if (w.openObjectManager && !(w.objectManagerIsOpen && w.objectManagerIsOpen()))
        w.openObjectManager();
    if (w.openProjectManager)
        w.openProjectManager(currentProject);
}

void MainFrame::projectOpened() {
    showProjectWindows();
    if (projectCommandsGrayed_)
        enableProjectCommands(true);
    updateTitle();
}

// The full path follows the product name after a dash; an untitled project shows the product name
// alone.
void MainFrame::updateTitle() {
    const std::string title =
        projectFileName_.empty() ? std::string(kProductName)
                                 : std::string(kProductName) + " - " + projectFileName_;
    setText(title.c_str());
}

void MainFrame::addRecentFile(const std::string& path) {
    if (recentFiles_.add(path))
        rebuildRecentFilesMenu(true);
}

// The object library and its Create New Project dialog are not part of this build: a new
// project starts from the starter project's content, untitled, until it is saved.
int MainFrame::onNewProject(QarvoEvent&) {
    if (askSaveChangedProject() == 0)
        return 1;
    // Made before the old project is given up, so a failure here leaves the old one in place.
    ObjectInstance* project = makeStarterProject();
    if (!project)
        return 1;
    replaceProject(project);
    // The empty name sends the next save to Save As, and the change mark makes leaving the project
    // ask even before an edit.
    projectFileName_.clear();
    projectModified = 1;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    projectOpened();
    return 1;
}

int MainFrame::onOpenProject(QarvoEvent& event) {
    const int id = LOWORD(event.wParam);
    if (id == CMD_OPEN) {
        openProject(nullptr);
        return 1;
    }
    // Other ids stand for the recent files entries of the File menu; an id with no path opens
    // nothing.
    const std::string* path = recentFiles_.pathForCommand(static_cast<unsigned>(id));
    if (path) {
        const std::string chosen = *path;  // the list may grow while the file opens
        openProject(chosen.c_str());
    }
    return 1;
}

void MainFrame::openCommandLineProject(const char* commandLine) {
    std::string path = commandLine ? commandLine : "";
    const size_t first = path.find_first_not_of(" \t");
    if (first == std::string::npos)
        return;
    // Two blanks, a.x and one blank give first 2 and last 4, so 3 characters are kept.
    path = path.substr(first, path.find_last_not_of(" \t") - first + 1);
    // The size test keeps a lone quote from counting as both ends.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    // Made absolute here because openProject enters the working directory before it resolves its
    // path, which could change what a relative name means.
    if (!path.empty())
        openProject(fullPathOf(path).c_str());
}

// Loads the new file before the old project is replaced, so a cancelled dialog or a failed load
// leaves the open project, its name and its change mark as the question left them.
void MainFrame::openProject(const char* path) {
    if (askSaveChangedProject() == 0)
        return;
    enterWorkingDirectory();
    std::string chosen;
    ObjectInstance* loaded = nullptr;
    if (path) {
        chosen = fullPathOf(path);
        setCurrentDirectory(chosen.c_str(), 1);
        loaded = loadObjectFile(chosen.c_str(), kTextObjectFile);
    } else {
        loaded = chooseObjectFile(chosen, nullptr, false);
        chosen = fullPathOf(chosen);
    }
    if (!loaded) {
        enterWorkingDirectory();
        return;
    }
    replaceProject(loaded);
    projectModified = 0;
    projectFileName_ = chosen;
    const std::string directory = directoryOf(chosen);
    // workingDirectory follows the project only when the switch answers 0; later file dialogs and
    // the test copy start from it.
    if (!directory.empty() && setCurrentDirectory(directory.c_str(), 0) == 0)
        workingDirectory = directory;
    addRecentFile(chosen);
    projectOpened();
}

ObjectInstance* MainFrame::chooseObjectFile(std::string& outPath,
                                            const ContainerDefinition* container,
                                            bool allowDialogScripts) {
    std::vector<std::string> allowed;
    // A container limits the choice to its object types; without one the filters get a null list,
    // which is not the same as an empty one.
    if (container) {
        for (const YxCString& type : container->objectTypes())
            allowed.push_back(type.data());
    }
    const std::vector<FileFilter> filters =
        objectFileFilters(objectFileTypesOf(objectDefinitions()), container ? &allowed : nullptr,
                          allowDialogScripts);
    // Needed before filters.front() below, which is undefined on an empty list.
    if (filters.empty()) {
        messageBoxById(hwnd(), msgNoStreamableObjects, kProductName,
                       MessageStyleOk | MessageStyleExclamation);
        return nullptr;
    }
    const std::vector<const char*> texts = dialogFilters(filters);
    char name[QarvoCommonDialog::nameSize] = {};
    if (!QarvoCommonDialog::openFile(this, "Open Object File", filters.front().pattern.c_str(),
                                     texts.data(), name))
        return nullptr;
    // Set before the checks below, so the path is filled even when null is returned for a script
    // or a failed load.
    outPath = name;
    // Dialog scripts are imported by the Project Manager's import, which this build lacks.
    if (allowDialogScripts && isDialogScriptPath(outPath))
        return nullptr;
    return loadObjectFile(outPath.c_str(), kTextObjectFile);
}

bool MainFrame::saveProject() {
    if (!currentProject || projectFileName_.empty())
        return false;
    ProjectSaveReport report;
    {
        // The inner block ends the wait cursor before a message box opens.
        WaitCursor busy;
        try {
            const ObjectInstance& project = *currentProject;
            report = saveProjectFile(
                projectFileName_,
                [&project](SafeFileWriter& file) { return writeObjectFileTo(file, project); },
                optionFlag(*systemOptions, "Backups"));
        } catch (const std::bad_alloc&) {
            // No memory left while the save was prepared: the project file stays as it was and
            // the save has failed.
            report = ProjectSaveReport();
        }
    }
    // Backup and save are judged apart: a missing backup is reported even when the project itself
    // was saved.
    if (report.backupFailed)
        messageBoxById(hwnd(), msgBackupNotCreated, kProductName,
                       MessageStyleOk | MessageStyleExclamation,
                       backupPathFor(projectFileName_).c_str());
    if (!report.saved)
        messageBoxById(hwnd(), msgProjectNotSaved, kProductName,
                       MessageStyleOk | MessageStyleExclamation, projectFileName_.c_str());
    if (recordProjectSave(report, projectFileName_, projectModified, recentFiles_))
        rebuildRecentFilesMenu(true);
    return report.saved;
}

int MainFrame::onSave(QarvoEvent&) {
    if (projectFileName_.empty())
        saveProjectAs();
    else
        saveProject();
    return 1;
}

int MainFrame::onSaveAs(QarvoEvent&) {
    saveProjectAs();
    return 1;
}

bool MainFrame::saveProjectAs() {
    if (!currentProject)
        return false;
    enterWorkingDirectory();
    const ObjectDefinition* definition =
        findObjectDefinition(currentProject->getProperty("isA").data());
    if (!definition)
        return false;
    const std::string pattern = std::string("*.") + definition->fileExtension().data();
    const char* filters[] = {definition->typeName().data(), pattern.c_str(), nullptr};
    SaveFileDialog dialog(this, "Save File As", pattern.c_str(), filters);
    if (!dialog.accepted)
        return false;
    const std::string previous = projectFileName_;
    // saveProject writes to projectFileName_, so the new name is set first and the previous one is
    // put back if the save fails; an untitled project thus stays untitled.
    projectFileName_ = fullPathOf(dialog.fileName);
    if (!saveProject()) {
        projectFileName_ = previous;
        enterWorkingDirectory();
        return false;
    }
    const std::string directory = directoryOf(projectFileName_);
    if (!directory.empty())
        workingDirectory = directory;
    enterWorkingDirectory();
    updateTitle();
    return true;
}

// Writes into the working directory without touching the project's name or change mark, so a
// changed project still counts as changed after a test. The path is filled in even when the write
// fails.
bool MainFrame::saveTestCopy(std::string& path) {
    if (!currentProject)
        return false;
    path = joinHomePath(workingDirectory, kTestCopyName);
    WaitCursor busy;
    return saveObjectFile(path.c_str(), *currentProject) == 1;
}

int MainFrame::onExit(QarvoEvent&) {
    if (askSaveChangedProject() == 0)
        return 1;
    // After No the mark is still set; cleared here, it cannot make a later askSaveChangedProject
    // ask again during shut-down.
    projectModified = 0;
    // Comes before quit, while the window still has a position to read.
    saveLayout();
    qarvoApp->quit();
    return 1;
}
