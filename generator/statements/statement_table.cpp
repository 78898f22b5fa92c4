// The statement table: every statement's keyword, its minimum token count and its handler, which
// carries the statement out and answers where the run loop goes on in the line.
#include <iterator>

#include "generator/language/name_compare.h"
#include "generator/language/variables.h"
#include "generator/run/run_context.h"
#include "generator/run/run_loop.h"
#include "generator/statements/assignment.h"
#include "generator/statements/statement_handlers.h"

namespace {

size_t statementEnd(const StatementCall& call) {
    return call.statementEnd();
}

size_t lineEnd(const StatementCall& call) {
    return call.lineEnd();
}

// A statement carried out on the run and its record; the run loop goes on where Resume says.
template <void (*Execute)(RunContext&, const StatementRecord&),
          size_t (*Resume)(const StatementCall&)>
size_t runs(StatementCall& call) {
    Execute(call.run, call.record);
    return Resume(call);
}

// A statement carried out on its record alone; the run loop goes on after it.
template <void (*Execute)(const StatementRecord&)>
size_t runsOnRecord(StatementCall& call) {
    Execute(call.record);
    return call.statementEnd();
}

size_t doLoop(StatementCall& call) {
    executeLoop(call.run, call.record, call.driver, call.output);
    return call.statementEnd();
}

size_t doInlineValue(StatementCall& call) {
    writeInlineValue(call.run, call.record, call.output);
    return call.statementEnd();
}

size_t doList(StatementCall& call) {
    executeList(call.run, call.record, call.output);
    return call.statementEnd();
}

size_t doEnd(StatementCall& call) {
    if (call.record.tokens.size() == 2 && namesEqual(call.record.tokens[1], "LOOP")) {
        call.result = RunEndLoop;
        return call.lineEnd();
    }
    return call.statementEnd();
}

size_t doSwitch(StatementCall& call) {
    executeSwitch(call.run, call.record, call.driver);
    return call.lineEnd();
}

// CASE and DEFAULT are met only after a SWITCH chose its branch.
size_t dropLine(StatementCall& call) {
    return call.lineEnd();
}

size_t doElse(StatementCall& call) {
    // The true branch has ended.
    skipBlock(call.run, call.driver, 1);
    return call.position + 4;  // the length of "ELSE"
}

size_t doBreak(StatementCall& call) {
    call.result = executeBreak(call.run, call.driver);
    return call.statementEnd();
}

size_t doInput(StatementCall& call) {
    executeInput(call.run, call.record, call.driver, call.output);
    return call.statementEnd();
}

size_t doCopySource(StatementCall& call) {
    executeCopySource(call.run, call.record, call.output);
    return call.statementEnd();
}

size_t doNothing(StatementCall& call) {
    return call.statementEnd();
}

size_t doReturn(StatementCall& call) {
    call.result = RunBlockEnded;
    return call.lineEnd();
}

size_t doProtectBlock(StatementCall& call) {
    if (executeProtect(call.run, call.record, std::string(call.line), call.position, call.driver,
                       call.output, ProtectMode::Block)) {
        call.result = RunProtectWritten;
    }
    return call.lineEnd();
}

size_t doProtect(StatementCall& call) {
    executeProtect(call.run, call.record, std::string(call.line), call.position, call.driver,
                   call.output, ProtectMode::DefaultText);
    return call.lineEnd();
}

size_t doExec(StatementCall& call) {
    executeCommand(call.record);
    return call.statementEnd();
}

template <int Kind>
size_t doDeclaration(StatementCall& call) {
    executeDeclaration(call.record, Kind);
    return call.statementEnd();
}

size_t doAbort(StatementCall& call) {
    call.run.cancel();
    return call.lineEnd();
}

// VAR, ADDVAL, COMMENT and unrecognised text: copied as text on an output line; the scan goes on
// with the character after the delimiter, so the closing delimiter is met again on its own.
size_t copyAsText(StatementCall& call) {
    if (call.outputLine) {
        call.output.write(call.run.settings.delimiter);
        call.output.write(call.line[call.position]);
        call.run.progress.outputColumn += 2;
    }
    return call.position;
}

}  // namespace

