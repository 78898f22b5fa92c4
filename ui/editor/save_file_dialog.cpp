/*
 * Puts the starting name into fileName, then gets the answer from an active dialog script or,
 * without one, from the Windows save dialog. Both ways report through fileName and accepted.
 */
#include "ui/editor/save_file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <cstring>
#include <string>

#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// strncpy writes no NUL when the name fills the space, so the last byte is set by hand; a name of
// 300 characters keeps its first 255.
void copyName(char* target, const char* name) {
    std::strncpy(target, name, kSaveFileNameSize - 1);
    target[kSaveFileNameSize - 1] = '\0';
}

}  // namespace

SaveFileDialog::SaveFileDialog(QarvoWindow* owner, const char* title, const char* initialName,
                               const char* const* filters)
    : fileName(), accepted(0) {
    copyName(fileName, saveDialogInitialName(initialName).c_str());
    // A script answers in place of the real dialog, so no window opens. A refusal leaves the
    // initial name in fileName and accepted at 0.
    if (QarvoDialogScript* script = QarvoDialogScript::active()) {
        QarvoShownDialog shown;
        shown.kind = QarvoDialogKind::saveFile;
        shown.text = fileName;
        shown.caption = title ? title : "";
        shown.owner = owner ? owner->hwnd() : nullptr;
        const QarvoDialogAnswer answer = script->take(shown);
        if (answer.ok) {
            copyName(fileName, answer.text.c_str());
            accepted = 1;
        }
        return;
    }
    // The dialog structure only points into these two strings, so they must live until
    // GetSaveFileNameA returns.
    const std::string filterText = saveDialogFilterText(filters);
    const std::string extension = saveDialogDefaultExtension(initialName, filters);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? owner->hwnd() : nullptr;
    dialog.lpstrFilter = filterText.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = kSaveFileNameSize;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (GetSaveFileNameA(&dialog))
        accepted = 1;
}
