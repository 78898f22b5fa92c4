// The system options the designer starts from when no options file exists: the keys in the
// order they are created, with the directory defaults formed in the home directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ObjectInstance;

// The name of the options file in the options directory.
constexpr const char* kSystemOptionsFileName = "velsant.syd";

using OptionDefaults = std::vector<std::pair<std::string, std::string>>;

// The framework directory used when QARVODIR is not set.
constexpr const char* kDefaultQarvoDir = "c:\\qarvo";

// Directory and file name joined with the backslash the stored paths use.
std::string joinHomePath(const std::string& directory, const std::string& name);

// Every default key with its text, in creation order. qarvoEnvironment is the value of
// QARVODIR, or null when it is not set. The object library container "LibEntries" follows these
// keys (makeDefaultSystemOptions).
OptionDefaults systemOptionDefaults(const std::string& homeDirectory, const char* qarvoEnvironment);

// A new options object ("System") holding the defaults in order, then an empty "LibEntries"
// container for the object library's default entries. Owned by the caller.
ObjectInstance* makeDefaultSystemOptions(const std::string& homeDirectory,
                                         const char* qarvoEnvironment);
