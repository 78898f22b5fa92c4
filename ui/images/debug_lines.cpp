/*
 * Formats a dump line in a 256-byte stack buffer, cutting longer results to 255 characters.
 */
#include "ui/images/debug_lines.h"

#include <cstdarg>
#include <cstdio>

std::string formatLine(const char* format, ...) {
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}
