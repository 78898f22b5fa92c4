// Custom Tools Setup: the user's tools of the Tools menu, each a value of the option "Tools"
// (menu text, " - ", command line), in a sorted list with Add, Change and Delete. OK stores the
// list's entries, in list order, as the values of "Tools"; Cancel leaves them as they were. The
// options file is not written here.
#pragma once

#include "ui/dialogs/modal_dialog.h"

class BoundListBox;
class ObjectInstance;
class QarvoButton;

class CustomToolsSetupDialog : public ModalDialog {
public:
    // Runs the dialog on the options object's "Tools".
    CustomToolsSetupDialog(QarvoWindow* owner, int resourceId, ObjectInstance* options);
    ~CustomToolsSetupDialog() override;

    // Add, Change and Delete; every other command goes to the base.
    int command(QarvoEvent& event) override;
    void setUp() override;

private:
    int onSelectionChanged(QarvoEvent& event);
    int onEntryChosen(QarvoEvent& event);
    void addTool();
    void changeSelectedTool();
    void deleteSelectedTool();

    ObjectInstance* options_;
    BoundListBox* list_ = nullptr;
    QarvoButton* change_ = nullptr;
    QarvoButton* delete_ = nullptr;
};
