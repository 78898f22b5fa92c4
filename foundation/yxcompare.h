// Names compared, searched and hashed under the program-wide comparison mode, on texts given by
// pointer and length (or std::string_view) as well as on YxCString. Every comparison of names in
// the system goes through these or the YxCString operators, which are built on them. Folding
// touches the ASCII letters only, whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/yxstring.h"

// The letter in upper case when it is a-z, else the byte itself.
constexpr char yxFoldedChar(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The first count bytes of both texts are equal under the mode.
bool yxPrefixEqual(const char* a, const char* b, size_t count, YxCString::CaseMode mode);
// Both texts hold the same bytes, or the same bytes but for the case of letters under foldCase.
// Inline: most names compared differ in length.
inline bool yxTextsEqual(const char* a, size_t aLength, const char* b, size_t bLength,
                         YxCString::CaseMode mode) {
    return aLength == bLength && yxPrefixEqual(a, b, aLength, mode);
}
// The first position from start at which pattern occurs in text under the mode, or
// std::string_view::npos. An empty pattern occurs at start (when start <= length).
size_t yxFindText(const char* text, size_t length, const char* pattern, size_t patternLength,
                  size_t start, YxCString::CaseMode mode);
// The case-folded hash (the one YxCString::hash(foldCase) and yxFoldedHash give): texts equal
// under either mode share it, so a table hashed by it may compare under the current mode.
inline uint32_t yxFoldedTextHash(const char* text, size_t length) {
    return YxCString::hashOf(text, uint32_t(length), YxCString::foldCase);
}

// The same under the current program-wide mode, on views.
inline bool yxNamesEqual(std::string_view a, std::string_view b) {
    return yxTextsEqual(a.data(), a.size(), b.data(), b.size(), currentCaseMode());
}
inline bool yxNamesEqual(std::string_view a, std::string_view b, YxCString::CaseMode mode) {
    return yxTextsEqual(a.data(), a.size(), b.data(), b.size(), mode);
}
inline bool yxNameStartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           yxPrefixEqual(text.data(), prefix.data(), prefix.size(), currentCaseMode());
}
inline size_t yxFindName(std::string_view text, std::string_view pattern, size_t start = 0) {
    return yxFindText(text.data(), text.size(), pattern.data(), pattern.size(), start,
                      currentCaseMode());
}
inline uint32_t yxFoldedTextHash(std::string_view text) {
    return yxFoldedTextHash(text.data(), text.size());
}
// A hash of the text with its letters folded, eight bytes at a time, for tables of short names
// kept in memory only (it is not the stored hash above): texts equal under either mode share it.
uint64_t yxFoldedQuickHash(std::string_view text);
// A key under which texts equal under the current mode are equal byte for byte: the text itself
// in exact mode, its letters folded to upper case otherwise.
std::string yxNameKey(std::string_view text);
// The text with its letters folded to upper case.
std::string yxFoldedCopy(std::string_view text);
