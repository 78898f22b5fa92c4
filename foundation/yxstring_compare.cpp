// The name comparisons and formatString: every equality and ordering test between strings reads
// the program-wide switch stringCompareExact.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/yxcompare.h"

int stringCompareExact = 1;

int setStringCompareMode(int mode) {
    int previous = stringCompareExact;
    stringCompareExact = mode;
    return previous;
}

bool yxTextsEqual(const char* a, size_t aLength, const char* b, size_t bLength,
                  YxCString::CaseMode mode) {
    return aLength == bLength && yxPrefixEqual(a, b, aLength, mode);
}

bool yxPrefixEqual(const char* a, const char* b, size_t count, YxCString::CaseMode mode) {
    if (count == 0)
        return true;
    if (mode == YxCString::exactCase)
        return memcmp(a, b, count) == 0;
    // Eight bytes at a time while they are equal as they stand; a block that differs is folded
    // byte by byte.
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t left;
        uint64_t right;
        memcpy(&left, a + i, 8);
        memcpy(&right, b + i, 8);
        if (left == right)
            continue;
        for (size_t j = i; j < i + 8; ++j)
            if (yxFoldedChar(a[j]) != yxFoldedChar(b[j]))
                return false;
    }
    for (; i < count; ++i)
        if (yxFoldedChar(a[i]) != yxFoldedChar(b[i]))
            return false;
    return true;
}

size_t yxFindText(const char* text, size_t length, const char* pattern, size_t patternLength,
                  size_t start, YxCString::CaseMode mode) {
    if (start > length || patternLength > length - start)
        return std::string_view::npos;
    if (patternLength == 0)
        return start;
    if (mode == YxCString::exactCase) {
        const size_t at = std::string_view(text + start, length - start)
                              .find(std::string_view(pattern, patternLength));
        return at == std::string_view::npos ? at : start + at;
    }
    // Only the places whose first letter matches are compared in full.
    const char first = yxFoldedChar(pattern[0]);
    for (size_t at = start; at + patternLength <= length; ++at)
        if (yxFoldedChar(text[at]) == first &&
            yxPrefixEqual(text + at + 1, pattern + 1, patternLength - 1, mode))
            return at;
    return std::string_view::npos;
}

std::string yxFoldedCopy(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = yxFoldedChar(c);
    return folded;
}

std::string yxNameKey(std::string_view text) {
    return stringCompareExact ? std::string(text) : yxFoldedCopy(text);
}

bool operator==(const YxCString& a, const YxCString& b) {
    return yxTextsEqual(a.data(), a.length(), b.data(), b.length(), currentCaseMode());
}

bool operator!=(const YxCString& a, const YxCString& b) {
    return !(a == b);
}

// A text ends at its NUL, and so does the string's side of the comparison: a string holding a
// NUL equals the text of its characters before it.
bool operator==(const YxCString& a, const char* b) {
    const size_t n = strlen(b);
    return n <= a.length() && a.data()[n] == 0 && yxPrefixEqual(a.data(), b, n, currentCaseMode());
}

bool operator!=(const YxCString& a, const char* b) {
    return !(a == b);
}
bool operator==(const char* a, const YxCString& b) {
    return b == a;
}
bool operator!=(const char* a, const YxCString& b) {
    return !(b == a);
}

bool operator<(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) < 0;
}
bool operator>(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) > 0;
}
bool operator<=(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) <= 0;
}
bool operator>=(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) >= 0;
}
bool operator<(const YxCString& a, const char* b) {
    return a.compare(b, currentCaseMode()) < 0;
}
bool operator>(const YxCString& a, const char* b) {
    return a.compare(b, currentCaseMode()) > 0;
}
bool operator<=(const YxCString& a, const char* b) {
    return a.compare(b, currentCaseMode()) <= 0;
}
bool operator>=(const YxCString& a, const char* b) {
    return a.compare(b, currentCaseMode()) >= 0;
}
bool operator<(const char* a, const YxCString& b) {
    return b.compare(a, currentCaseMode()) > 0;
}
bool operator>(const char* a, const YxCString& b) {
    return b.compare(a, currentCaseMode()) < 0;
}
bool operator<=(const char* a, const YxCString& b) {
    return b.compare(a, currentCaseMode()) >= 0;
}
bool operator>=(const char* a, const YxCString& b) {
    return b.compare(a, currentCaseMode()) <= 0;
}

// Formats the whole text: a short one through a 300-byte buffer on the stack, a longer one
// through a buffer of its exact size, so that no caller can overflow it.
YxCString& formatString(YxCString& target, const char* format, ...) {
    char buffer[300];
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    int needed = vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (needed < 0) {
        target = "";
    } else if (size_t(needed) < sizeof buffer) {
        target = buffer;
    } else {
        std::vector<char> large(size_t(needed) + 1);
        vsnprintf(large.data(), large.size(), format, again);
        target.replace(0, target.length(), large.data(), uint32_t(needed));
    }
    va_end(again);
    return target;
}
