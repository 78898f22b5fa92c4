// IF, AND, OR, ELSE skipping, SWITCH and BREAK.
#include "generator/driver_library.h"
#include "generator/expression.h"
#include "generator/generation_progress.h"
#include "generator/name_compare.h"
#include "generator/run_settings.h"
#include "generator/statement_handlers.h"

namespace {

bool cancelled() {
    return generationProgress && generationProgress->cancelled;
}

// Reads the condition from tokens 1, 2 and 3 of the record: left side, operator, right side.
bool conditionHolds(const StatementRecord& record) {
    return evaluateCondition(record.tokens, 1) != 0;
}

}  // namespace

void executeIf(const StatementRecord& record) {
    runSettings.pendingCondition = conditionHolds(record) ? ConditionTrue : ConditionFalse;
}

// Can only turn the pending result false, never back to true. The condition is evaluated even when
// the result is already false, so whatever its expressions do still happens.
void executeAnd(const StatementRecord& record) {
    if (runSettings.pendingCondition == ConditionSettled) {
        return;
    }
    if (!conditionHolds(record)) {
        runSettings.pendingCondition = ConditionFalse;
    }
}

void executeOr(const StatementRecord& record) {
    if (runSettings.pendingCondition == ConditionSettled) {
        return;
    }
    // A true result in front of OR decides the whole chain, so it is locked as settled and this
    // condition is not evaluated. For IF true, OR x, AND false, the state goes from true to
    // settled, and the AND then leaves it alone.
    if (runSettings.pendingCondition == ConditionTrue) {
        runSettings.pendingCondition = ConditionSettled;
        return;
    }
    if (conditionHolds(record)) {
        runSettings.pendingCondition = ConditionTrue;
    }
}

// Keywords are found as the recogniser finds them: under the comparison mode.
void skipBlock(DriverLibrary& driver, int depth) {
    std::string line;
    while (depth > 0 && !cancelled() && driver.readLine(line)) {
        if (depth == 1 && containsUnderMode(line, blockKeywords.elseLine)) {
            break;
        }
        if (containsUnderMode(line, blockKeywords.ifOpen)) {
            ++depth;
        } else if (containsUnderMode(line, blockKeywords.ifClose) &&
                   containsUnderMode(line, blockKeywords.endBlank)) {
            --depth;
        }
    }
    runSettings.pendingCondition = ConditionNone;
}

// Evaluates the switch value once, then reads forward and stops just after the chosen branch line,
// so its body is read next. Branches are tried in written order: a DEFAULT ends the search at
// once, and cases below it are not compared. Without a match, reading stops after the switch's own
// closing line.
void executeSwitch(const StatementRecord& record, DriverLibrary& driver) {
    const std::string value = evaluateExpression(record.token(1));
    int depth = 1;
    std::string line;
    while (depth > 0 && !cancelled() && driver.readLine(line)) {
        if (containsUnderMode(line, blockKeywords.switchOpen)) {
            ++depth;
        } else if (containsUnderMode(line, blockKeywords.end) &&
                   containsUnderMode(line, blockKeywords.switchClose)) {
            --depth;
        } else if (depth == 1 && (containsUnderMode(line, blockKeywords.caseOpen) ||
                                  containsUnderMode(line, blockKeywords.defaultOpen))) {
            // The keyword search only finds candidate lines; the parsed statement code decides
            // whether the line really is a branch.
            const StatementRecord branch(line);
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

// Skips to the end of the innermost enclosing loop or switch, counting both kinds in one depth.
// Returns 2 when a loop's end was consumed, and 0 for a switch's end, a cancelled run or the end
// of the input. Text is compared in upper case, so the comparison mode has no influence here.
int executeBreak(DriverLibrary& driver) {
    const std::string loopOpen = upperCased(blockKeywords.loopOpenBlank);
    const std::string switchOpen = upperCased(blockKeywords.switchOpenBlank);
    const std::string endOpen = upperCased(blockKeywords.endBlank);
    const std::string loopClose = upperCased(blockKeywords.loopClose);
    const std::string switchClose = upperCased(blockKeywords.switchClose);
    int depth = 1;
    std::string line;
    while (!cancelled() && driver.readLine(line)) {
        const std::string upper = upperCased(line);
        auto has = [&](const std::string& text) { return upper.find(text) != std::string::npos; };
        if (has(loopOpen) || has(switchOpen)) {
            ++depth;
        } else if (has(endOpen) && (has(loopClose) || has(switchClose))) {
            --depth;
        }
        // Tested inside the loop because the closing line is still at hand to tell a loop from a
        // switch.
        if (depth < 1) {
            return has(loopClose) ? 2 : 0;
        }
    }
    return 0;
}
