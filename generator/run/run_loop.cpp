/*
 * Walks through driver lines: plain text goes to the output file, and what follows a delimiter
 * goes to a statement handler, which answers where the scan continues. The run context carries
 * what nested loops share: pending condition, delimiter, progress and nesting depth. A false
 * condition takes effect late, when the next text or statement meets it and skips the block
 * instead of running. Result codes tell the loop whether to go on, end the line or return to its
 * caller.
 */
#include "generator/run/run_loop.h"

#include <algorithm>
#include <memory>

#include "generator/library/driver_library.h"
#include "generator/run/backups.h"
#include "generator/run/generator_messages.h"
#include "generator/run/generator_ui.h"
#include "generator/run/run_context.h"
#include "generator/statements/statement_handlers.h"

uint32_t lineCounter = 0;

namespace {

constexpr uint32_t kPumpEvery = 10;
constexpr uint32_t kSpinEvery = 30;

}  // namespace

void writeTabs(RunContext& run, OutputFile& output) {
    output.writeRepeated('\t', run.settings.tabCount);
}

// With # as delimiter, "// #PROTECTBLOCK a#" becomes "// qpb_end ", and the line feed after it is
// copied as text. If a statement has no closing delimiter, the rest of the line is dropped, line
// feed included.
void writeWithEndMarkers(RunContext& run, OutputFile& output, std::string_view line) {
    const char delimiter = run.settings.delimiter;
    size_t at = 0;
    while (at < line.size()) {
        const size_t open = line.find(delimiter, at);
        output.write(
            line.substr(at, open == std::string_view::npos ? line.size() - at : open - at));
        if (open == std::string_view::npos) {
            break;
        }
        output.write("qpb_end ");
        const size_t close = line.find(delimiter, open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        at = close + 1;
    }
}

size_t dispatchStatement(RunContext& run, size_t position, DriverLibrary& driver,
                         OutputFile& output, const StatementRecord& record, std::string_view line,
                         bool outputLine, int& result) {
    // AND and OR get past a false condition because they go on working with it; another statement
    // is where the block gets skipped.
    if (run.settings.pendingCondition == ConditionFalse && record.code != StatementAnd &&
        record.code != StatementOr) {
        // The false branch of an IF begins here.
        skipBlock(run, driver, record.code == StatementIf ? 2 : 1);
        // This is the index of the line feed, so the caller's ++i leaves the line.
        return line.size() - 1;
    }
    StatementCall call{run, driver, output, record, line, position, outputLine, result};
    const size_t answer = statementEntry(record.code).handler(call);
    result = call.result;
    return answer;
}

namespace {

// Counts one run loop in progress for as long as it exists.
class NestingLevel {
public:
    explicit NestingLevel(RunContext& run) : run_(run) { ++run_.nesting; }
    ~NestingLevel() { --run_.nesting; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    RunContext& run_;
};

}  // namespace

int interpretDriver(RunContext& run, DriverLibrary& driver, OutputFile& output) {
    const NestingLevel level(run);
    // This loop is already counted, so 200 nested loops run and the 201st is refused.
    if (run.nesting > kDriverNestingLimit) {
        // A driver that INPUTs itself, or loops nested without end, would exhaust the stack.
        showGeneratorError(msgDriversNestTooDeeply, kDriverNestingLimit);
        run.cancel();
        return RunAborted;
    }
    bool blockEnded = false;
    // A broken statement, recognised afresh each time it runs, lives here while it runs.
    std::unique_ptr<StatementRecord> spare;
    DriverLine* kept = nullptr;
    while (!blockEnded && !run.cancelled() && (kept = driver.nextLine()) != nullptr) {
        ++lineCounter;
        if (lineCounter % kPumpEvery == 0) {
            generatorUi().pumpMessages();
        }
        if (lineCounter % kSpinEvery == 0) {
            run.progress.turnSpinner();
        }
        // Tested again because a cancel can arrive while messages are pumped; the fetched line is
        // then left unrun.
        if (run.cancelled()) {
            break;
        }
        // The text ends in its line feed, which is written like any other character.
        const std::string_view line = kept->text;
        run.progress.outputColumn = 0;
        // Read once for the line, so a statement that changes the delimiter affects this scan from
        // the next line on.
        const char delimiter = run.settings.delimiter;
        const StatementRecord* record = &kept->statements.recognised(line, 0, delimiter, spare);
        const bool outputLine = record->outputLine != 0;
        if (outputLine) {
            if (!output.isOpen()) {
                showGeneratorError(msgOutputNotOpen);
                run.cancel();
                return RunAborted;
            }
            if (run.settings.pendingCondition != ConditionFalse) {
                writeTabs(run, output);
            }
        }
        bool firstStatement = true;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == delimiter) {
                // A doubled delimiter ends the line early: on an output line, "abc##note" writes
                // "abc" and a line feed.
                if (i + 1 < line.size() && line[i + 1] == delimiter) {
                    if (outputLine) {
                        output.write('\n');
                    }
                    break;
                }
                // The record fetched above already describes the first statement; later ones are
                // recognised from their own delimiter.
                if (!firstStatement) {
                    record = &kept->statements.recognised(line, i, delimiter, spare);
                }
                firstStatement = false;
                int result = RunStatementDone;
                i = dispatchStatement(run, i + 1, driver, output, *record, line, outputLine, result);
                if (result == RunEndLoop || result == RunBreak || result == RunAborted) {
                    return result;
                }
                if (result == RunBlockEnded) {
                    blockEnded = true;
                    break;
                }
                if (result == RunProtectWritten) {
                    if (run.settings.pendingCondition != ConditionFalse) {
                        writeTabs(run, output);
                    }
                    writeWithEndMarkers(run, output, line);
                    break;
                }
                continue;
            }
            // The text up to the next delimiter: no statement runs inside it, so the condition
            // that decides whether it is written stays as it is at its first character.
            const size_t textEnd = std::min(line.find(delimiter, i), line.size());
            if (!outputLine) {
                // Stops one short of the delimiter, because ++i then steps onto it.
                i = textEnd - 1;
                continue;
            }
            if (run.settings.pendingCondition == ConditionFalse) {
                skipBlock(run, driver, 1);
                break;
            }
            output.write(line.substr(i, textEnd - i));
            run.progress.outputColumn += static_cast<int>(textEnd - i);
            i = textEnd - 1;
        }
    }
    if (run.cancelled() && !run.progress.outputFile.empty()) {
        // Emptied before asking, so that enclosing loops ending on the same cancel do not ask
        // again.
        run.progress.outputFile.clear();
        offerRestoreAfterCancel(run);
    }
    return RunBlockEnded;
}
