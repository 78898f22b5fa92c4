// The current drive and directory, directory listings and file times (Win32: drive letters).
// Texts of any length: no routine here has a fixed buffer.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "foundation/yxcollections.h"
#include "foundation/yxstring.h"

// The directory of the system options file: the environment variable "VUZEDUROZEVU" when it is
// set, else the current directory.
std::string getOptionsDirectory();

// Makes the drive and directory of the path current (of its directory part when pathIsFile is
// set). Answers 0 on success and -1 on failure, so callers also use it as a test whether a
// directory exists.
int setCurrentDirectory(const char* path, int pathIsFile);
// Drives are numbered from A = 1. changeDrive answers 0 or -1.
int changeDrive(int driveNumber);
int currentDrive();
// The current directory of the drive, or an empty text when the drive has none.
std::string getDriveDirectory(int driveNumber);

// One entry of a directory listing: the name without directory, and the size in bytes.
struct FileEntry {
    YxCString name;
    std::uint32_t size;
};

// Every directory entry matching a wildcard pattern such as "C:\IMAGES\*.bmp", in the order the
// system's search gives them. It owns its entries.
class FileList : public YxTPtrChain<FileEntry> {
public:
    explicit FileList(const char* pattern);
    ~FileList();
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;
};

// Seconds since 1 January 1970.
std::time_t currentTime();
// The file's last modification in the same unit, or 0 when its status cannot be read.
std::time_t fileModificationTime(const char* path);
