/*
 * Loads the pop-up that suits a tree entry and sets its items once, in the constructor. The states
 * are a snapshot, so a menu kept after the entry or the clipboard changes would show old ones.
 */
#include "shell/project_manager/entry_popup_menu.h"

#include "shell/project_manager/project_entry_menus.h"
#include "shell/project_manager/project_manager_ids.h"
#include "shell/project_manager/project_node.h"

namespace {

// The object library and object file commands are not part of this program yet.
constexpr int kCommandsNotBuilt[] = {kCommandNewObject, kCommandImport, kCommandSaveAsFile,
                                     kCommandAddToLibrary};

void enable(HMENU menu, int command, bool enabled) {
    // An id the menu does not hold is passed over by EnableMenuItem, so one list of commands can
    // serve both menus.
    EnableMenuItem(menu, static_cast<UINT>(command),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

EntryPopupMenu::EntryPopupMenu(const ProjectNode& node, ObjectInstance* clipboard) {
    const int resource =
        node.kind() == kEntryContainer ? menuContainerEntryPopup : menuObjectEntryPopup;
    loaded_ = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource));
    // The submenu belongs to loaded_, so destroying loaded_ frees both.
    popup_ = loaded_ != nullptr ? GetSubMenu(loaded_, 0) : nullptr;
    if (popup_ == nullptr)
        return;
    for (const MenuItemState& item : entryMenuStates(node.entry(), clipboard))
        enable(popup_, item.command, item.enabled);
    // Must follow the loop above, which may have just enabled New Object for a container that has
    // types.
    for (int command : kCommandsNotBuilt)
        enable(popup_, command, false);
}

EntryPopupMenu::~EntryPopupMenu() {
    if (loaded_ != nullptr)
        DestroyMenu(loaded_);
}

void EntryPopupMenu::track(HWND owner, POINT screenPoint) const {
    if (popup_ != nullptr)
        TrackPopupMenu(popup_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0,
                       owner, nullptr);
}
