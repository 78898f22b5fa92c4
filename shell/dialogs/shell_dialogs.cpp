/*
 * Finds the framework window for the owner handle, runs a dialog over it and turns the result code
 * into 1 or 0. The two setup dialogs work on the shared system options, so they answer 0 without
 * opening when there are none.
 */
#include "shell/dialogs/shell_dialogs.h"

#include "qarvo/core/qarvo_app.h"
#include "shell/core/options_defaults.h"
#include "shell/dialogs/about_box.h"
#include "shell/dialogs/custom_tools_setup_dialog.h"
#include "shell/dialogs/options_setup_dialog.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "shell/state/program_state.h"
#include "ui/system/directories.h"

namespace {

std::string optionsFilePath;

// The framework window of the owner, or none when the owner is not one of the program's.
QarvoWindow* ownerWindow(HWND owner) {
    return owner && qarvoApp ? qarvoApp->windowMap().find(owner) : nullptr;
}

int answerOf(const ModalDialog& dialog) {
    // A result code other than 1 counts as a cancel.
    return dialog.resultCode() == 1 ? 1 : 0;
}

}  // namespace

void setOptionsSetupFilePath(const std::string& path) {
    optionsFilePath = path;
}

int runAboutBox(HWND owner) {
    AboutBox box(ownerWindow(owner), IDD_ABOUT);
    return answerOf(box);
}

int runToolsSetupDialog(HWND owner) {
    if (!systemOptions)
        return 0;
    CustomToolsSetupDialog dialog(ownerWindow(owner), IDD_CUSTOM_TOOLS_SETUP, systemOptions);
    return answerOf(dialog);
}

int runOptionsSetupDialog(HWND owner) {
    if (!systemOptions)
        return 0;
    // Settled just before the dialog opens: a path set while it is open counts from the next run
    // on.
    const std::string path = optionsFilePath.empty()
                                 ? joinHomePath(getOptionsDirectory(), kSystemOptionsFileName)
                                 : optionsFilePath;
    OptionsSetupDialog dialog(ownerWindow(owner), IDD_OPTIONS_SETUP, systemOptions, path);
    return answerOf(dialog);
}
