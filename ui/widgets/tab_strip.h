// A notebook control: a pane with a row of tabs, one per page, and a framed page area in which
// the owner places its own content. The strip paints the tabs and the frame, lets the user pick
// a page with the mouse or the Left arrow key, scrolls the row with two arrow buttons when the
// tabs do not fit, and tells the owner of each change of the current page through pageChanged.
//
// Two looks, chosen by the flags: the sheet look (kTabSheetLook; tabs along the bottom, hanging
// below the page area) and the classic look (tabs along the top). kTabWideArrows gives the arrow
// buttons a 50-pixel area at the row's right end instead of 3 pixels. The strip owns its pages.
#pragma once

#include <vector>

#include "qarvo/windows/qarvo_pane.h"
#include "ui/widgets/tab_page.h"
#include "ui/widgets/tab_row.h"

class QarvoBitmap;
class ToolBarButton;

enum : unsigned {
    kTabWideArrows = 1,
    kTabSheetLook = 4,
};

constexpr int kTabBackButtonId = 5200;
constexpr int kTabForwardButtonId = 5201;

class TabStrip : public QarvoPane {
public:
    TabStrip(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, unsigned flags);
    ~TabStrip() override;

    int onSize(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;
    void setupMetrics() override;
    // After every change of the current page: the new page's id and the old one's (0 when
    // there was none). The strip's own version writes a diagnostic line into the page area.
    virtual void pageChanged(short newId, short oldId);

    // Each non-zero margin sets that side's margin of the page area.
    void setMargins(int left, int top, int right, int bottom);
    // The strip owns the page from now on.
    void addPage(TabPage* page);
    void addPages(const char* const* labels, const short* ids, unsigned short count);
    void selectPage(TabPage* page);
    void selectPageById(short id);
    void setPageLabel(short id, const char* text);
    int allTabsFit() const;

    int scrollTabsForward(QarvoEvent& event);
    int scrollTabsBack(QarvoEvent& event);

    const std::vector<TabPage*>& pages() const { return pages_; }
    TabPage* currentPage() const { return current_; }
    const QarvoRect& tabArea() const { return row_.tabArea(); }
    const QarvoRect& rowBand() const { return rowBand_; }
    // The client area less the row and the margins: where the owner's content goes.
    QarvoRect pageArea() const;
    int firstVisible() const { return row_.firstVisible(); }
    ToolBarButton* forwardButton() const { return forward_; }
    ToolBarButton* backButton() const { return back_; }
    bool sheetLook() const { return row_.sheetLook(); }

private:
    int onKeyDown(QarvoEvent& event);
    void layoutTabs();
    void placeBands();
    void makeArrowImages(int textHeight);
    void paintSheet(const QarvoRect& clip, const QarvoRect& whole);
    void paintClassic(const QarvoRect& clip, const QarvoRect& whole);
    void drawPages(const QarvoRect& clip, bool holdCurrentBack, int extraHeight);
    TabPage* overflowPage() const;
    TabPage* firstShown() const;
    void syncButtons();
    void invalidateRect(const QarvoRect& rect);

    std::vector<TabPage*> pages_;
    TabPage* current_ = nullptr;
    TabRow row_;
    unsigned flags_;
    ToolBarButton* forward_ = nullptr;
    ToolBarButton* back_ = nullptr;
    bool imagesPending_ = true;
    int rowHeight_ = 0;
    QarvoRect rowBand_;
    QarvoRect arrowArea_;
    int margins_[4] = {0, 0, 0, 0};
};
