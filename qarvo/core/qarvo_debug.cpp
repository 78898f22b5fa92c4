/*
 * Formats one line into a fixed buffer and sends it to the debugger and optionally a file.
 */
#include "qarvo/core/qarvo_debug.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void qarvoDebug(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line - 2, format, args);
    va_end(args);
    if (n < 0)
        return;
    // Long text is cut to 1021 characters, leaving index 1021 for the newline and 1022 for the
    // terminator.
    size_t length =
        static_cast<size_t>(n) < sizeof line - 2 ? static_cast<size_t>(n) : sizeof line - 3;
    line[length] = '\n';
    line[length + 1] = '\0';
    OutputDebugStringA(line);
    const char* path = std::getenv("QARVO_DEBUG_FILE");
    if (path && *path) {
        if (FILE* f = std::fopen(path, "a")) {
            std::fputs(line, f);
            std::fclose(f);
        }
    }
}
