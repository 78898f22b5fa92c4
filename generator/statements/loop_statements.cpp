// LOOP and LIST: iteration over a list of objects or of strings.
#include "generator/library/driver_library.h"
#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/run/run_context.h"
#include "generator/language/name_compare.h"
#include "generator/run/output_file.h"
#include "generator/run/run_loop.h"
#include "generator/run/run_settings.h"
#include "generator/statements/statement_handlers.h"
#include "generator/language/variables.h"

namespace {

// The loop variable, checked against the kind of the list; null after its message.
DriverVariable* loopVariable(const std::string& name, const ListReference& list) {
    DriverVariable* variable = variableTable().find(name);
    if (!variable) {
        showGeneratorError(msgInvalidObjectVariable);
        return nullptr;
    }
    // Anything but an object list is iterated with a string variable.
    const int wanted =
        list.kind == ListReference::objectList ? objectVariableKind : stringVariableKind;
    if (variable->kind != wanted) {
        showGeneratorError(msgLoopVariableType);
        return nullptr;
    }
    return variable;
}

size_t elementCount(const ListReference& list) {
    return list.kind == ListReference::objectList ? list.objects.size() : list.strings.size();
}

// The casts rely on loopVariable having matched the variable's kind to the list.
void setElement(DriverVariable& variable, const ListReference& list, size_t index) {
    if (list.kind == ListReference::objectList) {
        static_cast<ObjectVariable&>(variable).refer(list.objects[index]);
    } else {
        static_cast<StringVariable&>(variable).value = list.strings[index];
    }
}

// A LOOP that cannot run would leave its body to be read as ordinary lines: the run fails.
void failLoop(RunContext& run, unsigned message) {
    showGeneratorError(message);
    run.cancel();
}

}  // namespace

void executeLoop(RunContext& run, const StatementRecord& record, DriverLibrary& driver,
                 OutputFile& output) {
    const TokenList& tokens = record.tokens;
    if (!namesEqual(record.token(2), "USING")) {
        failLoop(run, msgLoopSyntax);
        return;
    }
    // The full form has six tokens: the keyword, the variable, USING, the list, WHERE and the
    // condition at index 5. The size test also guards the direct access to tokens[4].
    const bool hasWhere = tokens.size() >= 6;
    if (hasWhere && !namesEqual(tokens[4], "WHERE")) {
        failLoop(run, msgLoopWhereSyntax);
        return;
    }
    ObjectLifetimeGuard keepObjects;
    const ListReference list = resolveListReference(record.token(3));
    if (list.kind == ListReference::nothing) {
        failLoop(run, msgInvalidContainerName);
        return;
    }
    DriverVariable* variable = loopVariable(record.token(1), list);
    if (!variable) {
        // loopVariable has already shown its message, so the run is only cancelled here instead of
        // going through failLoop.
        run.cancel();
        return;
    }
    const size_t count = elementCount(list);
    // With no elements the driver still stands at the start of the body, and the BREAK scan moves
    // it past the matching END LOOP.
    if (count == 0) {
        executeBreak(run, driver);
        return;
    }
    const DriverLibrary::ReadPosition body = driver.readPosition();
    int passes = 0;
    for (size_t i = 0; i < count && !run.cancelled(); ++i) {
        setElement(*variable, list, i);
        // Tested after the element is set, so that the condition can refer to the loop variable.
        if (hasWhere && !evaluateCondition(record, 5)) {
            continue;
        }
        ++passes;
        // Going back to the body must wait until the element has passed WHERE. Were it done first,
        // a rejected last element would leave the driver at the top of the body instead of where
        // the last pass ended.
        driver.restore(body);
        const int result = interpretDriver(run, driver, output);
        if (result == RunBreak) {
            break;
        }
        // The lines ended before the loop was closed; the message is left out if the run was
        // already cancelled.
        if (result == RunBlockEnded) {
            if (!run.cancelled()) {
                failLoop(run, msgUnexpectedEnd);
            }
            break;
        }
    }
    // No element passed WHERE, so the body was never read and must be skipped as for an empty
    // list.
    if (passes == 0) {
        executeBreak(run, driver);
    }
}

// Has no body in the driver, so a faulty LIST shows its message and returns without cancelling the
// run as a LOOP does.
void executeList(RunContext& run, const StatementRecord& record, OutputFile& output) {
    const TokenList& tokens = record.tokens;
    if (!namesEqual(record.token(2), "USING")) {
        showGeneratorError(msgListSyntax);
        return;
    }
    // One token more than in LOOP: index 4 holds the text written per element, which moves WHERE
    // to 5 and the condition to 6.
    const bool hasWhere = tokens.size() >= 7;
    if (hasWhere && !namesEqual(tokens[5], "WHERE")) {
        showGeneratorError(msgListWhereSyntax);
        return;
    }
    ObjectLifetimeGuard keepObjects;
    const ListReference list = resolveListReference(record.token(3));
    if (list.kind == ListReference::nothing) {
        return;
    }
    DriverVariable* variable = loopVariable(record.token(1), list);
    if (!variable) {
        return;
    }
    // Counting goes on from what is already on the output line, so wrapping takes the text before
    // the list into account.
    int column = run.progress.outputColumn;
    bool first = true;
    const size_t count = elementCount(list);
    for (size_t i = 0; i < count && !run.cancelled(); ++i) {
        setElement(*variable, list, i);
        if (hasWhere && !evaluateCondition(record, 6)) {
            continue;
        }
        const std::string text = evaluateToken(record, 4);
        const int length = static_cast<int>(text.size());
        // The first element written gets no separator before it and is never wrapped.
        if (first) {
            output.write(text);
            column += length;
            first = false;
            continue;
        }
        // The column grows by the width of the default separator, whatever the separator is.
        column += length + 2;
        output.write(run.settings.listSeparator);
        // The separator stays at the end of the old line. At column 70 an element of 12 characters
        // gives 70 + 12 + 2 = 84, so the line is broken and the column becomes 12.
        if (run.settings.listWrap && column > 80) {
            output.write('\n');
            output.flush();
            column = length;
        }
        output.write(text);
    }
    run.progress.outputColumn = column;
}
