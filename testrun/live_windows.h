// The real windows of live windows, one class per window mode. Each keeps its TestWindow, hands
// it every command and deletes it with itself (the pane only hands on menu highlights).
#pragma once

#include "qarvo/windows/qarvo_form_window.h"
#include "qarvo/windows/qarvo_frame.h"
#include "qarvo/windows/qarvo_mdi.h"
#include "qarvo/windows/qarvo_pane.h"

class TestWindow;

// The id of the MDI frame's Window menu resource and its first MDI child id.
constexpr int kMdiWindowMenu = 500;
constexpr int kFirstMdiChildId = 1000;

// The frame style of main windows, whatever the object's Style text says.
constexpr DWORD kLiveFrameStyle = 0xCF0000;

// What every live window class shares: it is deleted with its window, hands its TestWindow every
// command and deletes the TestWindow with itself. Instantiated in live_windows.cpp for the bases
// below.
template <class Base>
class LiveWindowOf : public Base {
public:
    ~LiveWindowOf() override;
    int onCommand(QarvoEvent& event) override;

protected:
    template <class... Args>
    explicit LiveWindowOf(TestWindow* test, Args&&... args)
        : Base(static_cast<Args&&>(args)...), test_(test) {
        this->setAutoDelete(true);
    }

private:
    TestWindow* test_;
};

class LiveFrame : public LiveWindowOf<QarvoFrame> {
public:
    LiveFrame(QarvoSizer* sizer, const char* caption, TestWindow* test);
};

// The MDI frame keeps its commands (cascade, tile, arrange) for itself.
class LiveMdiFrame : public QarvoMdiFrame {
public:
    LiveMdiFrame(QarvoSizer* sizer, const char* caption, TestWindow* test);
    ~LiveMdiFrame() override;

private:
    TestWindow* test_;
};

class LiveMdiChild : public LiveWindowOf<QarvoMdiChild> {
public:
    LiveMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption,
                 TestWindow* test);
};

class LiveMdiDialog : public LiveWindowOf<QarvoMdiDialog> {
public:
    LiveMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption,
                  TestWindow* test);
};

class LiveChildWindow : public LiveWindowOf<QarvoChildFrame> {
public:
    LiveChildWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                    TestWindow* test);
};

class LiveDialogWindow : public LiveWindowOf<QarvoFormWindow> {
public:
    LiveDialogWindow(QarvoWindow* owner, QarvoSizer* sizer, DWORD style, const char* caption,
                     TestWindow* test);
};

class LivePane : public QarvoPane {
public:
    LivePane(QarvoWindow* parent, TestWindow* test, QarvoSizer* sizer, DWORD style);
    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};
