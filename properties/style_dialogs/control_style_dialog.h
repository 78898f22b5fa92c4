// The style dialogs of controls and panes: a thin dialog over the style form of its resource.
// Set-up reads the form's state from the object's "Style" and shows it; OK stores the bound
// controls, writes the form's new text (and what else the form writes) into the object; the
// forms with a Defaults button (224) set their default state on it. The Button and List Box
// dialogs also bind their Type list to the object's "Type"; the panel dialog shows its Bevel
// and Border widths in two number fields.
#pragma once

#include "properties/style_dialogs/style_form_controls.h"
#include "ui/dialogs/modal_dialog.h"

class ObjectInstance;
class QarvoEdit;

class ControlStyleDialog : public ModalDialog {
public:
    // Runs the dialog at once unless runNow is false (see ModalDialog).
    ControlStyleDialog(QarvoWindow* owner, int resourceId, ObjectInstance* object,
                       bool runNow = true);
    ~ControlStyleDialog() override;

    int command(QarvoEvent& event) override;
    void setUp() override;
    int onOk() override;

private:
    void show(const StyleFormState& state);
    StyleFormState shownState() const;

    ObjectInstance* object_;
    StyleFormControls controls_;
    QarvoEdit* bevel_ = nullptr;
    QarvoEdit* border_ = nullptr;
};

// One class per dialog resource, for callers that name the dialog they open.
template <int ResourceId>
class StyleDialogOf : public ControlStyleDialog {
public:
    StyleDialogOf(QarvoWindow* owner, ObjectInstance* object)
        : ControlStyleDialog(owner, ResourceId, object, false) {
        run();
    }
};

using ButtonStyleDialog = StyleDialogOf<511>;
using ComboBoxStyleDialog = StyleDialogOf<513>;
using ListBoxStyleDialog = StyleDialogOf<514>;
using StaticStyleDialog = StyleDialogOf<516>;
using ScrollBarStyleDialog = StyleDialogOf<517>;
using CheckBoxStyleDialog = StyleDialogOf<518>;
using RadioButtonStyleDialog = StyleDialogOf<519>;
using GroupBoxStyleDialog = StyleDialogOf<520>;
using FrameStyleDialog = StyleDialogOf<521>;
using IconStyleDialog = StyleDialogOf<522>;
using PaneStyleDialog = StyleDialogOf<554>;
using CheckBox3dStyleDialog = StyleDialogOf<562>;
using RadioButton3dStyleDialog = StyleDialogOf<563>;
using StaticText3dStyleDialog = StyleDialogOf<564>;
using GroupBox3dStyleDialog = StyleDialogOf<565>;
using Panel3dStyleDialog = StyleDialogOf<566>;
using BitmapButtonStyleDialog = StyleDialogOf<567>;
