/*
 * Runs one driver from a library inside a fresh run context, with the windows disabled around it.
 * Output is closed before orphaned blocks are kept, and the result is taken before the context
 * ends.
 */
#include "generator/run/generation_run.h"

#include "generator/library/driver_library.h"
#include "generator/language/name_compare.h"
#include "generator/run/generator_ui.h"
#include "generator/run/run_context.h"
#include "generator/run/run_loop.h"
#include "generator/statements/orphan_blocks.h"

int runSourceDriver(void* owner, const std::string& driverName, const std::string& libraryPath) {
    generatorUi().enableWindows(owner, false);
    setNameCompareMode(0);
    bool found = false;
    bool cancelled = false;
    {
        // Everything the run changes lives in its context and ends with it.
        RunContext run;
        DriverLibrary library;
        library.open(libraryPath);
        if (library.seekToMember(driverName) != 0) {
            found = true;
            interpretDriver(run, library, run.output);
        }
        // Closing comes before the cancel test because a failed close cancels the run, which then
        // skips the orphaned blocks.
        closeOutput(run);
        if (found && !run.cancelled()) {
            keepOrphanedBlocks(run);
        }
        // Copied out here because the context is gone after this scope; read last, it also sees a
        // cancel from the steps above.
        cancelled = run.cancelled();
    }
    generatorUi().enableWindows(owner, true);
    return found && !cancelled ? 1 : 0;
}
