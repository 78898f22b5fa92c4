/*
 * Defines the shell's shared values with their start-up settings; initialiseHomeDirectory has to
 * run before homeDirectory or driverLibraryPath is read, as both are empty until then.
 */
#include "shell/state/program_state.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string homeDirectory;
std::string driverLibraryPath;
std::string workingDirectory;
ObjectInstance* currentProject = nullptr;
ObjectInstance* systemOptions = nullptr;
int projectModified = 0;
int designerMode = 0;
int currentPaletteCommand = 302;
int gridStepX = 4;
int gridStepY = 4;
int snapToGrid = 0;

void initialiseHomeDirectory() {
    const char* fromEnvironment = std::getenv("VADAZUROZA");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment && *fromEnvironment) {
        homeDirectory = fromEnvironment;
    } else {
        // With an error code the call does not throw; on failure homeDirectory becomes empty.
        std::error_code error;
        homeDirectory = std::filesystem::current_path(error).string();
    }
    driverLibraryPath = homeDirectory + kPathSeparator + kDriverLibraryName;
}
