// Name comparisons of the generator, under the program-wide comparison mode: exact before a run
// has switched it, ignoring the case of ASCII letters from then on.
#pragma once

#include "foundation/yxcompare.h"

#include <cstring>
#include <string>

// Sets the program-wide comparison mode (1 exact, 0 ignore case) and answers the previous one.
int setNameCompareMode(int exact);

inline bool namesEqual(const std::string& left, const std::string& right) {
    // Names are mostly written as they were declared: the same bytes answer without folding.
    return left.size() == right.size() &&
           (std::memcmp(left.data(), right.data(), left.size()) == 0 || yxNamesEqual(left, right));
}
inline bool namesEqual(const std::string& left, const char* right) {
    return yxNamesEqual(left, right);
}
// Position of the text in the line under the comparison mode, or std::string::npos.
size_t findUnderMode(const std::string& line, const std::string& text);
inline bool containsUnderMode(const std::string& line, const std::string& text) {
    return findUnderMode(line, text) != std::string::npos;
}
// A key under which texts equal under the comparison mode are equal byte for byte: the text
// itself in exact mode, its upper-case form otherwise.
std::string keyUnderMode(std::string_view text);
// Letters folded to upper case (the case-folding of the comparison).
std::string upperCased(const std::string& text);
