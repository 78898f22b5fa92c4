// The driver library file: a tagged, scrambled archive of named source drivers.
//
// Layout: the tag "DLB1.0P"; a signed count byte N; N index entries {signed name length L, the
// name XORed with kDriverNameKey, the member offset as six decimal digits counted from the data
// start}; then the member texts. The byte at file position p is the plain byte XORed with
// kDriverScramblingKey[(p + 1) % 26]. A member runs from its offset to the next member's.
//
// A generation run opens one DriverLibrary, seeks the driver and takes its lines with nextLine
// (or reads them with readLine); reading stops at the end of the member, so a driver never runs
// on into the next one.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/yxstring.h"
#include "generator/library/driver_lines.h"

constexpr char kDriverLibraryTag[] = "DLB1.0P";
constexpr size_t kDriverLibraryTagLength = 7;
// Fixed for the program; the builder and the reader use the same two values.
constexpr unsigned char kDriverNameKey = 0xA5;
constexpr char kDriverScramblingKey[] = "Vq3Lm8Tz Kc1Rw6Hp0Ys5Nd4Jb";
constexpr size_t kDriverScramblingKeyLength = sizeof kDriverScramblingKey - 1;
static_assert(kDriverScramblingKeyLength == 26, "the scrambling key has 26 characters");

// The format's limits.
constexpr int kDriverMemberLimit = 127;
constexpr int kDriverNameLimit = 127;
constexpr uint32_t kDriverOffsetLimit = 999999;
// A library larger than this is refused as damaged: members are read into memory.
constexpr uint32_t kDriverLibrarySizeLimit = 64u * 1024u * 1024u;

struct DriverIndexEntry {
    DriverIndexEntry() = default;
    DriverIndexEntry(const std::string& entryName, uint32_t entryOffset)
        : name(entryName), offset(entryOffset) {}

    std::string name;
    uint32_t offset = 0;

    // Reads one entry from the bytes at *at (advanced); false when the bytes end inside it.
    bool readFrom(const std::vector<unsigned char>& bytes, size_t* at);
    // Appends the entry's bytes.
    void writeTo(std::vector<unsigned char>& bytes) const;
};

// The stored byte at file position p of a plain byte, and back.
unsigned char scrambleDriverByte(unsigned char plain, uint32_t position);
inline unsigned char unscrambleDriverByte(unsigned char stored, uint32_t position) {
    return scrambleDriverByte(stored, position);
}

class DriverLibrary {
public:
    DriverLibrary();
    // Kept lines view the library's own text.
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;

    // Opens the library file and reads its index; a missing, unreadable or damaged file shows
    // message 262 with the path and leaves the library closed.
    void open(const std::string& path);
    // The same on the bytes of a library already in memory; name stands for the path in the
    // message.
    void openBytes(std::vector<unsigned char> bytes, const std::string& name);
    bool isOpen() const { return opened_; }

    // Positions the reader at the first byte of the named member (names compared under the
    // comparison mode) and answers that file position, never 0; a name not in the index shows
    // message 263 and answers 0 without moving. A closed library answers 0 silently. The answer
    // for a name is kept for as long as the comparison mode stays.
    uint32_t seekToMember(const std::string& name);

    // Reads one plain line of the current member: up to LF (not stored; a CR before it is
    // dropped) or a stored byte 255, or up to maxLength characters when maxLength is not 0 (the
    // rest comes with the next read). Answers false, with an empty line, when nothing is left
    // of the member; a last line without a line end is answered as a line.
    bool readLine(std::string& line, size_t maxLength = 0);
    // The same line as readLine without a length limit, with a line feed put at its end, kept
    // with its recognised statements: the first time a line at a position is read it is kept,
    // every later time it is answered from the table. Null when nothing is left of the member.
    DriverLine* nextLine();
    bool atEnd() const;

    // Where the reader stands: the file position and the end of the member being read.
    struct ReadPosition {
        uint32_t at = 0;
        uint32_t memberEnd = 0;
    };
    ReadPosition readPosition() const { return {position_, memberEnd_}; }
    void restore(const ReadPosition& position);
    uint32_t position() const { return position_; }
    // Moves within the member being read.
    void seek(uint32_t position);

    // Remembered forward scans (block ends found by searching on through the member): where a
    // scan of a kind that began at a read position ended, and what it answered. Statements that
    // run in loops search for the same block end each time; the library's text never changes.
    using ScanEnd = DriverScanEnd;
    const ScanEnd* rememberedScan(uint32_t kind) const;
    void rememberScan(uint32_t kind, uint32_t startedAt, ScanEnd end);

    const std::vector<DriverIndexEntry>& index() const { return index_; }
    uint32_t dataStart() const { return dataStart_; }
    // The plain text of the index entry's member.
    std::string memberText(size_t entry) const;

    // Packs the files that match the wildcard specification (a directory and a name pattern
    // with * and ?, matched ignoring case) into a library at the path, in name order. Refuses,
    // writing nothing, when no file matches (message 261), a member cannot be read (message
    // 124), holds a byte that cannot be stored, or breaks the format's limits; the reason is
    // put into problem. A failed write removes the partial file.
    static bool build(const std::string& fileSpecification, const std::string& libraryPath,
                      std::string* problem = nullptr);

private:
    // Where the line that begins at the reader's position and runs at most to limit ends: its
    // text ends at textEnd (a CR before its line feed left out), the next line begins at next.
    struct LineExtent {
        uint32_t textEnd;
        uint32_t next;
    };
    LineExtent lineFrom(uint32_t limit) const;
    // The line nextLine answered last when the reader stands right after it (where the scan of
    // the line's block begins), else null.
    DriverLine* lastLineEndingAt(uint32_t position) const;
    // Where a member begins and ends; at 0 when no member has the name.
    struct MemberPlace {
        uint32_t at = 0;
        uint32_t memberEnd = 0;
    };
    MemberPlace placeOfMember(const std::string& name) const;
    uint32_t memberEndOf(size_t entry) const;
    // Unscrambles the members once, when the library opens: every line is then read in place.
    void unscrambleOnce();

    bool opened_ = false;
    std::vector<unsigned char> bytes_;
    std::string plain_;                    // the plain bytes (from dataStart_ on)
    std::vector<uint32_t> storedBreaks_;  // positions of stored break bytes, ascending
    struct ScanStart {
        uint32_t kind, at, memberEnd;
        bool operator==(const ScanStart& other) const {
            return kind == other.kind && at == other.at && memberEnd == other.memberEnd;
        }
    };
    struct ScanStartHash {
        size_t operator()(const ScanStart& start) const {
            return (size_t(start.at) * 0x9E3779B1u) ^ (size_t(start.memberEnd) << 7) ^ start.kind;
        }
    };
    std::unordered_map<ScanStart, ScanEnd, ScanStartHash> scans_;
    DriverLineTable lines_;
    // The line nextLine answered last, and the end of the member it was read in.
    DriverLine* lastLine_ = nullptr;
    uint32_t lastLineMemberEnd_ = 0;
    // Members by the names INPUT gives, under membersMode_.
    std::unordered_map<std::string, MemberPlace> members_;
    YxCString::CaseMode membersMode_ = YxCString::exactCase;
    std::vector<DriverIndexEntry> index_;
    uint32_t dataStart_ = 0;
    uint32_t position_ = 0;
    uint32_t memberEnd_ = 0;
};

// Wildcard match of a file name ("*" any run, "?" one character), ignoring case.
bool matchesWildcard(const std::string& name, const std::string& pattern);
