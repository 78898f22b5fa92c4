// The generator's name comparisons, all through the foundation's.
#include "generator/language/name_compare.h"

#include "foundation/yxcompare.h"
#include "foundation/yxstring.h"

int setNameCompareMode(int exact) {
    return setStringCompareMode(exact);
}

bool namesEqual(const std::string& left, const char* right) {
    return yxNamesEqual(left, right);
}

bool namesEqual(const std::string& left, const std::string& right) {
    return yxNamesEqual(left, right);
}

size_t findUnderMode(const std::string& line, const std::string& text) {
    return yxFindName(line, text);
}

std::string upperCased(const std::string& text) {
    return yxFoldedCopy(text);
}

std::string keyUnderMode(const std::string& text) {
    return yxNameKey(text);
}
