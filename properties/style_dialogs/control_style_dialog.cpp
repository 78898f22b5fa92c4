#include "properties/style_dialogs/control_style_dialog.h"

#include <windows.h>

#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/style_dialogs/kept_value_combo_box.h"
#include "properties/style_dialogs/style_dialog_ids.h"
#include "qarvo/core/qarvo_event.h"
#include "ui/dialogs/bound_edits.h"
#include "ui/system/window_routines.h"

namespace {

// The forms whose Type list stands for the object's "Type" property.
bool bindsType(int resourceId) {
    return resourceId == IDD_BUTTON_STYLE || resourceId == IDD_LIST_BOX_STYLE;
}

}  // namespace

ControlStyleDialog::ControlStyleDialog(QarvoWindow* owner, int resourceId, ObjectInstance* object,
                                       bool runNow)
    : ModalDialog(owner, resourceId), object_(object), controls_(resourceId) {
    if (runNow)
        run();
}

ControlStyleDialog::~ControlStyleDialog() = default;

void ControlStyleDialog::setUp() {
    controls_.open(*this, *object_);
    if (bindsType(controls_.form().resourceId)) {
        // A type whose definition has no "Type" offers nothing to choose: the list stays empty
        // and the object's own value (if any) decides what OK writes.
        const ObjectDefinition* definition =
            findObjectDefinition(object_->getProperty("isA").data());
        if (definition && definition->findPropertyDefinition("Type"))
            new KeptValueComboBox(this, IDC_STYLE_TYPE, object_, "Type", definition);
    }
    if (controls_.form().resourceId == IDD_PANEL_3D_STYLE) {
        bevel_ = new BoundEditLine(this, IDC_PANEL_BEVEL, nullptr, nullptr);
        border_ = new BoundEditLine(this, IDC_PANEL_BORDER, nullptr, nullptr);
    }
    show(controls_.openedState());
    setText(controls_.openedState().caption.c_str());
    centreWindow(this, 1);
}

void ControlStyleDialog::show(const StyleFormState& state) {
    controls_.show(state);
    if (bevel_) {
        setControlInt(bevel_, state.bevel);
        setControlInt(border_, state.border);
    }
}

StyleFormState ControlStyleDialog::shownState() const {
    StyleFormState state = controls_.shownState();
    if (bevel_) {
        state.bevel = getControlInt(bevel_);
        state.border = getControlInt(border_);
    }
    return state;
}

int ControlStyleDialog::command(QarvoEvent& event) {
    if (!controls_.form().hasDefaults || event.message != WM_COMMAND ||
        LOWORD(event.wParam) != IDC_STYLE_DEFAULTS)
        return ModalDialog::command(event);
    // Every check box, radio group and width has a default; the form's own flags stay as read.
    show(defaultStyleForm(controls_.form(), controls_.openedState()));
    loadControls();
    return 1;
}

int ControlStyleDialog::onOk() {
    if (!validateAndStore())
        return 0;
    controls_.store(*object_, shownState());
    return 1;
}
