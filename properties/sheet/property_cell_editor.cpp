/*
 * Decides how a selected row is edited and answers its button. Starting a row gathers the choices,
 * lets the property's kind and then the definition's editor code adjust the control, and passes
 * the outcome to the sheet. A press of the button goes to the host's launcher for the kind; a
 * stored change leads to a refreshed row and a notice to the host.
 */
#include "properties/sheet/property_cell_editor.h"

#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/property_value.h"
#include "properties/sheet/property_edit_host.h"
#include "properties/sheet/property_value_accessor.h"
#include "properties/sheet/value_kinds.h"

PropertyValueAccessor* PropertyCellEditor::accessor() const {
    return dynamic_cast<PropertyValueAccessor*>(row());
}

void PropertyCellEditor::begin(PropertySheet& sheet, SheetValue& row) {
    SheetEditor::begin(sheet, row);
    ChoiceList choices = rowChoices();
    // Stands as it is for a row without a definition; the steps below may replace it.
    int mode = choices ? EditorModeList : EditorModeLine;
    bool ellipsis = false;
    std::optional<EditPicture> picture;

    PropertyValueAccessor* value = accessor();
    const PropertyDefinition* definition = value != nullptr ? value->definition() : nullptr;
    if (definition != nullptr) {
        int32_t kind = definition->kind();
        KindEditing editing = kindEditing(kind);
        if (!editing.keepMode) {
            mode = editing.mode;
        }
        ellipsis = editing.ellipsis;
        // For an event the stored response decides, not the kind alone: its code must call for a
        // button and the host must have a set-up for it.
        if (kind == PropertyDefinition::kEventKind && value->property() != nullptr) {
            const int code = host_.eventActionCode(value->value(0));
            ellipsis = eventCodeShowsEllipsis(code) && host_.hasEventSetUp(code);
        }
        // A button shows only where some dialog answers it.
        if (ellipsis && host_.ellipsisLauncher(kind) == nullptr) {
            ellipsis = false;
        }
        if (kind == kKindPictureText && sheet.hasEditLine()) {
            picture = pictureOf(*definition);
        }
        mode = modeForEditorCode(definition->editor(), mode);
    }
    // Passed on even when empty, so the sheet also learns that this row has no picture.
    if (sheet.hasEditLine()) {
        sheet.setEditPicture(picture);
    }
    showEllipsis(ellipsis ? 1 : 0);
    sheet.openEditor(mode, this, std::move(choices));
}

void PropertyCellEditor::onEllipsis() {
    PropertyValueAccessor* value = accessor();
    if (value == nullptr || value->property() == nullptr || value->definition() == nullptr) {
        return;
    }
    EllipsisLauncher launcher = host_.ellipsisLauncher(value->definition()->kind());
    if (launcher == nullptr || launcher(*this) == 0) {
        return;
    }
    // The launcher stored a change: the row is reloaded in place and this editor stays in use.
    if (PropertySheet* sheet = this->sheet()) {
        sheet->refreshRow(*value);
    }
    // Sent after the row is refreshed: 3 asks for the design object to be rebuilt, 0 reports a
    // plain value change.
    host_.propertyChanged(host_.shownObject(), value->definition()->recreate() != 0 ? 3 : 0);
}
