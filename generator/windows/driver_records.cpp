/*
 * Lists the driver files of a directory and pairs them with records kept in an object file of the
 * same directory. load() swaps in a whole new record tree, entriesFor() finds or creates records
 * in it, and save() writes the tree back. The entries hold plain pointers into the tree that root_
 * owns, so they end with the next load(), and a single one ends with remove().
 */
#include "generator/windows/driver_records.h"

#include <filesystem>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "foundation/yxpaths.h"
#include "generator/library/driver_library.h"
#include "objects/object_container.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

// The file system ignores case, so any spelling names the drivers file.
bool isDriversFile(const std::string& name) {
    return yxNamesEqual(name, kDriversFileName, YxCString::foldCase);
}

}  // namespace

std::string driversFilePath(const std::string& directory) {
    return directory + kPathSeparator + kDriversFileName;
}

std::vector<std::string> driverFileNames(const std::string& directory,
                                         const std::string& specification) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms report a directory that cannot be read without throwing; the loop then
    // ends with the names found so far.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Kept apart from the loop's error, so that one entry whose kind cannot be read does not
        // end the listing.
        std::error_code kindError;
        if (matchesWildcard(name, specification) && !it->is_directory(kindError) &&
            !isDriversFile(name))
            names.push_back(name);
    }
    return names;
}

DriverRecords::DriverRecords() : root_(new ObjectInstance) {
    drivers_ = root_->container("Drivers");
}

DriverRecords::~DriverRecords() = default;

void DriverRecords::load(const std::string& directory) {
    std::unique_ptr<ObjectInstance> loaded(
        loadObjectFile(driversFilePath(directory).c_str(), kTextObjectFile));
    // Destroys the old tree, and with it the records of earlier entries. An empty root stands in
    // when nothing was loaded, so drivers_, which pointed into the old tree, can be fetched again
    // below.
    root_ = loaded ? std::move(loaded) : std::make_unique<ObjectInstance>();
    drivers_ = root_->container("Drivers");
}

std::vector<DriverRecords::Entry> DriverRecords::entriesFor(
    const std::vector<std::string>& fileNames) {
    std::vector<Entry> entries;
    for (const std::string& name : fileNames) {
        if (isDriversFile(name))
            continue;
        ObjectInstance* record = drivers_->findByName(name.c_str());
        if (!record) {
            // Joining the container lets save() write the new record even if it is never edited.
            // Records whose file is not among the names stay in the container as well.
            record = new ObjectInstance;
            record->setProperty("Name", toYxCString(name));
            record->setProperty("Comment", YxCString(""));
            drivers_->add(record);
        }
        entries.push_back({entryText(*record), record});
    }
    return entries;
}

std::string DriverRecords::entryText(ObjectInstance& record) {
    return toStdString(record.getProperty("Name")) + " - " +
           toStdString(record.getProperty("Desc"));
}

void DriverRecords::remove(ObjectInstance* record) {
    drivers_->removeAndDestroy(record);
}

bool DriverRecords::save(const std::string& directory) const {
    return saveObjectFile(driversFilePath(directory).c_str(), *root_) == 1;
}
