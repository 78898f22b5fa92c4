/*
 * Sets up the shared state of one run, interprets the named driver and takes the state down again.
 * The global pointers refer to locals of this function, so they are valid only during the run and
 * must be cleared before it returns. A missing driver or a cancelled run yields 0 and skips the
 * keeping of orphaned blocks.
 */
#include "generator/generation_run.h"

#include "generator/backups.h"
#include "generator/driver_library.h"
#include "generator/generation_progress.h"
#include "generator/generator_ui.h"
#include "generator/name_compare.h"
#include "generator/orphan_blocks.h"
#include "generator/output_file.h"
#include "generator/run_loop.h"
#include "generator/run_settings.h"
#include "generator/variables.h"

int runSourceDriver(void* owner, const std::string& driverName, const std::string& libraryPath) {
    resetRunSettings();
    generatorUi().enableWindows(owner, false);
    GenerationProgress progress;
    generationProgress = &progress;
    setNameCompareMode(0);
    OutputFile output;
    outputStream = &output;
    bool found = false;
    {
        // This scope destroys the library before the variables and run files are cleared.
        DriverLibrary library;
        driverLibrary = &library;
        library.open(libraryPath);
        if (library.seekToMember(driverName) != 0) {
            found = true;
            interpretDriver(library, output);
        }
        driverLibrary = nullptr;
    }
    clearVariableTable();
    output.close();
    if (found && !progress.cancelled) {
        keepOrphanedBlocks();
    }
    clearRunFiles();
    const int result = found && !progress.cancelled ? 1 : 0;
    generationProgress = nullptr;
    generatorUi().enableWindows(owner, true);
    output.close();
    outputStream = nullptr;
    return result;
}
