// The About box: the program's name, icon and version, closed with OK.
#pragma once

#include "ui/dialogs/modal_dialog.h"

class AboutBox : public ModalDialog {
public:
    // Runs the box modally; the work windows are disabled while it is open.
    AboutBox(QarvoWindow* owner, int resourceId);
    ~AboutBox() override;

    void setUp() override;
};
