/*
 * Builds a command line from a compiler choice; only the choices that run a program from the home
 * directory go through the quoting.
 */
#include "ui/common/make_command.h"

#include <cstring>

YxCString quotedProgramPath(const char* path) {
    YxCString result(path ? path : "");
    if (std::strpbrk(result.data(), " \t")) {
        result.prepend("\"");
        result.append("\"");
    }
    return result;
}

YxCString makeCommand(int compilerIndex, const char* compilerName, const char* homeDirectory) {
    const char* name = compilerName ? compilerName : "";
    // Home "C:\My Tools" with a name containing "Micro" gives "C:\My Tools\nmake.pif", quotes
    // included because of the blank.
    if (compilerIndex >= 0 && compilerIndex <= 3) {
        YxCString program(homeDirectory ? homeDirectory : "");
        program += '\\';
        program += std::strstr(name, "Micro") ? "nmake.pif" : "make.pif";
        return quotedProgramPath(program.data());
    }
    if (compilerIndex == 4)
        return std::strstr(name, "IBM") ? "cmd.exe /c \"nmake & pause\""
                                        : "cmd.exe /c \"make & pause\"";
    return YxCString();
}
