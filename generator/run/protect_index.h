// The protect blocks of an earlier version of an output file, indexed once by tag, so that a run
// that carries thousands of blocks into a file finds each one without reading the file again.
//
// A block is the lines after a begin line ("qpb_begin" and the tag) up to the next end line; the
// first non-empty block of a tag is the one carried. Inside the section of orphaned blocks every
// line stands behind the comment leader of its begin line, which the lines come without.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// The text of the line that opens the section of orphaned blocks.
extern const char kOrphanSectionMarker[];

// What stands before "qpb_begin" on the begin line, without the indentation: "// " for Java.
std::string protectLeaderOf(const std::string& beginLine);
// The line without the leader (and the indentation before it) when it begins with them.
std::string withoutProtectLeader(const std::string& line, const std::string& leader);

class ProtectBlockIndex {
public:
    // Indexes the lines (kept by the caller, and passed again to blockLines) under the present
    // comparison mode.
    void build(const std::vector<std::string>& lines);
    // The lines of the first non-empty block with the tag; empty when there is none.
    std::vector<std::string> blockLines(const std::vector<std::string>& lines,
                                        const std::string& tag) const;

private:
    std::unordered_map<std::string, std::vector<size_t>> beginsByTag_;
    std::vector<size_t> nextEnd_;         // the first end line at or after each line
    std::vector<size_t> markersUpTo_;     // section marker lines before each line, and at it
    std::vector<bool> holdsMarker_;
};
