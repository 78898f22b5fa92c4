// The help viewer's top-level window: a tool bar of five buttons over the page view, the page on
// show, the history of visited pages and the keyword search dialog.
#pragma once

#include <memory>
#include <string>

#include "controlpack/bars/tool_bar.h"
#include "help/archive/help_archive.h"
#include "help/page/help_page.h"
#include "help/viewer/help_history.h"
#include "qarvo/windows/qarvo_frame.h"

class HelpFrame;
class HelpSearchDialog;
class PageView;
class QarvoButton;

// Command ids of the tool bar's buttons.
enum HelpCommand {
    kHelpContents = 100,
    kHelpBack = 101,
    kHelpPrevious = 102,
    kHelpNext = 103,
    kHelpSearch = 104
};

class HelpToolBar : public ToolBar {
public:
    HelpToolBar(HelpFrame* frame, QarvoSizer* sizer);
    void disableBack();
    void enableBack();
    int onCommand(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    QarvoButton* button(int command) const;

private:
    HelpFrame* frame_;
};

class HelpFrame : public QarvoPopupFrame {
public:
    HelpFrame(QarvoWindow* owner, HelpArchive* archive, const char* caption,
              const std::string& fileName, uint32_t firstPageId);
    ~HelpFrame() override;

    int goToPage(uint32_t pageId);
    int showPage(uint32_t pageId);
    void contents();
    void back();
    void previousPage();
    void nextPage();
    void search();
    void closeSearch();
    void searchGo();

    int onActivate(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;

    HelpArchive* archive() const { return archive_; }
    PageView* pageView() const { return pageView_; }
    HelpToolBar* toolBar() const { return toolBar_; }
    HelpSearchDialog* searchDialog() const { return searchDialog_; }
    const HelpHistory& history() const { return history_; }
    uint32_t shownPageId() const { return archivePage_ ? archivePage_->pageId() : 0; }
    const std::string& fileName() const { return fileName_; }
    // False when the first page asked for had no page and the contents page was opened instead.
    bool openedFirstPage() const { return openedFirstPage_; }

private:
    void focusPageView();

    HelpToolBar* toolBar_ = nullptr;
    std::string fileName_;
    PageView* pageView_ = nullptr;
    HelpHistory history_;
    HelpPage page_;
    HelpArchive* archive_;
    std::unique_ptr<ArchivePage> archivePage_;
    HelpSearchDialog* searchDialog_ = nullptr;
    std::string lastSearchText_;
    int lastSearchSelection_ = 0;
    bool openedFirstPage_ = true;
};
