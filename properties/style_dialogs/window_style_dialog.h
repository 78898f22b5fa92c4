// The style dialog of Window and Dialog objects: the frame type and border in two lists, the
// frame boxes, and the scroll-bar boxes for a Window only (hidden for a Dialog, whose caption
// then reads "Dialog Style"). OK writes the window form's text and, with Caption unchecked,
// empties the object's "Caption".
#pragma once

#include "properties/style_dialogs/style_form_controls.h"
#include "ui/dialogs/modal_dialog.h"

class ObjectInstance;
class QarvoComboBox;

class WindowStyleDialog : public ModalDialog {
public:
    WindowStyleDialog(QarvoWindow* owner, ObjectInstance* object);
    ~WindowStyleDialog() override;

    void setUp() override;
    int onOk() override;

private:
    ObjectInstance* object_;
    StyleFormControls controls_;
    QarvoComboBox* type_ = nullptr;
    QarvoComboBox* border_ = nullptr;
};
