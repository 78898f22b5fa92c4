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

class LiveFrame : public QarvoFrame {
public:
    LiveFrame(QarvoSizer* sizer, const char* caption, TestWindow* test);
    ~LiveFrame() override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};

class LiveMdiFrame : public QarvoMdiFrame {
public:
    LiveMdiFrame(QarvoSizer* sizer, const char* caption, TestWindow* test);
    ~LiveMdiFrame() override;

private:
    TestWindow* test_;
};

class LiveMdiChild : public QarvoMdiChild {
public:
    LiveMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption,
                 TestWindow* test);
    ~LiveMdiChild() override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};

class LiveMdiDialog : public QarvoMdiDialog {
public:
    LiveMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style, const char* caption,
                  TestWindow* test);
    ~LiveMdiDialog() override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};

class LiveChildWindow : public QarvoChildFrame {
public:
    LiveChildWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                    TestWindow* test);
    ~LiveChildWindow() override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};

class LiveDialogWindow : public QarvoFormWindow {
public:
    LiveDialogWindow(QarvoWindow* owner, QarvoSizer* sizer, DWORD style, const char* caption,
                     TestWindow* test);
    ~LiveDialogWindow() override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};

class LivePane : public QarvoPane {
public:
    LivePane(QarvoWindow* parent, TestWindow* test, QarvoSizer* sizer, DWORD style);
    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

private:
    TestWindow* test_;
};
