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

namespace {

// Eight bytes with their ASCII lower-case letters made upper case, every other byte as it is.
// A byte's high bit is set after adding 0x1F to its low seven bits when they are at least 'a',
// after adding 0x05 when they are beyond 'z'; no addition carries into the next byte.
inline uint64_t foldedBlock(uint64_t bytes) {
    const uint64_t lowBits = bytes & 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t fromA = lowBits + 0x1F1F1F1F1F1F1F1FULL;
    const uint64_t beyondZ = lowBits + 0x0505050505050505ULL;
    const uint64_t lower = fromA & ~beyondZ & ~bytes & 0x8080808080808080ULL;
    return bytes - (lower >> 2);
}

inline uint64_t blockAt(const char* p) {
    uint64_t block;
    memcpy(&block, p, 8);
    return block;
}

inline bool foldedPrefixEqual(const char* a, const char* b, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const uint64_t left = blockAt(a + i);
        const uint64_t right = blockAt(b + i);
        if (left != right && foldedBlock(left) != foldedBlock(right))
            return false;
    }
    for (; i < count; ++i)
        if (yxFoldedChar(a[i]) != yxFoldedChar(b[i]))
            return false;
    return true;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Texts at least this long (from the start) are searched by skipping: the skip table costs about
// as much as a scan of that many bytes.
constexpr size_t kSkipSearchLength = 256;

// Case-folded search that steps by the last byte of each place (Horspool), from a table of raw
// bytes in which both cases of a letter step alike and the pattern's last byte steps 0, so that
// only the places that end in it are compared: the first match from start, as the plain scan
// finds it.
size_t foldedSkipSearch(const char* text, size_t length, const char* pattern, size_t patternLength,
                        size_t start) {
    const size_t last = patternLength - 1;
    const size_t longest = patternLength < 255 ? patternLength : 255;
    unsigned char shift[256];
    memset(shift, int(longest), sizeof shift);
    const auto setShift = [&shift](char c, size_t by) {
        shift[static_cast<unsigned char>(yxFoldedChar(c))] = static_cast<unsigned char>(by);
        if (c >= 'a' && c <= 'z')
            shift[static_cast<unsigned char>(c)] = static_cast<unsigned char>(by);
        else if (c >= 'A' && c <= 'Z')
            shift[static_cast<unsigned char>(c - 'A' + 'a')] = static_cast<unsigned char>(by);
    };
    for (size_t i = last > 255 ? last - 255 : 0; i < last; ++i)
        setShift(pattern[i], last - i);
    const size_t lastStep = shift[static_cast<unsigned char>(pattern[last])];
    setShift(pattern[last], 0);
    for (size_t at = start; at + patternLength <= length;) {
        const size_t step = shift[static_cast<unsigned char>(text[at + last])];
        if (step != 0) {
            at += step;
            continue;
        }
        if (foldedPrefixEqual(text + at, pattern, last))
            return at;
        at += lastStep;
    }
    return std::string_view::npos;
}

}  // namespace

bool yxPrefixEqual(const char* a, const char* b, size_t count, YxCString::CaseMode mode) {
    if (count == 0)
        return true;
    if (mode == YxCString::exactCase)
        return memcmp(a, b, count) == 0;
    return foldedPrefixEqual(a, b, count);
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
    if (patternLength >= 3 && length - start >= kSkipSearchLength)
        return foldedSkipSearch(text, length, pattern, patternLength, start);
    const char* const limit = text + (length - patternLength) + 1;  // last place a match begins
    const char first = pattern[0];
    if (!isAsciiLetter(first)) {
        // A first byte that folds to itself alone is found with memchr.
        for (const char* at = text + start; at < limit; ++at) {
            at = static_cast<const char*>(memchr(at, first, size_t(limit - at)));
            if (at == nullptr)
                break;
            if (foldedPrefixEqual(at + 1, pattern + 1, patternLength - 1))
                return size_t(at - text);
        }
        return std::string_view::npos;
    }
    // Only the places whose first letter matches are compared in full. Eight places at a time
    // are passed over when no byte of the block folds to that letter.
    const char folded = yxFoldedChar(first);
    const uint64_t wanted = 0x0101010101010101ULL * static_cast<unsigned char>(folded);
    const char* const end = text + length;
    const char* at = text + start;
    while (at + 8 <= end && at < limit) {
        const uint64_t differences = foldedBlock(blockAt(at)) ^ wanted;
        const bool anyEqual =
            ((differences - 0x0101010101010101ULL) & ~differences & 0x8080808080808080ULL) != 0;
        if (!anyEqual) {
            at += 8;
            continue;
        }
        for (const char* stop = at + 8; at < stop && at < limit; ++at)
            if (yxFoldedChar(*at) == folded &&
                foldedPrefixEqual(at + 1, pattern + 1, patternLength - 1))
                return size_t(at - text);
    }
    for (; at < limit; ++at)
        if (yxFoldedChar(*at) == folded &&
            foldedPrefixEqual(at + 1, pattern + 1, patternLength - 1))
            return size_t(at - text);
    return std::string_view::npos;
}

uint64_t yxFoldedQuickHash(std::string_view text) {
    const uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
    const char* p = text.data();
    const size_t n = text.size();
    uint64_t hash = uint64_t(n) * multiplier;
    const auto mix = [&hash, multiplier](uint64_t folded) {
        hash = (hash ^ folded) * multiplier;
        hash ^= hash >> 29;
    };
    // Short ends are read as overlapping loads: every byte counts, each folded where it stands.
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            mix(foldedBlock(blockAt(p + i)));
        if (i < n)
            mix(foldedBlock(blockAt(p + n - 8)));
    } else if (n >= 4) {
        uint32_t low;
        uint32_t high;
        memcpy(&low, p, 4);
        memcpy(&high, p + n - 4, 4);
        mix(foldedBlock(uint64_t(low) | uint64_t(high) << 32));
    } else if (n > 0) {
        const auto byte = [](char c) {
            return uint64_t(static_cast<unsigned char>(yxFoldedChar(c)));
        };
        mix(byte(p[0]) | byte(p[n / 2]) << 8 | byte(p[n - 1]) << 16);
    }
    return hash;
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
