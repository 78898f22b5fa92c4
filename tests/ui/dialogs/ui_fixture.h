// Set-up of the toolkit's window tests: one application object and one visible owner window for
// the whole process (hiding or destroying a shown top-level window costs Wine about two seconds
// without a window manager), the message recorder, and a message pump.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_frame.h"
#include "tests/support/message_pump.h"
#include "ui/messages/message_box_recorder.h"

class UiTest : public ::testing::Test, public MessagePump {
protected:
    void SetUp() override {
        if (!app_) {
            static char empty[] = "";
            app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
            qarvoApp = app_;
            owner_ = new QarvoFrame(nullptr, nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "owner");
        }
        app_->setMainWindow(owner_);
        setApplicationMainWindow(owner_->hwnd());
        MoveWindow(owner_->hwnd(), 100, 100, 400, 300, TRUE);
        drain();
    }
    void TearDown() override {
        EnableWindow(owner_->hwnd(), TRUE);
        drain();
    }

    static inline QarvoApp* app_ = nullptr;
    static inline QarvoFrame* owner_ = nullptr;
    MessageBoxRecorder recorder_;
};
