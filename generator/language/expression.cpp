#include "generator/language/expression.h"

#include "foundation/yxcompare.h"
#include "generator/language/expression_compiled.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/functions.h"
#include "generator/language/name_compare.h"
#include "generator/language/string_helpers.h"
#include "generator/run/generator_messages.h"

#include <unordered_map>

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

// Function names are found ignoring case, whatever the comparison mode: the table is keyed by the
// folded name.
const std::unordered_map<std::string, int>& functionCodesByFoldedName() {
    static const std::unordered_map<std::string, int> codes = [] {
        std::unordered_map<std::string, int> byName;
        for (const FunctionEntry* entry = functionTable; entry->code != notAFunction; ++entry)
            byName.emplace(yxFoldedCopy(entry->name), entry->code);
        return byName;
    }();
    return codes;
}

// Nesting of the expressions being evaluated now: function arguments and array indexes are
// expressions of their own, and a line nested deeper than any driver needs is refused, once,
// instead of exhausting the stack.
int nestingDepth = 0;
bool nestingRefused = false;

bool enterExpression() {
    if (nestingDepth >= maxExpressionNesting) {
        if (!nestingRefused)
            showGeneratorError(msgNestedTooDeeply);
        nestingRefused = true;
        return false;
    }
    ++nestingDepth;
    return true;
}

void leaveExpression() {
    if (--nestingDepth == 0)
        nestingRefused = false;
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
    if (!enterExpression())
        return std::string();
    std::unique_ptr<CompiledExpression> unkept;
    const CompiledExpression& compiled = compiledExpression(text, nestingDepth == 1, unkept);
    std::string result;
    evaluateCompiled(compiled, result);
    leaveExpression();
    return result;
}

std::string evaluateToken(const StatementRecord& record, size_t index) {
    if (!enterExpression())
        return std::string();
    std::string result;
    evaluateCompiled(record.compiledToken(index), result);
    leaveExpression();
    return result;
}

NestedExpression::NestedExpression(std::string text) : text_(std::move(text)) {}
NestedExpression::NestedExpression(NestedExpression&&) noexcept = default;
NestedExpression::~NestedExpression() = default;

const CompiledExpression& NestedExpression::compiled() const {
    if (!compiled_)
        compiled_ = compileExpression(text_.c_str());
    return *compiled_;
}

std::string NestedExpression::evaluate() const {
    if (!enterExpression())
        return std::string();
    std::string result;
    evaluateCompiled(compiled(), result);
    leaveExpression();
    return result;
}

namespace {

// The value of the compiled expression, read in place when it is one literal, variable or
// property value (valid until anything else is evaluated), else evaluated into the scratch text.
std::string_view evaluateCompiledInPlace(const CompiledExpression& expression,
                                         std::string& scratch) {
    if (!enterExpression())
        return std::string_view();
    std::string_view value;
    if (expression.steps.size() == 1 && expression.steps[0].op == '\0' &&
        expression.steps[0].term.kind != CompiledTerm::call) {
        bool ended = false;
        value = evaluateCompiledTerm(expression.steps[0].term, scratch, ended);
    } else {
        scratch.clear();
        evaluateCompiled(expression, scratch);
        value = scratch;
    }
    leaveExpression();
    return value;
}

bool compiledReadsOnly(const CompiledExpression& expression) {
    for (const CompiledExpression::Step& step : expression.steps)
        if (step.term.kind == CompiledTerm::call || step.term.index)
            return false;
    return true;
}

}  // namespace

std::string_view evaluateTokenInPlace(const StatementRecord& record, size_t index,
                                      std::string& scratch) {
    return evaluateCompiledInPlace(record.compiledToken(index), scratch);
}

std::string_view NestedExpression::evaluateInPlace(std::string& scratch) const {
    return evaluateCompiledInPlace(compiled(), scratch);
}

bool NestedExpression::readsOnly() const {
    return compiledReadsOnly(compiled());
}

namespace {

// Whether left and right, the values of a condition's sides, stand in the relation of the code.
int comparisonHolds(int code, std::string_view left, std::string_view right) {
    switch (code) {
    case comparisonEqual:
        return yxNamesEqual(left, right) ? 1 : 0;
    case comparisonNotEqual:
        return yxNamesEqual(left, right) ? 0 : 1;
    default:
        break;
    }
    const int32_t a = textToNumber(left), b = textToNumber(right);
    switch (code) {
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

}  // namespace

int evaluateCondition(const TokenList& tokens, unsigned i) {
    if (tokens.size() < size_t(i) + 3) {
        showGeneratorError(msgConditionSyntax);
        return 0;
    }
    const int code = comparisonCodeOf(tokens[i + 1]);
    const std::string left = evaluateExpression(tokens[i]);
    const std::string right = evaluateExpression(tokens[i + 2]);
    return comparisonHolds(code, left, right);
}

int evaluateCondition(const StatementRecord& record, unsigned i) {
    if (record.tokens.size() < size_t(i) + 3) {
        showGeneratorError(msgConditionSyntax);
        return 0;
    }
    const int code = comparisonCodeOf(record.tokens[i + 1]);
    // The left value is read in place unless the right side could change what it reads.
    std::string leftScratch, rightScratch;
    std::string_view left = evaluateCompiledInPlace(record.compiledToken(i), leftScratch);
    const CompiledExpression& rightSide = record.compiledToken(i + 2);
    if (!compiledReadsOnly(rightSide) && left.data() != leftScratch.data()) {
        leftScratch.assign(left);
        left = leftScratch;
    }
    const std::string_view right = evaluateCompiledInPlace(rightSide, rightScratch);
    return comparisonHolds(code, left, right);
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

    const auto& codes = functionCodesByFoldedName();
    const auto found = codes.find(yxFoldedCopy(name));
    return found == codes.end() ? notAFunction : found->second;
}
