// The lines of an open driver library as the run loop takes them, kept by the file position where
// each begins: the library's text never changes while it is open, so the line at a position is
// always the same line, and it is found, cut and recognised only the first time it runs.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "generator/language/statement.h"

// Where a forward scan for a block end ended, and what it answered.
struct DriverScanEnd {
    uint32_t at = 0;
    int answer = 0;
};

struct DriverLine {
    // The line's plain text with one line feed at its end, whatever ended it in the file.
    std::string_view text;
    // Where the line after it begins.
    uint32_t next = 0;
    // The kept line that begins at next in the same member, once it has been read after this one:
    // lines are mostly read one after the other.
    DriverLine* following = nullptr;
    // Its statements, recognised as they are first met.
    LineStatements statements;
    // Block-end scans of a few kinds that began where the line ends (the scan of an IF, ELSE or
    // BREAK begins after its line), in place of the library's table of scans.
    struct KeptScan {
        uint32_t kind = 0;
        DriverScanEnd end;
    };
    static constexpr size_t kKeptScans = 2;
    KeptScan scans[kKeptScans];
    size_t scanCount = 0;
};

// Lines by their start and the end of the member they were read in (a member ends where the next
// one begins, so the same start in two members of an odd index may be two lines). A kept line
// stays in place until the table is cleared.
class DriverLineTable {
public:
    void clear();
    DriverLine* find(uint32_t start, uint32_t memberEnd);
    // Keeps the line; its text is a view of text that outlives the table.
    DriverLine& keep(uint32_t start, uint32_t memberEnd, uint32_t next, std::string_view text);
    // Keeps the line with a copy of its text, for a line whose ending the file spells otherwise.
    DriverLine& keepCopy(uint32_t start, uint32_t memberEnd, uint32_t next, std::string text);
    size_t size() const { return lines_.size(); }

private:
    struct Slot {
        uint32_t start = 0;
        uint32_t memberEnd = 0;
        uint32_t line = 0;  // the index in lines_ plus one; 0 for an empty slot
    };
    size_t slotOf(uint32_t start, uint32_t memberEnd) const;
    void grow();

    std::deque<DriverLine> lines_;
    std::deque<std::string> copies_;
    std::vector<Slot> slots_;  // open addressing, a power of two in size, at most half full
};
