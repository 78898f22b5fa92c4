// A pane: a child window with its own display and five pane operations after the window
// operations: setupMetrics (called before the first paint or show, and by subclasses when their
// font changes), two reserved framework operations, paintWhole and scrollContents (through
// which a scroller moves the contents). Scroll messages go to the pane's scroller when it has
// one, and so do the key presses that scroll.
#pragma once

#include "qarvo/windows/qarvo_window.h"

class QarvoScroller;

class QARVO_API QarvoPane : public QarvoWindow {
public:
    QarvoPane(QarvoWindow* parent, QarvoSizer* sizer, DWORD style);

    // ---- pane operations, after the window operations ----
    virtual void setupMetrics();
    virtual void paneReserved1();
    // Has the whole pane drawn onto its display; answers 0.
    virtual int paintWhole(int flags, int extra);
    virtual void paneReserved2();
    // Moves the contents of `clip` by (dx, dy) pixels and has the uncovered part repainted.
    virtual void scrollContents(int dx, int dy, const QarvoRect& clip);

    LRESULT handleMessage(QarvoEvent& event) override;
    int onScroll(QarvoEvent& event) override;
    int show(int showCode) override;
    int onPaint(QarvoEvent& event) override;
    // The metrics before the first paint; the sized scroller after each layout.
    void beforePaint() override;
    void afterLayout() override;

    // Not owned: the subclass that makes a scroller deletes it.
    QarvoScroller* scroller() const { return scroller_; }
    void setScroller(QarvoScroller* scroller) { scroller_ = scroller; }
    bool metricsReady() const { return metricsReady_; }

    // Runs setupMetrics once, the first time it is needed (first show or first paint).
    void ensureMetrics();

protected:
    struct NoCreate {};
    QarvoPane(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style);

private:
    QarvoScroller* scroller_ = nullptr;
    bool metricsReady_ = false;
};
