// The filter list of the open dialog for object files: one pair per object type that has a
// file extension, optionally limited to the types a container allows, with the dialog scripts
// offered right after the type "Dialog".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ObjectDefinition;

struct FileFilter {
    std::string description;
    std::string pattern;
    bool operator==(const FileFilter& o) const {
        return description == o.description && pattern == o.pattern;
    }
};

struct ObjectFileType {
    std::string typeName;
    std::string extension;
};

// The types and extensions of the definitions, in their order.
std::vector<ObjectFileType> objectFileTypesOf(const std::vector<ObjectDefinition*>& definitions);

// Without allowedTypes every type in order; with them the allowed types in their order that
// name a type (compared under the program-wide mode). Types without an extension give no pair.
// An empty result means the container holds no object stored in files.
std::vector<FileFilter> objectFileFilters(const std::vector<ObjectFileType>& types,
                                          const std::vector<std::string>* allowedTypes,
                                          bool allowDialogScripts);

// The chosen file is a dialog script: its extension is ".dlg" or ".rc", in any case.
bool isDialogScriptPath(std::string_view path);
