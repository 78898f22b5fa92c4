// The records of the source driver files of one driver directory: a description and a comment
// for each driver, kept in the directory's drivers file "drivers.drd" (an object file whose root
// holds the container "Drivers" of records with "Name", "Desc" and "Comment").
#pragma once

#include <memory>
#include <string>
#include <vector>

class ObjectContainer;
class ObjectInstance;

constexpr const char* kDriversFileName = "drivers.drd";

// The drivers file of the directory.
std::string driversFilePath(const std::string& directory);

// The names of the files of the directory that match the wildcard specification, in the order
// found, without the drivers file itself; empty when the directory cannot be read.
std::vector<std::string> driverFileNames(const std::string& directory,
                                         const std::string& specification);

class DriverRecords {
public:
    // One entry of the driver list: its text and the record it stands for.
    struct Entry {
        std::string text;
        ObjectInstance* record;
    };

    DriverRecords();
    ~DriverRecords();
    DriverRecords(const DriverRecords&) = delete;
    DriverRecords& operator=(const DriverRecords&) = delete;

    // Replaces the records by those of the directory's drivers file; a file that is missing or
    // damaged (the object file reader has reported it) gives no records.
    void load(const std::string& directory);
    // The entries for the file names, skipping the drivers file; a file without a record gets a
    // new one, with one empty "Comment".
    std::vector<Entry> entriesFor(const std::vector<std::string>& fileNames);
    // The record's entry text: its "Name", " - ", its "Desc".
    static std::string entryText(ObjectInstance& record);
    // Takes the record out and destroys it; a record that is not one of these is left alone.
    void remove(ObjectInstance* record);
    // Writes the drivers file of the directory; false when it could not be written whole (the
    // previous file then stays as it was).
    bool save(const std::string& directory) const;

    ObjectContainer& drivers() const { return *drivers_; }

private:
    std::unique_ptr<ObjectInstance> root_;
    ObjectContainer* drivers_ = nullptr;
};
