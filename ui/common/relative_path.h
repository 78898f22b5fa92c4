// File names as objects store them: relative to the working directory where possible.
#pragma once

#include <string>

// The name lower-cased when a file of the lower-cased name exists, else as given; relative to
// the working directory when it lies in it or below it (directories compared ignoring case),
// else whole; every backslash turned into "/". Any length.
std::string makeRelativePath(const char* fileName, const char* workingDirectory);
