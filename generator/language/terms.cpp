/*
 * Compiles one operand of a driver expression into a CompiledTerm and evaluates it separately, so
 * a term can be read repeatedly without being parsed again. compileTerm tries a quoted text, a
 * number, a function call and then a property or variable; evaluateCompiledTerm fetches the value
 * and sets ended when the expression cannot go on. evaluateTerm does both steps at a cursor.
 * evaluateDefinitionDefault evaluates a definition's default while "this" temporarily names the
 * given object.
 */
#include "generator/language/terms.h"

#include "generator/language/expression.h"
#include "generator/run/generator_messages.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/functions.h"
#include "generator/language/variables.h"
#include "generator/language/variables_object_access.h"
#include "foundation/yxconvert.h"
#include "objects/object_instance.h"

#include <cstring>

namespace {

// Characters that end a word; names also end at brackets.
const char wordStops[] = "-+)( *></\t";
// Brackets do not end a word, so "list[2]" arrives whole and is split into name and index with
// these stops.
const char nameStops[] = "-+)( *></\t[]";

std::string::size_type spanUntil(const std::string& text, std::string::size_type from,
                                 const char* stops) {
    while (from < text.size() && std::strchr(stops, text[from]) == nullptr)
        ++from;
    return from;
}

// A property reference: variable.property, with an optional [index] of digits.
void compileProperty(CompiledTerm& term, const std::string& word, std::string::size_type dot) {
    term.kind = CompiledTerm::property;
    term.name = word.substr(0, dot);
    // For "obj.name[12]" the dot is at 3 and the name ends at 8, which gives the member "name" and
    // the value index 12.
    const std::string::size_type nameEnd = spanUntil(word, dot + 1, nameStops);
    term.member = word.substr(dot + 1, nameEnd - dot - 1);
    if (nameEnd < word.size() && word[nameEnd] == '[') {
        std::string::size_type digitsEnd = nameEnd + 1;
        while (digitsEnd < word.size() && word[digitsEnd] >= '0' && word[digitsEnd] <= '9')
            ++digitsEnd;
        term.valueIndex = textToNumber(word.substr(nameEnd + 1, digitsEnd - nameEnd - 1));
    }
}

// A variable's name, with an optional [index expression] for an array element.
void compileVariable(CompiledTerm& term, const std::string& word) {
    const std::string::size_type nameEnd = spanUntil(word, 0, nameStops);
    term.name = word.substr(0, nameEnd);
    if (term.name.empty())
        return;  // ends the expression
    term.kind = CompiledTerm::variable;
    if (nameEnd < word.size() && word[nameEnd] == '[') {
        // The index is kept as an expression of its own and evaluated at each read, so "list[i]"
        // follows the current value of i.
        const std::string::size_type close = word.find(']', nameEnd + 1);
        if (close != std::string::npos)
            term.index =
                std::make_unique<NestedExpression>(word.substr(nameEnd + 1, close - nameEnd - 1));
    }
}

std::string_view propertyValue(const CompiledTerm& term, bool& ended) {
    DriverVariable* variable = term.lookup.find(term.name);
    // An unknown variable before a dot shows a message, while a variable that is not an object
    // ends the expression silently.
    if (variable == nullptr) {
        showGeneratorError(msgInvalidObjectVariable);
        ended = true;
        return {};
    }
    if (variable->kind != objectVariableKind) {
        ended = true;
        return {};
    }
    const ObjectInstance* object = static_cast<ObjectVariable*>(variable)->object();
    // The one value asked for is read in place. A missing property reads as the empty text, like
    // every other property read of the system; the rest of the expression goes on.
    const PropertyValue* property = object->findProperty(term.member.c_str());
    if (property == nullptr || term.valueIndex < 0 ||
        size_t(term.valueIndex) >= property->valueCount())
        return {};
    return toStringView(property->values()[size_t(term.valueIndex)]);
}

std::string_view variableValue(const CompiledTerm& term, bool& ended) {
    DriverVariable* variable = term.lookup.find(term.name);
    if (variable == nullptr) {
        // A plain name that is not declared ends the expression without a message, unlike the
        // variable of a property.
        ended = true;
        return {};
    }
    if (variable->kind == stringVariableKind)
        return static_cast<StringVariable*>(variable)->value;
    if (variable->kind != stringArrayKind) {
        ended = true;
        return {};
    }
    // An array named without an index reads its element 0.
    const long index = term.index ? textToNumber(term.index->evaluate()) : 0;
    // The index expression may have changed the table; look the array up again.
    if (term.index) {
        variable = term.lookup.find(term.name);
        if (variable == nullptr || variable->kind != stringArrayKind)
            return {};
    }
    const auto& strings = static_cast<StringArrayVariable*>(variable)->strings();
    // An index outside the array reads as the empty text and leaves ended alone, so the rest of
    // the expression is still evaluated.
    if (index < 0 || size_t(index) >= strings.size())
        return {};
    return strings[size_t(index)];
}

}  // namespace

