/*
 * Interprets driver text line by line: a record is made of the line, its text is copied character
 * by character, and its statements are dispatched through one switch. State passes between
 * statements through the global runSettings, above all the pending condition, and through
 * generationProgress, which may be null. An IF that fails skips nothing itself; the next statement
 * or output text finds the condition false and skips the block. Each dispatch answers the last
 * index it consumed and may set a result that ends the line or the loop.
 */
#include "generator/run_loop.h"

#include "generator/assignment.h"
#include "generator/backups.h"
#include "generator/driver_library.h"
#include "generator/generation_progress.h"
#include "generator/generator_messages.h"
#include "generator/generator_ui.h"
#include "generator/name_compare.h"
#include "generator/output_file.h"
#include "generator/run_settings.h"
#include "generator/statement_handlers.h"
#include "generator/variables.h"

uint32_t lineCounter = 0;

namespace {

constexpr uint32_t kPumpEvery = 10;
constexpr uint32_t kSpinEvery = 30;

// Without a progress object nothing can be cancelled, so this answers false.
bool cancelled() {
    return generationProgress && generationProgress->cancelled;
}

void addToColumn(int count) {
    if (generationProgress) {
        generationProgress->outputColumn += count;
    }
}

}  // namespace

void writeTabs(OutputFile& output) {
    output.writeRepeated('\t', runSettings.tabCount);
}

// With # as delimiter, "a #X# b" becomes "a qpb_end  b": i jumps to the closing delimiter and the
// loop steps past it. An unclosed statement ends the output there.
void writeWithEndMarkers(OutputFile& output, const std::string& line) {
    const char delimiter = runSettings.delimiter;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != delimiter) {
            output.write(line[i]);
            continue;
        }
        output.write("qpb_end ");
        const size_t close = line.find(delimiter, i + 1);
        if (close == std::string::npos) {
            break;
        }
        i = close;
    }
}

// position is the index just after the opening delimiter. Cases that return statementEnd let the
// scan go on behind the statement; those that return lineEnd, the index of the line feed, drop the
// rest of the line, so its line feed is not written either.
size_t dispatchStatement(size_t position, DriverLibrary& driver, OutputFile& output,
                         const StatementRecord& record, const std::string& line, bool outputLine,
                         int& result) {
    const size_t lineEnd = line.size() - 1;
    const size_t statementEnd = position + static_cast<size_t>(record.length);
    // This test stands before the switch so that no other statement runs under a false condition.
    // AND and OR are exempt because they may still change it.
    if (runSettings.pendingCondition == ConditionFalse && record.code != StatementAnd &&
        record.code != StatementOr) {
        // The false branch of an IF begins here.
        skipBlock(driver, record.code == StatementIf ? 2 : 1);
        return lineEnd;
    }
    switch (record.code) {
    case StatementIf:
        executeIf(record);
        return statementEnd;
    case StatementLoop:
        executeLoop(record, driver, output);
        return statementEnd;
    case StatementInlineValue:
        writeInlineValue(record, output);
        return statementEnd;
    case StatementList:
        executeList(record, output);
        return statementEnd;
    case StatementEnd:
        // An END that is not exactly END LOOP has no effect here, and the scan moves past it.
        if (record.tokens.size() == 2 && namesEqual(record.tokens[1], "LOOP")) {
            result = RunEndLoop;
            return lineEnd;
        }
        return statementEnd;
    case StatementSwitch:
        executeSwitch(record, driver);
        return lineEnd;
    // Reached when execution runs into the label from the lines above it: the label does nothing,
    // and the following lines run on.
    case StatementCase:
    case StatementDefault:
        return lineEnd;
    case StatementElse:
        // A false condition was caught before the switch, so an ELSE that gets here follows a
        // branch that ran, and its own block is skipped.
        skipBlock(driver, 1);
        // Four letters on from position is the closing delimiter: in "#ELSE#" position is 1 and
        // the answer 5.
        return position + 4;
    case StatementBreak:
        result = executeBreak(driver);
        return statementEnd;
    case StatementOutput:
        executeOutput(record);
        return statementEnd;
    case StatementInput:
        executeInput(record, driver, output);
        return statementEnd;
    case StatementCopyFile:
        executeCopyFile(record);
        return statementEnd;
    case StatementCopySource:
        executeCopySource(record, output);
        return statementEnd;
    case StatementFillArray:
        return statementEnd;
    case StatementDelVal:
        executeDelVal(record.tokens);
        return statementEnd;
    case StatementReturn:
        result = RunBlockEnded;
        return lineEnd;
    case StatementAppend:
        executeAppend(record);
        return statementEnd;
    case StatementSetDelimiter:
        // The rest of the line is dropped, as the caller would still scan it with the old
        // delimiter.
        executeSetDelimiter(record);
        return lineEnd;
    case StatementSetSeparator:
        executeSetSeparator(record);
        return lineEnd;
    case StatementAssignment:
        executeAssignment(record.tokens);
        return statementEnd;
    case StatementAnd:
        executeAnd(record);
        return statementEnd;
    case StatementOr:
        executeOr(record);
        return statementEnd;
    case StatementProtectBlock:
        // When this answers false, result stays RunStatementDone and the caller writes no closing
        // line.
        if (executeProtect(record, line, position, driver, output, 0)) {
            result = RunProtectWritten;
        }
        return lineEnd;
    case StatementProtect:
        executeProtect(record, line, position, driver, output, 1);
        return lineEnd;
    case StatementExec:
        executeCommand(record);
        return statementEnd;
    case StatementObject:
        executeDeclaration(record.tokens, objectVariableKind);
        return statementEnd;
    case StatementString:
        executeDeclaration(record.tokens, stringVariableKind);
        return statementEnd;
    case StatementStrArray:
        executeDeclaration(record.tokens, stringArrayKind);
        return statementEnd;
    case StatementObjArray:
        executeDeclaration(record.tokens, objectArrayKind);
        return statementEnd;
    case StatementAddItem:
        executeAddItem(record.tokens);
        return statementEnd;
    case StatementReadText:
        executeReadText(record.tokens);
        return statementEnd;
    case StatementSetArrayDup:
        executeSetArrayDup(record);
        return lineEnd;
    case StatementSetListWrap:
        executeSetListWrap(record);
        return lineEnd;
    case StatementSetTabs:
        executeSetTabs(record);
        return lineEnd;
    case StatementAbort:
        // The cancel is noticed at the run loop's next test, after which it may offer to restore
        // the output file.
        if (generationProgress) {
            generationProgress->cancel();
        }
        return lineEnd;
    default:
        // VAR, ADDVAL, COMMENT and unrecognised text: copied as text on an output line; the
        // scan goes on with the character after the delimiter.
        if (outputLine) {
            // The character at position cannot be a delimiter, since the caller handles doubled
            // ones first. For unrecognised "#x y#", "#x" is written here, " y" follows as plain
            // text, and the closing # is examined as the start of another statement.
            output.write(runSettings.delimiter);
            output.write(line[position]);
            addToColumn(2);
        }
        return position;
    }
}

