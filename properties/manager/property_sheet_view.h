// The two-page property table that fills the Object Manager: rows of one row source, one page
// at a time ("Properties" or "Events"), the selected row's in-place control (edit line,
// drop-down list or editable combo, with or without the "..." button), and the hand-over of what
// the user typed or chose to the row as text. Every per-property question goes to the adapter.
#pragma once

#include "properties/manager/system_headers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "properties/sheet/property_rows.h"
#include "properties/sheet/property_sheet.h"

class EllipsisButton;
class PropertyEditHost;
class PropertyEditLine;
class PropertyGrid;
class PropertySheetTabs;
class QarvoComboBox;
class QarvoPictureFormat;
class QarvoWindow;
class StandardStatusLine;
class TextPane;
struct QarvoEvent;

class PropertySheetView : public PropertySheet {
public:
    PropertySheetView(QarvoWindow* owner, PropertyEditHost& host);
    ~PropertySheetView() override;
    PropertySheetView(const PropertySheetView&) = delete;
    PropertySheetView& operator=(const PropertySheetView&) = delete;

    // ---- what the rows and editors ask of the sheet ----
    PropertySheetAdapter& adapter() override { return adapter_; }
    PropertyRowList* firstSource() override { return sources_.empty() ? nullptr : sources_[0]; }
    SheetEditor* adoptEditor(std::unique_ptr<SheetEditor> editor) override;
    void openEditor(int mode, SheetEditor* editor, ChoiceList choices) override;
    void showEllipsis(int flag) override;
    void refreshRow(SheetValue& row) override;
    void invalidateGrid() override;
    bool hasEditLine() override { return editLine_ != nullptr; }
    void setEditPicture(std::optional<EditPicture> picture) override;

    // ---- row sources and pages ----
    void addSource(PropertyRowList* source);
    // Commits the open control first.
    void removeSource(PropertyRowList* source);
    void removeAllSources();
    void showPage(int page);
    void selectPage(int pageId);
    // Hides the control, selects no row and fits the grid: a text not committed is dropped.
    void showRows();
    int currentPage() const { return currentPage_; }

    int rowCount() const { return static_cast<int>(pageRows_.size()); }
    SheetValue* rowAt(int row) const;
    std::string rowName(int row) const;
    std::string rowText(int row) const;
    std::string rowDescription(int row);
    // Opens the in-place editor of the page's row and loads its display text into the control.
    void editRow(int row);

    // ---- committing ----
    // Hands the text to the selected row unless it equals the row's display text; a refusal
    // beeps and leaves the control as typed.
    void commitText(const std::string& text);
    // The open control's text (edit line, combo) or chosen item (list).
    void commitControlText();
    int commitEditor();
    void commitComboText();
    int revertEditor();
    void hideEditor();
    int onListSelect(QarvoEvent& event);
    int onComboSelect(QarvoEvent& event);
    int onEllipsisClicked(QarvoEvent& event);
    int onOwnerFocus(QarvoEvent& event);
    // Focus to the button when it is wanted, else to the open control.
    void focusEditor();

    void setNameColumnWidth(int x);
    int nameColumnWidth() const;

    // ---- parts, for the grid and for tests ----
    QarvoWindow* owner() const { return owner_; }
    PropertyGrid* grid() const { return grid_; }
    PropertySheetTabs* tabs() const { return tabs_; }
    PropertyEditLine* editLine() const { return editLine_; }
    QarvoComboBox* list() const { return list_; }
    QarvoComboBox* combo() const { return combo_; }
    EllipsisButton* ellipsisButton() const { return ellipsis_; }
    QarvoWindow* activeControl() const { return activeControl_; }
    int editorMode() const { return editorMode_; }
    bool ellipsisShown() const { return ellipsisShown_; }
    int valueColumnWidth() const { return valueColumnWidth_; }
    void setValueColumnWidth(int width) { valueColumnWidth_ = width; }
    SheetEditor* editor() const { return editor_.get(); }
    std::string statusText() const;
    void setStatusText(const std::string& text);
    const std::vector<PropertyRowList*>& sources() const { return sources_; }

private:
    void loadSource(PropertyRowList* source);
    void collectPageRows();
    int indexOf(const SheetValue& row) const;
    // The chosen item of the list or combo when it is the open control.
    void commitChosenItem(QarvoComboBox* box);
    // Puts the row's display text into the open control.
    void loadControlText(SheetValue& row);

    QarvoWindow* owner_;
    PropertySheetAdapter adapter_;
    std::vector<PropertyRowList*> sources_;
    const std::vector<std::unique_ptr<SheetValue>>* sourceRows_ = nullptr;
    std::vector<SheetValue*> pageRows_;
    int currentPage_ = 0;
    StandardStatusLine* statusLine_ = nullptr;
    TextPane* statusPane_ = nullptr;
    PropertySheetTabs* tabs_ = nullptr;
    PropertyGrid* grid_ = nullptr;
    PropertyEditLine* editLine_ = nullptr;
    QarvoComboBox* list_ = nullptr;
    QarvoComboBox* combo_ = nullptr;
    EllipsisButton* ellipsis_ = nullptr;
    QarvoWindow* activeControl_ = nullptr;
    std::unique_ptr<SheetEditor> editor_;
    std::vector<std::unique_ptr<SheetEditor>> retiredEditors_;
    bool ellipsisRunning_ = false;
    std::unique_ptr<QarvoPictureFormat> picture_;
    int editorMode_ = EditorModeNone;
    bool ellipsisShown_ = false;
    int valueColumnWidth_ = 0;
};
