// Expressions and conditions of the driver language, and the recognition of function calls.
//
// An expression is a row of terms joined by "+", "-", "*" and "/" or written one after the other;
// operators apply strictly from left to right. Arithmetic is done only when both sides are whole
// numbers (an optional minus sign and digits, nothing else, within 32 bits); otherwise "+" and
// juxtaposition concatenate, and "-", "*" and "/" report the misuse and concatenate as well.
#pragma once

#include "generator/language/statement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum ComparisonCode {
    comparisonEqual = 0,
    comparisonNotEqual = 1,
    comparisonGreater = 2,
    comparisonGreaterOrEqual = 3,
    comparisonLess = 4,
    comparisonLessOrEqual = 5,
    comparisonUnknown = 6,
};

// The comparison operator of a text, or comparisonUnknown.
int comparisonCodeOf(const std::string& op);

// The value of the expression. Each text is read once into its compiled form (a bounded table
// keyed by the text keeps them), which every later evaluation of the same text takes up.
std::string evaluateExpression(const std::string& text);
// The value of the record's token at the index (the empty text past the last), through the
// compiled form the record keeps.
std::string evaluateToken(const StatementRecord& record, size_t index);
// The same value, read in place when the token is one literal, variable or property value (valid
// until anything else is evaluated or changed), else evaluated into the scratch text.
std::string_view evaluateTokenInPlace(const StatementRecord& record, size_t index,
                                      std::string& scratch);

// Expressions nest through function arguments and array indexes; deeper nesting gives the empty
// text and message msgNestedTooDeeply.
constexpr int maxExpressionNesting = 100;

struct CompiledExpression;

// A part of an expression that is an expression of its own (a function's argument, an array
// index): its text, and its compiled form once it has been evaluated, kept with its holder.
class NestedExpression {
public:
    explicit NestedExpression(std::string text);
    NestedExpression(NestedExpression&&) noexcept;
    ~NestedExpression();

    const std::string& text() const { return text_; }
    // The value, nested one level deeper than the expression being evaluated.
    std::string evaluate() const;
    // The same value, read in place when the expression is one literal, variable or property
    // value (valid until anything else is evaluated), else evaluated into the scratch text.
    std::string_view evaluateInPlace(std::string& scratch) const;
    // True when evaluating it calls no function and evaluates no index, so that it changes
    // nothing that an earlier value read in place could depend on.
    bool readsOnly() const;

private:
    const CompiledExpression& compiled() const;

    std::string text_;
    mutable std::unique_ptr<CompiledExpression> compiled_;
};

// The condition made of tokens i (left expression), i + 1 (operator), i + 2 (right expression):
// 1 when it holds, 0 when it does not or is malformed.
int evaluateCondition(const TokenList& tokens, unsigned i);
// The same condition over the tokens of the record, through their kept compiled forms.
int evaluateCondition(const StatementRecord& record, unsigned i);

// The code of the function whose call begins the text, or notAFunction; sets the text between the
// parenthesis after the name and its matching ")" and the number of characters up to and
// including that ")".
int lookupFunction(const std::string& text, std::string& arguments, unsigned& consumed);
