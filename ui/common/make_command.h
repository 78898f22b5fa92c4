// The default make command of a compiler choice in the options.
#pragma once

#include "foundation/yxstring.h"

// Compiler choices 0 to 3 run a make program of the home directory (nmake.pif when the compiler
// name contains "Micro", else make.pif), choice 4 a command shell ("nmake" when the name contains
// "IBM", else "make"), any other choice nothing. A program path that holds a blank is quoted, so
// that the command cannot start another program.
YxCString makeCommand(int compilerIndex, const char* compilerName, const char* homeDirectory);

// The path as the first word of a command line: in double quotes when it holds a blank or a tab.
YxCString quotedProgramPath(const char* path);
