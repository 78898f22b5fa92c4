// Where the image classes print their diagnostic dumps: one call per line. The Win32 build hands
// the framework's diagnostic output; tests collect the lines.
#pragma once

#include <functional>
#include <string>

using DebugLineSink = std::function<void(const std::string& line)>;

// printf-style formatting into a string, for dump lines.
std::string formatLine(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
