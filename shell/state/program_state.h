// The program-wide values of the application shell that the generator reads.
#pragma once

#include <string>

class ObjectInstance;

// Directory of the program's data files.
extern std::string homeDirectory;
// The driver library in homeDirectory ("velsant.dlb").
extern std::string driverLibraryPath;
// Working directory of the current project: generated files are written there.
extern std::string workingDirectory;
// The open project's application object, null when no project is open.
extern ObjectInstance* currentProject;
// The system options object ("BackupDir", "DriverDir", "DriverExtension"), or null.
extern ObjectInstance* systemOptions;

constexpr const char* kDriverLibraryName = "velsant.dlb";

// The separator of directories in paths of the platform.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// Sets homeDirectory (the environment variable VADAZUROZA, else the current directory) and forms
// driverLibraryPath in it.
void initialiseHomeDirectory();
