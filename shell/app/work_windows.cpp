/*
 * Holds the one table, built on the first call and shared by all callers.
 */
#include "shell/app/work_windows.h"

WorkWindows& workWindows() {
    static WorkWindows windows;
    return windows;
}