int interpretDriver(DriverLibrary& driver, OutputFile& output) {
    bool blockEnded = false;
    std::string line;
    while (!blockEnded && !cancelled() && driver.readLine(line)) {
        ++lineCounter;
        if (lineCounter % kPumpEvery == 0) {
            generatorUi().pumpMessages();
        }
        if (lineCounter % kSpinEvery == 0 && generationProgress) {
            generationProgress->turnSpinner();
        }
        if (cancelled()) {
            break;
        }
        // The line feed is written like other text, and it keeps the line from being empty, so
        // that line.size() - 1 is valid for a blank driver line too.
        line += '\n';
        if (generationProgress) {
            generationProgress->outputColumn = 0;
        }
        StatementRecord record(line);
        const bool outputLine = record.outputLine != 0;
        if (outputLine) {
            if (!output.isOpen()) {
                showGeneratorError(msgOutputNotOpen);
                if (generationProgress) {
                    generationProgress->cancel();
                }
                return RunAborted;
            }
            if (runSettings.pendingCondition != ConditionFalse) {
                writeTabs(output);
            }
        }
        const char delimiter = runSettings.delimiter;
        bool firstStatement = true;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Must come before the single delimiter test, which would otherwise dispatch an empty
            // statement. The rest of the line is ignored.
            if (c == delimiter && i + 1 < line.size() && line[i + 1] == delimiter) {
                if (outputLine) {
                    output.write('\n');
                }
                break;
            }
            if (c == delimiter) {
                if (!firstStatement) {
                    // Cut at its own delimiter, so that the record describes this statement and
                    // its length counts from there.
                    record = StatementRecord(line.substr(i));
                }
                firstStatement = false;
                int result = RunStatementDone;
                i = dispatchStatement(i + 1, driver, output, record, line, outputLine, result);
                if (result == RunEndLoop || result == RunBreak || result == RunAborted) {
                    // Leaves at once: the rest of the line is not scanned, and the caller decides
                    // what the result means for its loop.
                    return result;
                }
                if (result == RunBlockEnded) {
                    blockEnded = true;
                    break;
                }
                if (result == RunProtectWritten) {
                    // The closing line is a new output line, made from the whole driver line
                    // again, so it needs its own tabs.
                    if (runSettings.pendingCondition != ConditionFalse) {
                        writeTabs(output);
                    }
                    writeWithEndMarkers(output, line);
                    break;
                }
                continue;
            }
            if (!outputLine) {
                continue;
            }
            // The text after a failed IF is the start of the skipped block, so it is not written
            // and the scan of this line ends.
            if (runSettings.pendingCondition == ConditionFalse) {
                skipBlock(driver, 1);
                break;
            }
            output.write(c);
            addToColumn(1);
        }
    }
    if (cancelled() && generationProgress && !generationProgress->outputFile.empty()) {
        // Cleared first, so that an enclosing run loop ending on the same cancel finds no name and
        // does not offer the restore twice.
        generationProgress->outputFile.clear();
        offerRestoreAfterCancel(output);
    }
    return RunBlockEnded;
}
