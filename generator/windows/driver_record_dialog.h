// The record dialog of one source driver: its name, and its description and comment to edit.
#pragma once

#include "qarvo/dialogs/qarvo_dialog.h"

class ObjectInstance;

class DriverRecordDialog : public QarvoDialog {
public:
    // Shows the record; run() then runs it, and OK stores "Desc" and the comment's lines as the
    // values of "Comment". Cancel leaves the record as it was.
    DriverRecordDialog(QarvoWindow* owner, ObjectInstance& record);
    int onCommand(QarvoEvent& event) override;

private:
    ObjectInstance& record_;
};
