/*
 * Wraps the Win32 and C runtime calls for drives, directories, listings and file times. Texts are
 * fetched by asking for the size first or by letting the runtime allocate, and failures come back
 * as empty texts, -1 or 0 instead of exceptions.
 */
#include "ui/system/directories.h"

#include <windows.h>

#include <direct.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

std::string currentDirectory() {
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    if (needed == 0)
        return std::string();
    std::vector<char> buffer(needed + 1);
    const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    // On success the length leaves out the terminating null. A value that reaches the buffer's
    // size means the directory's name grew between the two calls.
    return length > 0 && length < buffer.size() ? std::string(buffer.data(), length)
                                                : std::string();
}

}  // namespace

std::string getOptionsDirectory() {
    const DWORD needed = GetEnvironmentVariableA("VUZEDUROZEVU", nullptr, 0);
    if (needed > 0) {
        std::vector<char> buffer(needed + 1);
        const DWORD length = GetEnvironmentVariableA("VUZEDUROZEVU", buffer.data(),
                                                     static_cast<DWORD>(buffer.size()));
        // A variable that is set but empty gives length 0 here and falls through to the current
        // directory.
        if (length > 0 && length < buffer.size())
            return std::string(buffer.data(), length);
    }
    return currentDirectory();
}

int setCurrentDirectory(const char* path, int pathIsFile) {
    std::string copy(path ? path : "");
    // "C:\IMAGES" becomes "C:\IMAGES\*.*", which splits into "C:" and "\IMAGES\"; "C:" alone gives
    // the root.
    if (!pathIsFile)
        copy += "\\*.*";  // the whole path becomes the directory part
    // Drive, then the directory part up to the last separator.
    std::string drive;
    if (copy.size() >= 2 && copy[1] == ':' && std::isalpha(static_cast<unsigned char>(copy[0]))) {
        drive = copy.substr(0, 2);
        copy = copy.substr(2);
    }
    const size_t last = copy.find_last_of("\\/");
    std::string directory = last == std::string::npos ? std::string() : copy.substr(0, last + 1);
    // The drive must change first, because the directory no longer carries its letter and _chdir
    // would apply it to the old drive. "c:" gives 'C' - 'A' + 1 = 3.
    if (!drive.empty() &&
        changeDrive(std::toupper(static_cast<unsigned char>(drive[0])) - 'A' + 1) != 0)
        return -1;
    // The trailing separator goes, except for the root.
    if (directory.size() > 1)
        directory.pop_back();
    // A bare file name has no directory part, so the drive change, if any, was all there was to
    // do.
    if (directory.empty())
        return 0;
    return _chdir(directory.c_str()) == 0 ? 0 : -1;
}

int changeDrive(int driveNumber) {
    return _chdrive(driveNumber) == 0 ? 0 : -1;
}

int currentDrive() {
    return _getdrive();
}

std::string getDriveDirectory(int driveNumber) {
    char* directory = _getdcwd(driveNumber, nullptr, 0);  // allocated to fit
    if (!directory)
        return std::string();
    std::string result(directory);
    std::free(directory);
    return result;
}

FileList::FileList(const char* pattern) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern ? pattern : "", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // Nothing is filtered, so subdirectories that match the pattern are listed too.
        append(new FileEntry{YxCString(found.cFileName), found.nFileSizeLow});
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

FileList::~FileList() {
    clearAndDestroy();
}

std::time_t currentTime() {
    return std::time(nullptr);
}

std::time_t fileModificationTime(const char* path) {
    struct _stat status;
    if (!path || _stat(path, &status) != 0)
        return 0;
    return status.st_mtime;
}
