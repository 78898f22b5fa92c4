/*
 * Runs the driver language's expressions, IF conditions and number conversions against tables of
 * expected answers. Expression rows go through the fixture's checkExpressions, which runs a row's
 * statements, evaluates its text and compares both the value and the message ids; conditions are
 * evaluated from loose tokens and again from a StatementRecord. The scripted ui collects messages
 * until takeMessages empties it, so a test has to read their texts first and queue its answers
 * before the evaluation that uses them. The ExpressionNumbers tests call the conversion helpers
 * directly and need no run context.
 */
#include "tests/generator/language/expression_support.h"

#include "generator/language/expression_numbers.h"
#include "generator/language/functions.h"
#include "generator/run/generator_messages.h"

#include <cstdint>

namespace {

using Expressions = DriverValuesTest;

// Operators apply strictly in reading order, so "2+3*4" is 5 * 4 = 20. Negative inputs are built
// as 0-3 in a variable because a minus sign is read as an operator, not as part of a number;
// division then drops the fraction towards zero, as -7 / 2 = -3 shows.
TEST_F(Expressions, ArithmeticAndConcatenationTable) {
    const ExpressionCase cases[] = {
        // Whole numbers on both sides: left-to-right arithmetic without precedence.
        {{}, "7 + 5", "12", {}},
        {{}, "7-5", "2", {}},
        {{}, "7 / 2", "3", {}},
        {{}, "2+3*4", "20", {}},
        {{}, "5 - 7", "-2", {}},
        {{"STRING n = 0-3"}, "7 * n", "-21", {}},
        {{"STRING n = 0-7"}, "n / 2", "-3", {}},
        {{"STRING n = 0-7"}, "n + 10", "3", {}},
        // A leading minus sign meets an empty result: misuse on texts, then the number.
        {{}, "-7 / 2", "3", {msgOperatorOnStrings}},
        // The term after an operator that begins with a minus sign is empty and ends the
        // expression.
        {{}, "7 * -3", "7", {msgOperatorOnStrings}},
        // Texts: concatenation, whatever their last character is.
        {{}, "\"abc\" + \"def\"", "abcdef", {}},
        {{}, "\"abc\" \"def\"", "abcdef", {}},
        {{}, "\"Form2\"+\"1\"", "Form21", {}},
        {{}, "\"Form2\" + 1", "Form21", {}},
        {{"STRING s = \"x1\""}, "s + 1", "x11", {}},
        {{"STRING s = \"10\""}, "s + 1", "11", {}},
        {{"STRING s = \"1.5\""}, "s + 1", "1.51", {}},
        {{"STRING s = \"\""}, "s + 1", "1", {}},
        {{}, "\"abc\" - 1", "abc1", {msgOperatorOnStrings}},
        {{}, "\"ab\" * \"2\"", "ab2", {msgOperatorOnStrings}},
        {{}, "\"12\" * \"x\"", "12x", {msgOperatorOnStrings}},
        // Division by zero has a defined result and says so.
        {{}, "7 / 0", "0", {msgDivisionByZero}},
        {{"STRING z = 0"}, "10/z+4", "4", {msgDivisionByZero}},
        // 32-bit numbers: a sum wraps like a 32-bit int; a longer run of digits is a text.
        {{"STRING m = 2147483647"}, "m + 1", "-2147483648", {}},
        {{"STRING m = 0-2147483647-1", "STRING k = 0-1"}, "m / k", "-2147483648", {}},
        {{}, "0-2147483647-2", "2147483647", {}},
        {{}, "99999999999 + 1", "999999999991", {}},
        // Empty and blank expressions.
        {{}, "", "", {}},
        {{}, " \t ", "", {}},
        // Blanks between terms are not kept.
        {{}, "\"a\"  \"b\" \t\"c\"", "abc", {}},
        // Parentheses do not group: a term that begins with "(" ends the expression.
        {{}, "1 + (2 + 3)", "1", {}},
    };
    // The table is cleared before each row, so the n, s and m of one row cannot reach the next.
    checkExpressions(cases);
}

// The table above checks only the message id; this one pins the wording the user sees.
TEST_F(Expressions, DivisionByZeroSaysSo) {
    EXPECT_EQ(evaluateExpression("1/0"), "0");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Division by zero");
    // The message by itself does not stop the run; the flag changes only when the user answers
    // Cancel, as the next test shows.
    EXPECT_EQ(progress.cancelled, 0);
}

TEST_F(Expressions, CancelInAnOperatorMessageCancelsTheRun) {
    // The answer has to be queued before the evaluation, which takes it when the operator message
    // appears. The expression still finishes as a concatenation, "ab", so a caller learns of the
    // cancel from progress and not from the value.
    ui.answerNext(MessageButtonCancel);
    EXPECT_EQ(evaluateExpression("\"a\" - \"b\""), "ab");
    EXPECT_EQ(progress.cancelled, 1);
}

// Numbers compare by value: 10 > 9 holds, quoted or not, though as texts "10" would sort before
// "9". An undeclared name counts as zero without a message, so it is not > 0 but is >= 0. A
// condition that is cut short or has an unknown operator is false and says so.
TEST_F(Expressions, ConditionTable) {
    struct Case {
        std::vector<std::string> setup;
        std::string condition;  // tokenized; the condition starts at token 1
        int holds;
        std::vector<unsigned> messages;
    } cases[] = {
        {{}, "IF 10 > 9", 1, {}},
        {{}, "IF 10>9", 1, {}},
        {{}, "IF \"10\" > \"9\"", 1, {}},
        {{}, "IF 9 >= 9", 1, {}},
        {{}, "IF 9 < 10", 1, {}},
        {{}, "IF 10 <= 9", 0, {}},
        {{"STRING a = \"Abc\"", "STRING b = \"aBC\""}, "IF a == b", 1, {}},
        {{"STRING a = \"Abc\"", "STRING b = \"aBC\""}, "IF a != b", 0, {}},
        {{"STRING a = \"Abc\""}, "IF a != \"Abcd\"", 1, {}},
        {{}, "IF nothing > 0", 0, {}},
        {{}, "IF nothing >= 0", 1, {}},
        {{}, "IF \"x\" == \"x\"", 1, {}},
        {{}, "IF 1 ==", 0, {msgConditionSyntax}},
        {{}, "IF", 0, {msgConditionSyntax}},
        {{}, "IF 1 = 1", 0, {msgInvalidRelationalOperator}},
    };
    for (const auto& c : cases) {
        clearVariableTable();
        runAll(c.setup);
        // Messages from the set-up statements are dropped, so only those of the condition are
        // compared.
        ui.messages().clear();
        EXPECT_EQ(evaluateCondition(tokenizeStatement(c.condition), 1), c.holds) << c.condition;
        EXPECT_EQ(takeMessages(), c.messages) << c.condition;
        // A driver line's record keeps its tokens compiled: the same answer, each time it runs.
        const StatementRecord record("$" + c.condition + "$");
        takeMessages();  // what the recogniser says of a short statement
        // The second pass catches an evaluation that alters or uses up the tokens the record
        // keeps.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(evaluateCondition(record, 1), c.holds) << c.condition << " pass " << pass;
            EXPECT_EQ(takeMessages(), c.messages) << c.condition << " pass " << pass;
        }
    }
}