const StatementEntry statementTable[] = {
    {StatementIf, "IF", 2, runs<executeIf, statementEnd>},
    {StatementLoop, "LOOP", 4, doLoop},
    {StatementList, "LIST", 5, doList},
    {StatementEnd, "END", 2, doEnd},
    {StatementElse, "ELSE", 1, doElse},
    {StatementBreak, "BREAK", 1, doBreak},
    {StatementOutput, "OUTPUT", 2, runs<executeOutput, statementEnd>},
    {StatementInput, "INPUT", 2, doInput},
    {StatementCopyFile, "COPYFILE", 3, runs<executeCopyFile, statementEnd>},
    {StatementCopySource, "COPYSOURCE", 2, doCopySource},
    {StatementFillArray, "FILLARRAY", 3, doNothing},
    {StatementVar, "VAR", 2, copyAsText},
    {StatementAddVal, "ADDVAL", 3, copyAsText},
    {StatementDelVal, "DELVAL", 3, runsOnRecord<executeDelVal>},
    {StatementReturn, "RETURN", 1, doReturn},
    {StatementAppend, "APPEND", 2, runs<executeAppend, statementEnd>},
    {StatementAnd, "AND", 2, runs<executeAnd, statementEnd>},
    {StatementOr, "OR", 2, runs<executeOr, statementEnd>},
    {StatementSetDelimiter, "SETDELIMITER", 2, runs<executeSetDelimiter, lineEnd>},
    {StatementSetSeparator, "SETSEPARATOR", 2, runs<executeSetSeparator, lineEnd>},
    {StatementProtectBlock, "PROTECTBLOCK", 2, doProtectBlock},
    {StatementExec, "EXEC", 2, doExec},
    {StatementObject, "OBJECT", 2, doDeclaration<objectVariableKind>},
    {StatementString, "STRING", 2, doDeclaration<stringVariableKind>},
    {StatementProtect, "PROTECT", 2, doProtect},
    {StatementSetArrayDup, "SETARRAYDUP", 2, runs<executeSetArrayDup, lineEnd>},
    {StatementSetListWrap, "SETLISTWRAP", 2, runs<executeSetListWrap, lineEnd>},
    {StatementSwitch, "SWITCH", 2, doSwitch},
    {StatementCase, "CASE", 2, dropLine},
    {StatementDefault, "DEFAULT", 1, dropLine},
    {StatementStrArray, "STRARRAY", 2, doDeclaration<stringArrayKind>},
    {StatementObjArray, "OBJARRAY", 2, doDeclaration<objectArrayKind>},
    {StatementAddItem, "ADDITEM", 3, runsOnRecord<executeAddItem>},
    {StatementReadText, "READTEXT", 3, runsOnRecord<executeReadText>},
    {StatementComment, "COMMENT", 0, copyAsText},
    {StatementAbort, "ABORT", 1, doAbort},
    {StatementSetTabs, "SETTABS", 2, runs<executeSetTabs, lineEnd>},
    // The end of the keyword rows; the statements recognised without a keyword follow.
    {StatementUnrecognised, "", 0, copyAsText},
    {StatementInlineValue, "", 0, doInlineValue},
    {StatementAssignment, "", 0, runsOnRecord<executeAssignment>},
    {StatementNone, "", 0, copyAsText},
};

const size_t statementTableSize = std::size(statementTable);

namespace {

struct CodeIndex {
    const StatementEntry* rows[StatementUnrecognised + 1] = {};
    CodeIndex() {
        for (const StatementEntry& entry : statementTable) {
            rows[entry.code] = &entry;
        }
    }
};

}  // namespace

const StatementEntry& statementEntry(int code) {
    static const CodeIndex index;
    if (code < 0 || code > StatementUnrecognised || !index.rows[code]) {
        return *index.rows[StatementUnrecognised];
    }
    return *index.rows[code];
}
