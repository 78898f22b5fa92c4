// The comparison operators and formatString: every equality and ordering test between strings
// reads the program-wide switch stringCompareExact.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/yxstring.h"

int stringCompareExact = 1;

int setStringCompareMode(int mode) {
    int previous = stringCompareExact;
    stringCompareExact = mode;
    return previous;
}

namespace {

// stricmp: folds A-Z to a-z and stops at the first NUL of either side.
int compareIgnoringCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = tolower(static_cast<unsigned char>(*a));
        int y = tolower(static_cast<unsigned char>(*b));
        if (x != y) return x - y;
        if (x == 0) return 0;
    }
}

}  // namespace

bool operator==(const YxCString& a, const YxCString& b) {
    if (a.length() != b.length()) return false;
    if (stringCompareExact) return memcmp(a.data(), b.data(), a.length()) == 0;
    return compareIgnoringCase(a.data(), b.data()) == 0;
}

bool operator!=(const YxCString& a, const YxCString& b) { return !(a == b); }

bool operator==(const YxCString& a, const char* b) {
    if (stringCompareExact) return strcmp(a.data(), b) == 0;
    return compareIgnoringCase(a.data(), b) == 0;
}

bool operator!=(const YxCString& a, const char* b) { return !(a == b); }
bool operator==(const char* a, const YxCString& b) { return b == a; }
bool operator!=(const char* a, const YxCString& b) { return !(b == a); }

bool operator<(const YxCString& a, const YxCString& b) { return a.compare(b, currentCaseMode()) < 0; }
bool operator>(const YxCString& a, const YxCString& b) { return a.compare(b, currentCaseMode()) > 0; }
bool operator<=(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) <= 0;
}
bool operator>=(const YxCString& a, const YxCString& b) {
    return a.compare(b, currentCaseMode()) >= 0;
}
bool operator<(const YxCString& a, const char* b) { return a.compare(b, currentCaseMode()) < 0; }
bool operator>(const YxCString& a, const char* b) { return a.compare(b, currentCaseMode()) > 0; }
bool operator<=(const YxCString& a, const char* b) { return a.compare(b, currentCaseMode()) <= 0; }
bool operator>=(const YxCString& a, const char* b) { return a.compare(b, currentCaseMode()) >= 0; }
bool operator<(const char* a, const YxCString& b) { return b.compare(a, currentCaseMode()) > 0; }
bool operator>(const char* a, const YxCString& b) { return b.compare(a, currentCaseMode()) < 0; }
bool operator<=(const char* a, const YxCString& b) { return b.compare(a, currentCaseMode()) >= 0; }
bool operator>=(const char* a, const YxCString& b) { return b.compare(a, currentCaseMode()) <= 0; }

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
