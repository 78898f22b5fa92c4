/*
 * Builds the prompt's controls over the template's items, loads the result string into the edit
 * field and blocks in a modal run until the dialog ends. When the dialog's window does not exist,
 * the constructor returns early, with no run and both control pointers null.
 */
#include "ui/dialogs/prompt_window.h"

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "ui/common/modal_nesting.h"
#include "ui/dialogs/ui_dialog_ids.h"
#include "ui/system/window_routines.h"

PromptWindow::PromptWindow(QarvoWindow* owner, int resourceId, const char* caption,
                           const char* promptText, QarvoString* result, int centre)
    : QarvoModelessDialog(owner, resourceId) {
    if (!hwnd())
        return;
    setText(caption ? caption : "");
    prompt_ = new QarvoStatic(this, IDC_PROMPT_TEXT);
    prompt_->setText(promptText ? promptText : "");
    edit_ = new qEditLine(this, IDC_PROMPT_EDIT, result);
    if (centre)
        centreWindow(this, 1);
    loadControls();
    // A modal run like every dialog's: the work windows take no input meanwhile.
    ModalRun nesting;
    runModal();
}

PromptWindow::~PromptWindow() = default;
