/*
 * Edits the user's tools in a list box bound to the "Tools" option and opens a nested dialog for
 * the text of a single tool. The constructor runs the dialog, so the caller goes on only after it
 * has closed. Button clicks arrive in command and a chosen entry in onEntryChosen; both ways of
 * changing a tool end in changeSelectedTool.
 */
#include "shell/dialogs/custom_tools_setup_dialog.h"

#include <windows.h>

#include <string>

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/core/qarvo_event.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/dialogs/tool_setup_dialog.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/system/window_routines.h"

CustomToolsSetupDialog::CustomToolsSetupDialog(QarvoWindow* owner, int resourceId,
                                               ObjectInstance* options)
    : ModalDialog(owner, resourceId), options_(options) {
    // Must stay behind the initialisation of options_, which setUp hands to the list.
    run();
}

CustomToolsSetupDialog::~CustomToolsSetupDialog() = default;

void CustomToolsSetupDialog::setUp() {
    list_ = new BoundListBox(this, IDC_TOOLS_LIST, options_, "Tools");
    change_ = new QarvoButton(this, IDC_TOOLS_CHANGE);
    delete_ = new QarvoButton(this, IDC_TOOLS_DELETE);
    list_->setSelectHandler(this, &CustomToolsSetupDialog::onSelectionChanged);
    list_->setChooseHandler(this, &CustomToolsSetupDialog::onEntryChosen);
    // Nothing is selected yet; onSelectionChanged enables both buttons.
    change_->disable();
    delete_->disable();
    centreWindow(this, 0);
}

// Once an entry was selected Change and Delete stay usable while the dialog is open; without a
// selection they do nothing.
int CustomToolsSetupDialog::onSelectionChanged(QarvoEvent&) {
    change_->enable();
    delete_->enable();
    return 0;
}

int CustomToolsSetupDialog::onEntryChosen(QarvoEvent&) {
    changeSelectedTool();
    return 1;
}

void CustomToolsSetupDialog::addTool() {
    std::string tool;
    // The nested dialog has already run when resultCode is read; tool brings the entered text
    // back.
    ToolSetupDialog dialog(this, IDD_TOOL_SETUP, tool);
    if (dialog.resultCode() == 1)
        list_->addString(tool.c_str());
}

void CustomToolsSetupDialog::changeSelectedTool() {
    const int index = list_->selectedIndex();
    if (index < 0)
        return;
    // tool goes in as the present text and comes out as the edited one. The list entry is touched
    // only after a result of 1.
    std::string tool = list_->textAt(index).c_str();
    ToolSetupDialog dialog(this, IDD_TOOL_SETUP, tool);
    if (dialog.resultCode() != 1)
        return;
    // In place: the changed entry keeps its place, unsorted, until the dialog is opened again.
    list_->replaceEntry(index, tool.c_str());
    // Selected again, so that a further Change or Delete acts on the same tool.
    list_->select(index);
}

void CustomToolsSetupDialog::deleteSelectedTool() {
    const int index = list_->selectedIndex();
    if (index >= 0)
        list_->deleteString(index);
}

int CustomToolsSetupDialog::command(QarvoEvent& event) {
    // lParam is 0 for commands from a menu or accelerator. From a control only a click counts, so
    // its other notifications go to the base.
    if (event.message == WM_COMMAND && (event.lParam == 0 || HIWORD(event.wParam) == BN_CLICKED)) {
        switch (LOWORD(event.wParam)) {
        case IDC_TOOLS_ADD:
            addTool();
            return 1;
        case IDC_TOOLS_CHANGE:
            changeSelectedTool();
            return 1;
        case IDC_TOOLS_DELETE:
            deleteSelectedTool();
            return 1;
        }
    }
    return ModalDialog::command(event);
}
