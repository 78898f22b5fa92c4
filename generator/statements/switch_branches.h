// The branch lines and the end of a SWITCH, found by one forward scan over the driver text and
// remembered for the SWITCH's position: a SWITCH that runs again (in a loop, for every control)
// goes straight to the branch it chooses instead of reading on through its body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator/language/statement.h"

class DriverLibrary;
class RunContext;

// A line at the SWITCH's own level that holds the CASE or DEFAULT keyword. Its statement (the
// one at its first delimiter) decides whether it is a branch at all.
struct SwitchBranch {
    uint32_t after = 0;  // the read position after the line
    std::string line;
    // The line's statement, kept once it was recognised without a message. It is recognised only
    // when a SWITCH first reaches the line, and a line that reports is recognised again each time,
    // so that its message shows at every SWITCH that reaches it, as when reading on.
    std::optional<StatementRecord> record;
    // A CASE text that is a plain quoted literal ("text", no other quote): its value, which is
    // the text between the quotes whatever the run's state. Any other CASE text is evaluated
    // each time.
    std::optional<std::string> literal;
};

struct SwitchBranches {
    std::vector<SwitchBranch> branches;  // in the order of the text
    uint32_t end = 0;  // the read position after END SWITCH, or the member's end without one
};

// The branches of the SWITCH whose body begins at the reader's position, found under the run's
// delimiter and the comparison mode; the reader stays where it is. The answer stays valid until
// the next call.
SwitchBranches& switchBranchesAt(RunContext& run, DriverLibrary& driver);

// Whether the branch line chooses its branch for the SWITCH's value: a DEFAULT always, a CASE
// whose value equals it under the comparison mode.
bool choosesBranch(SwitchBranch& branch, const std::string& value, char delimiter);
