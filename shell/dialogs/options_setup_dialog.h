// Options Setup: the designer's directories, command lines, author data, two flags and the
// source code editor, edited in the system options object. OK checks the two directories,
// stores every field, the chosen editor row as "EditorType", and writes the whole options file;
// Cancel stores nothing (only the "SetMakeOpts" default made on opening stays). The project is
// never marked as changed.
#pragma once

#include <string>

#include "ui/dialogs/modal_dialog.h"

class ObjectInstance;
class QarvoComboBox;
class QarvoEdit;
class QarvoStatic;

class OptionsSetupDialog : public ModalDialog {
public:
    // Runs the dialog on the options object; OK writes it to optionsFilePath.
    OptionsSetupDialog(QarvoWindow* owner, int resourceId, ObjectInstance* options,
                       std::string optionsFilePath);
    ~OptionsSetupDialog() override;

    void setUp() override;
    int onOk() override;

private:
    int onEditorTypeChanged(QarvoEvent& event);
    void enableEditorCommand(bool enable);
    // The directory checks of OK: false after a refusal (reported, the field focused).
    bool directoryAccepted(QarvoEdit* field, unsigned missingMessage, unsigned readOnlyMessage);
    void writeOptionsFile();

    ObjectInstance* options_;
    std::string optionsFilePath_;
    QarvoEdit* commonDir_ = nullptr;
    QarvoEdit* backupDir_ = nullptr;
    QarvoEdit* textEditor_ = nullptr;
    QarvoStatic* textEditorLabel_ = nullptr;
    QarvoComboBox* editorType_ = nullptr;
};
