// The editing strategy of the selected row: which in-place control it gets, whether the "..."
// button shows, and what that button does; with the sheet's ready-made editor kinds.
#pragma once

#include "properties/sheet/property_sheet.h"

class SheetEditor {
public:
    SheetEditor() = default;
    virtual ~SheetEditor() = default;
    SheetEditor(const SheetEditor&) = delete;
    SheetEditor& operator=(const SheetEditor&) = delete;

    // Remembers the sheet and the row; every kind calls this first and then opens its control.
    virtual void begin(PropertySheet& sheet, SheetValue& row);
    virtual void onEllipsis() {}

    void showEllipsis(int flag);
    PropertySheet* sheet() const { return sheet_; }
    SheetValue* row() const { return row_; }

protected:
    // The adapter's choices for the row, from the sheet's first row source.
    ChoiceList rowChoices() const;

private:
    PropertySheet* sheet_ = nullptr;
    SheetValue* row_ = nullptr;
};

// The ready-made kinds: a control of one mode, with or without the "..." button. The button
// kinds show the button before the control opens, so that the control then takes the focus; the
// plain kinds open the control first and hide the button afterwards.
class ModeSheetEditor : public SheetEditor {
public:
    void begin(PropertySheet& sheet, SheetValue& row) override;

protected:
    ModeSheetEditor(int mode, bool ellipsis) : mode_(mode), ellipsis_(ellipsis) {}

private:
    int mode_;
    bool ellipsis_;
};

#define VELSANT_SHEET_EDITOR_KIND(Name, mode, ellipsis) \
    class Name : public ModeSheetEditor {               \
    public:                                             \
        Name() : ModeSheetEditor(mode, ellipsis) {}     \
    };
VELSANT_SHEET_EDITOR_KIND(LineSheetEditor, EditorModeLine, false)
VELSANT_SHEET_EDITOR_KIND(FieldSheetEditor, EditorModeLine, false)
VELSANT_SHEET_EDITOR_KIND(ListSheetEditor, EditorModeList, false)
VELSANT_SHEET_EDITOR_KIND(ComboSheetEditor, EditorModeCombo, false)
VELSANT_SHEET_EDITOR_KIND(LineEllipsisSheetEditor, EditorModeLine, true)
VELSANT_SHEET_EDITOR_KIND(ListEllipsisSheetEditor, EditorModeList, true)
VELSANT_SHEET_EDITOR_KIND(ComboEllipsisSheetEditor, EditorModeCombo, true)
#undef VELSANT_SHEET_EDITOR_KIND

// The button without a control.
class EllipsisSheetEditor : public SheetEditor {
public:
    void begin(PropertySheet& sheet, SheetValue& row) override;
};
