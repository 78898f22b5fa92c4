// Window tests that also work on files: a scratch directory of the test's own, a fresh
// application object and the message pump.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_app.h"
#include "tests/support/message_pump.h"
#include "tests/support/scratch_directory.h"

class ScratchWindowTest : public ScratchDirectoryTest, public MessagePump {
protected:
    void SetUp() override {
        ScratchDirectoryTest::SetUp();
        static char empty[] = "";
        app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
        qarvoApp = app_;
    }
    void TearDown() override {
        drain();
        delete app_;
        qarvoApp = nullptr;
        ScratchDirectoryTest::TearDown();
    }

    QarvoApp* app_ = nullptr;
};