// One record is evaluated three times while the variables change, so what it keeps may name a and
// b but must not hold their values.
TEST_F(Expressions, AKeptConditionReadsTheValuesOfEachRun) {
    runAll({"STRING a = \"x\"", "STRING b = \"x\""});
    const StatementRecord record("$IF a == b$");
    EXPECT_EQ(evaluateCondition(record, 1), 1);
    // The longer text can move the string to new storage, so a pointer kept to the old characters
    // would show up in the next check.
    run("b = \"a long value that does not fit in a short string\"");
    EXPECT_EQ(evaluateCondition(record, 1), 0);
    run("a = b");
    EXPECT_EQ(evaluateCondition(record, 1), 1);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Expressions, TheLeftValueStandsWhenTheRightSideChangesIt) {
    // Count's WHERE sets w to each element: the left side is w's value before the right side ran.
    runAll({"STRARRAY names", "ADDITEM names \"a long first element, longer than short strings\"",
            "ADDITEM names \"b\"", "STRING w = \"2\""});
    // Of the two elements only the long one differs from "b", so Count gives 1. With w at "2" the
    // first condition is false.
    const StatementRecord record("$IF w == Count(names USING w WHERE w != \"b\")$");
    EXPECT_EQ(evaluateCondition(tokenizeStatement("IF w == Count(names USING w WHERE w != \"b\")"), 1),
              0);
    // Counting left w at "b", so it is set again. Now "1" equals the count of 1; a left side read
    // after the count would be "b" and the condition would fail.
    run("w = \"1\"");
    EXPECT_EQ(evaluateCondition(record, 1), 1);
    run("w = \"5\"");
    // Neither element equals "c", so the count is 2 and the earlier value 5 is greater.
    const StatementRecord greater("$IF w > Count(names USING w WHERE w != \"c\")$");
    EXPECT_EQ(evaluateCondition(greater, 1), 1);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Expressions, ConditionEvaluatesBothSidesBeforeRejectingTheOperator) {
    run("STRING a");
    // Prompt is a term with an effect: both sides run even though "=" is no operator.
    ui.answerPrompt(true, "left");
    // Prompt answers are used in the order they are queued, one for each side of the condition.
    ui.answerPrompt(true, "right");
    EXPECT_EQ(evaluateCondition(tokenizeStatement("IF Prompt(\"l\",\"\") = Prompt(\"r\",\"\")"), 1),
              0);
    // Two prompts prove that the right side ran before the operator was turned down.
    EXPECT_EQ(ui.prompts.size(), 2u);
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgInvalidRelationalOperator});
}

