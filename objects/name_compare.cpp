/*
 * Compares prefixes without regard to letter case unless stringCompareExact is set; equal leaves
 * the rule to YxCString's operator.
 */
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
        // tolower is undefined for negative values, so bytes above 127 pass as unsigned char.
        if (std::tolower(static_cast<unsigned char>(left[i])) !=
            std::tolower(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace object_names
