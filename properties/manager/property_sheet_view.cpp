/*
 * Connects property row sources to the grid and runs the editing of the selected row. Sources
 * supply the rows, those belonging to the current page are kept as raw pointers in pageRows_, and
 * the grid refers to them by index. Editing a row lets it load itself into the view, after which
 * its text goes into whichever in-place control is active; committing takes the control's text,
 * parses it into the row and tells the sources. activeControl_ is the state most methods share:
 * null means no in-place control is open. Since pageRows_ owns nothing, it has to be rebuilt
 * before a source's rows go away.
 */
#include "properties/manager/property_sheet_view.h"

#include "controlpack/bars/standard_status_line.h"
#include "controlpack/bars/status_pane.h"
#include "properties/manager/object_manager_ids.h"
#include "properties/manager/property_grid.h"
#include "properties/manager/property_sheet_controls.h"
#include "properties/sheet/sheet_editor.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/format/qarvo_format.h"
#include "qarvo/layout/qarvo_bands.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "ui/messages/string_table.h"
#include "ui/system/window_routines.h"

namespace {

constexpr DWORD kListStyle = WS_CHILD | 0x210003;
constexpr DWORD kComboStyle = WS_CHILD | 0x210002;
constexpr int kListId = 105;
constexpr int kComboId = 106;
constexpr int kStatusPaneId = 1;
constexpr int kStatusPaneFlags = 0x401;
constexpr int kSelectAll = 900;

// The index of the item whose text is exactly the text (case counts), or -1.
int exactItem(QarvoComboBox& box, const std::string& text) {
    // The combo box's built-in exact search (CB_FINDSTRINGEXACT) ignores case, so values that
    // differ only in case need this comparison.
    const int count = box.count();
    for (int i = 0; i < count; ++i) {
        if (text == box.itemText(i).c_str()) {
            return i;
        }
    }
    return -1;
}

std::string windowText(QarvoWindow* window) {
    return window != nullptr ? std::string(window->text().c_str()) : std::string();
}

}  // namespace

PropertySheetView::PropertySheetView(QarvoWindow* owner, PropertyEditHost& host)
    : owner_(owner), adapter_(host) {
    statusLine_ = new StandardStatusLine(
        owner, new QarvoRelativeSizer(qarvoPlaceBottom, 0, owner->sizer()), 0, WS_CHILD, nullptr);
    statusPane_ = new TextPane(statusLine_, qarvoPlaceFill, "", kStatusPaneId, kStatusPaneFlags);
    statusLine_->show(SW_SHOW);

    tabs_ = new PropertySheetTabs(*this, owner,
                                  new QarvoRelativeSizer(qarvoPlaceFill, 0, owner->sizer()));
    tabs_->setMargins(5, 10, 5, 5);
    const std::string properties = stringById(strPropertiesPage);
    const std::string events = stringById(strEventsPage);
    const char* labels[] = {properties.c_str(), events.c_str()};
    // The ids double as the page numbers that showPage receives and collectPageRows compares with
    // the adapter's answer.
    const short ids[] = {0, 1};
    tabs_->addPages(labels, ids, 2);
    tabs_->selectPageById(0);
    tabs_->show(SW_SHOW);

    // The grid is a child of the tab strip and the in-place controls are children of the grid, so
    // the creation order here is fixed by parentage.
    grid_ = new PropertyGrid(*this, tabs_, new QarvoSizer(tabs_->pageArea()));
    grid_->setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));
    grid_->show(SW_SHOW);
    grid_->addMessageHook(grid_, &PropertyGrid::onKeyDown, WM_KEYDOWN);

    owner->addEventHandler(this, &PropertySheetView::onOwnerFocus, WM_SETFOCUS);
    owner->setBackColour(QarvoColour(GetSysColor(COLOR_BTNFACE)));

    list_ = new QarvoComboBox(grid_, new QarvoSizer(0, 0, 50, 100), kListStyle, "", kListId);
    list_->setSelectHandler(this, &PropertySheetView::onListSelect);
    list_->addMessageHook(grid_, &PropertyGrid::onKeyDown, WM_KEYDOWN);
    list_->show(SW_HIDE);
    combo_ = new QarvoComboBox(grid_, new QarvoSizer(0, 0, 50, 100), kComboStyle, "", kComboId);
    combo_->setSelectHandler(this, &PropertySheetView::onComboSelect);
    combo_->addMessageHook(grid_, &PropertyGrid::onKeyDown, WM_KEYDOWN);
    combo_->show(SW_HIDE);
    // While the focus is in the combo's edit field, key messages go to that child window and not
    // to the combo, so the message hook on the combo does not see them.
    hookComboEditKeys(*combo_);

    QarvoSize base;
    getDialogBaseUnits(0, base, nullptr);
    // A dialog unit is a quarter of the base width and an eighth of the base height, so this is 12
    // by 12 units: with a base of 8 by 16 the button is 24 by 24 pixels.
    ellipsis_ = new EllipsisButton(grid_, new QarvoSizer(0, 0, 12 * base.cx / 4, 12 * base.cy / 8));
    ellipsis_->setNotifyHandler(this, &PropertySheetView::onEllipsisClicked);
    ellipsis_->addMessageHook(grid_, &PropertyGrid::onKeyDown, WM_KEYDOWN);
    ellipsis_->show(SW_HIDE);

    editLine_ = new PropertyEditLine(*this, grid_);
    editLine_->addMessageHook(grid_, &PropertyGrid::onKeyDown, WM_KEYDOWN);
    editLine_->show(SW_HIDE);

    // These calls work on the in-place controls, so they come after the last one has been created.
    grid_->setEditorFonts();
    grid_->layoutEditors();
}

