// Paths that drivers write: either separator, as the file system here wants it.
#pragma once

#include <string>

// The path with the platform's separator for both "/" and "\\", and without the closing separator
// of a directory.
std::string nativePath(std::string path);
