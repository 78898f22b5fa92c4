// The help frame's view of the page on show: lays the page out for its width, paints it, scrolls
// it by whole lines with its scroll bar and the keys, and follows a clicked link.
#pragma once

#include "help/layout/page_layout.h"
#include "qarvo/layout/qarvo_scroller.h"
#include "qarvo/windows/qarvo_pane.h"

class HelpFrame;
class PageView;

// Scrolls the view by the pixels between two line tops, keeping page coordinates valid for
// painting and hit tests by moving the display's origin with it.
class PageScroller : public QarvoScroller {
public:
    explicit PageScroller(PageView* view);
    int vertApply() override;
    int onKey(QarvoEvent& event) override;
    int applyPosition();
    void setTopLine(int32_t line) { topLine_ = line; }

private:
    PageView* view_;
    int32_t topLine_ = 0;
};

class PageView : public QarvoPane {
public:
    PageView(HelpFrame* frame, const HelpPage* page, QarvoSizer* sizer);
    ~PageView() override;

    int relayout(int32_t width, int32_t height);
    void setPage(const HelpPage* page);
    int32_t scrollUp(int32_t newTopLine);
    int32_t scrollDown(int32_t newTopLine);

    int onSize(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onPaint(QarvoEvent& event) override;

    const PageLayout* layout() const { return layout_; }
    int32_t topLine() const { return topLine_; }
    int32_t totalHeight() const { return totalHeight_; }
    bool overLink() const { return overLink_; }
    PageScroller* pageScroller() { return scroller_; }
    // Hands the display a font of its own in place of the help font table's, which the table
    // frees with the last page: called before the page goes.
    void releaseTableFont();

private:
    // The link segment under a point of the window, or null.
    const LineSegment* linkAtClientPoint(int x, int y);
    void setArrowCursor();

    HelpFrame* frame_;
    PageScroller* scroller_;
    PageLayout* layout_ = nullptr;
    const HelpPage* page_;
    int32_t topLine_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t totalHeight_ = 0;
    bool overLink_ = false;
    bool tableFontCurrent_ = false;
};
