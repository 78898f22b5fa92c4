/*
 * Opens a help archive, checks its header and loads the directory and name tables, after which
 * pages and pictures are read by seeking to their directory offsets. Names and context numbers are
 * resolved by binary search in the sorted tables, giving a page id that pageById turns into an
 * ArchivePage. The page and picture readers share one open file, so each begins with its own seek.
 * The archive also holds a cursor into the directory, which pageById sets and the next and
 * previous calls move.
 */
#include "help/archive/help_archive.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kSignature[] = "1234567890";
constexpr uint32_t kDirectoryEntryBytes = 12;
// A name record is at least its length and its value.
constexpr uint32_t kNameRecordBytes = 8;
// A paragraph is at least its length, eight attributes and the run list's terminator.
constexpr uint32_t kParagraphBytes = 4 + 8 * 4 + 16;
// Four u32 values: start, end, code and argument.
constexpr uint32_t kRunBytes = 16;

unsigned char upperAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

bool isTitleBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Used for both the sort and the search of topicNames_; the two must agree or lower_bound misses
// names.
bool topicLess(const NameEntry& a, const NameEntry& b) {
    return compareNamesNoCase(a.text, b.text) < 0;
}

}  // namespace

int compareNamesNoCase(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() &&
           upperAscii(static_cast<unsigned char>(a[i])) ==
               upperAscii(static_cast<unsigned char>(b[i])))
        ++i;
    // Both ends reached together means equal; otherwise the shorter name sorts first, so "intro"
    // comes before "intro.htm".
    if (i == a.size() && i == b.size())
        return 0;
    if (i == a.size())
        return -1;
    if (i == b.size())
        return 1;
    // The signed view puts byte 0xE9, as -23, before "A", which is 65. The folded bytes differ
    // here, so the result is never 0.
    auto left = static_cast<signed char>(upperAscii(static_cast<unsigned char>(a[i])));
    auto right = static_cast<signed char>(upperAscii(static_cast<unsigned char>(b[i])));
    return left < right ? -1 : 1;
}

// "manual" and "manual." both give "manual.qvh". The test is for those two spellings only, so
// "manual.Qvh" becomes "manual.Qvh.qvh".
std::string helpArchiveFileName(const std::string& name) {
    std::string file = name;
    if (!file.empty() && file.back() == '.')
        file.pop_back();
    if (file.find(".qvh") == std::string::npos && file.find(".QVH") == std::string::npos)
        file += ".qvh";
    return file;
}

HelpArchive::HelpArchive(const std::string& name) {
    if (!file_.open(helpArchiveFileName(name))) {
        error_ = kHelpCannotOpen;
        return;
    }
    char signature[10];
    if (!file_.readBytes(signature, sizeof signature) ||
        std::memcmp(signature, kSignature, sizeof signature) != 0) {
        error_ = kHelpBadSignature;
        return;
    }
    unsigned char version[2];
    // The version bytes are read one at a time so that a file ending here still reports which of
    // the two failed.
    if (!file_.readBytes(&version[0], 1) || version[0] != 1) {
        error_ = kHelpBadMajorVersion;
        return;
    }
    if (!file_.readBytes(&version[1], 1) || version[1] != 0) {
        error_ = kHelpBadMinorVersion;
        return;
    }
    // From here the archive counts as open, whatever the directory and tables yield.
    error_ = kHelpArchiveOpen;
    // A damaged directory keeps the entries read in full; the tables keep their whole records.
    readDirectory();
    readTable(kHelpKeywordTable, keywords_);
    readTable(kHelpTopicNameTable, topicNames_);
    readTable(kHelpContextTable, contexts_);
    // pageIdForName and pageIdForContext need these orders for their binary searches. The keywords
    // keep the order in which they were read.
    std::sort(topicNames_.begin(), topicNames_.end(), topicLess);
    std::sort(contexts_.begin(), contexts_.end(),
              [](const NameEntry& a, const NameEntry& b) { return a.value < b.value; });
}

