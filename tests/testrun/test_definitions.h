// The object definitions of the test home, read once per test program, and the program-wide
// comparison that ignores case, as the test-run program sets it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/yxstring.h"
#include "objects/object_definition.h"

inline void loadTestDefinitions() {
    setStringCompareMode(0);
    const char* home = std::getenv("VELSANT_TEST_HOME");
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
}
