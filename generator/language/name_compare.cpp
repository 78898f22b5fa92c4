#include "generator/language/name_compare.h"

#include <algorithm>

#include "foundation/yxstring.h"

namespace {

char folded(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool exactMode() {
    return stringCompareExact != 0;
}

}  // namespace

int setNameCompareMode(int exact) {
    return setStringCompareMode(exact);
}

bool namesEqual(const std::string& left, const char* right) {
    const bool exact = exactMode();
    size_t i = 0;
    for (; i < left.size(); ++i) {
        const char r = right[i];
        if (r == '\0' || (exact ? left[i] != r : folded(left[i]) != folded(r))) {
            return false;
        }
    }
    return right[i] == '\0';
}

bool namesEqual(const std::string& left, const std::string& right) {
    if (left.size() != right.size()) {
        return false;
    }
    if (exactMode()) {
        return left == right;
    }
    for (size_t i = 0; i < left.size(); ++i) {
        if (folded(left[i]) != folded(right[i])) {
            return false;
        }
    }
    return true;
}

size_t findUnderMode(const std::string& line, const std::string& text) {
    if (exactMode()) {
        return line.find(text);
    }
    auto at = std::search(line.begin(), line.end(), text.begin(), text.end(),
                          [](char a, char b) { return folded(a) == folded(b); });
    return at == line.end() && !text.empty() ? std::string::npos
                                             : static_cast<size_t>(at - line.begin());
}

std::string upperCased(const std::string& text) {
    std::string result(text);
    for (char& c : result) {
        c = folded(c);
    }
    return result;
}

std::string keyUnderMode(const std::string& text) {
    return exactMode() ? text : upperCased(text);
}
