// The choice of an event response's target by name: a window, a dialog or a menu, picked in
// the Selection Dialog. A test puts its own chooser in place of the dialog.
#pragma once

#include "properties/manager/system_headers.h"

#include <string>
#include <vector>

class ObjectInstance;
class PropertyValueAccessor;
class QarvoWindow;

// Shows the names under the title with `chosen` selected first; true after OK, with the chosen
// name in `chosen`.
using EventTargetChooser = bool (*)(QarvoWindow* owner, const std::string& title,
                                    const std::vector<std::string>& names, std::string& chosen);
// Installs the chooser (null: the Selection Dialog) and answers the previous one.
EventTargetChooser setEventTargetChooser(EventTargetChooser chooser);

// For the response codes 11 (Window), 12 (Dialog) and 13 (PopupMenu): lets the user choose the
// target among the project's windows or dialogs, or the menus of the shown object or its
// nearest owner that has any, and stores its link in value 1. Nothing happens without a
// container to choose from or when the user cancels.
void chooseNamedEventTarget(QarvoWindow* owner, int code, PropertyValueAccessor& row,
                            ObjectInstance* shown, ObjectInstance* root);
