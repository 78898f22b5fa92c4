// The table of compiled expression texts: bounded, emptied only between evaluations, and never
// under an evaluation that is still reading one of its texts.
#include "tests/generator/language/expression_support.h"

#include "generator/language/expression_compiled.h"
#include "generator/run/generator_messages.h"

#include <string>

namespace {

using CompiledExpressions = DriverValuesTest;

// A text that no other test evaluates.
std::string distinctText(size_t k) {
    return "\"compiled-" + std::to_string(k) + "\"";
}

// Evaluates new texts until the table holds that many.
void fillTableTo(size_t count) {
    for (size_t k = 1000000; compiledExpressionCount() < count; ++k)
        evaluateExpression(distinctText(k));
}

TEST_F(CompiledExpressions, TheTableStaysWithinItsBoundAndEveryTextKeepsItsValue) {
    for (size_t k = 0; k < maxCompiledExpressions + 50; ++k) {
        const std::string text = distinctText(k);
        ASSERT_EQ(evaluateExpression(text), text.substr(1, text.size() - 2)) << k;
        ASSERT_LE(compiledExpressionCount(), maxCompiledExpressions);
    }
    // A text compiled before the table was emptied is compiled again and gives the same.
    EXPECT_EQ(evaluateExpression(distinctText(3)), "compiled-3");
    EXPECT_TRUE(takeMessages().empty());
}

// The outer text is the last that the table takes; the condition texts that Count evaluates for
// each element are new and find the table full while the outer one is being evaluated: they are
// compiled apart, and the outer text's compiled form stays as it was (the sanitizers see any read
// of a freed one).
TEST_F(CompiledExpressions, AFullTableIsNotEmptiedUnderAnEvaluation) {
    runAll({"STRARRAY a", "ADDITEM a \"x\"", "ADDITEM a \"y\"", "STRING v"});
    const std::string outer = "\"[\" Count(a USING v WHERE v == CH(full-x)) \"]\" Up(CH(x))";
    fillTableTo(maxCompiledExpressions - 1);
    EXPECT_EQ(evaluateExpression(outer), "[0]X");
    EXPECT_EQ(compiledExpressionCount(), maxCompiledExpressions);
    EXPECT_EQ(evaluateExpression(outer), "[0]X");
    EXPECT_EQ(compiledExpressionCount(), maxCompiledExpressions);
    // The next outermost new text empties the table first.
    EXPECT_EQ(evaluateExpression("Count(a USING v WHERE v != CH(y)) + Count(a USING v WHERE "
                                 "v == CH(y))"),
              "2");
    EXPECT_LT(compiledExpressionCount(), 10u);
    EXPECT_TRUE(takeMessages().empty());
}

// A compiled text remembers which variable its names found only while the table, the comparison
// mode and the run stay the same.
TEST_F(CompiledExpressions, NamesAreLookedUpAgainWhenTheTableTheModeOrTheRunChanges) {
    const std::string text = "\"<\" S \">\"";
    EXPECT_EQ(evaluateExpression(text), "<");
    run("STRING s = \"first\"");
    EXPECT_EQ(evaluateExpression(text), "<first>");
    setNameCompareMode(1);
    EXPECT_EQ(evaluateExpression(text), "<");
    setNameCompareMode(0);
    EXPECT_EQ(evaluateExpression(text), "<first>");
    run("STRARRAY S");
    // A declaration of another kind takes the name's place: an empty array.
    EXPECT_EQ(evaluateExpression(text), "<>");
    clearVariableTable();
    runAll({"STRARRAY s", "ADDITEM s \"element\""});
    EXPECT_EQ(evaluateExpression(text), "<element>");
    {
        RunContext inner;  // a run of its own, with an empty table
        EXPECT_EQ(evaluateExpression(text), "<");
        run("STRING s = \"inner\"");
        EXPECT_EQ(evaluateExpression(text), "<inner>");
    }
    EXPECT_EQ(evaluateExpression(text), "<element>");
    EXPECT_TRUE(takeMessages().empty());
}

// What a name finds changes only when a record of its bucket comes or goes: a record of the same
// name put in place of another (as "this" is while a type default is evaluated) is found, and
// other names of the same bucket coming and going change nothing.
TEST_F(CompiledExpressions, ANameFindsTheRecordPutInItsPlace) {
    const std::string text = "\"<\" s \">\"";
    run("STRING s = \"first\"");
    EXPECT_EQ(evaluateExpression(text), "<first>");
    VariableTable& table = variableTable();
    std::unique_ptr<DriverVariable> saved = table.take("s");
    auto replacement = std::make_unique<StringVariable>("s");
    replacement->value = "second";
    table.insert(std::move(replacement));
    EXPECT_EQ(evaluateExpression(text), "<second>");
    table.take("s");
    EXPECT_EQ(evaluateExpression(text), "<");  // an unknown name ends the expression
    table.insert(std::move(saved));
    EXPECT_EQ(evaluateExpression(text), "<first>");

    std::string neighbour;  // another name of the bucket of "s"
    for (int k = 0; neighbour.empty(); ++k)
        if (VariableTable::bucketOf("n" + std::to_string(k)) == VariableTable::bucketOf("s"))
            neighbour = "n" + std::to_string(k);
    run("STRING " + neighbour + " = \"n\"");
    EXPECT_EQ(evaluateExpression(text), "<first>");
    table.take(neighbour);
    EXPECT_EQ(evaluateExpression(text), "<first>");
    run("STRARRAY s");
    EXPECT_EQ(evaluateExpression(text), "<>");
    EXPECT_TRUE(takeMessages().empty());
}

// A text found again at the same place is taken from the table only when its bytes are the
// same: a line's token rewritten in place is another text.
TEST_F(CompiledExpressions, ATextRewrittenInPlaceIsReadAgain) {
    std::string text = "\"first text of some length\"";
    const char* const place = text.data();
    EXPECT_EQ(evaluateExpression(text), "first text of some length");
    text.replace(1, 5, "other");
    ASSERT_EQ(text.data(), place);
    EXPECT_EQ(evaluateExpression(text), "other text of some length");
    text = "\"short\"";
    EXPECT_EQ(evaluateExpression(text), "short");
    text = "\"shore\"";
    EXPECT_EQ(evaluateExpression(text), "shore");
}

}  // namespace
