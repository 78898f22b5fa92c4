#include "generator/statements/switch_branches.h"

#include <unordered_map>

#include "generator/language/expression.h"
#include "generator/language/name_compare.h"
#include "generator/library/driver_library.h"
#include "generator/run/run_context.h"
#include "generator/statements/remembered_scans.h"

namespace {

// Where a scan began: in which library, under which delimiter and mode, at which position of
// which member.
struct SwitchStart {
    const DriverLibrary* library;
    uint32_t kind, at, memberEnd;
    bool operator==(const SwitchStart& other) const {
        return library == other.library && kind == other.kind && at == other.at &&
               memberEnd == other.memberEnd;
    }
};

struct SwitchStartHash {
    size_t operator()(const SwitchStart& start) const {
        return (size_t(start.at) * 0x9E3779B1u) ^ (size_t(start.memberEnd) << 7) ^ start.kind ^
               (reinterpret_cast<uintptr_t>(start.library) >> 4);
    }
};

// The scans of every library. An entry is used only while its library also remembers the scan
// (rememberedScan): a library forgets its scans when it opens another file, and a new library at
// the address of an old one never made them, so a stale entry is scanned again and replaced.
using RememberedSwitches = std::unordered_map<SwitchStart, SwitchBranches, SwitchStartHash>;
RememberedSwitches& rememberedSwitches() {
    static RememberedSwitches switches;
    return switches;
}
// Far above the SWITCH statements of any driver library; beyond it the table starts afresh.
constexpr size_t kRememberedSwitchLimit = 4096;

// Reads on from the SWITCH as a SWITCH always has: a line that opens a SWITCH nests, one with END
// and the closing keyword ends a level, and the lines at the first level that hold CASE or
// DEFAULT are the branch lines.
SwitchBranches scanSwitch(const BlockKeywords& keywords, DriverLibrary& driver) {
    SwitchBranches found;
    int depth = 1;
    std::string line;
    while (depth > 0 && driver.readLine(line)) {
        if (containsUnderMode(line, keywords.switchOpen)) {
            ++depth;
        } else if (containsUnderMode(line, keywords.end) &&
                   containsUnderMode(line, keywords.switchClose)) {
            --depth;
        } else if (depth == 1 && (containsUnderMode(line, keywords.caseOpen) ||
                                  containsUnderMode(line, keywords.defaultOpen))) {
            SwitchBranch branch;
            branch.after = driver.position();
            branch.line = line;
            found.branches.push_back(std::move(branch));
        }
    }
    found.end = driver.position();
    return found;
}

bool isPlainLiteral(const std::string& text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
           text.find_first_of(std::string("\"\0", 2), 1) == text.size() - 1;
}

}  // namespace

SwitchBranches& switchBranchesAt(RunContext& run, DriverLibrary& driver) {
    const uint32_t kind = scanKind(ScanSwitch, run, 1);
    const DriverLibrary::ReadPosition start = driver.readPosition();
    const SwitchStart key{&driver, kind, start.at, start.memberEnd};
    RememberedSwitches& switches = rememberedSwitches();
    if (driver.rememberedScan(kind)) {
        const auto found = switches.find(key);
        if (found != switches.end()) {
            return found->second;
        }
    }
    if (switches.size() >= kRememberedSwitchLimit) {
        switches.clear();
    }
    SwitchBranches& branches = switches[key];
    branches = scanSwitch(run.settings.keywords, driver);
    driver.restore(start);
    driver.rememberScan(kind, start.at, {branches.end, 0});
    return branches;
}

bool choosesBranch(SwitchBranch& branch, const std::string& value, char delimiter) {
    std::optional<StatementRecord> reported;
    if (!branch.record) {
        reported.emplace(branch.line, delimiter);
        if (!reported->reported) {
            branch.record = std::move(reported);
            reported.reset();
            if (branch.record->code == StatementCase && isPlainLiteral(branch.record->token(1))) {
                const std::string& text = branch.record->token(1);
                branch.literal = text.substr(1, text.size() - 2);
            }
        }
    }
    const StatementRecord& record = branch.record ? *branch.record : *reported;
    if (record.code == StatementDefault) {
        return true;
    }
    if (record.code != StatementCase) {
        return false;
    }
    if (branch.literal) {
        return namesEqual(*branch.literal, value);
    }
    return namesEqual(evaluateToken(record, 1), value);
}
