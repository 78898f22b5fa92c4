// Terms of driver expressions (literals, numbers, string function calls, string variables, array
// elements, object properties) and the defaults that object types give their definitions.
#pragma once

#include <string>

class ObjectInstance;

// A position in the text of the expression being evaluated. A term that ends the expression sets
// `ended`; the evaluator then stops.
struct TermCursor {
    const char* text;
    std::string::size_type position;
    bool ended;

    const char* here() const { return text + position; }
};

// Reads one term at the cursor, leaves the cursor behind it, and answers its text.
std::string evaluateTerm(TermCursor& cursor);

// The evaluated first default value of the object type's definition of that name, with the
// variable "this" bound to the object; the empty text when there is none. The variable table is
// the same afterwards.
std::string evaluateDefinitionDefault(ObjectInstance& object, const std::string& definitionName);
