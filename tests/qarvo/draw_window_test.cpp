// The display of a real window: painting through the window procedure, invalidation, and the
// cursor and icon wrappers.
#include <windows.h>

#include <gtest/gtest.h>

#include "draw_app_fixture.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_frame.h"
#include "qarvo/windows/qarvo_pane.h"

namespace {

const COLORREF red = RGB(255, 0, 0);

// A pane that fills what it is asked to paint with red and notes what its display looked like.
class PaintPane : public QarvoPane {
public:
    explicit PaintPane(QarvoWindow* parent)
        : QarvoPane(parent, new QarvoSizer(10, 10, 120, 80), WS_VISIBLE) {}
    int onPaint(QarvoEvent&) override {
        ++paints;
        hadContext = display()->dc() != nullptr;
        inPaintMode = display()->paintMode();
        area = display()->updateRect();
        QarvoBrush* brush = new QarvoBrush(QarvoColour(red));
        QarvoPen* pen = new QarvoPen(QarvoColour(red), PS_SOLID, 1);
        display()->pushBrush(brush);
        display()->pushPen(pen);
        display()->rectangle(display()->bounds());
        delete display()->popBrush();
        delete display()->popPen();
        return 1;
    }
    int paints = 0;
    bool hadContext = false;
    bool inPaintMode = false;
    QarvoRect area;
};

class WindowDisplay : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        frame =
            new QarvoFrame(nullptr, new QarvoSizer(30, 30, 300, 200), WS_OVERLAPPEDWINDOW, "paint");
        notMainWindow(frame);
        pane = new PaintPane(frame);
    }
    // Showing a top-level window costs about two seconds under Wine: only tests that paint do.
    void showFrame() {
        frame->show(SW_SHOWNORMAL);
        drain();
    }
    void TearDown() override {
        delete frame;
        drain();
        CoreTest::TearDown();
    }
    bool needsPaint() {
        RECT r;
        return GetUpdateRect(pane->hwnd(), &r, FALSE) != FALSE;
    }

    QarvoFrame* frame = nullptr;
    PaintPane* pane = nullptr;
};

TEST_F(WindowDisplay, APaintLocksThePaintContextAndValidatesTheWindowEvenWhenNested) {
    showFrame();
    InvalidateRect(pane->hwnd(), nullptr, TRUE);
    int before = pane->paints;
    UpdateWindow(pane->hwnd());
    EXPECT_EQ(pane->paints, before + 1);
    EXPECT_TRUE(pane->hadContext);
    EXPECT_TRUE(pane->inPaintMode);
    EXPECT_EQ(pane->area, QarvoRect(0, 0, 120, 80));
    EXPECT_FALSE(needsPaint());
    EXPECT_FALSE(pane->display()->isLocked());
    EXPECT_EQ(pane->display()->dc(), nullptr);

    HDC dc = GetDC(pane->hwnd());
    EXPECT_EQ(GetPixel(dc, 60, 40), red);
    ReleaseDC(pane->hwnd(), dc);

    // A paint that comes while the display is locked from outside.
    QarvoDisplay* display = pane->display();
    display->lock();
    HDC outer = display->dc();
    ASSERT_NE(outer, nullptr);
    RECT part = {0, 0, 20, 20};
    InvalidateRect(pane->hwnd(), &part, TRUE);
    UpdateWindow(pane->hwnd());
    EXPECT_TRUE(pane->hadContext);
    EXPECT_EQ(pane->area, QarvoRect(0, 0, 20, 20));
    EXPECT_FALSE(needsPaint());  // no endless WM_PAINT
    EXPECT_TRUE(display->isLocked());
    EXPECT_NE(display->dc(), nullptr);  // the outer lock has a context again
    display->unlock();
    EXPECT_EQ(display->dc(), nullptr);
}

TEST_F(WindowDisplay, InvalidationAndBoundsFollowTheWindow) {
    showFrame();  // a hidden window collects no update region
    QarvoDisplay* display = pane->display();
    ValidateRect(pane->hwnd(), nullptr);
    QarvoRect empty(5, 5, 5, 30);
    display->invalidate(&empty);
    EXPECT_FALSE(needsPaint());  // an empty rectangle invalidates nothing
    QarvoRect some(5, 5, 15, 30);
    display->invalidate(&some, false);
    EXPECT_TRUE(needsPaint());
    ValidateRect(pane->hwnd(), nullptr);
    display->refresh(0, 1);
    EXPECT_TRUE(needsPaint());
    ValidateRect(pane->hwnd(), nullptr);

    EXPECT_EQ(display->bounds(), QarvoRect(0, 0, 120, 80));
    display->setOrigin(QarvoPoint(0, 30));
    EXPECT_EQ(display->bounds(), QarvoRect(0, 30, 120, 110));
    EXPECT_EQ(display->updateRect(), display->bounds());  // outside a paint
    display->setOrigin(QarvoPoint(0, 0));
    // A display made on another window (the parent's) draws there.
    QarvoDisplay onParent(frame);
    onParent.lock();
    EXPECT_NE(onParent.dc(), nullptr);
    onParent.unlock();
}

TEST_F(WindowDisplay, CursorsAndIconsWrapSystemObjects) {
    QarvoCursor wait(32514);
    EXPECT_EQ(wait.handle(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
    QarvoCursor cross(32515);
    EXPECT_NE(cross.handle(), nullptr);
    frame->setCursor(&wait);
    frame->setCursor(nullptr);

    QarvoIcon missing("Z:\\no\\such\\icon.ico");
    EXPECT_EQ(missing.handle(), nullptr);
    missing.draw(pane->display(), 0, 0);       // draws nothing and does not fail
    QarvoIcon application(QarvoResId(32512));  // not in the test program: no icon
    EXPECT_EQ(application.handle(), nullptr);
}

}  // namespace