// Mode 1 tells "a" from "A" and mode 0 does not. The fixture's TearDown puts back the mode from
// before the test, so changing it here does not affect later tests.
TEST_F(Expressions, ComparisonsFollowTheRunsMode) {
    setNameCompareMode(1);
    EXPECT_EQ(evaluateCondition(tokenizeStatement("IF \"a\" == \"A\""), 1), 0);
    setNameCompareMode(0);
    EXPECT_EQ(evaluateCondition(tokenizeStatement("IF \"a\" == \"A\""), 1), 1);
}

// The count covers everything up to and including the matching parenthesis: "Up(Down(x))" is 11
// characters, and the " + 1" after it is left alone. Leading parentheses are skipped but counted,
// giving 7 for "((Up(x)". Without a closing parenthesis the arguments run to the end of the text.
// A blank before the parenthesis belongs to the name, so "Up (x)" finds nothing.
TEST_F(Expressions, LookupFunctionTable) {
    struct Case {
        const char* text;
        int code;
        const char* arguments;
        unsigned consumed;
    } cases[] = {
        {"Up(Down(x)) + 1", fnUp, "Down(x)", 11},
        {"Up(x", fnUp, "x", 4},
        {"nofunc(x)", notAFunction, "x", 9},
        {"up(x)", fnUp, "x", 5},
        {"UP(x)", fnUp, "x", 5},
        {"Up (x)", notAFunction, "x", 6},
        {"a + Up(x)", notAFunction, "x", 9},
        {"CH(, )", fnCH, ", ", 6},
        {"Date()", fnDate, "", 6},
        {"LoadObject(\"f.obj\")", fnLoadObject, "\"f.obj\"", 19},
        {"((Up(x)) y", fnUp, "x", 7},
        {"", notAFunction, "", 0},
        {"((", notAFunction, "", 0},
    };
    for (const auto& c : cases) {
        // Both outputs start with values no row expects, so a lookup that leaves one unset fails,
        // as with "Date()", which must empty the arguments.
        std::string arguments = "stale";
        unsigned consumed = 99;
        const int code = lookupFunction(c.text, arguments, consumed);
        EXPECT_EQ(code, c.code) << c.text;
        // Only the wholly empty text is exempt from the output checks; "((" still has to give
        // empty arguments and a count of 0.
        if (c.code != notAFunction || *c.text) {
            EXPECT_EQ(arguments, c.arguments) << c.text;
            EXPECT_EQ(consumed, c.consumed) << c.text;
        }
    }
}

