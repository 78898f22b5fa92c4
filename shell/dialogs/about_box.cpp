/*
 * Shows a modal box from its constructor.
 */
#include "shell/dialogs/about_box.h"

#include "qarvo/controls/qarvo_buttons.h"
#include "shell/dialogs/shell_dialog_ids.h"
#include "ui/system/window_routines.h"

AboutBox::AboutBox(QarvoWindow* owner, int resourceId) : ModalDialog(owner, resourceId) {
    // Called in this constructor's body, so virtual calls made meanwhile reach this class's setUp.
    run();
}

AboutBox::~AboutBox() = default;

void AboutBox::setUp() {
    auto* product = new QarvoStatic(this, IDC_ABOUT_PRODUCT);
    product->setText("Velsant for Win32");
    centreWindow(this, 0);
}
