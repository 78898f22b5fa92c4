// IF, AND, OR, ELSE skipping, SWITCH and BREAK.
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

int executeBreak(RunContext& run, DriverLibrary& driver) {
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
