// An expression text read once into its terms and operators, and the bounded table that keeps the
// compiled forms of the texts evaluated, keyed by the text.
#pragma once

#include "generator/language/terms.h"

#include <memory>
#include <string>
#include <vector>

struct CompiledExpression {
    struct Step {
        char op;  // '+', '-', '*', '/', or '\0' for a term written right after the one before
        CompiledTerm term;
    };
    // Up to the first term that ends the expression wherever it stands.
    std::vector<Step> steps;
};

// The terms of the text (up to its first NUL), read as the evaluator reads them.
std::unique_ptr<CompiledExpression> compileExpression(const char* text);

// Appends the value of the compiled expression to the result.
void evaluateCompiled(const CompiledExpression& expression, std::string& result);

// The table of compiled texts holds at most this many; when it is full, it is emptied before the
// next outermost evaluation of a new text.
constexpr size_t maxCompiledExpressions = 4096;

// The compiled form of the text from the table. `outermost` says that no evaluation is under
// way, so that the table may be emptied; otherwise a text that finds the table full is compiled
// into `unkept`, which the caller holds for the evaluation.
const CompiledExpression& compiledExpression(const std::string& text, bool outermost,
                                             std::unique_ptr<CompiledExpression>& unkept);

// The number of texts in the table.
size_t compiledExpressionCount();
