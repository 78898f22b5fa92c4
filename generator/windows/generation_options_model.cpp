/*
 * Works out what the dialog proposes and turns the accepted state into the options array.
 * generationModuleEntries() makes the module list, applyGenerationMode() sets the selection and
 * file flags for a mode, and storeGenerationOptions() writes the result. Entry i and selected[i]
 * belong together, so the entries must not change between these calls. Incremental mode compares
 * the objects' time stamps with those of the module headers, which it reads through a
 * ModuleFileProbe.
 */
#include "generator/windows/generation_options_model.h"

#include <sys/stat.h>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_instance.h"

namespace {

constexpr const char* kDefaultSuffix = " (default)";
constexpr size_t kAppNameLength = 8;
const char* const kModuleContainers[] = {"Dialogs", "Windows"};

// Changes only the letters A to Z, whatever the locale; other bytes pass through.
std::string lowerCased(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The shortened name also forms the default module's header name: "customerbase" gives "customer"
// and so "customer.hpp".
std::string applicationName(ObjectInstance& application) {
    return toStdString(application.getProperty("Name")).substr(0, kAppNameLength);
}

std::string property(ObjectInstance& object, const char* name) {
    return toStdString(object.getProperty(name));
}

// Whether the object belongs to the module, under its module name or its previous one; an
// empty name belongs to the default module.
bool countsFor(ObjectInstance& object, const std::string& module) {
    const bool isDefault = module == "Default";
    // The previous name counts too, so that a moved object touches both modules: with "ModuleName"
    // "billing" and "PrevModule" "orders" it counts for billing and for orders.
    for (const char* name : {"ModuleName", "PrevModule"}) {
        const std::string value = property(object, name);
        if (yxNamesEqual(value, module) || (value.empty() && isDefault))
            return true;
    }
    return false;
}

class DiskModuleFiles : public ModuleFileProbe {
public:
    bool exists(const std::string& path) override {
        struct stat status;
        return stat(path.c_str(), &status) == 0;
    }
    long modificationTime(const std::string& path) override {
        struct stat status;
        if (stat(path.c_str(), &status) != 0)
            return 0;
        return long(status.st_mtime);
    }
};

void proposeIncremental(GenerationOptionsState& state, ObjectInstance& application,
                        const std::vector<std::string>& entries, ModuleFileProbe& files) {
    const std::string appName = applicationName(application);
    bool headerMissing = false;
    bool defaultSelected = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string module = moduleOfEntry(entries[i]);
        // Must be formed before the module is renamed below. For an application "orders" the
        // header is "orders.hpp", while the objects are matched against "Default".
        const std::string header = module + ".hpp";
        if (yxNamesEqual(module, appName))
            module = "Default";
        long stamp = 0;
        if (!files.exists(header))
            headerMissing = true;
        else
            stamp = files.modificationTime(header);
        // A missing header, or one whose time cannot be read, selects the module without looking
        // at its objects.
        if (stamp == 0) {
            state.selected[i] = true;
            continue;
        }
        for (const char* containerName : kModuleContainers) {
            for (ObjectInstance* object : *application.container(containerName)) {
                // Only a later stamp counts: against a header time of 1000, an object at 1001
                // selects the module and one at 1000 does not.
                if (countsFor(*object, module) && object->getLongProperty("TimeStamp") > stamp) {
                    state.selected[i] = true;
                    if (module == "Default")
                        defaultSelected = true;
                    // Leaves only the loop over this container; the next container is still
                    // searched, but can only set the same flags again.
                    break;
                }
            }
        }
    }
    // One missing header is enough to propose the application header and the makefile, and the
    // linker definition file if there is none yet. With all headers present, the application
    // header is proposed only when a newer object selected the default module.
    if (headerMissing) {
        state.files[kAppHeaderFile] = true;
        state.files[kMakefileFile] = true;
        state.files[kLinkerDefinitionFile] = !files.exists(appName + ".def");
    } else {
        state.files[kAppHeaderFile] = defaultSelected;
        state.files[kMakefileFile] = false;
        state.files[kLinkerDefinitionFile] = false;
    }
    state.files[kResourceHeaderFile] = true;
    state.files[kResourceFileFile] = true;
    state.files[kDialogResourcesFile] = true;
}

}  // namespace

