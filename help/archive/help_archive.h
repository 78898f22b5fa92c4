// The help archive velsant.qvh and its reader.
//
// An archive holds a header ("1234567890", version 1.0, the directory's offset), a directory of
// 12-byte entries {id, offset, type}, page records, embedded .bmp files and three name tables
// (keywords, topic names, contexts). The reader keeps the directory and the tables in memory and
// reads pages and pictures from the open file on demand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/archive/archive_file.h"

// Directory entry types the reader interprets; the builder writes pictures as type 2.
enum HelpEntryType : uint32_t {
    kHelpPageEntry = 1,
    kHelpBitmapEntry = 2,
    kHelpKeywordTable = 3,
    kHelpTopicNameTable = 4,
    kHelpContextTable = 5,
};

// Error codes of an archive that did not open.
enum HelpArchiveError : int {
    kHelpArchiveOpen = 0,
    kHelpBadSignature = 1,
    kHelpBadMajorVersion = 2,
    kHelpBadMinorVersion = 3,
    kHelpCannotOpen = 10,
};

// The page id that asks for the first page of the archive (the contents).
constexpr uint32_t kHelpContentsPage = 0xFFFFFFFFu;
// A format run whose start is this value ends a paragraph's run list.
constexpr uint32_t kHelpRunListEnd = 65535;
// Link argument meaning "no target".
constexpr uint32_t kHelpNoLinkTarget = 0xFFFFFFFFu;

struct DirectoryEntry {
    uint32_t id = 0;
    uint32_t offset = 0;
    uint32_t type = 0;
};

struct NameEntry {
    std::string text;
    uint32_t value = 0;
};

struct FormatRun {
    uint32_t start = 0;
    uint32_t end = kHelpRunListEnd;
    uint32_t code = 0;
    uint32_t argument = 0;
};

// The eight paragraph attributes, in file order.
struct ParagraphAttributes {
    uint32_t blankLineAfter = 0;
    uint32_t indentLeft = 0;
    uint32_t indentRight = 0;
    uint32_t bulleted = 0;
    uint32_t numbered = 0;
    uint32_t ruleAfter = 0;
    uint32_t pictureAfter = 0;
    uint32_t itemStart = 0;
};

struct ArchiveParagraph {
    // The text with a terminating zero byte after textLength bytes; it may hold zero bytes.
    std::vector<char> text;
    uint32_t textLength = 0;
    ParagraphAttributes attributes;
    // The format runs in file order (the run list's terminator is not kept).
    std::vector<FormatRun> runs;

    char* textData() { return text.data(); }
};

// Case-blind order of topic names: only a-z fold to upper case, and the first differing bytes
// compare as signed 8-bit values (so bytes 128-255 sort first and "_" after "Z").
int compareNamesNoCase(const std::string& a, const std::string& b);

// The file name the archive opens for a given name: a last "." is dropped, and ".qvh" is appended
// unless ".qvh" or ".QVH" occurs in the name.
std::string helpArchiveFileName(const std::string& name);

class ArchivePage;

class HelpArchive {
public:
    explicit HelpArchive(const std::string& name);
    HelpArchive(const HelpArchive&) = delete;
    HelpArchive& operator=(const HelpArchive&) = delete;

    bool isOpen() const { return error_ == kHelpArchiveOpen; }
    int error() const { return error_; }

    // A new page for the first page entry with the id (kHelpContentsPage: the first page entry),
    // or null when none matches or its record is damaged. Moves the cursor to the entry.
    std::unique_ptr<ArchivePage> pageById(uint32_t pageId);
    uint32_t nextPageId();
    uint32_t previousPageId();
    unsigned pageCount() const;

    uint32_t pageIdForName(const std::string& linkName) const;
    uint32_t pageIdForContext(uint32_t contextId) const;

    // The bytes of the embedded .bmp file with the id; false when there is none or it is damaged.
    bool bitmapBytes(uint32_t bitmapId, std::vector<unsigned char>& bytes);

    const std::vector<NameEntry>& keywordTable() const { return keywords_; }
    const std::vector<NameEntry>& topicNameTable() const { return topicNames_; }
    const std::vector<NameEntry>& contextTable() const { return contexts_; }
    const std::vector<DirectoryEntry>& directory() const { return directory_; }

    // The title and anchor of the page read last.
    const std::string& currentTitle() const { return title_; }
    const std::string& currentAnchor() const { return anchor_; }

private:
    friend class ArchivePage;
    bool readDirectory();
    void readTable(uint32_t type, std::vector<NameEntry>& table);
    const DirectoryEntry* firstEntryWithId(uint32_t id) const;

    int error_ = kHelpCannotOpen;
    ArchiveFile file_;
    std::vector<DirectoryEntry> directory_;
    size_t cursor_ = 0;
    std::string title_;
    std::string anchor_;
    uint32_t keptValues_[2] = {0, 0};
    std::vector<NameEntry> keywords_;
    std::vector<NameEntry> topicNames_;
    std::vector<NameEntry> contexts_;
};

class ArchivePage {
public:
    // Reads the page record at the entry's offset; ok() is false when the record is damaged.
    ArchivePage(HelpArchive& archive, const DirectoryEntry& entry);

    bool ok() const { return ok_; }
    uint32_t pageId() const { return pageId_; }
    unsigned paragraphCount() const { return unsigned(paragraphs_.size()); }
    ArchiveParagraph* paragraphAt(unsigned index);

private:
    bool read(HelpArchive& archive, const DirectoryEntry& entry);

    uint32_t pageId_ = 0;
    bool ok_ = false;
    std::vector<std::unique_ptr<ArchiveParagraph>> paragraphs_;
};
