/*
 * Edits an Edit object's style flags together with its format type and picture. Set-up makes the
 * controls, loads them and then fits the picture and justification fields to the format type; each
 * later change of that type repeats the fitting through the same routine. OK checks the picture
 * first, then stores the bound controls, and writes the picture and the style text last.
 */
#include "properties/style_dialogs/edit_style_dialog.h"

#include <windows.h>

#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/style_dialogs/kept_value_combo_box.h"
#include "properties/style_dialogs/style_dialog_ids.h"
#include "properties/styles/edit_format_rules.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/messages/message_box.h"
#include "ui/system/window_routines.h"

EditStyleDialog::EditStyleDialog(QarvoWindow* owner, ObjectInstance* object)
    : ModalDialog(owner, IDD_EDIT_STYLE), object_(object), controls_(IDD_EDIT_STYLE) {
    run();
}

EditStyleDialog::~EditStyleDialog() = default;

void EditStyleDialog::setUp() {
    const ObjectDefinition* definition = findObjectDefinition(object_->getProperty("isA").data());
    type_ = new KeptValueComboBox(this, IDC_STYLE_TYPE, object_, "FormatType", definition);
    type_->setSelectHandler(this, &EditStyleDialog::onFormatTypeChanged);
    picture_ = new QarvoComboBox(this, IDC_EDIT_PICTURE);
    pictureFields_[0] = picture_;
    pictureFields_[1] = new QarvoStatic(this, IDC_EDIT_PICTURE_LABEL);
    pictureFields_[2] = new BoundCheckBox(this, IDC_EDIT_COMPLETE, object_, "Complete");
    pictureFields_[3] = new BoundCheckBox(this, IDC_EDIT_STRIP_LITERALS, object_, "StripLits");
    pictureFields_[4] = new BoundCheckBox(this, IDC_EDIT_GUIDES, object_, "Guides");
    justification_[0] = new QarvoGroupBox(this, IDC_EDIT_JUSTIFICATION);
    justification_[1] = new QarvoRadioButton(this, IDC_STYLE_POSITION_2);
    justification_[2] = new QarvoRadioButton(this, IDC_STYLE_POSITION_3);
    // The picture box is bound to no property, so its text is set by hand here and written back by
    // hand in onOk.
    picture_->setText(object_->getProperty("FormatPicture").data());
    controls_.open(*this, *object_);
    // The Type list shows the object's format type before the fields follow it.
    loadControls();
    applyFormatType();
    centreWindow(this, 1);
}

int EditStyleDialog::onFormatTypeChanged(QarvoEvent&) {
    applyFormatType();
    return 0;
}

void EditStyleDialog::applyFormatType() {
    // The index is negative when nothing is selected, and can point past the definition's own
    // choices when the list added the object's value as an extra entry.
    const EditFormatChoice choice = editFormatChoice(type_->selectedIndex());
    if (choice.changesList) {
        // Emptying the list also empties the box's text.
        const QarvoString typed = picture_->text();
        picture_->clear();
        // Without keepsPicture the box ends up empty, with only the new samples to pick from.
        if (choice.keepsPicture)
            picture_->setText(typed.c_str());
        for (const char* sample : choice.pictures)
            picture_->addString(sample);
    }
    for (QarvoControl* field : pictureFields_)
        choice.pictureEnabled ? field->enable() : field->disable();
    for (QarvoControl* item : justification_)
        choice.justificationEnabled ? item->enable() : item->disable();
}

int EditStyleDialog::onOk() {
    QarvoString typeText;
    type_->selectionText(typeText);
    const std::string picture = picture_->text().c_str();
    // This check comes before validateAndStore because that call already writes bound values such
    // as "FormatType" into the object; a refusal here leaves the object as it was.
    if (!editPictureAccepted(typeText.c_str(), picture)) {
        messageBoxById(hwnd(), kInvalidPictureMessage, kMessageCaption, MessageStyleExclamation);
        SetFocus(picture_->hwnd());
        return 0;
    }
    if (!validateAndStore())
        return 0;
    object_->setProperty("FormatPicture", toYxCString(picture));
    controls_.store(*object_, controls_.shownState());
    return 1;
}
