// What the row values, the row rules and the editors need of the property sheet. The sheet's
// window implements it; tests implement it with a recording double.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "properties/sheet/sheet_value.h"

class SheetEditor;
class PropertyRowList;
class PropertySheetAdapter;

// The in-place control over the value cell.
enum EditorMode : int {
    EditorModeNone = 0,
    EditorModeLine = 1,
    EditorModeList = 2,
    EditorModeCombo = 4,
};

// An edit line's picture: the framework picture format's style flags and its picture text.
struct EditPicture {
    unsigned flags = 0;
    std::string picture;
    bool operator==(const EditPicture& o) const { return flags == o.flags && picture == o.picture; }
};

class PropertySheet {
public:
    virtual ~PropertySheet() = default;

    virtual PropertySheetAdapter& adapter() = 0;
    virtual PropertyRowList* firstSource() = 0;
    // Takes the editor of the row being selected; the sheet deletes its previous editor first.
    // Answers the editor now held (null when none was given).
    virtual SheetEditor* adoptEditor(std::unique_ptr<SheetEditor> editor) = 0;
    // Opens the in-place control of the mode for the editor and fills its drop-down.
    virtual void openEditor(int mode, SheetEditor* editor, ChoiceList choices) = 0;
    virtual void showEllipsis(int flag) = 0;
    // Repaints the row and reloads its display text into the open control. The running editor
    // is kept: the "..." actions go on using it after the call.
    virtual void refreshRow(SheetValue& row) = 0;
    // Repaints every row (a store that changed other rows).
    virtual void invalidateGrid() = 0;
    // Whether the sheet has its edit line, and the edit line's picture (none: std::nullopt).
    virtual bool hasEditLine() = 0;
    virtual void setEditPicture(std::optional<EditPicture> picture) = 0;
};
