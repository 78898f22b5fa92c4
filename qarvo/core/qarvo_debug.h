// Diagnostic output: one line per call, printf style. Goes to the debugger output and, when the
// environment variable QARVO_DEBUG_FILE names a file, is appended to that file.
#pragma once

#include "qarvo/core/qarvo_api.h"

QARVO_API void qarvoDebug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
