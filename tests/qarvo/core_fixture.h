// Set-up of the core window tests: a fresh application object per test, a message pump, and a
// window that records which of its operations ran.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_window.h"
#include "tests/support/message_pump.h"

class CoreTest : public ::testing::Test, public MessagePump {
protected:
    void SetUp() override {
        static char empty[] = "";
        app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
        qarvoApp = app_;
    }
    void TearDown() override {
        delete app_;
        qarvoApp = nullptr;
        drain();
    }

    QarvoApp* app_ = nullptr;
};

// A window that records its operations by name and can be told what some of them answer.
class RecordingWindow : public QarvoWindow {
public:
    RecordingWindow(QarvoWindow* parent = nullptr, DWORD style = WS_OVERLAPPEDWINDOW,
                    QarvoSizer* sizer = nullptr)
        : QarvoWindow(parent, sizer, style, "recording", 7) {
        setClassName("CoreRecordingWindow");
        createWindow();  // from here, so that creation messages reach this class
    }
    ~RecordingWindow() override {
        if (deletions)
            ++*deletions;
    }

    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == watched) {
            log.push_back("handleMessage");
            lastHandled = e;
        }
        return QarvoWindow::handleMessage(e);
    }
    int onActivate(QarvoEvent& e) override { return note("onActivate", e); }
    int onSize(QarvoEvent& e) override {
        ++sizes;
        return note("onSize", e);
    }
    int onMove(QarvoEvent& e) override {
        ++moves;
        lastMove = QarvoPoint::fromLParam(static_cast<DWORD>(e.lParam));
        return note("onMove", e);
    }
    int onClose(QarvoEvent& e) override { return note("onClose", e); }
    int onCommand(QarvoEvent& e) override {
        if (e.message == WM_COMMAND)
            commands.push_back(LOWORD(e.wParam));
        if (deleteOnCommand) {
            delete this;
            return 1;
        }
        return note("onCommand", e);
    }
    int onScroll(QarvoEvent& e) override { return note("onScroll", e); }
    int onButtonDown(QarvoEvent& e) override { return note("onButtonDown", e); }
    int onButtonUp(QarvoEvent& e) override { return note("onButtonUp", e); }
    int onFocus(QarvoEvent& e) override { return note("onFocus", e); }
    int onChar(QarvoEvent& e) override { return note("onChar", e); }
    int onPaint(QarvoEvent& e) override { return note("onPaint", e); }

    int note(const char* name, QarvoEvent& e) {
        if (e.message == watched) {
            log.push_back(name);
            e.lParam = rewrittenLParam ? rewrittenLParam : e.lParam;
        }
        return answer;
    }

    UINT watched = 0;  // the message whose operations are logged
    int answer = 0;    // what the logged operations answer
    LPARAM rewrittenLParam = 0;
    std::vector<std::string> log;
    std::vector<int> commands;
    QarvoEvent lastHandled = {};
    QarvoPoint lastMove;
    int sizes = 0;
    int moves = 0;
    bool deleteOnCommand = false;
    int* deletions = nullptr;
};

// An object that receives handler, timer and delayed calls and counts them.
class Receiver : public QarvoObject {
public:
    ~Receiver() override {
        if (deletions)
            ++*deletions;
    }
    int take(QarvoEvent& e) {
        ++calls;
        lastId = LOWORD(e.wParam);
        return answer;
    }
    int other(QarvoEvent&) {
        ++otherCalls;
        return 0;
    }
    void later() { ++calls; }

    int calls = 0;
    int otherCalls = 0;
    int lastId = 0;
    int answer = 1;
    int* deletions = nullptr;
};
