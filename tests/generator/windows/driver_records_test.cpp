/*
 * Checks how driver files of a directory are listed and how DriverRecords keeps a record for each.
 * The tests follow one path: load() reads a directory's records, entriesFor() finds or adds
 * records for file names, and save() writes them back. Changes stay in memory until save(), which
 * is why the tests reload or read the saved file to see what really arrived.
 */
#include "generator/windows/driver_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/file_write_seam.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "tests/support/scratch_directory.h"
#include "ui/messages/message_box_recorder.h"

namespace fs = std::filesystem;

namespace {

class DriverRecordsTest : public ScratchDirectoryTest {
protected:
    void TearDown() override {
        // The failure plan is set through a free function and would outlast the test, so it is
        // cleared here even if a test ends early.
        clearWriteFailurePlan();
        ScratchDirectoryTest::TearDown();
    }
    std::string directory() const { return dir_.string(); }
    // Sorting makes the result independent of the order in which the directory is read. The
    // comparison is by character code, so "B.SDV" comes before "a.sdv".
    std::vector<std::string> sortedDriverFiles(const std::string& specification) {
        std::vector<std::string> names = driverFileNames(directory(), specification);
        std::sort(names.begin(), names.end());
        return names;
    }

    MessageBoxRecorder messages_;
};

TEST_F(DriverRecordsTest, ListsMatchingFilesButNeverTheDriversFile) {
    for (const char* name : {"a.sdv", "B.SDV", "c.txt", "drivers.drd", "Drivers.DRD"})
        put(name, "x\n");
    EXPECT_EQ(sortedDriverFiles("*.sdv"), (std::vector<std::string>{"B.SDV", "a.sdv"}));
    // Three files remain: a.sdv, B.SDV and c.txt. The drivers file is left out in both spellings,
    // even though the pattern matches it.
    EXPECT_EQ(sortedDriverFiles("*.*").size(), 3u);
    EXPECT_TRUE(driverFileNames((dir_ / "none").string(), "*.*").empty());
}

TEST_F(DriverRecordsTest, ANewFileGetsARecordThatReachesTheFileOnlyWhenSaved) {
    DriverRecords records;
    records.load(directory());  // no drivers file yet: message 138, no records
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{138}));
    const std::vector<DriverRecords::Entry> entries = records.entriesFor({"app.sdv"});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "app.sdv - ");
    EXPECT_FALSE(fs::exists(driversFilePath(directory())));

    ASSERT_TRUE(records.save(directory()));
    std::unique_ptr<ObjectInstance> saved(
        loadObjectFile(driversFilePath(directory()).c_str(), kTextObjectFile));
    ASSERT_TRUE(saved);
    ObjectContainer* drivers = saved->findContainer("Drivers", kExistingContainer);
    ASSERT_TRUE(drivers);
    ASSERT_EQ(drivers->count(), 1u);
    ObjectInstance* record = drivers->at(0);
    EXPECT_EQ(toStdString(record->getProperty("Name")), "app.sdv");
    // A new record has no "Desc" at all, whereas "Comment" exists with one empty value;
    // getProperty alone would not show that difference.
    EXPECT_FALSE(record->findProperty("Desc"));
    ASSERT_TRUE(record->findProperty("Comment"));
    EXPECT_EQ(record->findProperty("Comment")->valueCount(), 1u);
    EXPECT_EQ(toStdString(record->getProperty("Comment")), "");
}

TEST_F(DriverRecordsTest, EachEntryKeepsItsOwnRecordEvenWhenNamesHoldTheSeparator) {
    DriverRecords records;
    // Cutting the entry text at the first " - " would turn "a - b.sdv" into "a" and pick the wrong
    // record, so entries carry a pointer to their record.
    const std::vector<DriverRecords::Entry> entries = records.entriesFor({"a - b.sdv", "a", "a"});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(toStdString(entries[0].record->getProperty("Name")), "a - b.sdv");
    EXPECT_EQ(toStdString(entries[1].record->getProperty("Name")), "a");
    EXPECT_EQ(entries[1].record, entries[2].record);  // one record per file
    entries[0].record->setProperty("Desc", YxCString("Applet"));
    EXPECT_EQ(DriverRecords::entryText(*entries[0].record), "a - b.sdv - Applet");
    records.remove(entries[0].record);
    ASSERT_EQ(records.drivers().count(), 1u);
    EXPECT_EQ(records.drivers().at(0), entries[1].record);
}

TEST_F(DriverRecordsTest, EachDirectoryKeepsItsOwnRecords) {
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    DriverRecords records;
    records.entriesFor({"x.sdv"})[0].record->setProperty("Desc", YxCString("first"));
    ASSERT_TRUE(records.save(directory()));

    records.load(other.string());
    // Loading another directory drops the records held so far: the same file name starts again
    // without "first" as its description.
    EXPECT_EQ(records.entriesFor({"x.sdv"})[0].text, "x.sdv - ");
    ASSERT_TRUE(records.save(other.string()));

    records.load(directory());
    EXPECT_EQ(records.entriesFor({"x.sdv"})[0].text, "x.sdv - first");
}

TEST_F(DriverRecordsTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    DriverRecords records;
    records.entriesFor({"x.sdv"});
    ASSERT_TRUE(records.save(directory()));
    records.entriesFor({"y.sdv"});
    WriteFailurePlan plan;
    // The write fails only at closing. Memory holds x.sdv and y.sdv by then, but the reload finds
    // one record, so the earlier file has survived.
    plan.failClose = true;
    setWriteFailurePlan(plan);
    EXPECT_FALSE(records.save(directory()));
    clearWriteFailurePlan();
    records.load(directory());
    EXPECT_EQ(records.drivers().count(), 1u);
    EXPECT_FALSE(records.save((dir_ / "missing" / "dir").string()));
}

}  // namespace