PropertySheetView::~PropertySheetView() {
    // The owner is not deleted here, so a handler left in place would call into a deleted view at
    // the owner's next WM_SETFOCUS.
    owner_->removeEventHandler(this, &PropertySheetView::onOwnerFocus, WM_SETFOCUS);
    if (editLine_ != nullptr) {
        editLine_->setFormat(nullptr);
    }
    // The grid and its controls go with the tab strip.
    delete tabs_;
    grid_ = nullptr;
    editLine_ = nullptr;
    list_ = combo_ = nullptr;
    ellipsis_ = nullptr;
    activeControl_ = nullptr;
    delete statusLine_;
}

// The view owns the editor; the returned pointer is borrowed and must not be kept past the next
// adoptEditor call.
SheetEditor* PropertySheetView::adoptEditor(std::unique_ptr<SheetEditor> editor) {
    // An editor whose "..." action is still running is deleted once the action has returned.
    if (ellipsisRunning_ && editor_ != nullptr) {
        retiredEditors_.push_back(std::move(editor_));
    }
    editor_ = std::move(editor);
    return editor_.get();
}

// Fills and shows the control for the mode, but leaves its text to loadControlText, which needs
// the choices in the box before it can select one. A mode without a control of its own shows the
// active control again, if there is one.
void PropertySheetView::openEditor(int mode, SheetEditor*, ChoiceList choices) {
    editorMode_ = mode;
    QarvoWindow* control = nullptr;
    if (mode == EditorModeLine) {
        control = editLine_;
    } else if (mode == EditorModeList || mode == EditorModeCombo) {
        QarvoComboBox* box = mode == EditorModeList ? list_ : combo_;
        box->clear();
        if (choices) {
            for (const std::string& text : *choices) {
                box->addString(text.c_str());
            }
        }
        control = box;
    }
    if (control != nullptr) {
        activeControl_ = control;
    }
    if (activeControl_ != nullptr) {
        grid_->placeEditor(activeControl_);
        activeControl_->show(SW_SHOW);
        SetFocus(activeControl_->hwnd());
    }
}

void PropertySheetView::showEllipsis(int flag) {
    ellipsisShown_ = flag != 0;
    grid_->layoutEditors();
    // The control gives up width to the button when the button is wanted and fits, so its place
    // changes with the flag.
    if (activeControl_ != nullptr) {
        grid_->placeEditor(activeControl_);
        InvalidateRect(activeControl_->hwnd(), nullptr, TRUE);
    }
    focusEditor();
    grid_->paintRowLater(grid_->selectedRow());
}

// An open in-place control comes before the button, which gets the focus only when no control is
// open and it is visible. With neither, the focus stays where it is.
void PropertySheetView::focusEditor() {
    if (ellipsisShown_ && IsWindowVisible(ellipsis_->hwnd()) && activeControl_ == nullptr) {
        SetFocus(ellipsis_->hwnd());
    } else if (activeControl_ != nullptr) {
        SetFocus(activeControl_->hwnd());
    } else if (ellipsisShown_ && IsWindowVisible(ellipsis_->hwnd())) {
        SetFocus(ellipsis_->hwnd());
    }
}

void PropertySheetView::hideEditor() {
    if (activeControl_ != nullptr) {
        activeControl_->show(SW_HIDE);
        // Cleared before showEllipsis, which would otherwise place the hidden control again and
        // give it the focus.
        activeControl_ = nullptr;
    }
    showEllipsis(0);
}

