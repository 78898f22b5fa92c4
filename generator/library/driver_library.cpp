/*
 * Reads a library of scrambled driver texts and serves its members line by line. openBytes checks
 * the tag, reads the index and unscrambles the data once; seekToMember then sets the read position
 * and the member's end, between which readLine and nextLine move. Lines and scan results are
 * remembered by their place, so that reading a member again repeats little work. All of these
 * memories belong to the bytes now open and are emptied when others are opened.
 */
#include "generator/library/driver_library.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/file_io.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"

namespace {

constexpr unsigned kPlainMessage = MessageStyleOk | MessageStyleExclamation;
constexpr size_t kOffsetDigits = 6;
constexpr unsigned char kStoredLineBreak = 255;
// Names kept by seekToMember before the table starts afresh (a driver that INPUTs computed names).
constexpr size_t kMemberNamesBound = 4096;

bool readLibraryFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::string text;
    if (readWholeFile(path, text, kDriverLibrarySizeLimit) != FileRead::Read) {
        return false;
    }
    bytes.assign(text.begin(), text.end());
    return true;
}

}  // namespace

// XOR undoes itself, so the same step scrambles and unscrambles. The key byte depends on the
// position in the whole file, not in the member, so moving data to another offset means scrambling
// it anew.
unsigned char scrambleDriverByte(unsigned char plain, uint32_t position) {
    const char key = kDriverScramblingKey[(position + 1) % kDriverScramblingKeyLength];
    return static_cast<unsigned char>(plain ^ static_cast<unsigned char>(key));
}

bool DriverIndexEntry::readFrom(const std::vector<unsigned char>& bytes, size_t* at) {
    if (*at >= bytes.size()) {
        return false;
    }
    // The length byte is signed: 200 reads as -56 and is treated as an empty name, after which the
    // offset digits follow at once.
    const int length = static_cast<signed char>(bytes[(*at)++]);
    const size_t nameLength = length > 0 ? static_cast<size_t>(length) : 0;
    // The subtraction cannot wrap, because the position was below the size before it moved on by
    // one.
    if (bytes.size() - *at < nameLength + kOffsetDigits) {
        return false;
    }
    name.clear();
    for (size_t i = 0; i < nameLength; ++i) {
        name += static_cast<char>(bytes[(*at)++] ^ kDriverNameKey);
    }
    char digits[kOffsetDigits + 1] = {};
    std::memcpy(digits, &bytes[*at], kOffsetDigits);
    *at += kOffsetDigits;
    offset = static_cast<uint32_t>(std::strtoul(digits, nullptr, 10));
    return true;
}

void DriverIndexEntry::writeTo(std::vector<unsigned char>& bytes) const {
    // The reader takes this byte as signed, so a name must have at most 127 characters to be read
    // back.
    bytes.push_back(static_cast<unsigned char>(name.size()));
    for (char c : name) {
        bytes.push_back(static_cast<unsigned char>(c) ^ kDriverNameKey);
    }
    char digits[16];
    // Offset 1234 is stored as "001234". Exactly six characters are copied, so the offset must not
    // exceed 999999.
    std::snprintf(digits, sizeof digits, "%06lu", static_cast<unsigned long>(offset));
    bytes.insert(bytes.end(), digits, digits + kOffsetDigits);
}

DriverLibrary::DriverLibrary() {
    index_.reserve(64);
}

void DriverLibrary::open(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!readLibraryFile(path, bytes)) {
        // Empty bytes fail the tag check in openBytes, so an unreadable file and a wrong one end
        // in the same message.
        bytes.clear();
    }
    openBytes(std::move(bytes), path);
}

void DriverLibrary::openBytes(std::vector<unsigned char> bytes, const std::string& name) {
    // Everything derived from the old bytes goes first. Lines handed out earlier may view plain_
    // directly, so callers must not use them after this point.
    opened_ = false;
    index_.clear();
    plain_.clear();
    storedBreaks_.clear();
    scans_.clear();
    lines_.clear();
    lastLine_ = nullptr;
    members_.clear();
    bytes_ = std::move(bytes);
    position_ = memberEnd_ = dataStart_ = 0;
    // The sizes are tested before the comparison so that it stays within the bytes; the extra 1 is
    // the count byte that follows the tag.
    bool good = bytes_.size() <= kDriverLibrarySizeLimit &&
                bytes_.size() >= kDriverLibraryTagLength + 1 &&
                std::memcmp(bytes_.data(), kDriverLibraryTag, kDriverLibraryTagLength) == 0;
    size_t at = kDriverLibraryTagLength;
    if (good) {
        // Also signed: a negative count reads no entries and leaves a library without members.
        const int count = static_cast<signed char>(bytes_[at++]);
        for (int i = 0; i < count && good; ++i) {
            DriverIndexEntry entry;
            good = entry.readFrom(bytes_, &at);
            index_.push_back(entry);
        }
    }
    if (!good) {
        index_.clear();
        bytes_.clear();
        showGeneratorMessage(msgUnableToOpenLibrary, kPlainMessage, name.c_str());
        return;
    }
    dataStart_ = static_cast<uint32_t>(at);
    // Position and end are equal, so reading yields nothing until a member is sought.
    position_ = memberEnd_ = dataStart_;
    unscrambleOnce();
    opened_ = true;
}

