/*
 * Chooses a launcher by property kind and runs the dialog or action behind the row's button. The
 * file, font and colour launchers follow one path: prepare the dialog's input from the row, show
 * the dialog with the work windows disabled, then store the converted result. Cancelling any of
 * these three leaves the property as it was. Style actions are found by name and run through the
 * Object Manager's host, and event responses are handed to the editor's host.
 */
#include "properties/manager/ellipsis_launchers.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/property_value.h"
#include "properties/actions/property_actions.h"
#include "properties/manager/object_manager_entry.h"
#include "properties/manager/object_manager_ids.h"
#include "properties/sheet/property_cell_editor.h"
#include "properties/sheet/property_value_accessor.h"
#include "properties/sheet/value_kinds.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/windows/qarvo_window.h"
#include "shell/state/program_state.h"
#include "ui/messages/string_table.h"
#include "ui/system/directories.h"
#include "ui/system/window_routines.h"

namespace {

// The work windows stay disabled while a dialog holds pointers into the shown object, so that
// no designer frame or Project Manager can delete it meanwhile.
class WorkWindowsDisabled {
public:
    WorkWindowsDisabled() { objectManagerHost().enableWorkWindows(false); }
    ~WorkWindowsDisabled() { objectManagerHost().enableWorkWindows(true); }
    // A copy would enable the work windows in its own destructor while the original still needs
    // them disabled.
    WorkWindowsDisabled(const WorkWindowsDisabled&) = delete;
    WorkWindowsDisabled& operator=(const WorkWindowsDisabled&) = delete;
};

QarvoWindow* ownerOf(PropertyCellEditor& editor) {
    return QarvoWindow::fromHandle(static_cast<HWND>(editor.host().ownerWindow()));
}

QarvoColour toQarvo(const RgbColour& colour) {
    return QarvoColour(colour.red, colour.green, colour.blue);
}

RgbColour toRgb(const QarvoColour& colour) {
    RgbColour rgb;
    rgb.red = colour.red;
    rgb.green = colour.green;
    rgb.blue = colour.blue;
    return rgb;
}

int chooseFile(PropertyCellEditor& editor) {
    PropertyValueAccessor* row = editor.accessor();
    const FileChooserRequest request = fileChooserRequest(*row->definition());
    std::vector<const char*> filters;
    // The list holds bare pointers into the strings of request, so request must stay alive and
    // unchanged until the dialog has returned.
    for (const auto& pair : request.filters) {
        filters.push_back(pair.first.c_str());
        filters.push_back(pair.second.c_str());
    }
    // One more pair, both strings empty, closes the list; without any filters it is the only pair.
    filters.push_back("");
    filters.push_back("");
    const std::string title = stringById(strSelectFileTitle);
    char chosen[QarvoCommonDialog::nameSize] = "";
    bool ok;
    {
        // The block ends right after the dialog, so the work windows are enabled again before the
        // directory is reset and the name stored.
        WorkWindowsDisabled disabled;
        ok = QarvoCommonDialog::openFile(ownerOf(editor), title.c_str(), request.pattern.c_str(),
                                         filters.data(), chosen);
    }
    // The dialog may have moved the current directory away from the project's.
    if (!workingDirectory.empty()) {
        // This comes before the test for a cancelled dialog, because browsing may have changed the
        // directory even when nothing was chosen.
        setCurrentDirectory(workingDirectory.c_str(), 0);
    }
    // An empty name counts as no choice even if the dialog reports success.
    if (!ok || chosen[0] == '\0') {
        return 0;
    }
    row->setValue(0, chosen);
    return 1;
}

int chooseFont(PropertyCellEditor& editor) {
    PropertyValue& property = *editor.accessor()->property();
    const FontStart start = fontStartOf(property);
    // A size text that does not start with a number gives 0 points through atoi. The starting
    // weight is normal whatever the property holds.
    QarvoFont initial(start.face.c_str(),
                      fontHeightForPoints(std::atoi(start.size.c_str()), nullptr), FW_NORMAL);
    QarvoFontChoice choice;
    {
        WorkWindowsDisabled disabled;
        choice = QarvoCommonDialog::chooseFont(ownerOf(editor), toQarvo(start.colour), &initial);
    }
    const bool chosen = choice.ok && choice.font != nullptr;
    if (chosen) {
        storeChosenFont(property, choice.font->faceName(), choice.font->pointSize(),
                        toRgb(choice.colour));
    }
    // The chosen font is owned here and is freed on both paths; deleting null does nothing. It has
    // to follow storeChosenFont, whose arguments are read from the font.
    delete choice.font;
    return chosen ? 1 : 0;
}

int chooseColour(PropertyCellEditor& editor) {
    PropertyValueAccessor* row = editor.accessor();
    QarvoColourChoice choice;
    {
        WorkWindowsDisabled disabled;
        // The row's present colour is the dialog's starting point, converted from its text form.
        choice =
            QarvoCommonDialog::chooseColour(ownerOf(editor), toQarvo(colourOfText(row->value(0))));
    }
    if (!choice.ok) {
        return 0;
    }
    row->setValue(0, colourText(toRgb(choice.colour)));
    return 1;
}

// The definition's first enumerated value names the type's style action.
int runStyleAction(PropertyCellEditor& editor) {
    const PropertyDefinition* definition = editor.accessor()->definition();
    if (definition->choices().empty()) {
        return 0;
    }
    // The lookup is exact, so a name in different case finds no action and the button does
    // nothing.
    ObjectAction action = lookupPropertyAction(definition->choices().front().data());
    ObjectInstance* object = editor.host().shownObject();
    if (action == nullptr || object == nullptr) {
        return 0;
    }
    // Declared in the function's own scope so that it lasts until runAction has returned and its
    // answer has been reduced to 0 or 1.
    WorkWindowsDisabled disabled;
    return objectManagerHost().runAction(action, static_cast<HWND>(editor.host().ownerWindow()),
                                         object) != 0
               ? 1
               : 0;
}

int setUpEventResponse(PropertyCellEditor& editor) {
    editor.host().editEventResponse(*editor.accessor());
    return 1;
}

struct LauncherRow {
    int kind;
    EllipsisLauncher launcher;
};

const LauncherRow launchers[] = {
    {kKindFileName, chooseFile},
    {kKindFont, chooseFont},
    {kKindColour, chooseColour},
    {kKindAction, runStyleAction},
    {PropertyDefinition::kEventKind, setUpEventResponse},
};

}  // namespace

// The first row with the kind wins, so a second row for the same kind would never be reached.
EllipsisLauncher objectManagerLauncher(int kind) {
    for (const LauncherRow& row : launchers) {
        if (row.kind == kind) {
            return row.launcher;
        }
    }
    return nullptr;
}
