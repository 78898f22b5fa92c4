// The shell's program-wide values: the one program-wide state, portable, read by the generator,
// the designer, property editing, the shell and the test-run program.
#pragma once

#include <string>

#include "foundation/yxpaths.h"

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

// Sets homeDirectory (the environment variable VADAZUROZA, else the current directory) and forms
// driverLibraryPath in it.
void initialiseHomeDirectory();
