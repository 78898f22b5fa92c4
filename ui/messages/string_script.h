// Reads STRINGTABLE scripts where no compiled string table exists (the native tests), as the
// resource compiler reads them:
//     #include "generator/generator_message_ids.h"
//     STRINGTABLE
//     BEGIN
//         msgUnableToOpenFile, "Unable to open file %s"
//         9999, "Say ""hi""\n"
//     END
// An entry's id is a number or a name that a #define of the script or of a file it includes
// gives a number. In the text a doubled quote stands for one quote, and backslash escapes are
// decoded (\n, \t, \r, \a, \\, \", octal \ooo and hexadecimal \xhh). Lines outside a STRINGTABLE
// block and // comments are skipped; an entry whose id is not known is left out.
#pragma once

#include <map>
#include <string>

using StringEntries = std::map<unsigned, std::string>;

// The entries of one script text; #include names a file below includeRoot (nothing is included
// when includeRoot is empty).
StringEntries parseStringScript(const std::string& script, const std::string& includeRoot = "");
// The entries of the script file at path and of every script it includes.
StringEntries readStringScript(const std::string& path, const std::string& includeRoot);
