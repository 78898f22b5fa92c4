// The run loop: interprets driver lines until the driver, a loop pass or an included driver
// ends, copying output text into the output file and handing each statement to its handler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/language/statement.h"

class DriverLibrary;
class OutputFile;
class RunContext;

// Results of dispatchStatement and interpretDriver.
enum RunResult : int {
    RunStatementDone = 0,
    RunEndLoop = 1,         // END LOOP reached: one loop pass is over
    RunBreak = 2,           // BREAK left a loop
    RunBlockEnded = 3,      // RETURN, or the end of the driver text
    RunProtectWritten = 4,  // a PROTECTBLOCK was written: the run loop writes its closing line
    RunAborted = 5,         // output without an open output file
};

// Nesting of run loops (LOOP passes and INPUT) that a run allows: far above any real driver, far
// below what exhausts the stack.
constexpr int kDriverNestingLimit = 200;

// Lines read by all run loops; never reset, so the pump and spinner rhythm carries over.
extern uint32_t lineCounter;

// Interprets lines of the driver's current member; answers 1, 2, 3 or 5. Beyond the nesting limit
// it shows its message, cancels the run and answers 5.
int interpretDriver(RunContext& run, DriverLibrary& driver, OutputFile& output);

// Carries out the statement whose text begins at position (after its opening delimiter) in the
// line through its row of the statement table; answers the position of the last character the
// statement consumed and sets result. outputLine is the line's own flag, decided by its first
// statement.
size_t dispatchStatement(RunContext& run, size_t position, DriverLibrary& driver,
                         OutputFile& output, const StatementRecord& record, std::string_view line,
                         bool outputLine, int& result);

// Writes the line with each statement (delimiter to delimiter) replaced by "qpb_end ": the
// closing line of a protect block.
void writeWithEndMarkers(RunContext& run, OutputFile& output, std::string_view line);
// Writes the run's tabCount tab characters.
void writeTabs(RunContext& run, OutputFile& output);
