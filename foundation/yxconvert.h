// Conversions between YxCString, the text of the object model and its files, and std::string /
// std::string_view, the working text of the interpreter and the tools.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/yxstring.h"

inline std::string toStdString(const YxCString& text) {
    return std::string(text.data(), text.length());
}

// A view of the string's characters, valid while the string is neither changed nor destroyed.
inline std::string_view toStringView(const YxCString& text) {
    return std::string_view(text.data(), text.length());
}

// Every byte, embedded NULs included. A string holds at most 4 GiB - 2 bytes; a longer view is
// cut there (only possible in a 64-bit build).
inline YxCString toYxCString(std::string_view text) {
    constexpr size_t kLargest = 0xFFFFFFFEu;
    return YxCString(text.data(), uint32_t(text.size() < kLargest ? text.size() : kLargest));
}
