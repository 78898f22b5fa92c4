// Reading and writing the system options file, and the list-valued options kept in it.
#pragma once

#include <string>
#include <vector>

class ObjectInstance;
class RecentFiles;

enum class OptionsLoad {
    Loaded,   // options holds the file's object
    Missing,  // no file: the caller builds the defaults
    Refused,  // a wrong header, a damaged body or a read error, reported with message 102
              // (after 114 or 115 for a header); the file is left untouched
};

// options receives a new object owned by the caller when the result is Loaded, else null.
OptionsLoad loadSystemOptionsFile(const std::string& path, ObjectInstance*& options);
// Writes the whole options object through the safe writer: false when the file could not be
// written, and the previous file is then as it was.
bool saveSystemOptionsFile(const std::string& path, const ObjectInstance& options);

// Every value of a list-valued option, value 0 first; empty when the option is absent.
std::vector<std::string> optionValues(ObjectInstance& options, const char* key);
// Replaces every value of the option (creating it) by the given ones.
void setOptionValues(ObjectInstance& options, const char* key,
                     const std::vector<std::string>& values);
// "MRUFiles" = the newest four recent files, oldest of them first.
void storeRecentFiles(ObjectInstance& options, const RecentFiles& recentFiles);
// A flag option is on when its text is "Y" under the program-wide mode.
bool optionFlag(ObjectInstance& options, const char* key);
