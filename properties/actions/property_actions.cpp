/*
 * Ties the action names found in object definitions to handler functions, and gives those handlers
 * one shared set of function pointers for reaching windows and menus. Binding hands the whole
 * table to the definitions, while a lookup by name walks it row by row. A handler reads the seams
 * only when it runs, so they may be set or replaced after binding.
 */
#include "properties/actions/property_actions.h"

#include <cstring>

namespace {

// Built on the first call with every pointer null, so code running during static initialisation
// already finds a usable set.
PropertyActionSeams& seamsInForce() {
    static PropertyActionSeams seams;
    return seams;
}

// One launcher per style dialog: rows that open the same dialog share its handler. The owner
// argument is not used; the dialog takes the Object Manager as its owner.
template <int resourceId>
int styleLauncher(void*, ObjectInstance* object, int) {
    const PropertyActionSeams& seams = seamsInForce();
    if (!seams.runStyleDialog || !object)
        return 0;
    // Only an answer of exactly 1 counts as a change; 2 or -1 from the seam becomes 0.
    return seams.runStyleDialog(resourceId, object) == 1 ? 1 : 0;
}

// The table needs a fixed function address, so this row forwards to whichever seam is set at the
// time of the call. A null object is passed on, not filtered here.
int menuSetupRow(void* owner, ObjectInstance* object, int argument) {
    ObjectAction action = seamsInForce().menuSetup;
    return action ? action(owner, object, argument) : 0;
}

int menuItemSetupRow(void* owner, ObjectInstance* object, int argument) {
    ObjectAction action = seamsInForce().menuItemSetup;
    return action ? action(owner, object, argument) : 0;
}

}  // namespace

// A new row needs kPropertyActionCount raised with it. If a row is removed without lowering the
// count, a second null row appears and is counted as a real one.
const PropertyAction propertyActions[kPropertyActionCount + 1] = {
    {"_WindowStyle", styleLauncher<503>},
    {"_DialogStyle", styleLauncher<503>},
    {"_EditStyle", styleLauncher<512>},
    {"_StaticStyle", styleLauncher<516>},
    {"_ButtonStyle", styleLauncher<511>},
    {"_RadioButtonStyle", styleLauncher<519>},
    {"_CheckBoxStyle", styleLauncher<518>},
    {"_ListBoxStyle", styleLauncher<514>},
    {"_ComboBoxStyle", styleLauncher<513>},
    {"_GroupBoxStyle", styleLauncher<520>},
    {"_VScrollBarStyle", styleLauncher<517>},
    {"_HScrollBarStyle", styleLauncher<517>},
    {"_StaticRectStyle", styleLauncher<521>},
    {"_StaticFrameStyle", styleLauncher<521>},
    {"_StaticIconStyle", styleLauncher<522>},
    {"_BitmapStyle", noAction},
    {"_qBitmapButtonStyle", styleLauncher<567>},
    {"_StatusLineStyle", noAction},
    {"_StatusItemStyle", noAction},
    {"_TableStyle", noAction},
    {"_PaneStyle", styleLauncher<554>},
    {"_MenuSetup", menuSetupRow},
    {"_MenuItemSetup", menuItemSetupRow},
    {"_WindowDesign", openFormDesignerAction},
    {"_DialogDesign", openFormDesignerAction},
    {"_WindowTest", testWindowOrDialog},
    {"_DialogTest", testWindowOrDialog},
    {"_ApplicationTest", testApplication},
    {"_qPanel3dStyle", styleLauncher<566>},
    {"_qGroupBox3dStyle", styleLauncher<565>},
    {"_qStaticText3dStyle", styleLauncher<564>},
    {"_qCheckBox3dStyle", styleLauncher<562>},
    {"_qRadioButton3dStyle", styleLauncher<563>},
    {nullptr, nullptr},
};

// A name such as _TableStyle gives noAction, not null, so a known name without effect differs from
// an unknown one.
ObjectAction lookupPropertyAction(const char* name) {
    if (!name)
        return nullptr;
    for (const PropertyAction* row = propertyActions; row->name; ++row) {
        if (std::strcmp(row->name, name) == 0)
            return row->action;
    }
    return nullptr;
}

void bindPropertyActions() {
    bindObjectActions(propertyActions, kPropertyActionCount);
}

const PropertyActionSeams& propertyActionSeams() {
    return seamsInForce();
}

PropertyActionSeams setPropertyActionSeams(const PropertyActionSeams& seams) {
    // This must be a copy: a reference would show the new seams after the assignment. Passing the
    // result back in restores the earlier state.
    PropertyActionSeams previous = seamsInForce();
    seamsInForce() = seams;
    return previous;
}

int noAction(void*, ObjectInstance*, int) {
    return 0;
}

int openFormDesignerAction(void*, ObjectInstance* object, int) {
    const PropertyActionSeams& seams = seamsInForce();
    if (!seams.openFormDesigner || !object)
        return 0;
    // Unlike the style dialogs, here any nonzero answer counts as success.
    return seams.openFormDesigner(object) ? 1 : 0;
}
