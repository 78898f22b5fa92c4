// Select Source Drivers: the driver files of the system options' driver directory ("DriverDir"
// and "DriverExtension"), with those that already stand in the caller's list selected. OK puts
// exactly the selected file names into that list, in list order; Cancel leaves it alone.
#pragma once

#include "ui/dialogs/modal_dialog.h"

class MultiSelectListBoxA;
class QarvoListBox;

class SelectSourceDriversDialog : public ModalDialog {
public:
    // target is the caller's list of driver file names. See ModalDialog for runNow.
    SelectSourceDriversDialog(QarvoWindow* owner, QarvoListBox& target, bool runNow = true);
    ~SelectSourceDriversDialog() override;

    void setUp() override;
    int onOk() override;

private:
    QarvoListBox& target_;
    MultiSelectListBoxA* files_ = nullptr;
};

// The entry for the dialog that lists an object type's drivers (its "Select..." button): runs
// Select Source Drivers over that dialog's list; answers 1 after OK, 2 after Cancel, 0 when the
// dialog could not be made.
int selectSourceDrivers(QarvoWindow* owner, QarvoListBox& target);
