// IF, AND, OR, ELSE skipping, SWITCH and BREAK.
#include <cstdint>

#include "generator/library/driver_library.h"
#include "generator/language/expression.h"
#include "generator/run/run_context.h"
#include "generator/language/name_compare.h"
#include "generator/run/run_settings.h"
#include "generator/statements/remembered_scans.h"
#include "generator/statements/statement_handlers.h"
#include "generator/statements/switch_branches.h"

namespace {

bool conditionHolds(const StatementRecord& record) {
    return evaluateCondition(record, 1) != 0;
}

}  // namespace

void executeIf(RunContext& run, const StatementRecord& record) {
    // An IF overwrites whatever state an earlier condition left; the AND and OR statements after
    // it only adjust this value.
    run.settings.pendingCondition = conditionHolds(record) ? ConditionTrue : ConditionFalse;
}

void executeAnd(RunContext& run, const StatementRecord& record) {
    // Once an OR has settled the condition, later ANDs are passed over unevaluated: IF true, OR,
    // AND false goes 1, 3, 3 and stays settled.
    if (run.settings.pendingCondition == ConditionSettled) {
        return;
    }
    // Only a failing condition changes the state, so an AND never turns false back into true.
    if (!conditionHolds(record)) {
        run.settings.pendingCondition = ConditionFalse;
    }
}

void executeOr(RunContext& run, const StatementRecord& record) {
    if (run.settings.pendingCondition == ConditionSettled) {
        return;
    }
    // The left side already holds, so this OR's condition is not evaluated and the state is fixed
    // for the rest of the chain.
    if (run.settings.pendingCondition == ConditionTrue) {
        run.settings.pendingCondition = ConditionSettled;
        return;
    }
    // After a false left side the state becomes true, not settled, so a following AND can still
    // make it false.
    if (conditionHolds(record)) {
        run.settings.pendingCondition = ConditionTrue;
    }
}

// Keywords are found as the recogniser finds them: under the comparison mode.
void skipBlock(RunContext& run, DriverLibrary& driver, int depth) {
    // The kind must be taken before the loop below changes depth, because it describes the depth
    // the scan started with.
    const uint32_t kind = scanKind(ScanSkipBlock, run, depth);
    if (const DriverLibrary::ScanEnd* known = driver.rememberedScan(kind)) {
        driver.seek(known->at);
        run.settings.pendingCondition = ConditionNone;
        return;
    }
    const uint32_t startedAt = driver.position();
    const BlockKeywords& keywords = run.settings.keywords;
    std::string line;
    while (depth > 0 && !run.cancelled() && driver.readLine(line)) {
        // An ELSE counts only at depth 1. With a nested IF the depth goes to 2, its ELSE is
        // ignored, its END IF brings back 1, and the next ELSE ends the skip. The line that ends
        // the skip has been read, so the run goes on after it.
        if (depth == 1 && containsUnderMode(line, keywords.elseLine)) {
            break;
        }
        if (containsUnderMode(line, keywords.ifOpen)) {
            ++depth;
        } else if (containsUnderMode(line, keywords.ifClose) &&
                   containsUnderMode(line, keywords.endBlank)) {
            --depth;
        }
    }
    // A cancelled scan may have stopped anywhere, so its position must not be remembered.
    if (!run.cancelled()) {
        driver.rememberScan(kind, startedAt, {driver.position(), 0});
    }
    run.settings.pendingCondition = ConditionNone;
}

// The SWITCH goes to the line after the first branch line that chooses its branch, else after
// its END SWITCH; the branch lines before it are read in order, each CASE value evaluated, as
// when reading on through the body.
void executeSwitch(RunContext& run, const StatementRecord& record, DriverLibrary& driver) {
    const std::string value = evaluateToken(record, 1);
    // Evaluating the value can end with the run cancelled; the driver then stays where it is.
    if (run.cancelled()) {
        return;
    }
    SwitchBranches& found = switchBranchesAt(run, driver);
    for (SwitchBranch& branch : found.branches) {
        if (choosesBranch(branch, value, run.settings.delimiter) || run.cancelled()) {
            driver.seek(branch.after);
            return;
        }
    }
    driver.seek(found.end);
}

static int scanToBreakTarget(RunContext& run, DriverLibrary& driver);

// The answer is remembered together with the position, so a repeated BREAK returns the same 2 or 0
// without reading the lines again.
int executeBreak(RunContext& run, DriverLibrary& driver) {
    const uint32_t kind = scanKind(ScanBreak, run, 1);
    if (const DriverLibrary::ScanEnd* known = driver.rememberedScan(kind)) {
        driver.seek(known->at);
        return known->answer;
    }
    const uint32_t startedAt = driver.position();
    const int answer = scanToBreakTarget(run, driver);
    if (!run.cancelled()) {
        driver.rememberScan(kind, startedAt, {driver.position(), answer});
    }
    return answer;
}

static int scanToBreakTarget(RunContext& run, DriverLibrary& driver) {
    const BlockKeywords& keywords = run.settings.keywords;
    const std::string loopOpen = upperCased(keywords.loopOpenBlank);
    const std::string switchOpen = upperCased(keywords.switchOpenBlank);
    const std::string endOpen = upperCased(keywords.endBlank);
    const std::string loopClose = upperCased(keywords.loopClose);
    const std::string switchClose = upperCased(keywords.switchClose);
    // Starts at 1 because the scan begins inside the block to be left. An inner LOOP raises it to
    // 2, its END LOOP gives 1, and the next closing line gives 0 and ends the scan.
    int depth = 1;
    std::string line;
    while (!run.cancelled() && driver.readLine(line)) {
        const std::string upper = upperCased(line);
        auto has = [&](const std::string& text) { return upper.find(text) != std::string::npos; };
        if (has(loopOpen) || has(switchOpen)) {
            ++depth;
        } else if (has(endOpen) && (has(loopClose) || has(switchClose))) {
            --depth;
        }
        if (depth < 1) {
            // The line that brought the depth to 0 tells which kind of block was left.
            return has(loopClose) ? 2 : 0;
        }
    }
    // Running out of lines or a cancelled run gives the same answer as leaving a SWITCH.
    return 0;
}
