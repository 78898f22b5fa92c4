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

// 1 while the project has unsaved changes.
extern int projectModified;
// The designer's mode (the shell core's DesignerMode values: 0 normal, 1 palette tool armed,
// 2 dragging from the palette, 4 tab order, 5 paste) and the palette command of the armed tool
// (301 to 329; 302 at start-up). The shell changes them; the designer reads them and sets the
// mode back to 0 after a placement, a drop, a clipboard placement and the last tab click.
extern int designerMode;
extern int currentPaletteCommand;
// The grid steps in dialog units (at least 1) and whether moves snap to the grid.
extern int gridStepX;
extern int gridStepY;
extern int snapToGrid;

constexpr const char* kDriverLibraryName = "velsant.dlb";

// Sets homeDirectory (the environment variable VADAZUROZA, else the current directory) and forms
// driverLibraryPath in it.
void initialiseHomeDirectory();
