/*
 * Lets the user pick a window, dialog or popup menu by name and stores a link to it as value 1 of
 * the event's row. The response code selects the container, whose object names are offered with
 * the current target's name as the starting choice. The chooser answers with a name only, so the
 * container is searched again to find the object to link. The chooser is a replaceable function
 * pointer, with the selection dialog as its default.
 */
#include "properties/manager/event_target_choice.h"

#include "foundation/yxcollections.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"
#include "properties/event_responses.h"
#include "properties/manager/object_manager_ids.h"
#include "properties/sheet/property_value_accessor.h"
#include "ui/dialogs/selection_dialog.h"
#include "ui/dialogs/ui_dialog_ids.h"
#include "ui/messages/string_table.h"

namespace {

bool runSelectionDialog(QarvoWindow* owner, const std::string& title,
                        const std::vector<std::string>& names, std::string& chosen) {
    YxTPtrChain<YxCString> strings;
    for (const std::string& name : names) {
        strings.append(new YxCString(name.c_str()));
    }
    bool ok;
    {
        // The dialog is given the chain of strings, so this block destroys the dialog before
        // clearAndDestroy frees them.
        SelectionDialog dialog(owner, IDD_SELECTION, title.c_str(), strings, chosen.c_str());
        ok = dialog.resultCode() == 1;
        if (ok) {
            // Copied only after OK; otherwise the caller's text keeps its starting value.
            chosen = dialog.selection().data();
        }
    }
    strings.clearAndDestroy();
    return ok;
}

EventTargetChooser chooser = runSelectionDialog;

struct TargetKind {
    int code;
    unsigned title;
};

const TargetKind targetKinds[] = {
    {responseWindow, strSelectWindowTitle},
    {responseDialog, strSelectDialogTitle},
    {responsePopupMenu, strSelectMenuTitle},
};

ObjectContainer* targetContainer(int code, ObjectInstance* shown, ObjectInstance* root) {
    if (code == responseWindow) {
        return root->container("Windows");
    }
    if (code == responseDialog) {
        return root->container("Dialogs");
    }
    // Menus are taken from the nearest object that has them, starting with the shown one and going
    // up through its parents. Windows and dialogs come from the root alone.
    for (ObjectInstance* at = shown; at != nullptr; at = at->parentObject()) {
        if (ObjectContainer* menus = at->findContainer("Menus", kExistingContainer)) {
            return menus;
        }
    }
    return nullptr;
}

}  // namespace

EventTargetChooser setEventTargetChooser(EventTargetChooser next) {
    const EventTargetChooser previous = chooser;
    // Null puts the built-in selection dialog back, so chooser can be called without a test.
    chooser = next != nullptr ? next : runSelectionDialog;
    return previous;
}

void chooseNamedEventTarget(QarvoWindow* owner, int code, PropertyValueAccessor& row,
                            ObjectInstance* shown, ObjectInstance* root) {
    const TargetKind* kind = nullptr;
    for (const TargetKind& candidate : targetKinds) {
        if (candidate.code == code) {
            kind = &candidate;
        }
    }
    // Other response codes, such as responseSourceCode, have no named target and leave the row
    // unchanged.
    if (kind == nullptr || root == nullptr) {
        return;
    }
    ObjectContainer* container = targetContainer(code, shown, root);
    if (container == nullptr) {
        return;
    }
    std::string chosen;
    const std::string link = row.value(1);
    if (!link.empty()) {
        // A link that no longer leads to an object leaves chosen empty, so the chooser starts
        // without a current name.
        if (ObjectInstance* current = root->findByPath(link.c_str(), kQuietPath)) {
            chosen = toStdString(current->getProperty("Name"));
        }
    }
    std::vector<std::string> names;
    for (ObjectInstance* object : *container) {
        names.push_back(toStdString(object->getProperty("Name")));
    }
    if (!chooser(owner, stringById(kind->title), names, chosen)) {
        return;
    }
    for (ObjectInstance* object : *container) {
        // If several objects share the name, the first in container order is linked. If none
        // matches, value 1 stays as it was.
        if (toStdString(object->getProperty("Name")) == chosen) {
            row.setValue(1, toStdString(root->addLink(object->path().data())));
            return;
        }
    }
}