uint32_t DriverLibrary::memberEndOf(size_t entry) const {
    const uint32_t fileEnd = static_cast<uint32_t>(bytes_.size());
    auto clamp = [&](uint64_t offset) {
        return static_cast<uint32_t>(std::min<uint64_t>(dataStart_ + offset, fileEnd));
    };
    const uint32_t start = index_[entry].offset;
    // In file order a member ends where the next entry begins, and two equal offsets make the
    // first one empty. With offsets 0, 500 and 300, the third entry has no successor, and the
    // search below ends it at 500; the second is followed by a smaller offset and runs to the end
    // of the file.
    if (entry + 1 < index_.size() && index_[entry + 1].offset >= start) {
        return clamp(index_[entry + 1].offset);
    }
    // Last member, or an index out of file order: the next member that begins after it.
    uint64_t end = fileEnd - dataStart_;
    for (const DriverIndexEntry& other : index_) {
        if (other.offset > start && other.offset < end) {
            end = other.offset;
        }
    }
    return clamp(end);
}

DriverLibrary::MemberPlace DriverLibrary::placeOfMember(const std::string& name) const {
    for (size_t i = 0; i < index_.size(); ++i) {
        // The first entry that matches wins when names are repeated. An offset beyond the file is
        // cut back to its end, which makes the member empty.
        if (namesEqual(index_[i].name, name)) {
            const uint64_t start = static_cast<uint64_t>(dataStart_) + index_[i].offset;
            return {static_cast<uint32_t>(std::min<uint64_t>(start, bytes_.size())),
                    memberEndOf(i)};
        }
    }
    return {};
}

uint32_t DriverLibrary::seekToMember(const std::string& name) {
    if (!opened_) {
        return 0;
    }
    const YxCString::CaseMode mode = currentCaseMode();
    // Which entry a name finds depends on the comparison mode, so a change of mode empties the
    // table.
    if (membersMode_ != mode || members_.size() >= kMemberNamesBound) {
        members_.clear();
        membersMode_ = mode;
    }
    auto found = members_.find(name);
    if (found == members_.end()) {
        // Names that were not found are stored as well; asking again skips the index search but
        // still shows the message.
        found = members_.emplace(name, placeOfMember(name)).first;
    }
    const MemberPlace place = found->second;
    // Data begins after the tag, so a member never begins at 0.
    if (place.at == 0) {
        showGeneratorMessage(msgNoDriverOfName, kPlainMessage, name.c_str());
        return 0;
    }
    position_ = place.at;
    memberEnd_ = place.memberEnd;
    return position_;
}

bool DriverLibrary::atEnd() const {
    return position_ >= memberEnd_;
}

void DriverLibrary::unscrambleOnce() {
    plain_.resize(bytes_.size());
    // Indexes in plain_ equal positions in the file, so no conversion is needed between them.
    // Going upwards also leaves storedBreaks_ sorted, which the binary search in lineFrom relies
    // on.
    for (uint32_t p = dataStart_; p < bytes_.size(); ++p) {
        if (bytes_[p] == kStoredLineBreak) {
            storedBreaks_.push_back(p);
        }
        plain_[p] = static_cast<char>(unscrambleDriverByte(bytes_[p], p));
    }
}

DriverLibrary::LineExtent DriverLibrary::lineFrom(uint32_t limit) const {
    // The line ends at the first plain line feed or stored break byte before the limit. A stored
    // break never unscrambles to a line feed, so the earlier of the two decides.
    const char* start = plain_.data() + position_;
    const void* feed = std::memchr(start, '\n', limit - position_);
    uint32_t end = feed ? position_ + static_cast<uint32_t>(static_cast<const char*>(feed) - start)
                        : limit;
    const auto stored = std::lower_bound(storedBreaks_.begin(), storedBreaks_.end(), position_);
    const bool breakFirst = stored != storedBreaks_.end() && *stored < end;
    if (breakFirst) {
        end = *stored;
    }
    // Neither kind of break was found, so the text runs up to the limit and nothing is skipped.
    if (end == limit && !breakFirst) {
        return {limit, limit};
    }
    uint32_t textEnd = end;
    // A carriage return is dropped only before a real line feed. With the feed at 120 and the
    // return at 119, the text ends at 119 and the next line starts at 121; a stored break at 110
    // would give 110 and 111.
    if (!breakFirst && textEnd > position_ && plain_[textEnd - 1] == '\r') {
        --textEnd;
    }
    return {textEnd, end + 1};
}

bool DriverLibrary::readLine(std::string& line, size_t maxLength) {
    line.clear();
    if (atEnd()) {
        return false;
    }
    uint32_t limit = memberEnd_;
    // A maxLength of 0 means no limit. A line of 100 characters read with 80 comes back as 80 and
    // then 20, since the position stops at the cut.
    if (maxLength != 0 && maxLength < limit - position_) {
        limit = position_ + static_cast<uint32_t>(maxLength);
    }
    const LineExtent extent = lineFrom(limit);
    line.assign(plain_, position_, extent.textEnd - position_);
    position_ = extent.next;
    return true;
}

