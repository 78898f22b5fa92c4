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
const char nameStops[] = "-+)( *></\t[]";

std::string::size_type spanUntil(const std::string& text, std::string::size_type from,
                                 const char* stops) {
    while (from < text.size() && std::strchr(stops, text[from]) == nullptr)
        ++from;
    return from;
}

std::string endExpression(TermCursor& cursor) {
    cursor.ended = true;
    return std::string();
}

std::string quotedLiteral(TermCursor& cursor) {
    const char* start = cursor.here() + 1;
    const char* close = std::strchr(start, '"');
    if (close == nullptr) {
        const std::string value(start);
        cursor.position += 1 + value.size();
        return value;
    }
    cursor.position += std::string::size_type(close - cursor.here()) + 1;
    return std::string(start, close);
}

std::string number(TermCursor& cursor) {
    const char* start = cursor.here();
    const char* p = start;
    while (*p >= '0' && *p <= '9')
        ++p;
    cursor.position += std::string::size_type(p - start);
    return std::string(start, p);
}

// variable.property, with an optional [index] of digits.
std::string propertyReference(TermCursor& cursor, const std::string& word) {
    const std::string::size_type dot = word.find('.');
    const std::string variableName = word.substr(0, dot);
    DriverVariable* variable = variableTable().find(variableName);
    if (variable == nullptr) {
        showGeneratorError(msgInvalidObjectVariable);
        return endExpression(cursor);
    }
    const std::string::size_type nameEnd = spanUntil(word, dot + 1, nameStops);
    const std::string propertyName = word.substr(dot + 1, nameEnd - dot - 1);
    if (variable->kind != objectVariableKind)
        return endExpression(cursor);

    const ObjectInstance* object = static_cast<ObjectVariable*>(variable)->object();
    // The one value asked for is read in place.
    const PropertyValue* property = object->findProperty(propertyName.c_str());
    cursor.position += word.size();
    // A missing property reads as the empty text, like every other property read of the system;
    // the rest of the expression goes on.
    if (property == nullptr)
        return std::string();

    long index = 0;
    if (nameEnd < word.size() && word[nameEnd] == '[') {
        std::string::size_type digitsEnd = nameEnd + 1;
        while (digitsEnd < word.size() && word[digitsEnd] >= '0' && word[digitsEnd] <= '9')
            ++digitsEnd;
        index = textToNumber(word.substr(nameEnd + 1, digitsEnd - nameEnd - 1));
    }
    if (index < 0 || size_t(index) >= property->valueCount())
        return std::string();
    return toStdString(property->values()[size_t(index)]);
}

std::string variableName(TermCursor& cursor, const std::string& word) {
    const std::string::size_type nameEnd = spanUntil(word, 0, nameStops);
    const std::string name = word.substr(0, nameEnd);
    DriverVariable* variable = name.empty() ? nullptr : variableTable().find(name);
    if (variable == nullptr)
        return endExpression(cursor);

    if (variable->kind == stringVariableKind) {
        cursor.position += word.size();
        const std::string& value = static_cast<StringVariable*>(variable)->value;
        return value;
    }
    if (variable->kind != stringArrayKind)
        return endExpression(cursor);

    long index = 0;
    if (nameEnd < word.size() && word[nameEnd] == '[') {
        const std::string::size_type close = word.find(']', nameEnd + 1);
        if (close != std::string::npos) {
            const std::string indexText = word.substr(nameEnd + 1, close - nameEnd - 1);
            index = textToNumber(evaluateExpression(indexText));
        }
    }
    cursor.position += word.size();
    // The index expression may have changed the table; look the array up again.
    variable = variableTable().find(name);
    if (variable == nullptr || variable->kind != stringArrayKind)
        return std::string();
    const auto& strings = static_cast<StringArrayVariable*>(variable)->strings();
    if (index < 0 || size_t(index) >= strings.size())
        return std::string();
    return strings[size_t(index)];
}

}  // namespace

std::string evaluateTerm(TermCursor& cursor) {
    const char* here = cursor.here();
    if (*here == '"')
        return quotedLiteral(cursor);
    if (*here >= '0' && *here <= '9')
        return number(cursor);

    // A call is a name written right before "(" (function names hold no stop character), with a
    // ")" somewhere after it.
    const size_t wordLength = std::strcspn(here, wordStops);
    const char* open = here + wordLength;
    if (*open == '(' && std::strchr(open + 1, ')') != nullptr) {
        std::string arguments;
        unsigned consumed = 0;
        const int code = lookupFunction(here, arguments, consumed);
        if (code != notAFunction && !isObjectFunction(code)) {
            cursor.position += consumed;
            return evaluateStringFunction(code, arguments);
        }
    }

    const std::string word(here, wordLength);
    const std::string::size_type dot = word.find('.');
    if (dot != std::string::npos && dot + 1 < word.size())
        return propertyReference(cursor, word);
    return variableName(cursor, word);
}

std::string evaluateDefinitionDefault(ObjectInstance& object, const std::string& definitionName) {
    std::string result;
    VariableTable& table = variableTable();
    std::unique_ptr<DriverVariable> saved = table.take("this");

    auto self = std::make_unique<ObjectVariable>(std::string("this"));
    self->refer(&object);
    table.insert(std::move(self));

    std::string text;
    if (definitionDefault(object, definitionName, text))
        result = evaluateExpression(text);

    // The default's evaluation may have re-declared "this"; whatever record has the name now goes.
    table.take("this");
    if (saved)
        table.insert(std::move(saved));
    return result;
}
