/*
 * Builds a whole help archive in memory from source pages, in the layout HelpArchive reads. Pages
 * are checked and put in order first, then pictures are loaded and given ids, because page records
 * refer to both topics and pictures by id. Pages, pictures and tables are then appended, each
 * adding a directory entry with its offset, and the directory itself follows last. The first
 * problem found stops the build with a message naming it.
 */
#include "help/builder/help_archive_writer.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Appends to a byte vector owned by the caller. Numbers go out lowest byte first whatever the
// machine's own order, as ArchiveFile::readU32 expects.
class ArchiveBytes {
public:
    explicit ArchiveBytes(std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    void u32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<unsigned char>(value >> shift));
    }
    void raw(const void* data, size_t size) {
        auto p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void text(const std::string& text) {
        u32(uint32_t(text.size()));
        raw(text.data(), text.size());
    }
    uint32_t offset() const { return uint32_t(bytes_.size()); }
    // Overwrites four bytes already written; at + 3 must lie inside the vector.
    void patchU32(size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }

private:
    std::vector<unsigned char>& bytes_;
};

// Gives topics_ the reader's own name order, so "Intro.htm" and "INTRO.HTM" count as one topic and
// links match without regard to case.
struct TopicLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return compareNamesNoCase(a, b) < 0;
    }
};

class ArchiveBuilder {
public:
    ArchiveBuilder(const std::vector<HelpSourcePage>& pages, const HelpPictureLoader& loadPicture,
                   std::string& error)
        : pages_(pages), loadPicture_(loadPicture), error_(error) {}

    bool build(std::vector<unsigned char>& out) {
        // checkPages must come first: it fills order_, usedIds_ and topics_, which the later steps
        // use.
        if (!checkPages() || !assignPictures())
            return false;
        ArchiveBytes bytes(out);
        out.clear();
        bytes.raw("1234567890", 10);
        const unsigned char version[2] = {1, 0};
        bytes.raw(version, 2);
        // The directory's place is unknown until everything else is written, so a zero holds these
        // four bytes, at offset 12, until patchU32 fills them.
        size_t directoryOffsetAt = out.size();
        bytes.u32(0);

        for (const HelpSourcePage* page : order_) {
            directory_.push_back({page->id, bytes.offset(), kHelpPageEntry});
            if (!writePage(bytes, *page))
                return fail(error_);
        }
        // The map runs in order of picture name, not id; the directory entry ties each id to its
        // offset.
        for (const auto& picture : pictureIds_) {
            directory_.push_back({picture.second, bytes.offset(), kHelpBitmapEntry});
            const std::vector<unsigned char>& data = pictureBytes_[picture.first];
            bytes.u32(uint32_t(data.size()));
            bytes.raw(data.data(), data.size());
        }
        // The tables add their own directory entries, so they must be written before the directory
        // is counted.
        writeTables(bytes);

        uint32_t directoryOffset = bytes.offset();
        bytes.u32(uint32_t(directory_.size()));
        for (const DirectoryEntry& entry : directory_) {
            bytes.u32(entry.id);
            bytes.u32(entry.offset);
            bytes.u32(entry.type);
        }
        bytes.patchU32(directoryOffsetAt, directoryOffset);
        return true;
    }

private:
    bool fail(const std::string& message) {
        error_ = message;
        return false;
    }

    // Refuses a page id, topic or context number used twice, and requires exactly one contents
    // page. On the way it collects the ids and topics that later steps look up.
    bool checkPages() {
        const HelpSourcePage* contents = nullptr;
        std::set<uint32_t> contexts;
        for (const HelpSourcePage& page : pages_) {
            if (!usedIds_.insert(page.id).second)
                return fail(page.fileName + ": page id " + std::to_string(page.id) +
                            " is used by another page");
            if (!topics_.emplace(page.topic, page.id).second)
                return fail(page.fileName + ": topic \"" + page.topic +
                            "\" is used by another page");
            for (uint32_t context : page.contexts)
                if (!contexts.insert(context).second)
                    return fail(page.fileName + ": context " + std::to_string(context) +
                                " is given to another page");
            if (page.contents) {
                if (contents)
                    return fail(page.fileName + ": a second contents page beside " +
                                contents->fileName);
                contents = &page;
            }
        }
        if (!contents)
            return fail("no page is marked \"contents: yes\"");
        // The contents page goes first because the reader takes the first page entry for it; the
        // others keep their given order.
        order_.push_back(contents);
        for (const HelpSourcePage& page : pages_)
            if (&page != contents)
                order_.push_back(&page);
        return true;
    }

    // Hands out the next unused id. 0 is passed over because it stands for no picture in a
    // paragraph and for no page in the reader's lookups, and 0xFFFFFFFF because it asks for the
    // contents page.
    uint32_t newId() {
        while (usedIds_.count(nextId_) || nextId_ == 0 || nextId_ == 0xFFFFFFFFu)
            ++nextId_;
        usedIds_.insert(nextId_);
        return nextId_++;
    }

