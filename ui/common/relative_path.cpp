/*
 * Splits a file name into directory and file part, then compares the directory with the working
 * directory to decide how much of the front can be dropped. The comparison works on text alone;
 * the disk is asked only whether the lower-cased name exists. Both directories lose one trailing
 * separator first, so "C:\work\" and "C:\work" compare equal.
 */
#include "ui/common/relative_path.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowerCase(a) == lowerCase(b);
}

std::string withoutTrailingSeparator(std::string path) {
    if (!path.empty() && isSeparator(path.back()))
        path.pop_back();
    return path;
}

}  // namespace

std::string makeRelativePath(const char* fileName, const char* workingDirectory) {
    std::string name(fileName ? fileName : "");
    const std::string lowered = lowerCase(name);
    std::error_code error;
    // With the error_code overload a failed lookup answers false instead of throwing, so the name
    // then keeps its case.
    if (std::filesystem::exists(std::filesystem::path(lowered), error))
        name = lowered;

    // Drive and directory, without the trailing separator, and the file name with extension.
    size_t split = name.find_last_of("\\/");
    if (split == std::string::npos && name.size() >= 2 && name[1] == ':')
        split = 1;  // "C:name": the drive alone
    const std::string directory = split == std::string::npos
                                      ? std::string()
                                      : withoutTrailingSeparator(name.substr(0, split + 1));
    const std::string file = split == std::string::npos ? name : name.substr(split + 1);
    const std::string working = withoutTrailingSeparator(workingDirectory ? workingDirectory : "");

    // With working directory "C:\work", "C:\work\sub\a.txt" has the directory "C:\work\sub"; the
    // character at index 7 is a separator, so "sub/a.txt" results. "C:\workshop\a.txt" has "s"
    // there and stays whole.
    std::string result = name;
    if (equalIgnoringCase(directory, working)) {
        result = file;
    } else if (directory.size() > working.size() + 1 &&
               equalIgnoringCase(directory.substr(0, working.size()), working) &&
               isSeparator(directory[working.size()])) {
        result = directory.substr(working.size() + 1) + '\\' + file;
    }
    for (char& c : result) {
        if (c == '\\')
            c = '/';
    }
    return result;
}
