// Source Driver Setup: the driver directory and file specification, and the driver files with
// their descriptions. Edit opens a driver in the source editor, Delete deletes a driver file
// with its record, Setup edits a record; OK stores the directory and specification into the
// system options and writes the records to the directory's drivers file.
#pragma once

#include <string>

#include "generator/windows/driver_records.h"
#include "qarvo/dialogs/qarvo_dialog.h"

class ObjectInstance;
class QarvoEdit;
class QarvoListBox;

class SourceDriverSetupDialog : public QarvoDialog {
public:
    // Shows the dialog for the system options' "DriverDir" and "DriverExtension"; run() then
    // runs it.
    SourceDriverSetupDialog(QarvoWindow* owner, ObjectInstance& options);
    ~SourceDriverSetupDialog() override;

    int onCommand(QarvoEvent& event) override;
    int onFieldsChanged(QarvoEvent& event);
    int editDriverSource(QarvoEvent& event);

private:
    std::string fieldText(int id) const;
    void fillDriverList();
    // The record of the selected entry, or null.
    ObjectInstance* selectedRecord(int& index) const;
    void deleteSelected();
    void setupSelected();
    void accept();

    ObjectInstance& options_;
    DriverRecords records_;
    QarvoListBox* list_;
    QarvoEdit* directoryField_;
    QarvoEdit* specificationField_;
    std::string lastDirectory_;
    std::string lastSpecification_;
};
