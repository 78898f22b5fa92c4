/*
 * Runs a dialog from window creation to its result and turns the OK, Cancel, Help and close events
 * into calls of the virtual handlers. Those handlers may destroy the dialog, so a Watch is taken
 * before each such call and asked before any member is used again. The help handler is shared by
 * all dialogs of the process.
 */
#include "ui/dialogs/modal_dialog.h"

#include "help/viewer/help_viewer.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/ui_dialog_ids.h"

namespace {

DialogHelpHandler helpHandler = showHelpTopic;

}  // namespace

DialogHelpHandler setDialogHelpHandler(DialogHelpHandler handler) {
    const DialogHelpHandler previous = helpHandler;
    // The handler is never null, so command() can call it unchecked.
    helpHandler = handler ? handler : showHelpTopic;
    return previous;
}

ModalDialog::ModalDialog(QarvoWindow* owner, int resourceId)
    : QarvoDialog(owner, resourceId), helpId(resourceId) {}

ModalDialog::~ModalDialog() = default;

int ModalDialog::run() {
    if (ran_)
        return resultCode();
    // Set before the window is created, so a failed creation is not tried again by a later run().
    ran_ = true;
    if (!hwnd() && !createWindow())
        return 0;
    Watch watch(this);
    setUp();
    if (watch.gone())
        return 0;
    loadControls();
    show(SW_SHOW);
    return runModal();
}

void ModalDialog::setUp() {}

int ModalDialog::onOk() {
    return validateAndStore() ? 1 : 0;
}

int ModalDialog::onCancel() {
    return 1;
}

int ModalDialog::validateAndStore() {
    return storeControls();
}

int ModalDialog::runModal() {
    // Lives until the loop returns, which keeps the nesting count right on every way out.
    ModalRun nesting;
    return QarvoDialog::runModal();
}

int ModalDialog::onCommand(QarvoEvent& event) {
    return command(event);
}

int ModalDialog::command(QarvoEvent& event) {
    // Notifications of other kinds from the items 1, 2 and 110 are not commands.
    if (event.message != WM_COMMAND || (event.lParam != 0 && HIWORD(event.wParam) != BN_CLICKED))
        return 0;
    switch (LOWORD(event.wParam)) {
    case IDOK: {
        Watch watch(this);
        const int accepted = onOk();
        if (!watch.gone() && accepted)
            finish(1);
        // A refused OK also counts as handled; without finish() the modal loop goes on.
        return 1;
    }
    case IDCANCEL: {
        Watch watch(this);
        onCancel();
        if (!watch.gone())
            finish(2);
        return 1;
    }
    case IDC_DIALOG_HELP:
        helpHandler(helpId);
        return 1;
    default:
        return 0;
    }
}

int ModalDialog::onClose(QarvoEvent&) {
    Watch watch(this);
    onCancel();
    if (!watch.gone())
        finish(2);
    return 1;
}
