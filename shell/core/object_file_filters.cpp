/*
 * Builds the filter pairs of a file dialog and recognises dialog script paths. Definitions are
 * first reduced to type names and extensions, then turned into pairs in their own order or in that
 * of the allowed names. Both ways use the same step for adding a pair, so missing extensions and
 * dialog scripts are treated alike.
 */
#include "shell/core/object_file_filters.h"

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"

namespace {

// The result points into the vector and holds only while that is unchanged; of equal names the
// first wins.
const ObjectFileType* findType(const std::vector<ObjectFileType>& types, std::string_view name) {
    for (const ObjectFileType& type : types) {
        if (yxNamesEqual(type.typeName, name)) {
            return &type;
        }
    }
    return nullptr;
}

void addFilter(std::vector<FileFilter>& filters, const ObjectFileType& type,
               bool allowDialogScripts) {
    if (type.extension.empty()) {
        return;
    }
    filters.push_back({type.typeName, "*." + type.extension});
    if (allowDialogScripts && yxNamesEqual(type.typeName, "Dialog")) {
        filters.push_back({"Dialog Script", "*.dlg;*.rc"});
    }
}

}  // namespace

std::vector<ObjectFileType> objectFileTypesOf(const std::vector<ObjectDefinition*>& definitions) {
    std::vector<ObjectFileType> types;
    for (const ObjectDefinition* definition : definitions) {
        types.push_back(
            {toStdString(definition->typeName()), toStdString(definition->fileExtension())});
    }
    return types;
}

std::vector<FileFilter> objectFileFilters(const std::vector<ObjectFileType>& types,
                                          const std::vector<std::string>* allowedTypes,
                                          bool allowDialogScripts) {
    std::vector<FileFilter> filters;
    // Null means no limit, whereas an empty list allows nothing and gives no filters.
    if (!allowedTypes) {
        for (const ObjectFileType& type : types) {
            addFilter(filters, type, allowDialogScripts);
        }
        return filters;
    }
    for (const std::string& name : *allowedTypes) {
        // A name without a type is passed over, and a name listed twice gives its pair twice.
        if (const ObjectFileType* type = findType(types, name)) {
            addFilter(filters, *type, allowDialogScripts);
        }
    }
    return filters;
}

bool isDialogScriptPath(std::string_view path) {
    const size_t nameStart = path.find_last_of("\\/:");
    const size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a directory: "c:\forms.rc\main" has its dot at 8
    // and its last separator at 11, so it is no script.
    if (dot == std::string_view::npos || (nameStart != std::string_view::npos && dot < nameStart)) {
        return false;
    }
    const std::string_view extension = path.substr(dot);
    return yxNamesEqual(extension, ".dlg", YxCString::foldCase) ||
           yxNamesEqual(extension, ".rc", YxCString::foldCase);
}