// Must run straight after the header checks, because the directory's offset is read from the
// current position, byte 12.
bool HelpArchive::readDirectory() {
    uint32_t offset, count;
    if (!file_.readU32(offset) || !file_.seek(offset) ||
        !file_.readRecordCount(count, kDirectoryEntryBytes))
        return false;
    // readRecordCount has already capped count by the bytes left, so the reservation cannot exceed
    // what the file could hold.
    directory_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        DirectoryEntry entry;
        if (!file_.readU32(entry.id) || !file_.readU32(entry.offset) || !file_.readU32(entry.type))
            return false;
        directory_.push_back(entry);
    }
    return true;
}

void HelpArchive::readTable(uint32_t type, std::vector<NameEntry>& table) {
    // Goes from the last entry to the first, so when several tables share a type, the records of
    // the later one come first.
    for (size_t i = directory_.size(); i-- > 0;) {
        const DirectoryEntry& entry = directory_[i];
        uint32_t count;
        if (entry.type != type || !file_.seek(entry.offset) || !file_.skipU32() ||
            !file_.readRecordCount(count, kNameRecordBytes))
            continue;
        for (uint32_t r = 0; r < count; ++r) {
            NameEntry record;
            // A broken record ends this table only; the records before it stay and the loop goes
            // on to the next entry.
            if (!file_.readText(record.text) || !file_.readU32(record.value))
                break;
            table.push_back(std::move(record));
        }
    }
}

