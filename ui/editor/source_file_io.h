// Reading and writing the source editor's files, apart from the control: a file is taken whole
// and byte for byte, or refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class SourceFileLoad {
    Loaded,
    Unreadable,  // missing, or it cannot be opened or read
    TooLarge,    // its length plus one is greater than the editor's limit
    HoldsNul,    // a NUL byte would cut the text there, and a later save would lose the rest
};

// Reads the file for an editor whose limit is maxLength bytes (the text and its closing NUL).
// text is left empty unless the answer is Loaded.
SourceFileLoad readSourceFile(const std::string& path, size_t maxLength, std::string& text);

// Writes the text as the whole file, byte for byte; the previous file stays as it was unless
// every byte and the close succeeded. False for an empty path, a read-only file and for any
// failure.
bool writeSourceFile(const std::string& path, std::string_view text);
