/*
 * Filters the frame's keywords by the typed text and hands the chosen one back to the frame. Each
 * refill rebuilds the matches and the list box together, so a row index is also an index into the
 * matches. The ways out of the dialog first store the controls' data and then call the frame,
 * which closes the dialog.
 */
#include "help/viewer/help_search_dialog.h"

#include <windows.h>

#include "help/viewer/help_frame.h"
#include "help/viewer/help_resource_ids.h"
#include "help/viewer/keyword_search.h"
#include "qarvo/controls/qarvo_edits.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/core/qarvo_event.h"

HelpSearchDialog::HelpSearchDialog(HelpFrame* frame, const std::vector<NameEntry>& keywords,
                                   const std::string& initialText, int initialSelection)
    : QarvoModelessDialog(frame, IDD_HELP_SEARCH),
      frame_(frame),
      keywords_(keywords),
      selection_(initialSelection) {
    list_ = new QarvoListBox(this, IDC_HELP_SEARCH_LIST);
    list_->bind(&selection_);
    edit_ = new QarvoEdit(this, IDC_HELP_SEARCH_TEXT);
    edit_->setText(initialText.c_str());
    edit_->setSelection(0, -1);
    refill();
    // The refill above has selected row 0, so the earlier selection is put back after it, provided
    // that row exists in the filtered list.
    if (!keywords_.empty() && initialSelection >= 0 && initialSelection < list_->count())
        list_->select(initialSelection);
    list_->setChooseHandler(this, &HelpSearchDialog::onListDoubleClick);
    edit_->setClickHandler(this, &HelpSearchDialog::search);
    show(SW_SHOW);
}

HelpSearchDialog::~HelpSearchDialog() = default;

std::string HelpSearchDialog::text() const {
    return edit_->text().c_str();
}

// Answers 0 when nothing matches or no row is selected, so callers have to read 0 as no page.
uint32_t HelpSearchDialog::selectedPageId() const {
    int index = list_->selectedIndex();
    if (matches_.empty() || index < 0 || size_t(index) >= matches_.size())
        return 0;
    return matches_[size_t(index)].value;
}

void HelpSearchDialog::refill() {
    matches_ = matchingKeywords(keywords_, text());
    HWND listWindow = list_->hwnd();
    HDC dc = GetDC(listWindow);
    TEXTMETRICA metrics = {};
    HGDIOBJ old = nullptr;
    if (dc) {
        // The texts are measured in the list's own font; a fresh device context would measure in
        // its default font and give a wrong scroll width.
        old = SelectObject(dc, HGDIOBJ(SendMessageA(listWindow, WM_GETFONT, 0, 0)));
        GetTextMetricsA(dc, &metrics);
    }
    list_->clear();
    int widest = 0;
    for (const NameEntry& match : matches_) {
        list_->addString(match.text.c_str());
        SIZE size = {0, 0};
        if (dc)
            GetTextExtentPoint32A(dc, match.text.c_str(), int(match.text.size()), &size);
        // One average character is added as a margin: texts 120 and 90 wide with an average of 7
        // give an extent of 127.
        if (size.cx + metrics.tmAveCharWidth > widest)
            widest = size.cx + metrics.tmAveCharWidth;
    }
    if (!matches_.empty())
        list_->select(0);
    SendMessageA(listWindow, LB_SETHORIZONTALEXTENT, matches_.empty() ? 0 : widest, 0);
    if (dc) {
        SelectObject(dc, old);
        ReleaseDC(listWindow, dc);
    }
}

int HelpSearchDialog::search(QarvoEvent&) {
    refill();
    return 0;
}

void HelpSearchDialog::storeSelection() {
    edit_->storeData();
    list_->storeData();
}

int HelpSearchDialog::onListDoubleClick(QarvoEvent&) {
    storeSelection();
    frame_->searchGo();  // deletes this dialog
    return 1;
}

int HelpSearchDialog::onCommand(QarvoEvent& event) {
    switch (LOWORD(event.wParam)) {
    case IDOK:
        // The data is stored first because the dialog is gone once the frame has been called; no
        // member may be touched after that.
        storeSelection();
        frame_->searchGo();
        return 1;
    case IDCANCEL:
        storeSelection();
        frame_->closeSearch();
        return 1;
    case IDC_HELP_SEARCH_SHOW_ALL:
        edit_->setText("");
        refill();
        if (edit_->hwnd() && IsWindow(edit_->hwnd()))
            SetFocus(edit_->hwnd());
        return 1;
    }
    return 0;
}

int HelpSearchDialog::onClose(QarvoEvent&) {
    storeSelection();
    frame_->closeSearch();
    return 1;
}
