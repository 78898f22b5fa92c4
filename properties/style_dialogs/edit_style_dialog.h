// The style dialog of Edit objects: the edit control's style names, and the object's format
// ("FormatType", "FormatPicture", "Complete", "StripLits", "Guides"). Choosing a format type
// offers its sample pictures and enables the fields that type uses; OK refuses a picture the
// chosen formatted type cannot take (message 132) and then writes nothing.
#pragma once

#include "properties/style_dialogs/style_form_controls.h"
#include "ui/dialogs/modal_dialog.h"

class BoundCheckBox;
class BoundComboBox;
class ObjectInstance;
class QarvoComboBox;
class QarvoControl;

class EditStyleDialog : public ModalDialog {
public:
    EditStyleDialog(QarvoWindow* owner, ObjectInstance* object);
    ~EditStyleDialog() override;

    void setUp() override;
    int onOk() override;
    // The Type list's selection change (answers 0, so that the list's own handling goes on).
    int onFormatTypeChanged(QarvoEvent& event);

private:
    void applyFormatType();

    ObjectInstance* object_;
    StyleFormControls controls_;
    BoundComboBox* type_ = nullptr;
    QarvoComboBox* picture_ = nullptr;
    // Enabled only for the types that use a picture.
    QarvoControl* pictureFields_[5] = {};
    // Enabled only for the multi-line type: the group's box, Center and Right.
    QarvoControl* justification_[3] = {};
};
