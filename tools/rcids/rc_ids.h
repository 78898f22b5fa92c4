// Finds resource ids and string ids that a resource script defines twice. The script is read as
// the C preprocessor leaves it, with its line markers: ids are numbers by then, and every
// definition keeps the file and line it came from. Only text from .rc files counts; what the
// included headers leave behind is skipped.
#pragma once

#include <string>
#include <vector>

namespace rcids {

struct Definition {
    std::string what;   // "string 116", "BITMAP 565", "DIALOG ABOUTBOX"
    std::string place;  // "file:line"
};

struct ScanResult {
    std::vector<Definition> definitions;  // in script order
    std::vector<std::string> errors;      // "file:line: text": ids the scan cannot read
};

ScanResult scanScript(const std::string& preprocessed);

// One message per id defined more than once, naming the first place and each later one.
std::vector<std::string> findDuplicates(const std::vector<Definition>& definitions);

}  // namespace rcids
