/*
 * Runs the help window: a tool bar, a page view and an optional search dialog around one page
 * object that is rebuilt in place for each page shown. Tool bar commands call the frame, which
 * fetches the page from the archive, rebuilds the page object and hands it to the view. Jumps
 * through goToPage also enter the history, which decides whether Back is enabled. Keyboard focus
 * given to the frame or the tool bar is passed on until it reaches the page view.
 */
#include "help/viewer/help_frame.h"

#include <windows.h>

#include "controlpack/bars/row_arranger.h"
#include "help/viewer/help_history.h"
#include "help/viewer/help_search_dialog.h"
#include "help/viewer/page_view.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/dialogs/qarvo_message_box.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

struct ToolButton {
    int placement;
    const char* text;
    int command;
};

const ToolButton kToolButtons[] = {
    {1, "Contents", kHelpContents}, {3, "Back", kHelpBack}, {5, "Search", kHelpSearch},
    {7, "<<", kHelpPrevious},       {9, ">>", kHelpNext},
};

void focusIfWindow(QarvoWindow* window) {
    // The handle may outlive its window, so IsWindow is asked before the focus moves.
    if (window && window->hwnd() && IsWindow(window->hwnd()))
        SetFocus(window->hwnd());
}

}  // namespace

HelpToolBar::HelpToolBar(HelpFrame* frame, QarvoSizer* sizer)
    : ToolBar(frame, sizer, 1, 0), frame_(frame) {
    for (const ToolButton& b : kToolButtons) {
        auto* button =
            new QarvoButton(this, new ChildSizer(b.placement, QarvoSize(80, 24), this->sizer()),
                            WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, b.text, b.command);
        // Back starts disabled because the history holds no earlier page yet.
        if (b.command == kHelpBack)
            EnableWindow(button->hwnd(), FALSE);
    }
}

QarvoButton* HelpToolBar::button(int command) const {
    return dynamic_cast<QarvoButton*>(ToolBar::buttonById(this, command));
}

void HelpToolBar::disableBack() {
    if (QarvoButton* back = button(kHelpBack))
        EnableWindow(back->hwnd(), FALSE);
}

void HelpToolBar::enableBack() {
    if (QarvoButton* back = button(kHelpBack))
        EnableWindow(back->hwnd(), TRUE);
}

int HelpToolBar::onCommand(QarvoEvent& event) {
    switch (LOWORD(event.wParam)) {
    case kHelpContents:
        frame_->contents();
        break;
    case kHelpBack:
        frame_->back();
        break;
    case kHelpPrevious:
        frame_->previousPage();
        break;
    case kHelpNext:
        frame_->nextPage();
        break;
    case kHelpSearch:
        frame_->search();
        // Returns before the focus call below, which would take the focus away from the search
        // dialog.
        return 0;
    default:
        return 0;
    }
    focusIfWindow(frame_);
    return 1;
}

int HelpToolBar::onFocus(QarvoEvent& event) {
    if (event.message == WM_SETFOCUS)
        focusIfWindow(frame_);
    return 1;
}

HelpFrame::HelpFrame(QarvoWindow* owner, HelpArchive* archive, const char* caption,
                     const std::string& fileName, uint32_t firstPageId)
    : QarvoPopupFrame(owner, nullptr, WS_OVERLAPPEDWINDOW, caption), archive_(archive) {
    setAutoDelete(true);
    toolBar_ = new HelpToolBar(this, new QarvoRelativeSizer(qarvoPlaceTop, 29, sizer()));
    toolBar_->show(SW_SHOW);
    fileName_ = fileName;
    archivePage_ = archive_->pageById(firstPageId);
    if (!archivePage_ && firstPageId != kHelpContentsPage) {
        // A topic without a page opens the contents, so the frame always shows a page.
        openedFirstPage_ = false;
        archivePage_ = archive_->pageById(kHelpContentsPage);
    }
    if (archivePage_)
        page_.build(*archivePage_);
    pageView_ = new PageView(this, &page_, new QarvoRelativeSizer(qarvoPlaceFill, 0, sizer()));
    setBackColour(QarvoColour(GetSysColor(COLOR_WINDOW)));
    pageView_->setBackColour(QarvoColour(GetSysColor(COLOR_WINDOW)));
    pageView_->show(SW_SHOW);
    focusIfWindow(pageView_);
    // Records the page really shown, which is the contents when the requested topic was not found.
    history_.push(openedFirstPage_ ? firstPageId : kHelpContentsPage);

    HelpFramePlacement place =
        helpFramePlacement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (hwnd())
        MoveWindow(hwnd(), place.left, place.top, place.width, place.height, TRUE);
}

