/*
 * Checks that the home directory and the driver library path are set together, from the
 * environment variable or, without it, from the current directory.
 */
#include "shell/state/program_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Null removes the variable; on Windows an empty value passed to _putenv_s does that.
void setHomeVariable(const char* value) {
#ifdef _WIN32
    _putenv_s("VADAZUROZA", value ? value : "");
#else
    if (value) {
        setenv("VADAZUROZA", value, 1);
    } else {
        unsetenv("VADAZUROZA");
    }
#endif
}

TEST(ProgramValuesTest, HomeDirectoryComesFromTheEnvironmentElseTheCurrentDirectory) {
    setHomeVariable("/opt/velsant-home");
    initialiseHomeDirectory();
    EXPECT_EQ(homeDirectory, "/opt/velsant-home");
    EXPECT_EQ(driverLibraryPath, std::string("/opt/velsant-home") + kPathSeparator + "velsant.dlb");

    setHomeVariable(nullptr);
    initialiseHomeDirectory();
    EXPECT_EQ(homeDirectory, std::filesystem::current_path().string());
    EXPECT_EQ(driverLibraryPath, homeDirectory + kPathSeparator + "velsant.dlb");
}

}  // namespace
