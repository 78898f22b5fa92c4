// Paths for the shell's dialogs: full paths of chosen files, the working directory put back
// after a file dialog, and the directory checks of Options Setup.
#pragma once

#include <string>

// The full path of a name relative to the current drive and directory (the name itself when
// the system cannot form one).
std::string fullPathOf(const std::string& name);

// Makes the working directory of the project current again, when there is one.
void restoreWorkingDirectory();

// What the system's access checks say of a path as typed (relative to the current directory).
enum class DirectoryAccess { Missing, ReadOnly, Writable };
DirectoryAccess directoryAccess(const std::string& path);
