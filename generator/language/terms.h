// Terms of driver expressions (literals, numbers, string function calls, string variables, array
// elements, object properties) and the defaults that object types give their definitions.
#pragma once

#include "generator/language/expression.h"
#include "generator/language/functions.h"
#include "generator/language/variables.h"

#include <memory>
#include <string>
#include <string_view>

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

// One term read from its text once: what it is and the names it reads, so that evaluating it
// again scans nothing. Where a term stands decides nothing that the variables could change; only
// its value and whether it ends the expression are found when it is evaluated.
struct CompiledTerm {
    enum Kind : unsigned char {
        text,      // a quoted literal or a number: `name` is its value
        variable,  // a string variable, or an element of a string array (`index` set)
        property,  // variable `name`, property `member`, value number `valueIndex`
        call,      // a string function
        end,       // ends the expression wherever it stands (no name)
    };
    Kind kind = end;
    std::string name;
    std::string member;
    long valueIndex = 0;
    std::unique_ptr<NestedExpression> index;
    std::unique_ptr<FunctionCall> function;
    RememberedVariable lookup;  // of the variable `name` (variables and properties)
};

// The term at the text and the number of characters it takes when it does not end the
// expression.
CompiledTerm compileTerm(const char* text, size_t& length);

// The value of the term; `ended` is set when the term ends the expression. The value is read in
// place where it can be (a literal, a variable's value, a property's value) and is valid until the
// next evaluation; `scratch` holds it otherwise.
std::string_view evaluateCompiledTerm(const CompiledTerm& term, std::string& scratch, bool& ended);

// The evaluated first default value of the object type's definition of that name, with the
// variable "this" bound to the object; the empty text when there is none. The variable table is
// the same afterwards.
std::string evaluateDefinitionDefault(ObjectInstance& object, const std::string& definitionName);
