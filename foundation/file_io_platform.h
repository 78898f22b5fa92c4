// The platform halves of the safe writer (file_io_win32.cpp, file_io_native.cpp).
#pragma once

#include <cstdio>
#include <string>

// Creates the file for binary writing only when no file of that name exists: its descriptor, or
// -1 with errno set (EEXIST when the name is in use).
int createExclusive(const std::string& path);
// A stdio stream for writing over the descriptor, or null (the descriptor then stays open).
std::FILE* streamOfDescriptor(int descriptor);
void closeDescriptor(int descriptor);
// Sends what the file holds to the disk, so that the rename never publishes a file whose bytes
// are still only in memory.
bool flushToDisk(std::FILE* file);
// Starts sending what the file holds to the disk, so that a later flushToDisk finds most of it
// done; where the system cannot start it without waiting for it, it flushes. Only a head start:
// the flush at the commit answers for every byte, so a failure here is left to it.
void startFlushToDisk(std::FILE* file);
// Renames from over to, replacing the file there.
bool replaceFile(const std::string& from, const std::string& to);
