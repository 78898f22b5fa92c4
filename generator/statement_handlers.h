// The statement handlers of the run loop's dispatcher, each given the statement's record, the
// driver being read and the output file.
#pragma once

#include <string>

#include "generator/statement.h"

class DriverLibrary;
class OutputFile;

// Block statements.
void executeIf(const StatementRecord& record);
void executeAnd(const StatementRecord& record);
void executeOr(const StatementRecord& record);
void executeSwitch(const StatementRecord& record, DriverLibrary& driver);
void executeLoop(const StatementRecord& record, DriverLibrary& driver, OutputFile& output);
void executeList(const StatementRecord& record, OutputFile& output);
// Leaves the innermost LOOP or SWITCH; answers 2 when a LOOP was left, else 0.
int executeBreak(DriverLibrary& driver);
// Passes over the rest of an IF branch.
void skipBlock(DriverLibrary& driver, int depth);

// Output statements.
void executeOutput(const StatementRecord& record);
void executeAppend(const StatementRecord& record);
void writeInlineValue(const StatementRecord& record, OutputFile& output);

// Protect blocks: mode 0 PROTECTBLOCK, 1 PROTECT. False when nothing was written (no tag).
bool executeProtect(const StatementRecord& record, const std::string& line, size_t position,
                    DriverLibrary& driver, OutputFile& output, int mode);

// Inclusion, files and commands.
void executeInput(const StatementRecord& record, DriverLibrary& driver, OutputFile& output);
void executeCopyFile(const StatementRecord& record);
void executeCopySource(const StatementRecord& record, OutputFile& output);
void executeCommand(const StatementRecord& record);

// Settings.
void executeSetDelimiter(const StatementRecord& record);
void executeSetSeparator(const StatementRecord& record);
void executeSetArrayDup(const StatementRecord& record);
void executeSetListWrap(const StatementRecord& record);
void executeSetTabs(const StatementRecord& record);
