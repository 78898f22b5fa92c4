// The one place that fills the table of work windows from the libraries of this build, and the
// hosts through which the designer frames and the Object Manager reach the main window and each
// other. A window whose library is not linked stays null here, and its commands are greyed; an
// entry set before start-up (a test's double) is kept.
#include "shell/app/work_windows.h"

#include "designer/windows/designer_entry.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "help/viewer/help_viewer.h"
#include "properties/manager/object_manager_entry.h"
#include "properties/manager/object_manager_window.h"
#include "properties/manager/property_sheet_view.h"
#include "properties/style_dialogs/style_dialog_entry.h"
#include "qarvo/menus/qarvo_menu.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/shell_dialogs.h"
#include "shell/project_manager/project_manager_entry.h"

namespace {

HWND mainWindowHandle() { return mainFrame != nullptr ? mainFrame->hwnd() : nullptr; }

// Enables or greys an item of the main window's menu bar.
void enableMainMenuItem(int commandId, bool enabled) {
    if (mainFrame != nullptr && mainFrame->menuBar() != nullptr)
        mainFrame->menuBar()->disableItem(commandId, enabled ? 0 : 1);
}

// Shows the object in the Object Manager when it is open; null shows none.
void showInOpenObjectManager(ObjectInstance* object) {
    if (objectManagerIsOpen())
        objectManagerShowObject(object);
}

// The designer frames reach the Object Manager and the main window's menu through this.
class ProgramDesignerHost : public DesignerHost {
public:
    HWND mainWindow() override { return mainWindowHandle(); }
    bool objectManagerOpen() override { return objectManagerIsOpen(); }
    void showObjectInManager(ObjectInstance* object) override { showInOpenObjectManager(object); }
    void invalidatePropertyGrid() override {
        if (objectManagerIsOpen())
            objectManagerInvalidateGrid();
    }
    void markObjectChanged(ObjectInstance* object) override { ::markObjectChanged(object); }
    void enableCommand(int commandId, bool enabled) override {
        enableMainMenuItem(commandId, enabled);
    }
    POINT nextFramePosition(int width, int height) override {
        if (mainFrame == nullptr)
            return POINT{0, 0};
        const WindowPoint at = mainFrame->nextCascadePosition(width, height, false);
        return POINT{at.x, at.y};
    }
    int runStyleAction(HWND owner, ObjectInstance* object) override {
        const ObjectDefinition* definition =
            object ? findObjectDefinition(object->getProperty("isA").data()) : nullptr;
        ObjectAction action = definition ? definition->styleAction() : nullptr;
        return action != nullptr ? action(owner, object, 0) : 0;
    }
};

// The Object Manager hands each stored value to the designer and marks the project changed.
class ProgramObjectManagerHost : public ObjectManagerHost {
public:
    HWND mainWindow() override { return mainWindowHandle(); }
    void propertyStored(ObjectInstance* object, const std::string& propertyName) override {
        designerPropertyStored(object, propertyName);
        if (propertyName == "Name")
            projectManagerRefreshObject(object);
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

// The Project Manager shows its current entry in the Object Manager and sets the Edit menu.
class ProgramProjectManagerHost : public ProjectManagerHost {
public:
    HWND mainWindow() override { return mainWindowHandle(); }
    void showObjectInManager(ObjectInstance* object) override { showInOpenObjectManager(object); }
    void enableCommand(int commandId, bool enabled) override {
        enableMainMenuItem(commandId, enabled);
    }
    void runMainCommand(int commandId) override {
        if (mainFrame != nullptr)
            SendMessageA(mainFrame->hwnd(), WM_COMMAND, static_cast<WPARAM>(commandId), 0);
    }
    // No designer frame may go on showing a deleted object or anything inside it.
    void closeDesignersOf(ObjectInstance* object) override {
        destroyDesignerFramesShowing(object);
    }
    void showManagerPage(int page) override {
        if (ObjectManagerWindow* manager = objectManagerWindow())
            manager->propertySheet().selectPage(page);
    }
    void editSource(ObjectInstance* object) override {
        if (mainFrame != nullptr)
            mainFrame->editSource(object, "");
    }
    void showHelp(int contextId) override { showHelpTopic(contextId); }
};

ProgramDesignerHost designerHostOfProgram;
ProgramObjectManagerHost objectManagerHostOfProgram;
ProgramProjectManagerHost projectManagerHostOfProgram;

// An entry already set (a test's double) stays as it is.
template <typename Entry, typename Function>
void fill(Entry& entry, Function function) {
    if (entry == nullptr)
        entry = function;
}

}  // namespace

void installWorkWindows() {
    WorkWindows& windows = workWindows();
    fill(windows.openFormDesigner, openFormDesigner);
    fill(windows.designerPropertyStored, designerPropertyStored);
    fill(windows.enableDesignerFrames, enableDesignerFrames);
    fill(windows.destroyDesignerFrames, destroyDesignerFrames);
    fill(windows.routeDesignerEditCommand, routeDesignerEditCommand);
    fill(windows.beginTabOrder, beginTabOrderOnCurrentDesigner);
    fill(windows.endTabOrder, endTabOrderOnCurrentDesigner);
    fill(windows.designerFrameTitles, designerFrameTitles);
    fill(windows.showDesignerFrameTitled, showDesignerFrameTitled);

    fill(windows.openObjectManager, openObjectManager);
    fill(windows.closeObjectManager, closeObjectManager);
    fill(windows.objectManagerIsOpen, objectManagerIsOpen);
    fill(windows.objectManagerShowObject, objectManagerShowObject);
    fill(windows.enableObjectManager, enableObjectManager);
    fill(windows.objectManagerLayout, objectManagerLayout);
    fill(windows.objectManagerEditCommand, objectManagerEditCommand);
    fill(windows.projectManagerPositionText, projectManagerPositionText);

    fill(windows.runStyleDialog, runStyleDialog);
    fill(windows.setStyleDialogOwner, setStyleDialogOwner);

    fill(windows.runAboutBox, runAboutBox);
    fill(windows.runToolsSetupDialog, runToolsSetupDialog);
    fill(windows.runOptionsSetupDialog, runOptionsSetupDialog);
    fill(windows.setOptionsSetupFilePath, setOptionsSetupFilePath);

    fill(windows.openProjectManager, openProjectManager);
    fill(windows.closeProjectManager, closeProjectManager);
    fill(windows.setProjectManagerProject, projectManagerSetProject);
    fill(windows.refreshProjectManagerObject, projectManagerRefreshObject);
    fill(windows.enableProjectManager, enableProjectManager);
    fill(windows.routeProjectManagerEditCommand, projectManagerEditCommand);
    fill(windows.freeProjectClipboard, freeProjectClipboard);

    setDesignerHost(&designerHostOfProgram);
    setObjectManagerHost(&objectManagerHostOfProgram);
    setProjectManagerHost(&projectManagerHostOfProgram);
}
