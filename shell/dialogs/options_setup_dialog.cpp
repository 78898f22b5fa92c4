/*
 * Ties edit lines and check boxes to options through two tables, adds the editor chooser by hand,
 * and on OK checks, stores and saves in that order. The constructor runs the dialog, setUp builds
 * its controls and onOk decides whether the input is accepted. The chosen editor row decides the
 * command template and whether its edit line can be used. The file is written from the shared
 * options object, so the fields must be stored in it first.
 */
#include "shell/dialogs/options_setup_dialog.h"

#include <windows.h>

#include <utility>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/core/qarvo_event.h"
#include "shell/core/editor_table.h"
#include "shell/core/system_options_file.h"
#include "shell/dialogs/dialog_paths.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/dialogs/shell_dialog_message_ids.h"
#include "ui/dialogs/bound_edits.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/messages/message_box.h"
#include "ui/messages/wait_cursor.h"
#include "ui/system/window_routines.h"

namespace {

// The edit lines of the dialog and the option each edits, in the order they are attached.
struct BoundOptionField {
    int itemId;
    const char* option;
};
// A new row here is enough to tie another edit line to an option. The rows for the two directories
// and the text editor must stay, because setUp takes the pointers that other methods use from this
// loop.
constexpr BoundOptionField kOptionFields[] = {
    {IDC_OPTIONS_COMMON_DIR, "CommonDir"},
    {IDC_OPTIONS_BACKUP_DIR, "BackupDir"},
    {IDC_OPTIONS_PROGRAMMER, "Programmer"},
    {IDC_OPTIONS_COMPANY, "Company"},
    {IDC_OPTIONS_MAKE_COMMAND, "MakeCmd"},
    {IDC_OPTIONS_RUN_APP_COMMAND, "RunAppCmd"},
    {IDC_OPTIONS_RUN_APPLET_COMMAND, "RunAppletCmd"},
    {IDC_OPTIONS_TEXT_EDITOR, "TextEditor"},
};
constexpr BoundOptionField kOptionFlags[] = {
    {IDC_OPTIONS_BACKUPS, "Backups"},
    {IDC_OPTIONS_USE_DEBUG, "UseDebug"},
};

}  // namespace

OptionsSetupDialog::OptionsSetupDialog(QarvoWindow* owner, int resourceId, ObjectInstance* options,
                                       std::string optionsFilePath)
    : ModalDialog(owner, resourceId),
      options_(options),
      optionsFilePath_(std::move(optionsFilePath)) {
    // The options pointer and the file path are set before this call, since setUp and onOk use
    // them while the dialog runs.
    run();
}

OptionsSetupDialog::~OptionsSetupDialog() = default;

void OptionsSetupDialog::setUp() {
    for (const BoundOptionField& field : kOptionFields) {
        auto* edit = new BoundTextField(this, field.itemId, options_, field.option);
        // Only three fields are needed later: the directories for the checks of OK, and the editor
        // command for enabling and for its template text.
        if (field.itemId == IDC_OPTIONS_COMMON_DIR)
            commonDir_ = edit;
        else if (field.itemId == IDC_OPTIONS_BACKUP_DIR)
            backupDir_ = edit;
        else if (field.itemId == IDC_OPTIONS_TEXT_EDITOR)
            textEditor_ = edit;
    }
    for (const BoundOptionField& flag : kOptionFlags)
        new BoundCheckBox(this, flag.itemId, options_, flag.option);
    textEditorLabel_ = new QarvoStatic(this, IDC_OPTIONS_EDITOR_LABEL);
    editorType_ = new QarvoComboBox(this, IDC_OPTIONS_EDITOR_TYPE);

    // Made on opening, whether the dialog then ends with OK or Cancel.
    if (options_->getProperty("SetMakeOpts").isEmpty())
        options_->setProperty("SetMakeOpts", YxCString("Y"));

    editorType_->setSelectHandler(this, &OptionsSetupDialog::onEditorTypeChanged);
    // The rows must keep the table's order, because a row's number serves as the index for
    // editorFieldFor and is what "EditorType" stores.
    for (unsigned row = 0; row < editorChoiceCount(); ++row)
        editorType_->addString(editorTable[row].name);
    const unsigned row = editorTypeIndex(options_->getProperty("EditorType").data());
    editorType_->select(int(row));
    // On opening only the enabled state follows the row. The command text is left as the bound
    // field has it, so a command the user changed earlier is not replaced by the template.
    enableEditorCommand(editorFieldFor(row).enabled);
    centreWindow(this, 0);
}

void OptionsSetupDialog::enableEditorCommand(bool enable) {
    if (enable) {
        textEditor_->enable();
        textEditorLabel_->enable();
    } else {
        textEditor_->disable();
        textEditorLabel_->disable();
    }
}

int OptionsSetupDialog::onEditorTypeChanged(QarvoEvent&) {
    const int row = editorType_->selectedIndex();
    // No row is selected, and a negative number must not be turned into an unsigned row.
    if (row < 0)
        return 0;
    const EditorFieldState state = editorFieldFor(unsigned(row));
    // Replaces whatever stands in the field, so a command typed by hand is lost when another row
    // is picked.
    textEditor_->setText(state.commandTemplate);
    enableEditorCommand(state.enabled);
    return 0;
}

bool OptionsSetupDialog::directoryAccepted(QarvoEdit* field, unsigned missingMessage,
                                           unsigned readOnlyMessage) {
    // Reads the field and not the option, which still holds the old directory at this point.
    const std::string path = field->text().c_str();
    const DirectoryAccess access = directoryAccess(path);
    if (access == DirectoryAccess::Writable)
        return true;
    if (access == DirectoryAccess::Missing)
        messageBoxById(hwnd(), missingMessage, kMessageCaption, MessageStyleExclamation);
    else
        messageBoxById(hwnd(), readOnlyMessage, kMessageCaption, MessageStyleExclamation,
                       path.c_str());
    // With TRUE as the last argument, the one before it is taken as a window handle. Unlike a bare
    // SetFocus, this message also lets the dialog manager keep the default button in step with the
    // focus.
    SendMessageA(hwnd(), WM_NEXTDLGCTL, WPARAM(field->hwnd()), TRUE);
    return false;
}

void OptionsSetupDialog::writeOptionsFile() {
    bool written = false;
    {
        // The inner block ends the wait cursor's life before a message box can open.
        WaitCursor busy;
        written = saveSystemOptionsFile(optionsFilePath_, *options_);
    }
    // The options stay changed in memory and are written again when the program ends.
    if (!written)
        messageBoxById(hwnd(), msgOptionsFileNotWritten, kMessageCaption, MessageStyleExclamation,
                       optionsFilePath_.c_str());
}

// The checks run one at a time: a refused library directory is reported alone, and the backup
// directory is looked at only once the first has passed.
int OptionsSetupDialog::onOk() {
    // Nothing is stored until both directories passed their checks.
    if (!directoryAccepted(commonDir_, msgDialogLibraryDirMissing, msgDialogLibraryDirReadOnly) ||
        !directoryAccepted(backupDir_, msgDialogBackupDirMissing, msgDialogBackupDirReadOnly))
        return 0;
    if (!validateAndStore())
        return 0;
    // The editor chooser is not bound to an option, so its row is stored here, with row 0 standing
    // in when nothing is selected. It has to happen before the file is written, or the file would
    // keep the old row.
    const int row = editorType_->selectedIndex();
    options_->setIntProperty("EditorType", row < 0 ? 0 : row);
    writeOptionsFile();
    // OK succeeds even if the write failed; the user has then seen the message.
    return 1;
}
