// The project's working directory, into which a run writes: entering it, and keeping every
// target of OUTPUT, APPEND and COPYFILE inside it. Project values (Name, ModuleName) become file
// names, so a project file must not be able to name a file elsewhere.
#pragma once

#include <string>

class RunContext;

// Makes the working directory (program state) the current directory when one is set.
void enterWorkingDirectory();

// How many times enterWorkingDirectory has set the current directory. During a run nothing else
// changes it, so an answer worked out from the current directory (a file's absolute path) holds
// while this count stays the same.
unsigned currentDirectoryChanges();

// True when the path, taken from the current directory, names a file inside the working
// directory (or the current directory when none is set) or in a subdirectory of it. ".." and
// absolute, drive and network paths that lead elsewhere are outside.
bool liesInsideWorkingDirectory(const std::string& path);

// For a target outside: shows message 203 with the path, cancels the run and answers false.
bool admitTarget(RunContext& run, const std::string& path);