HelpFrame::~HelpFrame() {
    delete searchDialog_;
    searchDialog_ = nullptr;
    history_.clear();
    // Must happen in this body: the page member is destroyed after it and gives up its hold, which
    // may free the fonts while the view still uses one.
    if (pageView_)
        pageView_->releaseTableFont();
}

void HelpFrame::focusPageView() {
    focusIfWindow(pageView_);
}

// Looks the page up before changing anything, so a missing page leaves the current one on show.
// The history is left to the callers.
int HelpFrame::showPage(uint32_t pageId) {
    std::unique_ptr<ArchivePage> next = archive_->pageById(pageId);
    if (!next) {
        QarvoMessageBox(this, "Page Not Found", "Message", MB_OK);
        return 0;
    }
    // The view keeps the old texts until the new page is built and given to it.
    std::unique_ptr<ArchivePage> old = std::move(archivePage_);
    archivePage_ = std::move(next);
    page_.build(*archivePage_);
    // The address is the same as before but the content was rebuilt, so the view has to be given
    // the page again.
    if (pageView_)
        pageView_->setPage(&page_);
    return 1;
}

// The page is recorded only once it is shown, so a missing page never enters the history.
int HelpFrame::goToPage(uint32_t pageId) {
    if (!pageView_ || !showPage(pageId))
        return 0;
    history_.push(pageId);
    if (history_.canGoBack())
        toolBar_->enableBack();
    return 1;
}

// Calls showPage directly, so this jump adds no history entry.
void HelpFrame::contents() {
    showPage(kHelpContentsPage);
}

void HelpFrame::back() {
    if (!history_.canGoBack())
        return;
    // Uses showPage, not goToPage, which would push the page again and undo the step back.
    showPage(history_.back());
    if (!history_.canGoBack())
        toolBar_->disableBack();
}

// Paging goes through goToPage, so Back can retrace it.
void HelpFrame::previousPage() {
    if (pageView_)
        goToPage(archive_->previousPageId());
}

void HelpFrame::nextPage() {
    if (pageView_)
        goToPage(archive_->nextPageId());
}

// Keeps to one dialog: a second request just focuses the open one. A new dialog starts from the
// text and selection saved at the last close.
void HelpFrame::search() {
    if (searchDialog_) {
        focusIfWindow(searchDialog_);
        return;
    }
    searchDialog_ =
        new HelpSearchDialog(this, archive_->keywordTable(), lastSearchText_, lastSearchSelection_);
}

void HelpFrame::closeSearch() {
    if (!searchDialog_)
        return;
    lastSearchText_ = searchDialog_->text();
    lastSearchSelection_ = searchDialog_->selectedIndex();
    HelpSearchDialog* dialog = searchDialog_;
    // Cleared before the delete, so a call that comes back here while the dialog is being
    // destroyed finds null and returns.
    searchDialog_ = nullptr;
    delete dialog;
    focusIfWindow(this);
}

void HelpFrame::searchGo() {
    // The id is read while the dialog still exists; 0 stands for no page, and the dialog then
    // closes without a jump.
    uint32_t page = searchDialog_ ? searchDialog_->selectedPageId() : 0;
    if (page > 0)
        goToPage(page);
    closeSearch();
}

int HelpFrame::onActivate(QarvoEvent& event) {
    // WM_MDIACTIVATE carries the window being activated in lParam; otherwise a nonzero low word of
    // wParam means activation.
    bool active =
        event.message == WM_MDIACTIVATE ? HWND(event.lParam) == hwnd() : LOWORD(event.wParam) != 0;
    if (active)
        focusPageView();
    return 0;
}

// Closing the search and the tool bar commands focus the frame and rely on this to bring the focus
// to the page view.
int HelpFrame::onFocus(QarvoEvent& event) {
    if (event.message == WM_SETFOCUS)
        focusPageView();
    return 0;
}
