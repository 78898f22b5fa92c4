#include "generator/language/expression_compiled.h"

#include "foundation/yxcompare.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/string_helpers.h"
#include "generator/run/generator_messages.h"

#include <string_view>
#include <unordered_map>

namespace {

bool isOperator(char c) {
    return c == '-' || c == '+' || c == '/' || c == '*';
}

// Joins the term to the result by the operator.
void combine(std::string& result, char op, std::string_view term) {
    if (isWholeNumber(result) && isWholeNumber(term)) {
        int32_t value = 0;
        if (!applyArithmetic(op, wholeNumberValue(result), wholeNumberValue(term), value))
            showGeneratorError(msgDivisionByZero);
        result = numberText(value);
        return;
    }
    if (op != '+')
        showGeneratorError(msgOperatorOnStrings);
    result += term;
}

// The texts are short tokens: hashed eight bytes at a time.
struct TextHash {
    size_t operator()(const std::string& text) const { return size_t(yxFoldedQuickHash(text)); }
};

using CompiledTable =
    std::unordered_map<std::string, std::unique_ptr<CompiledExpression>, TextHash>;

CompiledTable& compiledTable() {
    static CompiledTable table;
    return table;
}

}  // namespace

std::unique_ptr<CompiledExpression> compileExpression(const char* text) {
    auto compiled = std::make_unique<CompiledExpression>();
    const char* p = text;
    skipBlanks(&p);
    while (*p != '\0') {
        char op = '\0';
        if (isOperator(*p)) {
            op = *p++;
            skipBlanks(&p);
        }
        size_t length = 0;
        CompiledTerm term = compileTerm(p, length);
        const bool ends = term.kind == CompiledTerm::end;
        compiled->steps.push_back({op, std::move(term)});
        if (ends)
            break;
        p += length;
        skipBlanks(&p);
    }
    return compiled;
}

void evaluateCompiled(const CompiledExpression& expression, std::string& result) {
    std::string scratch;
    for (const CompiledExpression::Step& step : expression.steps) {
        bool ended = false;
        const std::string_view value = evaluateCompiledTerm(step.term, scratch, ended);
        // A term that ends the expression still meets its operator, with the empty text.
        if (step.op != '\0')
            combine(result, step.op, value);
        else
            result += value;
        if (ended)
            return;
    }
}

const CompiledExpression& compiledExpression(const std::string& text, bool outermost,
                                             std::unique_ptr<CompiledExpression>& unkept) {
    CompiledTable& table = compiledTable();
    const auto found = table.find(text);
    if (found != table.end())
        return *found->second;
    if (table.size() >= maxCompiledExpressions) {
        if (!outermost) {
            unkept = compileExpression(text.c_str());
            return *unkept;
        }
        table.clear();
    }
    auto& slot = table[text];
    slot = compileExpression(text.c_str());
    return *slot;
}

size_t compiledExpressionCount() {
    return compiledTable().size();
}
