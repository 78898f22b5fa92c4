// Native builds show the fatal text on the standard error stream.
#include <cstdio>

#include "foundation/yxerror.h"

void showFatalErrorText(const char* text) {
    fprintf(stderr, "Fatal Error: %s\n", text);
    fflush(stderr);
}
