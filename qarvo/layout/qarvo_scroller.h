// A scroller moves a window's contents after its scroll bars moved. The window procedure has
// already applied the scroll code to the bar when a scroller action runs.
//
// Two forms:
// - bound to a window: positions are lines; apply has the owner pane scroll its contents by the
//   lines between the bar's previous and current position (scrollContents(dx, dy, view) with
//   dx, dy in lines);
// - sized: positions count line steps of the display; update() takes the ranges from the owner's
//   canvasSize and the view; apply puts the display origin at position x line step and has the
//   pane scroll its contents by the pixels that moved.
//
// Every action and update is virtual, so a subclass can replace the page, thumb or apply step.
// A scroller made for a pane becomes that pane's scroller (its scroll messages and scrolling keys
// come here) until it is deleted; whoever made it deletes it, before the pane goes.
#pragma once

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"

class QarvoWindow;
class QarvoScrollBar;
struct QarvoEvent;

class QARVO_API QarvoScroller {
public:
    explicit QarvoScroller(QarvoWindow* owner);
    QarvoScroller(QarvoWindow* owner, bool sized);
    QarvoScroller(const QarvoScroller&) = delete;
    QarvoScroller& operator=(const QarvoScroller&) = delete;
    virtual ~QarvoScroller();

    // Recomputes the ranges (sized form) and applies a position the new range cut back.
    virtual int update();
    // Scrolls so that the rectangle (in content coordinates) is in view.
    virtual int scrollIntoView(const QarvoRect& rect);

    virtual int vertLineBack();
    virtual int vertLineForward();
    virtual int vertPageBack();
    virtual int vertPageForward();
    virtual int vertThumb();
    virtual int vertApply();
    virtual int horzLineBack();
    virtual int horzLineForward();
    virtual int horzPageBack();
    virtual int horzPageForward();
    virtual int horzThumb();
    virtual int horzApply();
    // Arrows, Page Up, Page Down, Home and End move the bars; answers 1 when it used the key.
    virtual int onKey(QarvoEvent& event);

    // WM_VSCROLL / WM_HSCROLL after the window procedure moved the bar: runs the action of the
    // message's code.
    int onScroll(QarvoEvent& event);

    QarvoWindow* owner() const { return owner_; }
    bool isSized() const { return sized_; }
    QarvoScrollBar* vertBar() const;
    QarvoScrollBar* horzBar() const;

    // Steps in pixels of the sized form (the bound form counts whole lines).
    int vertLineStep() const { return vertLineStep_; }
    int vertPageStep() const { return vertPageStep_; }
    int horzLineStep() const { return horzLineStep_; }
    int horzPageStep() const { return horzPageStep_; }
    void setVertLineStep(int step);
    void setVertPageStep(int step);
    void setHorzLineStep(int step);
    void setHorzPageStep(int step);

    // The part of the owner's client area that scrolls; empty means the whole client area.
    const QarvoRect& view() const { return view_; }
    void setView(const QarvoRect& view) { view_ = view; }
    // The area the scroll range is measured against; empty means the view.
    const QarvoRect& rangeRect() const { return rangeRect_; }
    void setRangeRect(const QarvoRect& rect) { rangeRect_ = rect; }

protected:
    QarvoRect currentView() const;
    // Applies one bar's position to the contents.
    int applyBar(QarvoScrollBar* bar, bool vertical);
    void syncSteps();

private:
    QarvoWindow* owner_;
    bool sized_;
    int vertLineStep_ = 1;
    int vertPageStep_ = 1;
    int horzLineStep_ = 1;
    int horzPageStep_ = 1;
    QarvoRect view_;
    QarvoRect rangeRect_;
};
