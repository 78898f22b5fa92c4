#include "shell/state/program_state.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string homeDirectory;
std::string driverLibraryPath;
std::string workingDirectory;
ObjectInstance* currentProject = nullptr;
ObjectInstance* systemOptions = nullptr;

void initialiseHomeDirectory() {
    const char* fromEnvironment = std::getenv("VADAZUROZA");
    if (fromEnvironment && *fromEnvironment) {
        homeDirectory = fromEnvironment;
    } else {
        std::error_code error;
        homeDirectory = std::filesystem::current_path(error).string();
    }
    driverLibraryPath = homeDirectory + kPathSeparator + kDriverLibraryName;
}
