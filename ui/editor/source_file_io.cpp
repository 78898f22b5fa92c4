#include "ui/editor/source_file_io.h"

#include <sys/stat.h>

#include <new>

#include "foundation/file_io.h"

SourceFileLoad readSourceFile(const std::string& path, size_t maxLength, std::string& text) {
    text.clear();
    if (path.empty() || maxLength == 0)
        return SourceFileLoad::Unreadable;
    FileRead result;
    try {
        result = readWholeFile(path, text, maxLength - 1);
    } catch (const std::bad_alloc&) {
        text.clear();
        return SourceFileLoad::TooLarge;
    }
    switch (result) {
    case FileRead::Read:
        break;
    case FileRead::TooLarge:
        return SourceFileLoad::TooLarge;
    default:
        return SourceFileLoad::Unreadable;
    }
    if (text.find('\0') != std::string::npos) {
        text.clear();
        return SourceFileLoad::HoldsNul;
    }
    return SourceFileLoad::Loaded;
}

bool writeSourceFile(const std::string& path, std::string_view text) {
    if (path.empty())
        return false;
    // The safe writer renames its new file over the target, which a read-only file would not
    // stop everywhere: a read-only file is refused here.
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        return false;
    return writeFileSafely(path, text);
}
