/*
 * Carries out an assignment by looking up the target variable and letting its kind decide how the
 * value token is read. A string target takes the evaluated text, a string array takes the strings
 * of a list, and an object target takes the object of another variable or of an object function. A
 * target or value that does not fit ends the statement with a message; the run is not cancelled
 * here.
 */
#include "generator/statements/assignment.h"

#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/language/functions.h"
#include "generator/language/variables.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

// The array is emptied before the value is resolved, so a value that is not a string list leaves
// it empty.
void assignStringArray(StringArrayVariable& target, const std::string& value) {
    target.clear();
    ListReference list = resolveListReference(value);
    if (list.kind != ListReference::stringList) {
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
    // The list is a copy made for this assignment: its strings move into the array.
    target.assign(std::move(list.strings));
}

void assignObject(ObjectVariable& target, const std::string& value) {
    const char* text = value.data();
    const char* open = std::strchr(text, '(');
    // Without both parentheses the text is read as a variable name, otherwise as a function call.
    if (open == nullptr || std::strchr(text, ')') == nullptr) {
        DriverVariable* other = variableTable().find(value);
        if (other == nullptr || other->kind != objectVariableKind) {
            showGeneratorError(msgAssignmentSyntax);
            return;
        }
        if (other != &target)
            target.refer(static_cast<ObjectVariable*>(other)->object());
        return;
    }
    std::string arguments;
    unsigned consumed = 0;
    const int code = lookupFunction(text, arguments, consumed);
    if (!isObjectFunction(code)) {
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
    assignObjectFunction(target, code, arguments);
}

}  // namespace

void executeAssignment(const StatementRecord& record) {
    const TokenList& tokens = record.tokens;
    DriverVariable* target = tokens.empty() ? nullptr : variableTable().find(tokens[0]);
    if (target == nullptr) {
        showGeneratorError(msgUndefinedVariable);
        return;
    }
    // Token 0 is the target, 1 the equals sign and 2 the value, so three are needed.
    if (tokens.size() < 3) {
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
    const std::string& value = tokens[2];
    switch (target->kind) {
    case stringVariableKind: {
        std::string scratch;
        const std::string_view result = evaluateTokenInPlace(record, 2, scratch);
        // The evaluation cannot declare variables, so the record is still the target. A value
        // read in place is copied into the target's text, which keeps its storage.
        std::string& value = static_cast<StringVariable*>(target)->value;
        // A result that lies in scratch was built for this statement, so swapping hands it over
        // without a copy.
        if (result.data() == scratch.data())
            value.swap(scratch);
        else
            value.assign(result.data(), result.size());
        return;
    }
    case stringArrayKind:
        assignStringArray(*static_cast<StringArrayVariable*>(target), value);
        return;
    case objectVariableKind:
        assignObject(*static_cast<ObjectVariable*>(target), value);
        return;
    default:
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
}
