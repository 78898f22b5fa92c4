// Tests on the home directory's object types: each test reads objdefs.obd under the exact
// comparison mode and drops the definitions afterwards; entries are found by their labels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "shell/project_manager/project_tree_entries.h"

class HomeTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousMode_ = setStringCompareMode(0);
        const char* home = std::getenv("VELSANT_TEST_HOME");
        ASSERT_NE(home, nullptr) << "VELSANT_TEST_HOME is not set";
        ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
    }
    void TearDown() override {
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
    }
    static ProjectEntry entryNamed(const std::vector<ProjectEntry>& entries,
                                   const std::string& label) {
        for (const ProjectEntry& entry : entries) {
            if (entry.label == label)
                return entry;
        }
        ADD_FAILURE() << "no entry " << label;
        return {};
    }

private:
    int previousMode_ = 1;
};
