// IF, AND, OR, ELSE skipping, SWITCH and BREAK.
#include <cstdint>

#include "foundation/yxstring.h"
#include "generator/library/driver_library.h"
#include "generator/language/expression.h"
#include "generator/run/run_context.h"
#include "generator/language/name_compare.h"
#include "generator/run/run_settings.h"
#include "generator/statements/statement_handlers.h"

namespace {

bool conditionHolds(const StatementRecord& record) {
    return evaluateCondition(record.tokens, 1) != 0;
}

// The kinds of forward scan that the library remembers, with what the scan depends on besides the
// text: the delimiter (in the keywords), the comparison mode and the depth it starts at.
enum ScanKind : uint32_t { ScanSkipBlock = 1, ScanBreak = 2 };

uint32_t scanKind(ScanKind kind, const RunContext& run, int depth) {
    return (uint32_t(kind) << 24) | (uint32_t(depth & 0xFF) << 16) |
           (uint32_t(currentCaseMode()) << 8) | uint32_t(uint8_t(run.settings.delimiter));
}

}  // namespace

void executeIf(RunContext& run, const StatementRecord& record) {
    run.settings.pendingCondition = conditionHolds(record) ? ConditionTrue : ConditionFalse;
}

void executeAnd(RunContext& run, const StatementRecord& record) {
    if (run.settings.pendingCondition == ConditionSettled) {
        return;
    }
    if (!conditionHolds(record)) {
        run.settings.pendingCondition = ConditionFalse;
    }
}

void executeOr(RunContext& run, const StatementRecord& record) {
    if (run.settings.pendingCondition == ConditionSettled) {
        return;
    }
    if (run.settings.pendingCondition == ConditionTrue) {
        run.settings.pendingCondition = ConditionSettled;
        return;
    }
    if (conditionHolds(record)) {
        run.settings.pendingCondition = ConditionTrue;
    }
}

// Keywords are found as the recogniser finds them: under the comparison mode.
void skipBlock(RunContext& run, DriverLibrary& driver, int depth) {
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
    if (!run.cancelled()) {
        driver.rememberScan(kind, startedAt, {driver.position(), 0});
    }
    run.settings.pendingCondition = ConditionNone;
}

void executeSwitch(RunContext& run, const StatementRecord& record, DriverLibrary& driver) {
    const BlockKeywords& keywords = run.settings.keywords;
    const std::string value = evaluateExpression(record.token(1));
    int depth = 1;
    std::string line;
    while (depth > 0 && !run.cancelled() && driver.readLine(line)) {
        if (containsUnderMode(line, keywords.switchOpen)) {
            ++depth;
        } else if (containsUnderMode(line, keywords.end) &&
                   containsUnderMode(line, keywords.switchClose)) {
            --depth;
        } else if (depth == 1 && (containsUnderMode(line, keywords.caseOpen) ||
                                  containsUnderMode(line, keywords.defaultOpen))) {
            const StatementRecord branch(line, run.settings.delimiter);
            if (branch.code == StatementDefault) {
                break;
            }
            if (branch.code == StatementCase &&
                namesEqual(evaluateExpression(branch.token(1)), value)) {
                break;
            }
        }
    }
}

static int scanToBreakTarget(RunContext& run, DriverLibrary& driver);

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
            return has(loopClose) ? 2 : 0;
        }
    }
    return 0;
}
