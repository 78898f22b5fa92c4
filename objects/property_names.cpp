#include "objects/property_names.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// Far more names than any set of object definitions uses; names made up at run time beyond
// that, and long ones, are not kept.
constexpr size_t kMostNames = 4096;
constexpr size_t kLongestName = 64;

std::unordered_map<std::string, YxCString>& names() {
    static std::unordered_map<std::string, YxCString> table;
    return table;
}

}  // namespace

YxCString sharedPropertyName(const char* name) {
    const size_t length = std::strlen(name);
    if (length > kLongestName)
        return YxCString(name);
    std::unordered_map<std::string, YxCString>& table = names();
    std::string key(name, length);
    auto found = table.find(key);
    if (found != table.end())
        return found->second;
    if (table.size() >= kMostNames)
        return YxCString(name);
    return table.emplace(std::move(key), YxCString(name)).first->second;
}
