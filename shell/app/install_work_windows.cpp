// The one place that fills the table of work windows from the libraries of this build. A
// window whose library is not linked stays null here, and its commands are greyed.
#include "shell/app/work_windows.h"

void installWorkWindows() {
    WorkWindows& windows = workWindows();
    (void)windows;
}
