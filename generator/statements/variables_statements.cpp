/*
 * Declares variables and adds to, removes from and refills arrays for the driver's statements.
 * Token 0 of a record is the keyword and the names start at token 1; names are looked up in the
 * shared variable table, and values that are not plain variables go through evaluateToken. The
 * handlers receive no run, so the duplicates setting is read from currentRun(). The array
 * statements check their tokens and kinds first, and a failed check shows a message and returns
 * before an array has changed.
 */
#include "generator/language/variables.h"

#include "foundation/file_io.h"

#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"
#include "generator/run/run_context.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// A kind other than the three named cases yields a string array, so a new kind needs its own case
// here as well as in reset.
std::unique_ptr<DriverVariable> newVariable(const std::string& name, int kind) {
    switch (kind) {
    case objectVariableKind:
        return std::make_unique<ObjectVariable>(name);
    case stringVariableKind:
        return std::make_unique<StringVariable>(name);
    case objectArrayKind:
        return std::make_unique<ObjectArrayVariable>(name);
    default:
        return std::make_unique<StringArrayVariable>(name);
    }
}

// The casts rely on kind matching the record's real class. Clearing an object array drops its
// pointers and leaves the objects themselves alone.
void reset(DriverVariable& variable) {
    switch (variable.kind) {
    case objectVariableKind:
        static_cast<ObjectVariable&>(variable).clear();
        break;
    case stringVariableKind:
        static_cast<StringVariable&>(variable).value = std::string();
        break;
    case objectArrayKind:
        static_cast<ObjectArrayVariable&>(variable).objects.clear();
        break;
    case stringArrayKind:
        static_cast<StringArrayVariable&>(variable).clear();
        break;
    default:
        break;
    }
}

void addString(StringArrayVariable& array, std::string value) {
    if (currentRun().settings.arrayDuplicates)
        array.append(std::move(value));
    else
        array.appendUnlessHeld(std::move(value));
}

}  // namespace

// Names are taken in order, so a name repeated in one statement is simply reset the second time.
// Declaring an existing variable again with the same kind keeps its record and empties it, which
// also happens when the statement runs again in a loop.
void executeDeclaration(const StatementRecord& record, int kind) {
    const TokenList& tokens = record.tokens;
    VariableTable& table = variableTable();
    for (size_t i = 1; i < tokens.size(); ++i) {
        DriverVariable* variable = table.find(tokens[i]);
        if (variable != nullptr && variable->kind != kind) {
            // Declared again as another kind: a new record replaces it. The old one is kept
            // until the end of the run, since a running statement may still hold it.
            table.retire(variable);
            variable = nullptr;
        }
        if (variable == nullptr) {
            table.insert(newVariable(tokens[i], kind));
            variable = table.find(tokens[i]);
        } else {
            reset(*variable);
        }
        // The initial value is accepted for the first name alone: the tokens STRING, a, =, "x" set
        // a and return, so that "=" and the value are not declared as names. The variable was
        // already emptied above, so an expression that reads it sees the empty text.
        if (kind == stringVariableKind && i == 1 && tokens.size() >= 4 && tokens[2] == "=") {
            std::string value = evaluateToken(record, 3);
            if (DriverVariable* declared = table.find(tokens[1]))
                if (declared->kind == stringVariableKind)
                    static_cast<StringVariable*>(declared)->value = std::move(value);
            return;
        }
    }
}

// The array's kind decides how the item is read: an object array needs a declared object variable,
// while a string array takes a string variable or any expression.
void executeAddItem(const StatementRecord& record) {
    const TokenList& tokens = record.tokens;
    DriverVariable* array = tokens.size() >= 2 ? variableTable().find(tokens[1]) : nullptr;
    if (array == nullptr || (array->kind != objectArrayKind && array->kind != stringArrayKind) ||
        tokens.size() < 3) {
        showGeneratorError(msgInvalidContainerVariable);
        return;
    }
    DriverVariable* item = variableTable().find(tokens[2]);
    if (array->kind == objectArrayKind) {
        if (item == nullptr) {
            showGeneratorError(msgInvalidObjectVariable);
            return;
        }
        if (item->kind != objectVariableKind) {
            showGeneratorError(msgContainerTypeMismatch);
            return;
        }
        auto& objects = static_cast<ObjectArrayVariable*>(array)->objects;
        ObjectInstance* object = static_cast<ObjectVariable*>(item)->object();
        // Duplicates are judged by pointer: with the setting off, the same object added twice is
        // held once, but two distinct objects with equal contents are both kept.
        if (currentRun().settings.arrayDuplicates ||
            std::find(objects.begin(), objects.end(), object) == objects.end())
            objects.push_back(object);
        return;
    }
    // A token that names no variable is evaluated as an expression. One that does name a variable
    // must be a string, so an object's name is refused instead of being evaluated.
    if (item == nullptr) {
        // The evaluation cannot declare, so the array record is unchanged.
        addString(*static_cast<StringArrayVariable*>(array), evaluateToken(record, 2));
        return;
    }
    if (item->kind != stringVariableKind) {
        showGeneratorError(msgContainerTypeMismatch);
        return;
    }
    addString(*static_cast<StringArrayVariable*>(array), static_cast<StringVariable*>(item)->value);
}

void executeDelVal(const StatementRecord& record) {
    const TokenList& tokens = record.tokens;
    StringArrayVariable* array = tokens.size() >= 3 ? findStringArray(tokens[1]) : nullptr;
    if (array == nullptr) {
        showGeneratorError(msgInvalidContainerVariable);
        return;
    }
    const std::string value = evaluateToken(record, 2);
    // One match goes per statement: from a, b, a, deleting a leaves b, a.
    array->removeFirstEqual(value);
}

void executeReadText(const StatementRecord& record) {
    const TokenList& tokens = record.tokens;
    StringArrayVariable* array = tokens.size() >= 3 ? findStringArray(tokens[1]) : nullptr;
    if (array == nullptr) {
        showGeneratorError(msgInvalidContainerVariable);
        return;
    }
    // The array is emptied before the path is evaluated, so a path expression that reads this
    // array finds it empty.
    array->clear();
    const std::string path = evaluateToken(record, 2);
    // Whole lines, however long; the line end (LF or CR LF) is removed. A file that cannot be
    // read leaves the array empty.
    std::vector<std::string> lines;
    if (readFileLines(path, lines) == FileRead::Read)
        array->assign(std::move(lines));
}
