/*
 * Starts the editor of a selected row: it notes the sheet and the row, then has the sheet open a
 * control, show the "..." button, or both. Choices and button calls go through the noted sheet, so
 * begin must come first.
 */
#include "properties/sheet/sheet_editor.h"

#include "properties/sheet/property_rows.h"

void SheetEditor::begin(PropertySheet& sheet, SheetValue& row) {
    sheet_ = &sheet;
    row_ = &row;
}

void SheetEditor::showEllipsis(int flag) {
    if (sheet_ != nullptr) {
        sheet_->showEllipsis(flag);
    }
}

ChoiceList SheetEditor::rowChoices() const {
    if (sheet_ == nullptr || row_ == nullptr) {
        return std::nullopt;
    }
    return sheet_->adapter().choices(row_->name(), sheet_->firstSource());
}

void ModeSheetEditor::begin(PropertySheet& sheet, SheetValue& row) {
    SheetEditor::begin(sheet, row);
    ChoiceList choices;
    // Only the modes with a drop-down ask the adapter for choices; a line editor passes no list.
    if (mode_ == EditorModeList || mode_ == EditorModeCombo) {
        choices = rowChoices();
    }
    if (ellipsis_) {
        showEllipsis(1);
        sheet.openEditor(mode_, this, std::move(choices));
    } else {
        sheet.openEditor(mode_, this, std::move(choices));
        showEllipsis(0);
    }
}

void EllipsisSheetEditor::begin(PropertySheet& sheet, SheetValue& row) {
    SheetEditor::begin(sheet, row);
    showEllipsis(1);
}