ModuleFileProbe::~ModuleFileProbe() = default;

ModuleFileProbe& diskModuleFiles() {
    // Made at the first call and kept until the program ends, so the reference handed out stays
    // valid for callers that hold it.
    static DiskModuleFiles files;
    return files;
}

int initialGenerationMode(const std::vector<std::string>& options) {
    // The length test comes before the character is used: "1NNNNNN" gives Incremental, while "1YY"
    // is too short and falls back to the default string's Complete. An unknown first character
    // also means Complete.
    const char mode = !options.empty() && options[0].size() >= size_t(kGenerationOptionsLength)
                          ? options[0][0]
                          : kDefaultGenerationOptions[0];
    if (mode == '1')
        return kIncrementalMode;
    if (mode == '2')
        return kNoneMode;
    return kCompleteMode;
}

std::string moduleOfEntry(const std::string& entry) {
    // Without the suffix find() gives npos and the whole entry is returned: "orders (default)"
    // becomes "orders", "billing" stays as it is.
    return entry.substr(0, entry.find(kDefaultSuffix));
}

std::vector<std::string> generationModuleEntries(ObjectInstance& application) {
    const std::string appName = applicationName(application);
    std::vector<std::string> entries{lowerCased(appName + kDefaultSuffix)};
    for (const char* containerName : kModuleContainers) {
        for (ObjectInstance* object : *application.container(containerName)) {
            const std::string module = lowerCased(property(*object, "ModuleName"));
            // These names all mean the default module, which is already the first entry. The
            // application name needs its own test, because that entry carries the suffix and the
            // search for duplicates below would not match it.
            if (module.empty() || yxNamesEqual(module, "default") || yxNamesEqual(module, appName))
                continue;
            bool known = false;
            for (const std::string& entry : entries)
                known = known || yxNamesEqual(entry, module);
            if (!known)
                entries.push_back(module);
        }
    }
    return entries;
}

void applyGenerationMode(GenerationOptionsState& state, ObjectInstance& application,
                         const std::vector<std::string>& entries, ModuleFileProbe& files) {
    // Sizes the flags for the entries before proposeIncremental() writes them by index. Complete
    // and None leave every module unselected, and None also leaves the file flags as they were.
    state.selected.assign(entries.size(), false);
    state.moduleListEnabled = state.mode == kIncrementalMode;
    if (state.mode == kCompleteMode) {
        for (bool& file : state.files)
            file = true;
    } else if (state.mode == kIncrementalMode) {
        proposeIncremental(state, application, entries, files);
    }
}

std::string generationOptionsString(const GenerationOptionsState& state) {
    std::string options = "0";
    if (state.mode == kIncrementalMode)
        options = "1";
    if (state.mode == kNoneMode)
        options = "2";
    // Relies on the flags standing in the order of the string's positions. Incremental mode with
    // only the three resource files set gives "1NNNYYY".
    for (bool file : state.files)
        options += file ? 'Y' : 'N';
    return options;
}

void storeGenerationOptions(const GenerationOptionsState& state, ObjectInstance& application,
                            const std::vector<std::string>& entries,
                            std::vector<std::string>& options) {
    // Drops the old contents first, so the options string is always element 0. With only billing
    // selected, the array becomes "1NNNYYY", "billing".
    options.assign(1, generationOptionsString(state));
    for (size_t i = 0; i < entries.size() && i < state.selected.size(); ++i)
        if (state.selected[i])
            options.push_back(moduleOfEntry(entries[i]));
    // Runs in every mode and for every object, whether or not its module was selected.
    for (const char* containerName : kModuleContainers)
        for (ObjectInstance* object : *application.container(containerName))
            object->setProperty("PrevModule", YxCString(""));
}
