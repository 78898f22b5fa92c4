// What the "..." button of a row opens, by the property's kind: the file chooser (7), the font
// (8) and colour (9) dialogs, the type's style action named by the definition (13) and the
// set-up of an event's response (100). Each answers 1 when it stored a change. The work
// windows are disabled while one runs, since it holds pointers into the shown object.
#pragma once

#include "properties/manager/system_headers.h"

#include "properties/sheet/property_edit_host.h"

// The launcher of the kind, or null (the row then shows no button).
EllipsisLauncher objectManagerLauncher(int kind);
