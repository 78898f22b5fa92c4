/*
 * Prepares the save dialog's strings without calling Windows. A name beginning with "*" is taken
 * as a pattern: it leaves the name field empty and only supplies an extension.
 */
#include "ui/editor/save_file_filters.h"

#include <cstring>

namespace {

const char* const kAllFilesFilter[] = {"All Files (*.*)", "*.*", nullptr};

bool isPattern(const char* name) {
    return name[0] == '*';
}

}  // namespace

std::string saveDialogFilterText(const char* const* filters) {
    if (!filters)
        filters = kAllFilesFilter;
    std::string text;
    // "All (*.*)" with "*.*" becomes 9 + 1 + 3 + 1 + 1 = 15 bytes. The NULs are part of the
    // string, so its size() counts them.
    for (const char* const* entry = filters; *entry; ++entry) {
        text += *entry;
        text += '\0';
    }
    text += '\0';
    return text;
}

std::string saveDialogInitialName(const char* initialName) {
    if (!initialName || isPattern(initialName))
        return std::string();
    std::string name(initialName);
    if (name.size() >= kSaveFileNameSize)
        name.resize(kSaveFileNameSize - 1);
    return name;
}

std::string saveDialogDefaultExtension(const char* initialName, const char* const* filters) {
    if (!initialName)
        return std::string();
    std::string extension;
    if (isPattern(initialName)) {
        // "*.java" gives "java"; "*" and "*." are too short to hold an extension and give none.
        if (std::strlen(initialName) > 2)
            extension = initialName + 2;
    } else {
        const std::string name(initialName);
        const size_t namePart = name.find_last_of("\\/:");
        const size_t fileStart = namePart == std::string::npos ? 0 : namePart + 1;
        const size_t dot = name.find_last_of('.');
        // In "C:\a.b\readme" the file part starts at 7 and the last dot is at 4, so the name has
        // no extension and the first filter's pattern is taken.
        if (dot != std::string::npos && dot >= fileStart)
            extension = name.substr(dot + 1);
        else if (filters && filters[0] && filters[1])
            extension = filters[1];
    }
    // A filter pattern such as "*.*" taken above ends here as no extension.
    if (!extension.empty() && extension[0] == '*')
        extension.clear();
    return extension;
}
