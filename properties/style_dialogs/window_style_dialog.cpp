/*
 * Edits the frame type, border and frame boxes of a window or dialog object. The check boxes go
 * through the shared form controls, but the two lists are bound to nothing, so setUp selects their
 * entries from the opened state and onOk puts the chosen indexes back before storing.
 */
#include "properties/style_dialogs/window_style_dialog.h"

#include <windows.h>

#include "objects/object_instance.h"
#include "properties/style_dialogs/style_dialog_ids.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "ui/dialogs/bound_lists.h"
#include "ui/system/window_routines.h"

namespace {

// The state holds list indexes, not texts, so the order of entries matters: index 2 is "Child"
// here but "MDI" in the dialog list.
const char* const kWindowTypes[] = {"Overlapped", "Popup", "Child", nullptr};
const char* const kDialogTypes[] = {"Overlapped", "Popup", "MDI", nullptr};
const char* const kBorders[] = {"None", "Thin", "Dialog", "Sizeable", nullptr};

}  // namespace

WindowStyleDialog::WindowStyleDialog(QarvoWindow* owner, ObjectInstance* object)
    : ModalDialog(owner, IDD_WINDOW_STYLE), object_(object), controls_(IDD_WINDOW_STYLE) {
    run();
}

WindowStyleDialog::~WindowStyleDialog() = default;

void WindowStyleDialog::setUp() {
    type_ = new BoundComboBox(this, IDC_STYLE_TYPE, nullptr, nullptr, nullptr);
    border_ = new BoundComboBox(this, IDC_WINDOW_BORDER, nullptr, nullptr, nullptr);
    controls_.open(*this, *object_);
    StyleFormState state = controls_.openedState();
    type_->addStrings(state.isWindow ? kWindowTypes : kDialogTypes);
    border_->addStrings(kBorders);
    if (!state.isWindow) {
        // The hidden boxes still exist and are still read by shownState, so they hand back the
        // state they were opened with.
        controls_.checkBox(IDC_STYLE_VSCROLL)->show(SW_HIDE);
        controls_.checkBox(IDC_STYLE_HSCROLL)->show(SW_HIDE);
    }
    // Selecting by index works only once the entries have been added above.
    type_->select(state.selected[kWindowTypeList]);
    border_->select(state.selected[kWindowBorderList]);
    setText(state.caption.c_str());
    centreWindow(this, 1);
}

int WindowStyleDialog::onOk() {
    if (!validateAndStore())
        return 0;
    StyleFormState state = controls_.shownState();
    state.selected[kWindowTypeList] = type_->selectedIndex();
    state.selected[kWindowBorderList] = border_->selectedIndex();
    controls_.store(*object_, state);
    return 1;
}
