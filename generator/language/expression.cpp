#include "generator/language/expression.h"

#include "generator/run/generator_messages.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/functions.h"
#include "generator/language/name_compare.h"
#include "foundation/yxcompare.h"
#include "generator/language/string_helpers.h"
#include "generator/language/terms.h"

#include <cctype>
#include <cstring>

namespace {

struct ComparisonEntry {
    int code;
    const char* op;
};

const ComparisonEntry comparisonTable[] = {
    {comparisonEqual, "=="},          {comparisonNotEqual, "!="}, {comparisonGreater, ">"},
    {comparisonGreaterOrEqual, ">="}, {comparisonLess, "<"},      {comparisonLessOrEqual, "<="},
    {comparisonUnknown, ""},
};

bool isOperator(char c) {
    return c == '-' || c == '+' || c == '/' || c == '*';
}

// Function names are found ignoring case, whatever the comparison mode.
bool sameNameIgnoringCase(const std::string& a, const char* b) {
    return yxNamesEqual(a, b, YxCString::foldCase);
}

// Joins the term to the result by the operator.
void combine(std::string& result, char op, const std::string& term) {
    if (isWholeNumber(result) && isWholeNumber(term)) {
        int32_t value = 0;
        if (!applyArithmetic(op, textToNumber(result), textToNumber(term), value))
            showGeneratorError(msgDivisionByZero);
        result = numberText(value);
        return;
    }
    if (op != '+')
        showGeneratorError(msgOperatorOnStrings);
    result += term;
}

}  // namespace

int comparisonCodeOf(const std::string& op) {
    const ComparisonEntry* entry = comparisonTable;
    for (; entry->code != comparisonUnknown; ++entry)
        if (op == entry->op)  // operators have no letters: exact is the same as any mode
            break;
    return entry->code;
}

std::string evaluateExpression(const std::string& text) {
    // Function arguments and array indexes are expressions of their own: a line nested deeper
    // than any driver needs is refused, once, instead of exhausting the stack.
    static int depth = 0;
    static bool refused = false;
    if (depth >= maxExpressionNesting) {
        if (!refused)
            showGeneratorError(msgNestedTooDeeply);
        refused = true;
        return std::string();
    }
    ++depth;

    const std::string copy = text;  // the terms read a stable text of their own
    TermCursor cursor{copy.c_str(), 0, false};
    auto skipBlanksAtCursor = [&cursor] {
        const char* p = cursor.here();
        skipBlanks(&p);
        cursor.position = std::string::size_type(p - cursor.text);
    };
    std::string result;
    skipBlanksAtCursor();
    while (!cursor.ended && *cursor.here() != '\0') {
        const char c = *cursor.here();
        if (isOperator(c)) {
            ++cursor.position;
            skipBlanksAtCursor();
            const std::string term = evaluateTerm(cursor);
            combine(result, c, term);
        } else {
            result += evaluateTerm(cursor);
        }
        skipBlanksAtCursor();
    }

    if (--depth == 0)
        refused = false;
    return result;
}

int evaluateCondition(const TokenList& tokens, unsigned i) {
    if (tokens.size() < size_t(i) + 3) {
        showGeneratorError(msgConditionSyntax);
        return 0;
    }
    const int code = comparisonCodeOf(tokens[i + 1]);
    const std::string left = evaluateExpression(tokens[i]);
    const std::string right = evaluateExpression(tokens[i + 2]);
    const int32_t a = textToNumber(left), b = textToNumber(right);
    switch (code) {
    case comparisonEqual:
        return namesEqual(left, right) ? 1 : 0;
    case comparisonNotEqual:
        return namesEqual(left, right) ? 0 : 1;
    case comparisonGreater:
        return a > b ? 1 : 0;
    case comparisonGreaterOrEqual:
        return a >= b ? 1 : 0;
    case comparisonLess:
        return a < b ? 1 : 0;
    case comparisonLessOrEqual:
        return a <= b ? 1 : 0;
    default:
        showGeneratorError(msgInvalidRelationalOperator);
        return 0;
    }
}

int lookupFunction(const std::string& whole, std::string& arguments, unsigned& consumed) {
    arguments.clear();
    consumed = 0;
    const char* text = whole.c_str();
    const char* p = text;
    while (*p == '(')
        ++p;
    const char* nameStart = p;
    while (*p != '\0' && *p != '(')
        ++p;
    const std::string name(nameStart, p);
    if (name.empty())
        return notAFunction;

    // The skipped leading parentheses count too, so that text + consumed is just after the ")".
    const unsigned leading = unsigned(nameStart - text);
    if (*p == '(') {
        const char* cursor = p + 1;
        const unsigned length = matchingParenthesisLength(&cursor);
        arguments.assign(p + 1, cursor);
        consumed = leading + unsigned(name.size()) + 1 + length;
    } else {
        consumed = leading + unsigned(name.size());
    }

    for (const FunctionEntry* entry = functionTable; entry->code != notAFunction; ++entry)
        if (sameNameIgnoringCase(name, entry->name))
            return entry->code;
    return notAFunction;
}
