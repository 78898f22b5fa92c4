/*
 * Carries out the functions that give an object instead of a text, by changing the object variable
 * on the left of an assignment. assignObjectFunction picks the source by code: a file, a path from
 * another variable's object, a program-wide object or a parent. A loaded object is handed over to
 * the target with own, while existing objects are passed to refer.
 */
#include "generator/language/functions.h"

#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/language/functions_paths.h"
#include "shell/state/program_state.h"
#include "generator/language/variables.h"
#include "generator/language/variables_object_access.h"
#include "objects/object_instance.h"

#include <memory>

namespace {

// The whole argument text is one expression giving the path. The target is touched only after a
// successful read, so a failure leaves its old object in place.
void loadObject(ObjectVariable& target, const std::string& arguments) {
    const std::string path = evaluateExpression(arguments);
    if (path.empty()) {
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
    std::unique_ptr<ObjectInstance> loaded;
    switch (readObjectFile(nativePath(path), loaded)) {
    case ObjectFileRead::cannotOpen:
        showGeneratorError(msgCannotOpenProjectFile, path.c_str());
        return;
    case ObjectFileRead::invalid:
        showGeneratorError(msgInvalidObjectFile);
        return;
    case ObjectFileRead::read:
        target.own(std::move(loaded));
        return;
    }
}

// The first token names a variable and is not evaluated; the second is an expression for the path.
// Each failure returns before the target is touched.
void getObject(ObjectVariable& target, const std::string& arguments) {
    const TokenList tokens = tokenizeStatement(arguments);
    if (tokens.size() != 2) {
        showGeneratorError(msgGetObjectSyntax);
        return;
    }
    ObjectVariable* from = findObjectVariable(tokens[0]);
    if (from == nullptr) {
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
    const std::string path = evaluateExpression(tokens[1]);
    // The path's evaluation cannot declare, so `from` is still the same record.
    target.refer(findObjectByPath(*from->object(), path));
}

}  // namespace

// These six codes must match the cases of assignObjectFunction, which answers other codes with a
// syntax message.
bool isObjectFunction(int code) {
    switch (code) {
    case fnLoadObject:
    case fnGetObject:
    case fnCurrentProject:
    case fnCurrentSystem:
    case fnCurrentObject:
    case fnParentObject:
        return true;
    default:
        return false;
    }
}

void assignObjectFunction(ObjectVariable& target, int code, const std::string& arguments) {
    switch (code) {
    case fnLoadObject:
        loadObject(target, arguments);
        return;
    case fnGetObject:
        getObject(target, arguments);
        return;
    case fnCurrentProject:
        target.refer(currentProject);
        return;
    case fnCurrentSystem:
        target.refer(systemOptions);
        return;
    case fnCurrentObject:
        target.refer(nullptr);
        return;
    // The argument text is used as a variable name without evaluation. An unknown name passes null
    // to refer and shows no message here.
    case fnParentObject: {
        const ObjectVariable* named = findObjectVariable(arguments);
        target.refer(named ? parentOf(*named->object()) : nullptr);
        return;
    }
    // String function codes arrive here too, and the target stays unchanged.
    default:
        showGeneratorError(msgAssignmentSyntax);
        return;
    }
}
