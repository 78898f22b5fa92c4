// Copying a file during generation: the toolkit's file copy, with its questions and messages.
#pragma once

#include <string>

// Copies the source to the target byte for byte through the toolkit's copyFile: a source that
// cannot be read gives message 124, an existing target asks message 125 (No leaves it and answers
// false), a target that cannot be written gives message 124 with its path and stays as it was.
bool copyFileAsking(const std::string& source, const std::string& target);
