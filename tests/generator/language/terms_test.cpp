/*
 * Checks how one term is read from an expression and how terms in a row are joined. Statements
 * first declare the variables; then a cursor is moved over a literal, number, variable, array
 * element or call. A text that is no term ends the evaluation and keeps what was joined so far.
 */
#include "tests/generator/language/expression_support.h"

#include "generator/language/terms.h"
#include "generator/run/generator_messages.h"

namespace {

using Terms = DriverValuesTest;

struct TermCase {
    const char* text;
    const char* value;
    const char* rest;  // where the cursor stands afterwards
    // Set when no term could be read; the cursor then stays where it was and the value is empty.
    bool ended;
};

TEST_F(Terms, SingleTermsTable) {
    runAll({"STRING s = \"abc\"", "STRARRAY a", "ADDITEM a \"x\"", "ADDITEM a \"y\"",
            "STRING i = 1", "OBJECT o"});
    // Indexes count from 0, and an array without a usable index gives its first element. "a[5]" is
    // past the end yet still a term, empty but not ended. A call needs its parenthesis right after
    // the name.
    const TermCase cases[] = {
        {"\"abc\" rest", "abc", " rest", false},
        {"\"abc", "abc", "", false},
        {"\"\"", "", "", false},
        {"123abc", "123", "abc", false},
        {"-5", "", "-5", true},
        {"s", "abc", "", false},
        {"S+1", "abc", "+1", false},
        {"s.", "", "s.", true},
        {"a[1]", "y", "", false},
        {"a[i]", "y", "", false},
        {"a[5]", "", "", false},
        {"a", "x", "", false},
        {"a[1", "x", "", false},
        {"a[-1]", "x", "-1]", false},
        {"o", "", "o", true},
        {"unknown", "", "unknown", true},
        {"(x)", "", "(x)", true},
        {"CurrentProject()", "", "CurrentProject()", true},
        {"Up (s)", "", "Up (s)", true},
        {"Up(s)x", "ABC", "x", false},
    };
    for (const auto& c : cases) {
        TermCursor cursor{c.text, 0, false};
        EXPECT_EQ(evaluateTerm(cursor), c.value) << c.text;
        EXPECT_STREQ(cursor.here(), c.rest) << c.text;
        EXPECT_EQ(cursor.ended, c.ended) << c.text;
    }
    EXPECT_TRUE(ui.ids().empty());
}

TEST_F(Terms, ExpressionsOfTermsTable) {
    // "a[-1]" gives "x1": the array yields "x", the minus is reported, and 1 is appended.
    const ExpressionCase cases[] = {
        {{"STRARRAY a", "ADDITEM a \"x\"", "ADDITEM a \"y\""},
         "a[-1]",
         "x1",
         {msgOperatorOnStrings}},
        {{"STRARRAY a", "ADDITEM a \"x\""}, "\"<\" a[3] \">\"", "<>", {}},
        {{"STRING s = \"v\""}, "s unknown s", "v", {}},
        {{"OBJECT o"}, "\"a\" o \"b\"", "a", {}},
        {{}, "nosuch.Text \"after\"", "", {msgInvalidObjectVariable}},
        {{"STRING s = \"v\""}, "s.Text \"after\"", "", {}},
        // A string variable named like an object function is read as a variable.
        {{"STRING CurrentProject = \"cp\""}, "CurrentProject", "cp", {}},
    };
    checkExpressions(cases);
}

TEST_F(Terms, LongLiteralsAndValuesAreKeptWhole) {
    const std::string longText(1000, 'q');
    run("STRING s = \"" + longText + "\"");
    EXPECT_EQ(stringValue("s").size(), 1000u);
    EXPECT_EQ(evaluateExpression("s + \"!\""), longText + "!");
}

}  // namespace
