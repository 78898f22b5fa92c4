#include "objects/name_compare.h"

#include <cctype>
#include <cstring>

namespace object_names {

bool equal(const YxCString& name, const char* text) {
    return name == text;
}

bool prefixEqual(const char* left, const char* right, size_t count) {
    if (stringCompareExact) {
        return std::memcmp(left, right, count) == 0;
    }
    for (size_t i = 0; i < count; ++i) {
        if (std::tolower(static_cast<unsigned char>(left[i])) !=
            std::tolower(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

unsigned foldedHash(const char* name, unsigned length) {
    // The folded hash of strings: h = length, then for each character
    // h = (h rotated left by 5) XOR its upper-case form.
    uint32_t hash = length;
    for (unsigned i = 0; i < length; ++i) {
        const uint32_t folded = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(name[i])));
        hash = ((hash << 5) | (hash >> 27)) ^ folded;
    }
    return hash;
}

}  // namespace object_names
