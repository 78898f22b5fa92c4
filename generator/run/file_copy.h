// Copying a file during generation, with the questions and messages of the file copy.
#pragma once

#include <string>

// Copies the source to the target byte for byte. An existing target first asks message 125
// (No leaves it and answers false); a file that cannot be opened, read or written gives message
// 124 with its path and answers false.
bool copyFileAsking(const std::string& source, const std::string& target);
