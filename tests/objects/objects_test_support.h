// Shared set-up of the object model's tests: comparisons ignore case (as after start-up), every
// message and cursor change is recorded, and the object definitions start and end empty.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "ui/messages/message_box_recorder.h"

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousMode_ = setStringCompareMode(0);
        clearObjectDefinitions();
    }
    void TearDown() override {
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
    }

    MessageBoxRecorder messages;

private:
    int previousMode_ = 1;
};

inline std::string text(const YxCString& value) {
    return toStdString(value);
}