DriverLine* DriverLibrary::nextLine() {
    if (atEnd()) {
        return nullptr;
    }
    const uint32_t start = position_;
    // Tries the cheapest source first: the link from the line just read, then the kept lines by
    // start and member end, and only then a new scan.
    DriverLine* const previous = lastLineEndingAt(start);
    DriverLine* line = previous ? previous->following : nullptr;
    if (!line) {
        line = lines_.find(start, memberEnd_);
    }
    if (!line) {
        const LineExtent extent = lineFrom(memberEnd_);
        const std::string_view text(plain_.data() + start, extent.textEnd - start);
        // The text can be viewed in place only if its line feed follows it directly. After a
        // dropped carriage return, a stored break or a missing end, a copy with its own line feed
        // is kept, so each line's text ends in one either way.
        if (extent.next == extent.textEnd + 1 && plain_[extent.textEnd] == '\n') {
            // The file's own line feed ends the text.
            line = &lines_.keep(start, memberEnd_, extent.next, {text.data(), text.size() + 1});
        } else {
            std::string copy(text);
            copy += '\n';
            line = &lines_.keepCopy(start, memberEnd_, extent.next, std::move(copy));
        }
    }
    if (previous) {
        // Links the two lines, so that the next pass through this member needs no look-up.
        previous->following = line;
    }
    lastLine_ = line;
    lastLineMemberEnd_ = memberEnd_;
    position_ = line->next;
    return line;
}

DriverLine* DriverLibrary::lastLineEndingAt(uint32_t position) const {
    // The member end is compared too, because the same position read under another end may give a
    // different line.
    const bool after = lastLine_ && lastLine_->next == position && lastLineMemberEnd_ == memberEnd_;
    return after ? lastLine_ : nullptr;
}

const DriverLibrary::ScanEnd* DriverLibrary::rememberedScan(uint32_t kind) const {
    // Results for a scan that starts right behind the last line are kept on that line; the table
    // is asked when the line has none of this kind. Null means that the scan must be made.
    if (const DriverLine* line = lastLineEndingAt(position_)) {
        for (size_t i = 0; i < line->scanCount; ++i) {
            if (line->scans[i].kind == kind) {
                return &line->scans[i].end;
            }
        }
    }
    const auto found = scans_.find(ScanStart{kind, position_, memberEnd_});
    return found == scans_.end() ? nullptr : &found->second;
}

void DriverLibrary::rememberScan(uint32_t kind, uint32_t startedAt, ScanEnd end) {
    // The start is passed in because the position has usually moved by the time a scan ends. The
    // member end is taken as it is now, so it must still be the one under which the scan began.
    if (DriverLine* line = lastLineEndingAt(startedAt)) {
        for (size_t i = 0; i < line->scanCount; ++i) {
            if (line->scans[i].kind == kind) {
                line->scans[i].end = end;
                return;
            }
        }
        // A line has room for kKeptScans kinds; further ones go to the table, where rememberedScan
        // looks second.
        if (line->scanCount < DriverLine::kKeptScans) {
            line->scans[line->scanCount++] = DriverLine::KeptScan{kind, end};
            return;
        }
    }
    scans_[ScanStart{kind, startedAt, memberEnd_}] = end;
}

void DriverLibrary::restore(const ReadPosition& position) {
    // The end is set first because the position is then limited by it.
    memberEnd_ = std::min<uint32_t>(position.memberEnd, static_cast<uint32_t>(bytes_.size()));
    position_ = std::min(position.at, memberEnd_);
}

void DriverLibrary::seek(uint32_t position) {
    // A position past the member lands on its end, so atEnd is true afterwards.
    position_ = std::min(position, memberEnd_);
}

std::string DriverLibrary::memberText(size_t entry) const {
    std::string text;
    if (entry >= index_.size()) {
        return text;
    }
    const uint32_t end = memberEndOf(entry);
    const uint32_t start = static_cast<uint32_t>(
        std::min<uint64_t>(static_cast<uint64_t>(dataStart_) + index_[entry].offset, end));
    if (start < end) {
        // Copies the unscrambled text without moving the read position. Stored break bytes are not
        // turned into line feeds here.
        text.assign(plain_, start, end - start);
    }
    return text;
}

bool matchesWildcard(const std::string& name, const std::string& pattern) {
    // Iterative match with backtracking to the last "*".
    size_t n = 0, p = 0, starAt = std::string::npos, resumeAt = 0;
    auto same = [](char a, char b) {
        return upperCased(std::string(1, a)) == upperCased(std::string(1, b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            // On a mismatch the last "*" takes one more character and matching resumes behind it.
            // For "abcb" and "a*b", the "*" first takes nothing and "b" matches, but "c" is left
            // over; it then grows to "bc", and the final "b" matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}
