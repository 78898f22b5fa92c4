/*
 * Finds the dialog class for a resource id and runs it on an object. runStyleDialog searches a
 * table whose rows pair an id with an instance of runDialog, and that instance builds the dialog,
 * which runs inside its constructor. The owner window is shared by all runs, so it has to be set
 * before the dialog that should use it.
 */
#include "properties/style_dialogs/style_dialog_entry.h"

#include <memory>

#include "properties/style_dialogs/control_style_dialog.h"
#include "properties/style_dialogs/edit_style_dialog.h"
#include "properties/style_dialogs/style_dialog_ids.h"
#include "properties/style_dialogs/window_style_dialog.h"

namespace {

// Looked up again at each run, so a change takes effect with the next dialog.
HWND owner = nullptr;

// Each instance has the same signature, which lets one table hold dialogs of unrelated classes.
template <class Dialog>
int runDialog(QarvoWindow* parent, ObjectInstance* object) {
    // The dialog ran inside its constructor; it is deleted once its result is read.
    auto dialog = std::make_unique<Dialog>(parent, object);
    // Any result other than 1 is reported as 0, so a result of 2 also gives 0.
    return dialog->resultCode() == 1 ? 1 : 0;
}

// The style dialogs by resource id.
const struct {
    int resourceId;
    int (*run)(QarvoWindow* owner, ObjectInstance* object);
} kStyleDialogs[] = {
    {IDD_WINDOW_STYLE, runDialog<WindowStyleDialog>},
    {IDD_BUTTON_STYLE, runDialog<ButtonStyleDialog>},
    {IDD_EDIT_STYLE, runDialog<EditStyleDialog>},
    {IDD_COMBO_BOX_STYLE, runDialog<ComboBoxStyleDialog>},
    {IDD_LIST_BOX_STYLE, runDialog<ListBoxStyleDialog>},
    {IDD_STATIC_STYLE, runDialog<StaticStyleDialog>},
    {IDD_SCROLL_BAR_STYLE, runDialog<ScrollBarStyleDialog>},
    {IDD_CHECK_BOX_STYLE, runDialog<CheckBoxStyleDialog>},
    {IDD_RADIO_BUTTON_STYLE, runDialog<RadioButtonStyleDialog>},
    {IDD_GROUP_BOX_STYLE, runDialog<GroupBoxStyleDialog>},
    {IDD_FRAME_STYLE, runDialog<FrameStyleDialog>},
    {IDD_ICON_STYLE, runDialog<IconStyleDialog>},
    {IDD_PANE_STYLE, runDialog<PaneStyleDialog>},
    {IDD_CHECK_BOX_3D_STYLE, runDialog<CheckBox3dStyleDialog>},
    {IDD_RADIO_BUTTON_3D_STYLE, runDialog<RadioButton3dStyleDialog>},
    {IDD_STATIC_TEXT_3D_STYLE, runDialog<StaticText3dStyleDialog>},
    {IDD_GROUP_BOX_3D_STYLE, runDialog<GroupBox3dStyleDialog>},
    {IDD_PANEL_3D_STYLE, runDialog<Panel3dStyleDialog>},
    {IDD_BITMAP_BUTTON_STYLE, runDialog<BitmapButtonStyleDialog>},
};

}  // namespace

int runStyleDialog(int resourceId, ObjectInstance* object) {
    if (!object)
        return 0;
    // For example, 512 matches the IDD_EDIT_STYLE row and runs EditStyleDialog, while 515 matches
    // no row and falls through to 0.
    for (const auto& row : kStyleDialogs) {
        if (row.resourceId == resourceId)
            return row.run(QarvoWindow::fromHandle(owner), object);
    }
    return 0;
}

HWND styleDialogOwner() {
    return owner;
}

void setStyleDialogOwner(HWND window) {
    owner = window;
}
