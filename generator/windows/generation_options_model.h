// The Generation Options dialog's state apart from its window: the mode, the six additional
// files, the modules of the application and which of them are proposed, and the options array
// that OK writes. The window mirrors this state in its controls.
#pragma once

#include <string>
#include <vector>

class ObjectInstance;

// The ids of the mode buttons, which are the mode's values.
enum GenerationMode : int { kCompleteMode = 302, kIncrementalMode = 303, kNoneMode = 304 };

// The additional files, in the order of the options string's positions 2 to 7.
enum AdditionalFile : int {
    kAppHeaderFile,
    kMakefileFile,
    kLinkerDefinitionFile,
    kResourceHeaderFile,
    kResourceFileFile,
    kDialogResourcesFile,
    kAdditionalFileCount
};

// The options string when the array holds none: Complete mode, every file.
constexpr const char* kDefaultGenerationOptions = "0YYYYYY";
constexpr int kGenerationOptionsLength = 7;

// The file system as the incremental proposal sees it: whether a file exists in the current
// directory and its modification time in seconds since 1970 (0 when it cannot be read).
class ModuleFileProbe {
public:
    virtual ~ModuleFileProbe();
    virtual bool exists(const std::string& path) = 0;
    virtual long modificationTime(const std::string& path) = 0;
};
// The probe of the real file system.
ModuleFileProbe& diskModuleFiles();

struct GenerationOptionsState {
    int mode = kCompleteMode;
    bool files[kAdditionalFileCount] = {};
    std::vector<bool> selected;  // one flag per module entry
    bool moduleListEnabled = false;
};

// The mode that the array's first element asks for; only its first character is read, and only
// when the element has the options string's full length.
int initialGenerationMode(const std::vector<std::string>& options);

// The module list's entries: the default module as the first 8 characters of the application's
// "Name" with " (default)", lower-cased, then every further "ModuleName" of its dialogs and then
// its windows, lower-cased, once each.
std::vector<std::string> generationModuleEntries(ObjectInstance& application);

// An entry's module name: the text before " (default)".
std::string moduleOfEntry(const std::string& entry);

// Brings the module selection, the list's enabling and the file flags in line with state.mode.
void applyGenerationMode(GenerationOptionsState& state, ObjectInstance& application,
                         const std::vector<std::string>& entries, ModuleFileProbe& files);

// The seven-character options string of the state.
std::string generationOptionsString(const GenerationOptionsState& state);

// What OK does: the array becomes the options string followed by the selected modules' names,
// and every dialog's and window's "PrevModule" is emptied.
void storeGenerationOptions(const GenerationOptionsState& state, ObjectInstance& application,
                            const std::vector<std::string>& entries,
                            std::vector<std::string>& options);