const DirectoryEntry* HelpArchive::firstEntryWithId(uint32_t id) const {
    for (const DirectoryEntry& entry : directory_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

std::unique_ptr<ArchivePage> HelpArchive::pageById(uint32_t pageId) {
    for (size_t i = 0; i < directory_.size(); ++i) {
        const DirectoryEntry& entry = directory_[i];
        // kHelpContentsPage skips the id test, so the first page entry matches, which is where the
        // builder puts the contents page.
        if (entry.type != kHelpPageEntry || (pageId != kHelpContentsPage && entry.id != pageId))
            continue;
        cursor_ = i;
        // The record is read at the matched page entry itself, so an earlier picture or table
        // that shares the id is never taken for the page.
        auto page = std::make_unique<ArchivePage>(*this, entry);
        if (!page->ok())
            return nullptr;
        return page;
    }
    return nullptr;
}

// Searches forward from the cursor and wraps round the end: with 5 entries and the cursor at 4,
// step 1 looks at entry 0. The last step comes back to the cursor itself, so a lone page is its
// own successor. Without a page entry the answer is 0 and the cursor stays; an empty directory
// never reaches the modulo.
uint32_t HelpArchive::nextPageId() {
    size_t count = directory_.size();
    for (size_t step = 1; step <= count; ++step) {
        size_t i = (cursor_ + step) % count;
        if (directory_[i].type == kHelpPageEntry) {
            cursor_ = i;
            return directory_[i].id;
        }
    }
    return 0;
}

uint32_t HelpArchive::previousPageId() {
    size_t count = directory_.size();
    for (size_t step = 1; step <= count; ++step) {
        // Adding count first keeps the unsigned subtraction from going below zero: with 5 entries
        // and the cursor at 0, step 1 gives 4 and step 5 gives 0 again.
        size_t i = (cursor_ + count - step % count) % count;
        if (directory_[i].type == kHelpPageEntry) {
            cursor_ = i;
            return directory_[i].id;
        }
    }
    return 0;
}

unsigned HelpArchive::pageCount() const {
    return unsigned(
        std::count_if(directory_.begin(), directory_.end(),
                      [](const DirectoryEntry& e) { return e.type == kHelpPageEntry; }));
}

// Completes a name without an extension before the search: "intro" becomes "intro.htm" and
// "intro#top" becomes "intro.htm#top". The anchor stays part of the key, so the table must hold
// the name with it. 0 means not found.
uint32_t HelpArchive::pageIdForName(const std::string& linkName) const {
    std::string name = linkName;
    size_t hash = name.find('#');
    if (hash != std::string::npos) {
        std::string base = name.substr(0, hash);
        if (base.find('.') == std::string::npos)
            name = base + ".htm" + name.substr(hash);
    } else if (name.find('.') == std::string::npos) {
        name += ".htm";
    }
    NameEntry key{name, 0};
    auto found = std::lower_bound(topicNames_.begin(), topicNames_.end(), key, topicLess);
    if (found == topicNames_.end() || compareNamesNoCase(found->text, name) != 0)
        return 0;
    return found->value;
}

uint32_t HelpArchive::pageIdForContext(uint32_t contextId) const {
    auto found = std::lower_bound(
        contexts_.begin(), contexts_.end(), contextId,
        [](const NameEntry& entry, uint32_t value) { return entry.value < value; });
    // lower_bound gives the first value not below contextId, which may be a larger one.
    if (found == contexts_.end() || found->value != contextId)
        return 0;
    // A context record carries a topic name, not a page id, so a second lookup is needed.
    return pageIdForName(found->text);
}

bool HelpArchive::bitmapBytes(uint32_t bitmapId, std::vector<unsigned char>& bytes) {
    const DirectoryEntry* entry = firstEntryWithId(bitmapId);
    uint32_t size;
    // The size is checked against the rest of the file before memory is taken for it.
    if (!entry || !file_.seek(entry->offset) || !file_.readU32(size) || size > file_.remaining())
        return false;
    bytes.resize(size);
    return file_.readBytes(bytes.data(), size);
}

ArchivePage::ArchivePage(HelpArchive& archive, const DirectoryEntry& entry) : pageId_(entry.id) {
    ok_ = read(archive, entry);
    // A damaged page keeps no paragraphs, not even those read in full.
    if (!ok_)
        paragraphs_.clear();
}

// Reads the record in the order writePage stores it: a skipped value, the paragraph count, the
// title and name with a value after each, then the paragraphs. Any short read gives false.
bool ArchivePage::read(HelpArchive& archive, const DirectoryEntry& entry) {
    ArchiveFile& file = archive.file_;
    uint32_t count;
    if (!file.seek(entry.offset) || !file.skipU32() ||
        !file.readRecordCount(count, kParagraphBytes))
        return false;
    std::string title, name;
    if (!file.readText(title) || !file.readU32(archive.keptValues_[0]) || !file.readText(name) ||
        !file.readU32(archive.keptValues_[1]))
        return false;
    while (!title.empty() && isTitleBlank(title.back()))
        title.pop_back();
    // Title and anchor are stored before the paragraphs are read, so a page that fails further on
    // has already replaced them.
    archive.title_ = title;
    size_t hash = name.find('#');
    archive.anchor_ = hash == std::string::npos ? std::string() : name.substr(hash + 1);

    paragraphs_.reserve(count);
    for (uint32_t p = 0; p < count; ++p) {
        auto paragraph = std::make_unique<ArchiveParagraph>();
        ParagraphAttributes& a = paragraph->attributes;
        // The order here is the file order of the attributes and must match the list in writePage.
        uint32_t* fields[] = {&a.blankLineAfter, &a.indentLeft, &a.indentRight,  &a.bulleted,
                              &a.numbered,       &a.ruleAfter,  &a.pictureAfter, &a.itemStart};
        uint32_t length;
        if (!file.readU32(length))
            return false;
        for (uint32_t* field : fields)
            if (!file.readU32(*field))
                return false;
        if (length > file.remaining())
            return false;
        paragraph->textLength = length;
        paragraph->text.assign(size_t(length) + 1, '\0');
        if (!file.readBytes(paragraph->text.data(), length))
            return false;
        // Runs until the terminator; the end of the data ends a damaged list.
        for (;;) {
            FormatRun run;
            // With 16 bytes known to remain, the four reads below stay within the file.
            if (file.remaining() < kRunBytes)
                return false;
            file.readU32(run.start);
            file.readU32(run.end);
            file.readU32(run.code);
            file.readU32(run.argument);
            // Only the start decides; the terminator's other three values are read to move past it
            // and then dropped.
            if (run.start == kHelpRunListEnd)
                break;
            paragraph->runs.push_back(run);
        }
        paragraphs_.push_back(std::move(paragraph));
    }
    return true;
}

ArchiveParagraph* ArchivePage::paragraphAt(unsigned index) {
    return index < paragraphs_.size() ? paragraphs_[index].get() : nullptr;
}
