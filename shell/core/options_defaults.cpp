/*
 * Forms the starting options in two stages: an ordered list of keys and texts, then an object that
 * takes each pair as a property. A new default therefore needs only an entry in the list.
 */
#include "shell/core/options_defaults.h"

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"

std::string joinHomePath(const std::string& directory, const std::string& name) {
    // The separator is added unconditionally, so "c:\ide" and "drivers" give "c:\ide\drivers"; the
    // directory is expected without a trailing backslash.
    return directory + '\\' + name;
}

OptionDefaults systemOptionDefaults(const std::string& homeDirectory,
                                    const char* qarvoEnvironment) {
    // Only null selects the default directory; an empty text is kept as given.
    const std::string qarvoDir = qarvoEnvironment ? qarvoEnvironment : kDefaultQarvoDir;
    // The build script's path is quoted: a home directory with a blank stays one word on the
    // command line.
    const std::string makeCmd = "\"" + joinHomePath(homeDirectory, "build.bat") + "\" %s";
    // The "%s" in the commands is stored unfilled, to be replaced when a command line is formed.
    return {
        {"isA", "System"},
        {"Name", "SystemOptions"},
        {"QarvoDir", qarvoDir},
        {"DriverDir", joinHomePath(homeDirectory, "drivers")},
        {"BackupDir", joinHomePath(homeDirectory, "backups")},
        {"CommonDir", joinHomePath(homeDirectory, "objlib")},
        {"Compiler", "Microsoft Visual C++"},
        {"Target", "1"},
        {"UseCtl3d", "N"},
        {"UseLumo", "Y"},
        {"UseDebug", "Y"},
        {"GenMakefile", "Y"},
        {"Backups", "Y"},
        {"DriverExtension", "*.sdv"},
        {"SourceExtension", ".java"},
        {"RunAppletCmd", "appletviewer %s.html"},
        {"RunAppCmd", "javaw %s"},
        {"MakeCmd", makeCmd},
    };
}

ObjectInstance* makeDefaultSystemOptions(const std::string& homeDirectory,
                                         const char* qarvoEnvironment) {
    auto* options = new ObjectInstance();
    for (const auto& [key, value] : systemOptionDefaults(homeDirectory, qarvoEnvironment)) {
        options->setProperty(key.c_str(), toYxCString(value));
    }
    // Called for its effect: asking for the container adds it to the object, after the properties.
    options->container("LibEntries");
    return options;
}
