// The statement handlers of the run loop's dispatcher. Each row of the statement table carries
// its handler (statement_table.cpp), which receives the call: the run, the driver being read,
// the output file, the statement's record and where it stands in its line.
#pragma once

#include <string>
#include <string_view>

#include "generator/language/statement.h"

class DriverLibrary;
class OutputFile;
class RunContext;

struct StatementCall {
    RunContext& run;
    DriverLibrary& driver;
    OutputFile& output;
    const StatementRecord& record;
    // The line's text with its line feed (kept by the library for as long as it is open).
    std::string_view line;
    // The first character after the statement's opening delimiter.
    size_t position;
    // The line's own flag, decided by its first statement.
    bool outputLine;
    // Set by the handlers that end a loop pass, a block or the run (RunResult).
    int result;

    // The statement's closing delimiter.
    size_t statementEnd() const { return position + static_cast<size_t>(record.length); }
    // The line's last character (its line feed): the rest of the line is dropped.
    size_t lineEnd() const { return line.size() - 1; }
};

// Block statements.
void executeIf(RunContext& run, const StatementRecord& record);
void executeAnd(RunContext& run, const StatementRecord& record);
void executeOr(RunContext& run, const StatementRecord& record);
void executeSwitch(RunContext& run, const StatementRecord& record, DriverLibrary& driver);
void executeLoop(RunContext& run, const StatementRecord& record, DriverLibrary& driver,
                 OutputFile& output);
void executeList(RunContext& run, const StatementRecord& record, OutputFile& output);
// Leaves the innermost LOOP or SWITCH; answers 2 when a LOOP was left, else 0.
int executeBreak(RunContext& run, DriverLibrary& driver);
// Passes over the rest of an IF branch.
void skipBlock(RunContext& run, DriverLibrary& driver, int depth);

// Output statements.
void executeOutput(RunContext& run, const StatementRecord& record);
void executeAppend(RunContext& run, const StatementRecord& record);
void writeInlineValue(RunContext& run, const StatementRecord& record, OutputFile& output);

// Protect blocks. False when nothing was written (no tag).
enum class ProtectMode {
    Block,        // PROTECTBLOCK: the user's lines only
    DefaultText,  // PROTECT: the user's lines, else the driver's lines up to END PROTECT
};
bool executeProtect(RunContext& run, const StatementRecord& record, const std::string& line,
                    size_t position, DriverLibrary& driver, OutputFile& output, ProtectMode mode);

// Inclusion, files and commands.
void executeInput(RunContext& run, const StatementRecord& record, DriverLibrary& driver,
                  OutputFile& output);
void executeCopyFile(RunContext& run, const StatementRecord& record);
void executeCopySource(RunContext& run, const StatementRecord& record, OutputFile& output);
void executeCommand(const StatementRecord& record);

// Settings.
void executeSetDelimiter(RunContext& run, const StatementRecord& record);
void executeSetSeparator(RunContext& run, const StatementRecord& record);
void executeSetArrayDup(RunContext& run, const StatementRecord& record);
void executeSetListWrap(RunContext& run, const StatementRecord& record);
void executeSetTabs(RunContext& run, const StatementRecord& record);