// Compares addresses, so two rows with equal names stay distinct. A row that is not among the
// current page's rows gives -1, and refreshRow then does nothing.
int PropertySheetView::indexOf(const SheetValue& row) const {
    for (std::size_t i = 0; i < pageRows_.size(); ++i) {
        if (pageRows_[i] == &row) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PropertySheetView::refreshRow(SheetValue& row) {
    const int index = indexOf(row);
    if (index < 0) {
        return;
    }
    grid_->paintRowLater(index);
    // The open control takes the stored text again; the running editor stays, since the "..."
    // actions go on using it after this call.
    if (index == grid_->selectedRow() && activeControl_ != nullptr) {
        loadControlText(row);
        grid_->placeEditor(activeControl_);
        InvalidateRect(activeControl_->hwnd(), nullptr, TRUE);
        SetFocus(activeControl_->hwnd());
    }
}

void PropertySheetView::invalidateGrid() {
    grid_->repaintAll();
}

void PropertySheetView::setEditPicture(std::optional<EditPicture> picture) {
    // The edit line uses the format through a plain pointer, so it must let go of the old one
    // before reset() deletes it.
    editLine_->setFormat(nullptr);
    picture_.reset();
    if (picture) {
        picture_ = std::make_unique<QarvoPictureFormat>(picture->flags, picture->picture.c_str());
        editLine_->setFormat(picture_.get());
    }
}

void PropertySheetView::addSource(PropertyRowList* source) {
    if (source == nullptr) {
        return;
    }
    sources_.push_back(source);
    loadSource(source);
    showRows();
}

void PropertySheetView::loadSource(PropertyRowList* source) {
    sourceRows_ = &source->rows();
    collectPageRows();
}

void PropertySheetView::collectPageRows() {
    if (sourceRows_ == nullptr) {
        return;
    }
    // Appends without clearing, so loading several sources in turn joins their rows; callers that
    // start over clear pageRows_ first.
    for (const auto& row : *sourceRows_) {
        if (adapter_.pageOf(row->name(), firstSource()) == currentPage_) {
            pageRows_.push_back(row.get());
        }
    }
}

void PropertySheetView::removeSource(PropertyRowList* source) {
    // The open text is stored while pageRows_ still holds the row it belongs to and the leaving
    // source is still in the list to be told.
    if (activeControl_ != nullptr) {
        commitEditor();
    }
    for (auto at = sources_.begin(); at != sources_.end(); ++at) {
        if (*at == source) {
            sources_.erase(at);
            break;
        }
    }
    // The pointers into the leaving source's rows must go, so the list is built again from the
    // remaining sources, in their order.
    pageRows_.clear();
    sourceRows_ = nullptr;
    for (PropertyRowList* remaining : sources_) {
        loadSource(remaining);
    }
    showRows();
}

void PropertySheetView::removeAllSources() {
    // removeSource erases the first entry that matches, here the front one, so the list gets
    // shorter with each pass.
    while (!sources_.empty()) {
        removeSource(sources_.front());
    }
    sourceRows_ = nullptr;
}

void PropertySheetView::showPage(int page) {
    if (page == currentPage_) {
        return;
    }
    currentPage_ = page;
    pageRows_.clear();
    collectPageRows();
    // The constructor selects a page before it creates the grid; a page change reported then only
    // collects the rows.
    if (grid_ != nullptr) {
        showRows();
    }
}

void PropertySheetView::selectPage(int pageId) {
    tabs_->selectPageById(static_cast<short>(pageId));
}

void PropertySheetView::showRows() {
    // The order matters: selectRow commits an open control's text, and pageRows_ already holds the
    // new rows, so that text could land in the wrong one. With the control hidden first there is
    // nothing left to commit.
    hideEditor();
    grid_->selectRow(kNoGridRow);
    grid_->fitHeight();
    grid_->repaintAll();
}

// The range check also turns kNoGridRow (32767) into null for pages of up to 32767 rows, so
// callers can pass the grid's selected row without testing it first.
SheetValue* PropertySheetView::rowAt(int row) const {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    return pageRows_[static_cast<std::size_t>(row)];
}

std::string PropertySheetView::rowName(int row) const {
    SheetValue* value = rowAt(row);
    return value != nullptr ? value->name() : std::string();
}

std::string PropertySheetView::rowText(int row) const {
    SheetValue* value = rowAt(row);
    return value != nullptr ? value->format() : std::string();
}

std::string PropertySheetView::rowDescription(int row) {
    SheetValue* value = rowAt(row);
    if (value == nullptr) {
        return stringById(strNoPropertySelected);
    }
    const char* description = adapter_.description(value->name(), firstSource());
    return description != nullptr ? description : "";
}

void PropertySheetView::editRow(int row) {
    SheetValue* value = rowAt(row);
    if (value == nullptr) {
        return;
    }
    // The row gets the view itself to set up its editing, so the text is loaded afterwards, into
    // whichever control is active by then.
    value->load(*this);
    loadControlText(*value);
}

void PropertySheetView::loadControlText(SheetValue& row) {
    const std::string text = row.format();
    if (activeControl_ == list_ || activeControl_ == combo_) {
        QarvoComboBox* box = static_cast<QarvoComboBox*>(activeControl_);
        int index = exactItem(*box, text);
        // A stored value missing from the choices is added, so the box can still show it. It is
        // then searched for again, which finds its index wherever the box has put it.
        if (index < 0) {
            box->addString(text.c_str());
            index = exactItem(*box, text);
        }
        box->select(index);
    } else if (activeControl_ == editLine_) {
        if (picture_ != nullptr) {
            editLine_->setText(" ");
            editLine_->setText(picture_->format(text.c_str()));
        } else {
            editLine_->setText(text.c_str());
        }
        // With the whole text selected, typing replaces the old value.
        editLine_->setSelection(0, kSelectAll);
    }
}

// Stores the text in the selected row. Unchanged text ends here, so pressing Enter twice does not
// tell the sources twice. When parse refuses, there is a beep, the control keeps what was typed
// and no source is told.
void PropertySheetView::commitText(const std::string& text) {
    SheetValue* row = rowAt(grid_->selectedRow());
    if (row == nullptr || text == row->format()) {
        return;
    }
    StoreResult refused = row->parse(text);
    if (refused) {
        MessageBeep(0);
        return;
    }
    for (PropertyRowList* source : sources_) {
        source->rowChanged(*row);
    }
    grid_->paintRowLater(grid_->selectedRow());
}

void PropertySheetView::commitControlText() {
    if (activeControl_ == editLine_ && editLine_ != nullptr) {
        commitText(windowText(editLine_));
    } else if (activeControl_ == combo_ && combo_ != nullptr) {
        // Takes the typed text, which need not be one of the combo's items; choosing an item goes
        // through commitChosenItem instead.
        commitText(windowText(combo_));
    } else if (list_ != nullptr) {
        commitChosenItem(list_);
    }
}

int PropertySheetView::commitEditor() {
    // Remembered beforehand and tested again afterwards, because the sources told during the
    // commit may open another control or close this one.
    const bool line = activeControl_ == editLine_ && editLine_ != nullptr;
    commitControlText();
    if (line && activeControl_ == editLine_) {
        editLine_->setSelection(0, kSelectAll);
    }
    return 1;
}

void PropertySheetView::commitComboText() {
    if (activeControl_ == combo_) {
        commitText(windowText(combo_));
    }
}

// Runs the row's load again and puts its stored text back into the control; what was typed is
// dropped without being parsed.
int PropertySheetView::revertEditor() {
    if (grid_->selectedRow() != kNoGridRow) {
        editRow(grid_->selectedRow());
    }
    return 1;
}

void PropertySheetView::commitChosenItem(QarvoComboBox* box) {
    // Only the active box may store, so a selection event from the other one cannot change the
    // selected row. A negative index means no item is chosen.
    if (activeControl_ == box) {
        const int index = box->selectedIndex();
        if (index >= 0) {
            commitText(box->itemText(index).c_str());
        }
    }
}

int PropertySheetView::onListSelect(QarvoEvent&) {
    commitChosenItem(list_);
    return 1;
}

int PropertySheetView::onComboSelect(QarvoEvent&) {
    commitChosenItem(combo_);
    return 1;
}

int PropertySheetView::onEllipsisClicked(QarvoEvent&) {
    // The action may run its own message loop, for instance for a dialog, and another click can
    // arrive in it; the flag keeps a second action from starting inside the first.
    if (editor_ == nullptr || ellipsisRunning_) {
        return 0;
    }
    ellipsisRunning_ = true;
    editor_->onEllipsis();
    ellipsisRunning_ = false;
    // Editors replaced during the action were parked here by adoptEditor, because onEllipsis was
    // still running on one of them. Now that it has returned they can be deleted.
    retiredEditors_.clear();
    return 0;
}

// Passes the focus on to the open control or the button, so that typing continues there when the
// owner window gets the focus back.
int PropertySheetView::onOwnerFocus(QarvoEvent& event) {
    if (event.message == WM_SETFOCUS) {
        focusEditor();
    }
    return 1;
}

void PropertySheetView::setNameColumnWidth(int x) {
    grid_->setSplitPosition(x);
}

int PropertySheetView::nameColumnWidth() const {
    return grid_->splitPosition();
}

std::string PropertySheetView::statusText() const {
    return statusPane_ != nullptr ? std::string(statusPane_->text().c_str()) : std::string();
}

void PropertySheetView::setStatusText(const std::string& text) {
    if (statusPane_ != nullptr) {
        statusPane_->setText(text.c_str());
    }
}
