// Set-up of the style dialog tests: the toolkit's one application and owner window, the object
// definitions and style names of the test home, and a recording Help handler.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "objects/object_definition.h"
#include "objects/style_table.h"
#include "tests/ui/dialogs/ui_fixture.h"
#include "ui/dialogs/modal_dialog.h"

inline std::vector<int> helpRequests;

class StyleDialogsTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        const char* home = std::getenv("VELSANT_TEST_HOME");
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(loadObjectDefinitions((std::string(home) + "\\objdefs.obd").c_str()), 1);
        ASSERT_EQ(loadStyleDefinitions(home), 1);
    }
    static void TearDownTestSuite() { clearObjectDefinitions(); }
    void SetUp() override {
        UiTest::SetUp();
        helpRequests.clear();
        previousHelp_ = setDialogHelpHandler([](int id) { helpRequests.push_back(id); });
    }
    void TearDown() override {
        setDialogHelpHandler(previousHelp_);
        UiTest::TearDown();
    }

private:
    DialogHelpHandler previousHelp_ = nullptr;
};
