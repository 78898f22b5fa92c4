// The platform halves of the safe writer (file_io_win32.cpp, file_io_native.cpp).
#pragma once

#include <cstdio>
#include <string>

// Creates the file for binary writing only when no file of that name exists; null otherwise,
// with taken set when the name was in use (so that another name may be tried).
std::FILE* createNewFile(const std::string& path, bool& taken);
// Sends what the file holds to the disk, so that the rename never publishes a file whose bytes
// are still only in memory.
bool flushToDisk(std::FILE* file);
// Renames from over to, replacing the file there.
bool replaceFile(const std::string& from, const std::string& to);
