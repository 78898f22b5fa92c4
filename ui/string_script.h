// Reads the entries of STRINGTABLE scripts: lines of the form
//     138, "Unable to open file %s"
// where a doubled quote inside the text stands for one quote. Used where no compiled string
// table exists (the native tests) and to check the scripts themselves.
#pragma once

#include <map>
#include <string>

// Every entry of every *.rc file of the directory, by id.
std::map<unsigned, std::string> readStringScripts(const std::string& directory);
// The entries of one script text.
std::map<unsigned, std::string> parseStringScript(const std::string& script);
