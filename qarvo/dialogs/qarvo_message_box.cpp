/*
 * Shows a message box, or lets the active script answer for it, and keeps the button pressed.
 */
#include "qarvo/dialogs/qarvo_message_box.h"

#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/windows/qarvo_window.h"

QarvoMessageBox::QarvoMessageBox(QarvoWindow* owner, const char* text, const char* caption,
                                 UINT style) {
    // This comes before the script check, so a script records the owner the real box would have
    // had. Without an application object the box has no owner.
    if (!owner && qarvoApp)
        owner = qarvoApp->mainWindow();
    HWND ownerHwnd = owner ? owner->hwnd() : nullptr;
    if (QarvoDialogScript* script = QarvoDialogScript::active()) {
        QarvoShownDialog shown;
        shown.kind = QarvoDialogKind::messageBox;
        shown.text = text;
        shown.caption = caption;
        shown.style = style;
        shown.owner = ownerHwnd;
        answer_ = script->take(shown).button;
        return;
    }
    answer_ = MessageBoxA(ownerHwnd, text ? text : "", caption ? caption : "", style);
}