TEST_F(Expressions, DeepNestingIsRefusedOnceWithoutExhaustingTheStack) {
    // Builds calls within calls: nested(2) is Up(Up("x")).
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "Up(";
        text += "\"x\"";
        for (int i = 0; i < levels; ++i)
            text += ")";
        return text;
    };
    EXPECT_EQ(evaluateExpression(nested(maxExpressionNesting - 1)), "X");
    EXPECT_TRUE(takeMessages().empty());
    // Far past the limit the whole value is empty, and there is one message rather than one for
    // each level that is unwound.
    EXPECT_EQ(evaluateExpression(nested(100000)), "");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Expression nested too deeply");
    EXPECT_EQ(takeMessages(), std::vector<unsigned>{msgNestedTooDeeply});
    // The next expression starts afresh.
    EXPECT_EQ(evaluateExpression(nested(3)), "X");
    EXPECT_TRUE(takeMessages().empty());
}

// Terms with no operator between them are joined, so 20000 sevens come out as one text. The
// nesting limit must therefore count depth and not the number of terms.
TEST_F(Expressions, EveryTermOfAVeryLongExpressionIsRead) {
    std::string expression;
    for (int i = 0; i < 20000; ++i)
        expression += "7 ";
    EXPECT_EQ(evaluateExpression(expression), std::string(20000, '7'));
}

TEST_F(Expressions, LongExpressionsAreNotCut) {
    std::string expression;
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        expression += "\"abc\" + ";
        expected += "abc";
    }
    expression += "\"end\"";
    expected += "end";
    // Each of the 200 pieces is 8 characters and the end is 5, 1605 in all; this guards the test's
    // point if the pieces are ever shortened.
    EXPECT_GT(expression.size(), 1000u);
    EXPECT_EQ(evaluateExpression(expression), expected);
}

// Leading blanks and one sign are accepted, and reading stops at the first character that is no
// digit. Values beyond 32 bits are held at the nearest limit instead of wrapping. The lowest value
// is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(ExpressionNumbers, TextToNumberIsAtoiWithoutOverflow) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"12", 12},
        {" 7", 7},
        {"-3x", -3},
        {"+4", 4},
        {"x1", 0},
        {"", 0},
        {"12abc", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"2147483647", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToNumber(c.text), c.value) << c.text;
    // A view ends the number at its end; a NUL ends it as it ends a C string.
    EXPECT_EQ(textToNumber(std::string_view("1234", 2)), 12);
    EXPECT_EQ(textToNumber(std::string_view("-", 1)), 0);
    // The view has length 0, so the blank behind it must not be read.
    EXPECT_EQ(textToNumber(std::string_view(" ", 0)), 0);
    // The literal is split because "\07" would be a single octal escape. The length 3 keeps the
    // NUL and the 7 within the string, and the 7 must still be ignored.
    EXPECT_EQ(textToNumber(std::string("5\0" "7", 3)), 5);
    EXPECT_EQ(textToNumber(std::string(" \0" "7", 3)), 0);
}

// The 64-bit limits matter here: INT64_MIN has no positive counterpart, so its digits cannot be
// had by negating the signed value.
TEST(ExpressionNumbers, NumberTextIsDecimal) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {10, "10"},
        {-2147483648LL, "-2147483648"},
        {4294967296LL, "4294967296"},
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.text;
}

TEST(ExpressionNumbers, WholeNumbers) {
    for (const char* yes : {"0", "-0", "12", "-2147483648", "2147483647", "007"}) {
        EXPECT_TRUE(isWholeNumber(yes)) << yes;
        // For an accepted text both conversions have to agree, so a caller may use either; "007"
        // is 7 and "-0" is 0.
        EXPECT_EQ(wholeNumberValue(yes), textToNumber(yes)) << yes;
    }
    // This test is stricter than textToNumber, which reads "+1", " 1" and "1x" as 1. The last two
    // values lie one past each end of the 32-bit range, and such texts are joined instead of
    // added.
    for (const char* no : {"", "-", "x1", "1x", "+1", " 1", "1.5", "2147483648", "-2147483649"})
        EXPECT_FALSE(isWholeNumber(no)) << no;
}

}  // namespace