CompiledTerm compileTerm(const char* here, size_t& length) {
    CompiledTerm term;
    if (*here == '"') {
        term.kind = CompiledTerm::text;
        const char* start = here + 1;
        const char* close = std::strchr(start, '"');
        term.name = close ? std::string(start, close) : std::string(start);
        // The length covers the quotes: "ab" in quotes gives 4. Without a closing quote the text
        // runs to the end and only the opening one is added.
        length = 1 + term.name.size() + (close ? 1 : 0);
        return term;
    }
    // Only digits are taken, and they are kept as text: "007" keeps its zeros, and "12.5" gives
    // "12" with a length of 2.
    if (*here >= '0' && *here <= '9') {
        term.kind = CompiledTerm::text;
        const char* p = here;
        while (*p >= '0' && *p <= '9')
            ++p;
        term.name.assign(here, p);
        length = size_t(p - here);
        return term;
    }

    // A call is a name written right before "(" (function names hold no stop character), with a
    // ")" somewhere after it.
    const size_t wordLength = std::strcspn(here, wordStops);
    const char* open = here + wordLength;
    if (*open == '(' && std::strchr(open + 1, ')') != nullptr) {
        std::string arguments;
        unsigned consumed = 0;
        const int code = lookupFunction(here, arguments, consumed);
        // An object function is not accepted as a call here; its name goes on to be read as a
        // property or variable.
        if (code != notAFunction && !isObjectFunction(code)) {
            term.kind = CompiledTerm::call;
            term.function = std::make_unique<FunctionCall>(code, std::move(arguments));
            length = consumed;
            return term;
        }
    }

    const std::string word(here, wordLength);
    length = wordLength;
    const std::string::size_type dot = word.find('.');
    // The first dot divides the word, so "a.b.c" is the member "b.c" of "a". A dot that ends the
    // word makes no property and stays in the variable's name.
    if (dot != std::string::npos && dot + 1 < word.size())
        compileProperty(term, word, dot);
    else
        compileVariable(term, word);
    return term;
}

// The answered view may point into the term, the variable's storage or scratch. The caller must
// copy it before any of these changes or goes away.
std::string_view evaluateCompiledTerm(const CompiledTerm& term, std::string& scratch, bool& ended) {
    switch (term.kind) {
    case CompiledTerm::text:
        return term.name;
    case CompiledTerm::variable:
        return variableValue(term, ended);
    case CompiledTerm::property:
        return propertyValue(term, ended);
    case CompiledTerm::call:
        scratch = evaluateStringFunction(*term.function);
        return scratch;
    case CompiledTerm::end:
        break;
    }
    ended = true;
    return {};
}

std::string evaluateTerm(TermCursor& cursor) {
    size_t length = 0;
    const CompiledTerm term = compileTerm(cursor.here(), length);
    std::string scratch;
    // Copied at once, because the view may point into term or scratch, which end with this
    // function.
    const std::string value(evaluateCompiledTerm(term, scratch, cursor.ended));
    // When the expression has ended, the cursor stays at the start of the term.
    if (!cursor.ended)
        cursor.position += length;
    return value;
}

std::string evaluateDefinitionDefault(ObjectInstance& object, const std::string& definitionName) {
    std::string result;
    VariableTable& table = variableTable();
    // Taking the present "this" out of the table makes room for the temporary one and keeps it for
    // the end, so evaluations can nest.
    std::unique_ptr<DriverVariable> saved = table.take("this");

    auto self = std::make_unique<ObjectVariable>(std::string("this"));
    self->refer(&object);
    table.insert(std::move(self));

    std::string text;
    // Without a default the result stays empty, but "this" is restored all the same.
    if (definitionDefault(object, definitionName, text))
        result = evaluateExpression(text);

    // The default's evaluation may have re-declared "this"; whatever record has the name now goes.
    table.take("this");
    // If there was no "this" before the call, none is left after it.
    if (saved)
        table.insert(std::move(saved));
    return result;
}
