// The generator's name comparisons, all through the foundation's.
#include "generator/language/name_compare.h"

#include "foundation/yxcompare.h"
#include "foundation/yxstring.h"

// The mode belongs to the whole program, so a caller that changes it for a while must pass the
// answered value back afterwards.
int setNameCompareMode(int exact) {
    return setStringCompareMode(exact);
}

size_t findUnderMode(const std::string& line, const std::string& text) {
    return yxFindName(line, text);
}

std::string upperCased(const std::string& text) {
    return yxFoldedCopy(text);
}

std::string keyUnderMode(std::string_view text) {
    return yxNameKey(text);
}
