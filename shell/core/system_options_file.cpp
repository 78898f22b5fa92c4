/*
 * Turns the options file into an object and back, and handles properties of that object as string
 * lists or Y flags. Loading reads the bytes first, so that a missing file can be told from one
 * that cannot be read. Setting values changes only the object in memory; a separate call to
 * saveSystemOptionsFile puts them on disk.
 */
#include "shell/core/system_options_file.h"

#include "foundation/file_io.h"
#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "objects/object_message_ids.h"
#include "objects/property_value.h"
#include "shell/core/recent_files.h"
#include "ui/messages/message_box.h"

OptionsLoad loadSystemOptionsFile(const std::string& path, ObjectInstance*& options) {
    // Cleared first, so that each early return leaves the caller with null and not an old pointer.
    options = nullptr;
    std::string bytes;
    switch (readWholeFile(path, bytes)) {
    case FileRead::Missing:
        return OptionsLoad::Missing;
    case FileRead::Unreadable:
    case FileRead::TooLarge:
        messageBoxById(applicationMainWindow(), msgIncompatibleObjectFile, "Velsant",
                       MessageStyleExclamation);
        return OptionsLoad::Refused;
    case FileRead::Read:
        break;
    }
    // A null object becomes Refused; unlike the read errors above, no message is raised here for
    // it.
    options = loadObjectFileBytes(std::move(bytes), kTextObjectFile);
    return options ? OptionsLoad::Loaded : OptionsLoad::Refused;
}

bool saveSystemOptionsFile(const std::string& path, const ObjectInstance& options) {
    return saveObjectFile(path.c_str(), options) != 0;
}

std::vector<std::string> optionValues(ObjectInstance& options, const char* key) {
    std::vector<std::string> values;
    if (const PropertyValue* property = options.findProperty(key)) {
        for (const YxCString& value : property->values()) {
            values.push_back(toStdString(value));
        }
    }
    return values;
}

void setOptionValues(ObjectInstance& options, const char* key,
                     const std::vector<std::string>& values) {
    PropertyValue* property = options.findProperty(key);
    if (!property) {
        // The empty text only brings the property into being; clearValues below drops it, so it
        // does not stand in front of the new values.
        options.setProperty(key, YxCString());
        property = options.findProperty(key);
    }
    property->clearValues();
    for (const std::string& value : values) {
        property->appendValue(toYxCString(value));
    }
}

void storeRecentFiles(ObjectInstance& options, const RecentFiles& recentFiles) {
    setOptionValues(options, "MRUFiles", recentFiles.storedValues());
}

bool optionFlag(ObjectInstance& options, const char* key) {
    return yxNamesEqual(toStdString(options.getProperty(key)), "Y");
}
