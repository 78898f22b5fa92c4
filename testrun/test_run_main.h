// The test-run program's main routine: reads the command line, loads the project, opens its
// main window and the named window or dialog, runs the message loop and deletes the designer's
// temporary project copy at the end.
#pragma once

int testRunMain();
