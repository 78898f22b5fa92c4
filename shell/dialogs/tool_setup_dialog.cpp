/*
 * Edits one tool as two fields and writes the joined text back to the caller's string once the
 * check accepts it. The constructor runs the whole dialog, so when it returns the string has been
 * replaced or left alone. Browse fills the command field and leaves the checking to OK.
 */
#include "shell/dialogs/tool_setup_dialog.h"

#include <windows.h>

#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "shell/core/tools_list.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/dialogs/shell_dialog_message_ids.h"
#include "shell/dialogs/dialog_paths.h"
#include "ui/messages/message_box.h"
#include "ui/system/window_routines.h"

// The dialog keeps a reference to toolText, not a copy, so the caller's string must outlive it.
ToolSetupDialog::ToolSetupDialog(QarvoWindow* owner, int resourceId, std::string& toolText)
    : ModalDialog(owner, resourceId), toolText_(toolText) {
    run();
}

ToolSetupDialog::~ToolSetupDialog() = default;

void ToolSetupDialog::setUp() {
    menuText_ = new qEditLine(this, IDC_TOOL_MENU_TEXT);
    command_ = new qEditLine(this, IDC_TOOL_COMMAND);
    const ToolParts parts = splitToolText(toolText_);
    menuText_->setText(parts.menuText.c_str());
    command_->setText(parts.command.c_str());
    centreWindow(this, 1);
}

void ToolSetupDialog::refuse(unsigned messageId, QarvoEdit* field) {
    messageBoxById(hwnd(), messageId, kMessageCaption, MessageStyleExclamation);
    // With TRUE as the last argument, WM_NEXTDLGCTL takes the handle of the control to focus, and
    // the default button's state stays in step, which a bare SetFocus does not ensure.
    SendMessageA(hwnd(), WM_NEXTDLGCTL, WPARAM(field->hwnd()), TRUE);
}

int ToolSetupDialog::onOk() {
    std::string joined;
    // The join goes into a local string, so a refusal leaves the caller's text as it was. "Editor"
    // and "edit.exe" become "Editor - edit.exe".
    switch (joinToolText(menuText_->text().c_str(), command_->text().c_str(), joined)) {
    case ToolTextCheck::MenuTextEmpty:
        refuse(msgFieldRequiresInput, menuText_);
        return 0;
    case ToolTextCheck::CommandEmpty:
        refuse(msgFieldRequiresInput, command_);
        return 0;
    case ToolTextCheck::MenuTextHoldsSeparator:
        refuse(msgToolMenuTextHoldsSeparator, menuText_);
        return 0;
    case ToolTextCheck::Accepted:
        break;
    }
    toolText_ = joined;
    return 1;
}

void ToolSetupDialog::browseForProgram() {
    static const char* const filters[] = {"Program files (*.exe)", "*.exe;*.pif;*.com;*.bat",
                                          "All files (*.*)", "*.*", nullptr};
    char chosen[QarvoCommonDialog::nameSize] = "";
    const bool accepted =
        QarvoCommonDialog::openFile(this, "Select File", "*.exe;*.pif;*.com;*.bat", filters, chosen);
    if (accepted)
        command_->setText(fullPathOf(chosen).c_str());
    // The file dialog may have changed the current directory.
    restoreWorkingDirectory();
}

int ToolSetupDialog::command(QarvoEvent& event) {
    // lParam is 0 when the command comes from a menu or an accelerator; from the button itself the
    // high word must say it was clicked.
    if (event.message == WM_COMMAND && LOWORD(event.wParam) == IDC_TOOL_BROWSE &&
        (event.lParam == 0 || HIWORD(event.wParam) == BN_CLICKED)) {
        browseForProgram();
        return 1;
    }
    return ModalDialog::command(event);
}
