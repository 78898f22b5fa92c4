// The protect blocks of an earlier version of an output file, indexed once by tag, so that a run
// that carries thousands of blocks into a file finds each one without reading the file again.
//
// A block is the lines after a begin line ("qpb_begin" and the tag) up to the next end line; the
// first non-empty block of a tag is the one carried. Inside the section of orphaned blocks every
// line stands behind the comment leader of its begin line, which the lines come without.
//
// The index refers to the text of the lines it was built from, which must stay in place while it
// is used; it is moved with the text it indexes, never copied.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text of the line that opens the section of orphaned blocks.
extern const char kOrphanSectionMarker[];

// The marker words of a line under the comparison mode, found in one pass over it.
struct MarkerWords {
    size_t beginAt = std::string::npos;  // where the first "qpb_begin" starts
    bool end = false;                    // the line holds "qpb_end"
    bool orphanSection = false;          // the line holds the section marker
};
MarkerWords markerWordsOf(std::string_view line);

// The first word after "qpb_begin" in the line, or empty when the line is no begin line (also
// when it holds "qpb_end" too, as a comment that names the markers does).
std::string beginMarkerTag(std::string_view line);
bool isEndMarkerLine(std::string_view line);

// What stands before "qpb_begin" on the begin line, without the indentation: "// " for Java.
std::string protectLeaderOf(std::string_view beginLine);
// The line without the leader (and the indentation before it) when it begins with them.
std::string_view withoutProtectLeader(std::string_view line, std::string_view leader);

// One block among the indexed lines: the lines [first, end), each without the leader.
struct ProtectBlockLines {
    size_t first = 0;
    size_t end = 0;
    std::string leader;
};

class ProtectBlockIndex {
public:
    ProtectBlockIndex() = default;
    ProtectBlockIndex(ProtectBlockIndex&&) = default;
    ProtectBlockIndex& operator=(ProtectBlockIndex&&) = default;
    ProtectBlockIndex(const ProtectBlockIndex&) = delete;
    ProtectBlockIndex& operator=(const ProtectBlockIndex&) = delete;

    // Indexes the lines (kept by the caller, and passed again to the lookups) under the present
    // comparison mode.
    void build(const std::vector<std::string_view>& lines);
    // The tags of the non-empty blocks, in the order of their begin lines (a tag once for each
    // of its non-empty blocks).
    const std::vector<std::string_view>& nonEmptyTags() const { return nonEmptyTags_; }
    // The first non-empty block with the tag; false when there is none.
    bool findBlock(const std::vector<std::string_view>& lines, std::string_view tag,
                   ProtectBlockLines& block) const;
    // The lines of the first non-empty block with the tag; empty when there is none.
    std::vector<std::string> blockLines(const std::vector<std::string_view>& lines,
                                        std::string_view tag) const;
    // Notes that the block with the tag (which findBlock found) was carried into the new file.
    void noteCarried(std::string_view tag);
    bool carried(std::string_view tag) const;
    // True when every tag of a non-empty block was carried.
    bool everyTagCarried() const { return carriedTagCount_ == nonEmptyTagCount_; }

private:
    // Tags are looked up in place in the lines, equal under the comparison mode.
    struct FoldedHash {
        size_t operator()(std::string_view text) const;
    };
    struct EqualUnderMode {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct TagEntry {
        size_t firstBegin = 0;
        size_t lastBegin = 0;  // while building: where the next begin line is chained
        bool nonEmpty = false;
        bool carried = false;
    };
    std::unordered_map<std::string_view, TagEntry, FoldedHash, EqualUnderMode> tags_;
    std::vector<std::string_view> nonEmptyTags_;
    size_t nonEmptyTagCount_ = 0;  // tags (not blocks) with a non-empty block
    size_t carriedTagCount_ = 0;   // of those, the carried ones
    std::vector<size_t> nextBeginOfTag_;  // the next begin line of the same tag after each one
    std::vector<size_t> nextEnd_;         // the first end line at or after each line
    std::vector<size_t> markersUpTo_;     // section marker lines before each line, and at it
    std::vector<bool> holdsMarker_;
};