    bool assignPictures() {
        // Starts just above the highest page id: pages 3, 10 and 7 make 11 the first new id. A
        // highest id of 0xFFFFFFFF wraps to 0, which the next test refuses.
        nextId_ = usedIds_.empty() ? 1 : *usedIds_.rbegin() + 1;
        if (nextId_ == 0 || usedIds_.count(0xFFFFFFFFu))
            return fail("page ids leave no room for pictures and tables");
        for (const HelpSourcePage* page : order_)
            for (const HelpSourceParagraph& paragraph : page->paragraphs) {
                // A picture named in several paragraphs is loaded and stored once, and they share
                // its id. Names are compared exactly, including case.
                if (paragraph.picture.empty() || pictureIds_.count(paragraph.picture))
                    continue;
                std::vector<unsigned char> data;
                if (!loadPicture_(paragraph.picture, data))
                    return fail(page->fileName + ": picture \"" + paragraph.picture +
                                "\" cannot be read");
                // A .bmp file begins with the letters BM.
                if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
                    return fail(page->fileName + ": picture \"" + paragraph.picture +
                                "\" is no .bmp file");
                pictureIds_[paragraph.picture] = newId();
                pictureBytes_[paragraph.picture] = std::move(data);
            }
        return true;
    }

    bool writePage(ArchiveBytes& bytes, const HelpSourcePage& page) {
        // The reader skips this value; the zeros after the title and the topic are the two it puts
        // in keptValues_.
        bytes.u32(0);
        bytes.u32(uint32_t(page.paragraphs.size()));
        bytes.text(page.title);
        bytes.u32(0);
        bytes.text(page.topic);
        bytes.u32(0);
        for (const HelpSourceParagraph& paragraph : page.paragraphs) {
            // A start of 65535 ends a run list, so the text has to stay shorter than that for runs
            // starting inside it to be told from the terminator.
            if (paragraph.text.size() > kLongestHelpParagraph)
                return fail(page.fileName + ": a paragraph of 65535 bytes or more");
            ParagraphAttributes a = paragraph.attributes;
            // The id found by assignPictures replaces whatever pictureAfter the source attributes
            // held.
            a.pictureAfter = paragraph.picture.empty() ? 0 : pictureIds_[paragraph.picture];
            bytes.u32(uint32_t(paragraph.text.size()));
            for (uint32_t field : {a.blankLineAfter, a.indentLeft, a.indentRight, a.bulleted,
                                   a.numbered, a.ruleAfter, a.pictureAfter, a.itemStart})
                bytes.u32(field);
            bytes.raw(paragraph.text.data(), paragraph.text.size());
            // Sorted in a copy, as the source pages are const. The stable sort keeps runs with the
            // same start in their source order.
            std::vector<HelpSourceRun> runs = paragraph.runs;
            std::stable_sort(
                runs.begin(), runs.end(),
                [](const HelpSourceRun& x, const HelpSourceRun& y) { return x.start < y.start; });
            for (const HelpSourceRun& run : runs) {
                uint32_t argument = 0;
                if (!run.linkTopic.empty()) {
                    // topics_ already holds every page, so a link may point to a page written
                    // later. A run without a link keeps the argument 0.
                    auto target = topics_.find(run.linkTopic);
                    if (target == topics_.end())
                        return fail(page.fileName + ": link to unknown topic \"" + run.linkTopic +
                                    "\"");
                    argument = target->second;
                }
                bytes.u32(run.start);
                bytes.u32(run.end);
                bytes.u32(run.code);
                bytes.u32(argument);
            }
            // Sixteen bytes, the size of a run, since the reader takes the terminator in as one.
            for (uint32_t field : {kHelpRunListEnd, kHelpRunListEnd, 0u, 0u})
                bytes.u32(field);
        }
        return true;
    }

    // Takes a fresh id for the table and records the offset before its first byte is written. The
    // leading zero is the value readTable skips.
    void writeTable(ArchiveBytes& bytes, uint32_t type,
                    const std::vector<std::pair<std::string, uint32_t>>& records) {
        directory_.push_back({newId(), bytes.offset(), type});
        bytes.u32(0);
        bytes.u32(uint32_t(records.size()));
        for (const auto& record : records) {
            bytes.text(record.first);
            bytes.u32(record.second);
        }
    }

    void writeTables(ArchiveBytes& bytes) {
        std::vector<std::pair<std::string, uint32_t>> keywords, topics, contexts;
        for (const HelpSourcePage* page : order_) {
            for (const std::string& keyword : page->keywords)
                keywords.push_back({keyword, page->id});
            topics.push_back({page->topic, page->id});
            // Here the number stored is the context and the text is the topic, the pairing
            // pageIdForContext relies on; the other two tables store the page id.
            for (uint32_t context : page->contexts)
                contexts.push_back({page->topic, context});
        }
        writeTable(bytes, kHelpKeywordTable, keywords);
        writeTable(bytes, kHelpTopicNameTable, topics);
        writeTable(bytes, kHelpContextTable, contexts);
    }

    // The builder only refers to the caller's pages, loader and error text, so they must outlive
    // it.
    const std::vector<HelpSourcePage>& pages_;
    const HelpPictureLoader& loadPicture_;
    std::string& error_;
    std::vector<const HelpSourcePage*> order_;
    std::set<uint32_t> usedIds_;
    uint32_t nextId_ = 1;
    // Page id by topic, for the duplicate check and for resolving links.
    std::map<std::string, uint32_t, TopicLess> topics_;
    std::map<std::string, uint32_t> pictureIds_;
    std::map<std::string, std::vector<unsigned char>> pictureBytes_;
    // Entries in the order their data is written, pages first.
    std::vector<DirectoryEntry> directory_;
};

}  // namespace

// Builds into a local vector and swaps it in on success, so a failure leaves the caller's archive
// as it was and puts the reason in error.
bool writeHelpArchive(const std::vector<HelpSourcePage>& pages,
                      const HelpPictureLoader& loadPicture, std::vector<unsigned char>& archive,
                      std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ArchiveBuilder(pages, loadPicture, error).build(bytes))
        return false;
    archive.swap(bytes);
    return true;
}
