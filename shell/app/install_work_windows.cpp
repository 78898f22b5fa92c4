// The one place that fills the table of work windows from the libraries of this build, and the
// hosts through which the designer frames and the Object Manager reach the main window and each
// other. A window whose library is not linked stays null here, and its commands are greyed; an
// entry set before start-up (a test's double) is kept.
#include "shell/app/work_windows.h"

#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/manager/object_manager_entry.h"
#include "properties/style_dialogs/style_dialog_entry.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/shell_dialogs.h"

namespace {

HWND mainWindowHandle() { return mainFrame != nullptr ? mainFrame->hwnd() : nullptr; }

// The Object Manager hands each stored value to the designer and marks the project changed.
class ProgramObjectManagerHost : public ObjectManagerHost {
public:
    HWND mainWindow() override { return mainWindowHandle(); }
    void propertyStored(ObjectInstance* object, const std::string& propertyName) override {
        (void)propertyName;
        ::markObjectChanged(object);
    }
    void enableWorkWindows(bool enable) override {
        if (mainFrame != nullptr)
            mainFrame->enableWindows(enable, true);
    }
    int editSource(ObjectInstance* object, const char* member) override {
        return mainFrame != nullptr ? mainFrame->editSource(object, member) : 0;
    }
};

ProgramObjectManagerHost objectManagerHostOfProgram;

// An entry already set (a test's double) stays as it is.
template <typename Entry, typename Function>
void fill(Entry& entry, Function function) {
    if (entry == nullptr)
        entry = function;
}

}  // namespace

void installWorkWindows() {
    WorkWindows& windows = workWindows();
    fill(windows.openObjectManager, openObjectManager);
    fill(windows.closeObjectManager, closeObjectManager);
    fill(windows.objectManagerIsOpen, objectManagerIsOpen);
    fill(windows.objectManagerShowObject, objectManagerShowObject);
    fill(windows.enableObjectManager, enableObjectManager);

    fill(windows.runStyleDialog, runStyleDialog);
    fill(windows.setStyleDialogOwner, setStyleDialogOwner);

    fill(windows.runAboutBox, runAboutBox);
    fill(windows.runToolsSetupDialog, runToolsSetupDialog);
    fill(windows.runOptionsSetupDialog, runOptionsSetupDialog);
    fill(windows.setOptionsSetupFilePath, setOptionsSetupFilePath);

    setObjectManagerHost(&objectManagerHostOfProgram);
}
