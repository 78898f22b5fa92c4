// Recorded answers of the expression evaluator: a wide table of expression texts, well formed and
// broken, with the value, the messages (ids in order) and the tab column each gives, under both
// comparison modes. The answers were taken from the evaluator that re-read the text term by term
// on every evaluation; any faster path must give the same.
#include "tests/generator/language/expression_support.h"

#include "generator/run/generator_messages.h"
#include "objects/object_instance.h"

#include <iterator>

namespace {

// A window holding one button with a few properties; every row runs on fresh variables.
class ExpressionAnswers : public DriverValuesTest {
protected:
    void SetUp() override {
        // The base comes first: it installs the progress state, sets the mode that ignores case
        // and empties the variable table.
        DriverValuesTest::SetUp();
        window.setProperty("isA", "Window");
        window.setProperty("Name", "Main");
        button = new ObjectInstance();
        button->setProperty("isA", "Button");
        button->setProperty("Name", "OK");
        // Two values under one property name, told apart by index: o.Text alone gives "One",
        // o.Text[1] gives "Two", o.Text[2] is empty and Count(o.Text) is 2.
        button->setProperty("Text", "One", 0);
        button->setProperty("Text", "Two", 1);
        // The positions in the FindStr rows come from this text: WS_CHILD takes offsets 0 to 7 and
        // the first bar 8, so WS_GROUP is found at 9, and a search for a bar from 9 on gives 17.
        // Changing the text changes those answers and the ones of Strip and Trim.
        button->setProperty("Style", "WS_CHILD|WS_GROUP|ES_PASSWORD");
        button->setProperty("X", "10");
        // Being in the container gives the button its parent, so ParentName(o) is "Main". The
        // window itself was put in nothing, so GParentName(o) is empty.
        window.container("Controls")->add(button);
    }

    // Fresh variables: strings, a string array, an object variable on the button and one on
    // nothing.
    void prepare() {
        clearVariableTable();
        // n is a number in text form, z a zero divisor, i a valid index, and v the loop variable
        // of the Count rows. "Zed" has a capital so that InArray(a, "ZED") answers 1 when case is
        // ignored and 0 in the exact mode.
        runAll({"STRING s = \"abc\"", "STRING n = 12", "STRING z = 0", "STRING i = 1",
                "STRING sp = \" x y \"", "STRING mixed = \"MiXeD\"", "STRING v", "STRARRAY a",
                "ADDITEM a \"x\"", "ADDITEM a \"y\"", "ADDITEM a \"Zed\"", "OBJECT o",
                "OBJECT none"});
        // Only o gets an object. none stays without one, so none.Name is empty and shows nothing,
        // whereas the undeclared nosuch.Name shows msgInvalidObjectVariable.
        objectVariable("o").refer(button);
        takeMessages();
        // The column lives in the shared progress state and outlasts a row: the Pos(10) row leaves
        // 10 there, and without this reset the next row, which expects 0, would fail.
        progress.tabColumn = 0;
    }

    // Texts nested deeper than the limit, and just within it.
    static std::vector<std::string> nestedTexts() {
        std::vector<std::string> texts;
        // One level below the limit, the limit itself and one above. Each depth adds three texts
        // in a fixed order (nested calls, nested indexes, the calls twice in one text), and
        // NestingAroundTheLimit lists its answers in that order.
        for (int levels :
             {maxExpressionNesting - 1, maxExpressionNesting, maxExpressionNesting + 1}) {
            std::string calls, indexes;
            for (int k = 0; k < levels; ++k) {
                calls += "Up(";
                indexes += "a[";
            }
            calls += "s" + std::string(size_t(levels), ')');
            // A single a[i] is "y", but an index that is itself an indexed element gives the first
            // element, "x", as in the a[a[1]] row. The nested texts therefore expect "x" at each
            // depth.
            indexes += "i" + std::string(size_t(levels), ']');
            texts.push_back(calls);
            texts.push_back(indexes);
            // The deep call stands twice with quoted texts around the first, which shows whether
            // evaluation goes on after a call that is too deep.
            texts.push_back("\"<\" " + calls + " \">\" " + calls);
        }
        return texts;
    }

    // As a member, the window is destroyed only after TearDown() has cleared the variable table,
    // and with it the variable o that refers to the button.
    ObjectInstance window;
    ObjectInstance* button = nullptr;
};

// One expression with its outcome in both comparison modes. The tab column has no exact
// counterpart, because it is compared only in the pass that ignores case.
struct RecordedAnswer {
    std::string expression;
    std::string value;  // ignoring case
    std::vector<unsigned> messages;
    int tabColumn;
    // Differs from value where something matches only when case is ignored: S and O are not found
    // in the exact mode, and o.NAME is an empty property, so o.NAME+"!" is just "!". Function
    // names match in either case under both modes, as the UP(s)+1 row shows.
    std::string exactValue;  // exact comparison mode
    std::vector<unsigned> exactMessages;
};

// Operators are applied strictly left to right: 1+2*3-4/2 goes 3, 9, 5, 2. When a side is not a
// number, plus joins the texts; minus, times and divide join them too but show
// msgOperatorOnStrings, so s-1 is "abc1". Numbers are 32 bits wide: 2147483647+1 wraps to
// -2147483648, while 99999999999 is taken as text, so adding 1 appends a digit. Division by zero
// gives 0 and goes on, so n/z+4 is 4. An unknown name ends the text, but a missing property is
// merely empty and lets the rest follow.
const RecordedAnswer recordedAnswers[] = {
    {"", "", {}, 0, "", {}},
    {" \t ", "", {}, 0, "", {}},
    {"s", "abc", {}, 0, "abc", {}},
    {"S", "abc", {}, 0, "", {}},
    {"s+1", "abc1", {}, 0, "abc1", {}},
    {"s 1", "abc1", {}, 0, "abc1", {}},
    {"n+1", "13", {}, 0, "13", {}},
    {"n-1", "11", {}, 0, "11", {}},
    {"n*n", "144", {}, 0, "144", {}},
    {"n/5", "2", {}, 0, "2", {}},
    {"n/z", "0", {msgDivisionByZero}, 0, "0", {msgDivisionByZero}},
    {"n/0", "0", {msgDivisionByZero}, 0, "0", {msgDivisionByZero}},
    {"n/z+4", "4", {msgDivisionByZero}, 0, "4", {msgDivisionByZero}},
    {"n%2", "", {}, 0, "", {}},
    {"s-1", "abc1", {msgOperatorOnStrings}, 0, "abc1", {msgOperatorOnStrings}},
    {"s*2", "abc2", {msgOperatorOnStrings}, 0, "abc2", {msgOperatorOnStrings}},
    {"s/2", "abc2", {msgOperatorOnStrings}, 0, "abc2", {msgOperatorOnStrings}},
    {"-1", "1", {msgOperatorOnStrings}, 0, "1", {msgOperatorOnStrings}},
    {"--1", "", {msgOperatorOnStrings}, 0, "", {msgOperatorOnStrings}},
    {"1--1", "1", {msgOperatorOnStrings}, 0, "1", {msgOperatorOnStrings}},
    {"1-+1", "1", {msgOperatorOnStrings}, 0, "1", {msgOperatorOnStrings}},
    {"+", "", {}, 0, "", {}},
    {"-", "", {msgOperatorOnStrings}, 0, "", {msgOperatorOnStrings}},
    {"*", "", {msgOperatorOnStrings}, 0, "", {msgOperatorOnStrings}},
    {"/", "", {msgOperatorOnStrings}, 0, "", {msgOperatorOnStrings}},
    {"s+", "abc", {}, 0, "abc", {}},
    {"s-", "abc", {msgOperatorOnStrings}, 0, "abc", {msgOperatorOnStrings}},
    {"1 +", "1", {}, 0, "1", {}},
    {"1 -", "1", {msgOperatorOnStrings}, 0, "1", {msgOperatorOnStrings}},
    {"n+", "12", {}, 0, "12", {}},
    {"n*", "12", {msgOperatorOnStrings}, 0, "12", {msgOperatorOnStrings}},
    {"*s", "abc", {msgOperatorOnStrings}, 0, "abc", {msgOperatorOnStrings}},
    {"\"abc", "abc", {}, 0, "abc", {}},
    {"\"a\"\"b\"", "ab", {}, 0, "ab", {}},
    {"\"a\" + \"b\"", "ab", {}, 0, "ab", {}},
    {"\"a\"-\"b\"", "ab", {msgOperatorOnStrings}, 0, "ab", {msgOperatorOnStrings}},
    {"12abc", "12", {}, 0, "12", {}},
    {"12 abc", "12", {}, 0, "12", {}},
    {"s s s", "abcabcabc", {}, 0, "abcabcabc", {}},
    {"s unknown s", "abc", {}, 0, "abc", {}},
    {"unknown", "", {}, 0, "", {}},
    {"unknown s", "", {}, 0, "", {}},
    {"s.", "", {}, 0, "", {}},
    {"s.x", "", {}, 0, "", {}},
    {"s.x \"after\"", "", {}, 0, "", {}},
    {"o", "", {}, 0, "", {}},
    {"o \"after\"", "", {}, 0, "", {}},
    {"o.Name", "OK", {}, 0, "OK", {}},
    {"O.name", "OK", {}, 0, "", {msgInvalidObjectVariable}},
    {"o.NAME+\"!\"", "OK!", {}, 0, "!", {}},
    {"o.Text", "One", {}, 0, "One", {}},
    {"o.Text[1]", "Two", {}, 0, "Two", {}},
    {"o.Text[2]", "", {}, 0, "", {}},
    {"o.Text[2] \"+\"", "+", {}, 0, "+", {}},
    {"o.Text[x]", "One", {}, 0, "One", {}},
    {"o.Text[ 1]", "One1", {}, 0, "One1", {}},
    {"o.Text[-1]", "One1", {msgOperatorOnStrings}, 0, "One1", {msgOperatorOnStrings}},
    {"o.Text[1", "Two", {}, 0, "Two", {}},
    {"o.Text[99999999999]", "", {}, 0, "", {}},
    {"o.Text.More", "", {}, 0, "", {}},
    {"o.Nope \"after\"", "after", {}, 0, "after", {}},
    {"o.Nope+1", "1", {}, 0, "1", {}},
    {"o.Name+o.X", "OK10", {}, 0, "OK10", {}},
    {"o.X+5", "15", {}, 0, "15", {}},
    {"o.X*o.X", "100", {}, 0, "100", {}},
    {"o.X/z", "0", {msgDivisionByZero}, 0, "0", {msgDivisionByZero}},
    {"none.Name \"after\"", "after", {}, 0, "after", {}},
    {"nosuch.Name \"after\"", "", {msgInvalidObjectVariable}, 0, "", {msgInvalidObjectVariable}},
    {"a[1].Name", "", {msgInvalidObjectVariable}, 0, "", {msgInvalidObjectVariable}},
    {"o..Name", "", {}, 0, "", {}},
    {".Name", "", {msgInvalidObjectVariable}, 0, "", {msgInvalidObjectVariable}},
    {"s.Name", "", {}, 0, "", {}},
    {"a.Name", "", {}, 0, "", {}},
    {"a", "x", {}, 0, "x", {}},
    {"a[0]", "x", {}, 0, "x", {}},
    {"a[1]", "y", {}, 0, "y", {}},
    {"a[2]", "Zed", {}, 0, "Zed", {}},
    {"a[3]", "", {}, 0, "", {}},
    {"a[i]", "y", {}, 0, "y", {}},
    {"a[i+1]", "x1", {}, 0, "x1", {}},
    {"a[n-11]", "x11", {msgOperatorOnStrings}, 0, "x11", {msgOperatorOnStrings}},
    {"a[a[1]]", "x", {}, 0, "x", {}},
    {"a[1", "x", {}, 0, "x", {}},
    {"a]", "x", {}, 0, "x", {}},
    {"a[-1]", "x1", {msgOperatorOnStrings}, 0, "x1", {msgOperatorOnStrings}},
    {"a [1]", "x", {}, 0, "x", {}},
    {"a[ 1]", "x1", {}, 0, "x1", {}},
    {"a[\"1\"]", "y", {}, 0, "y", {}},
    {"a[Up(i)]", "x", {}, 0, "x", {}},
    {"a[i]+a[i]", "yy", {}, 0, "yy", {}},
    {"a[1]b", "y", {}, 0, "y", {}},
    {"(s)", "", {}, 0, "", {}},
    {"((Up(s)))", "ABC", {}, 0, "ABC", {}},
    {"(Up(s))", "ABC", {}, 0, "ABC", {}},
    {"(Up(s)) s", "ABC", {}, 0, "ABC", {}},
    {"Up(s)", "ABC", {}, 0, "ABC", {}},
    {"up(S)", "ABC", {}, 0, "", {}},
    {"UP(s)+1", "ABC1", {}, 0, "ABC1", {}},
    {"Up (s)", "", {}, 0, "", {}},
    {"Up(s", "", {}, 0, "", {}},
    {"Up(s))", "ABC", {}, 0, "ABC", {}},
    {"Up(s)x", "ABC", {}, 0, "ABC", {}},
    {"Up(s)(s)", "ABC", {}, 0, "ABC", {}},
    {"Up(\"a(b)c\")", "A(B)C", {}, 0, "A(B)C", {}},
    {"Up(\"a)b\")", "A", {}, 0, "A", {}},
    {"Up(Down(Up(s)))", "ABC", {}, 0, "ABC", {}},
    {"Nope(s)", "", {}, 0, "", {}},
    {"Nope(s) s", "", {}, 0, "", {}},
    {"LenStr(s)+LenStr(s)", "6", {}, 0, "6", {}},
    {"LenStr(s) LenStr(s)", "33", {}, 0, "33", {}},
    {"LenStr(s)*LenStr(n)", "6", {}, 0, "6", {}},
    {"FindStr(o.Style, \"WS_GROUP\")", "9", {}, 0, "9", {}},
    {"FindStr(o.Style,\"ws_group\")", "9", {}, 0, "9", {}},
    {"FindStr(o.Style,\"NOPE\")", "-1", {}, 0, "-1", {}},
    {"FindStr(o.Style,\"|\",9)", "17", {}, 0, "17", {}},
    {"FindStr(s)", "-1", {msgFindStrParameters}, 0, "-1", {msgFindStrParameters}},
    {"FindStr(s,\"b\",1)", "1", {}, 0, "1", {}},
    {"FindStr(s,\"b\",2)", "-1", {}, 0, "-1", {}},
    {"FindStr(s,\"\",3)", "3", {}, 0, "3", {}},
    {"FindStr(s,\"\",4)", "-1", {}, 0, "-1", {}},
    {"FindStr(s,\"c\",0-1)", "-1", {}, 0, "-1", {}},
    {"FindStr(s,\"B\") + 1", "2", {}, 0, "2", {}},
    {"FindStr(s,\"abcd\")", "-1", {}, 0, "-1", {}},
    {"FindStr(\"aaab\",\"aab\")", "1", {}, 0, "1", {}},
    {"FindStr(\" one two \",\" TWO \")", "4", {}, 0, "4", {}},
    {"FindStr(s \"b\")", "1", {}, 0, "1", {}},
    {"SubStr(s,1)", "bc", {}, 0, "bc", {}},
    {"SubStr(s,1,1)", "b", {}, 0, "b", {}},
    {"SubStr(s)", "", {msgSubStrParameters}, 0, "", {msgSubStrParameters}},
    {"SubStr(s,3)", "", {}, 0, "", {}},
    {"SubStr(s,0,0-1)", "", {}, 0, "", {}},
    {"Strip(o.Style,\"_|\")", "WSCHILDWSGROUPESPASSWORD", {}, 0, "WSCHILDWSGROUPESPASSWORD", {}},
    {"Strip(s)", "", {}, 0, "", {}},
    {"Trim(sp)", "xy", {}, 0, "xy", {}},
    {"Trim(o.Style)", "WSCHILDWSGROUPESPASSWORD", {}, 0, "WSCHILDWSGROUPESPASSWORD", {}},
    {"Count(a)", "3", {}, 0, "3", {}},
    {"Count(o.Text)", "2", {}, 0, "2", {}},
    {"Count(o.Nope)", "0", {}, 0, "0", {}},
    {"Count(a USING)", "0", {msgParameterCount}, 0, "0", {msgParameterCount}},
    {"Count(a USING v WHERE v == \"x\")", "1", {}, 0, "1", {}},
    {"Count(a USING v WHERE v != \"x\")", "2", {}, 0, "2", {}},
    {"Count(a USING v WHERE v == x)", "0", {}, 0, "0", {}},
    {"Count(a USING o WHERE o == \"x\")",
     "0",
     {msgLoopVariableType},
     0,
     "0",
     {msgLoopVariableType}},
    {"Count(a USING nosuch WHERE nosuch == \"x\")",
     "0",
     {msgInvalidObjectVariable},
     0,
     "0",
     {msgInvalidObjectVariable}},
    {"Count(a WITH v WHERE v == \"x\")", "0", {msgCountUsingSyntax}, 0, "0", {msgCountUsingSyntax}},
    {"Count()", "0", {msgParameterCount}, 0, "0", {msgParameterCount}},
    {"Count(nosuch)", "0", {}, 0, "0", {}},
    {"InArray(a, \"ZED\")", "1", {}, 0, "0", {}},
    {"InArray(a, \"q\")", "0", {}, 0, "0", {}},
    {"InArray(s, \"q\")",
     "0",
     {msgInvalidContainerVariable},
     0,
     "0",
     {msgInvalidContainerVariable}},
    {"InArray(a)", "0", {msgParameterCount}, 0, "0", {msgParameterCount}},
    {"CurrentProject()", "", {}, 0, "", {}},
    {"CurrentProject() s", "", {}, 0, "", {}},
    {"LoadObject(s)", "", {}, 0, "", {}},
    {"CH(a, b)", "a, b", {}, 0, "a, b", {}},
    {"CH(s)+s", "sabc", {}, 0, "sabc", {}},
    {"CH()", "", {}, 0, "", {}},
    {"Literal(\"a\\\\b  \")", "a\\\\\\\\b", {}, 0, "a\\\\\\\\b", {}},
    {"Pascal(\"a|b&c\")", "a or b and c", {}, 0, "a or b and c", {}},
    {"JavaText(Unescape(\"a\\\\n\\\"\"))", "a\\\\n\\\\", {}, 0, "a\\\\n\\\\", {}},
    {"Tab(2)", "\t\t", {}, 0, "\t\t", {}},
    {"Tab(n)", "\t\t\t\t\t\t\t\t\t\t\t\t", {}, 0, "\t\t\t\t\t\t\t\t\t\t\t\t", {}},
    {"Cap(mixed)", "Mixed", {}, 0, "Mixed", {}},
    {"Down(mixed)+Up(mixed)", "mixedMIXED", {}, 0, "mixedMIXED", {}},
    {"2147483647+1", "-2147483648", {}, 0, "-2147483648", {}},
    {"0-2147483648",
     "02147483648",
     {msgOperatorOnStrings},
     0,
     "02147483648",
     {msgOperatorOnStrings}},
    {"0-2147483647-1", "-2147483648", {}, 0, "-2147483648", {}},
    {"99999999999", "99999999999", {}, 0, "99999999999", {}},
    {"99999999999+1", "999999999991", {}, 0, "999999999991", {}},
    {"1/0+1", "1", {msgDivisionByZero}, 0, "1", {msgDivisionByZero}},
    {"s/0", "abc0", {msgOperatorOnStrings}, 0, "abc0", {msgOperatorOnStrings}},
    {"1 2 3", "123", {}, 0, "123", {}},
    {"1+2*3-4/2", "2", {}, 0, "2", {}},
    {"\"\"+1", "1", {}, 0, "1", {}},
    {"1+\"\"", "1", {}, 0, "1", {}},
    {"s + \"!\" + n", "abc!12", {}, 0, "abc!12", {}},
    {"s\t+\t1", "abc1", {}, 0, "abc1", {}},
    {"s+-1", "abc", {}, 0, "abc", {}},
    {"s+ +1", "abc", {}, 0, "abc", {}},
    {"1<2", "1", {}, 0, "1", {}},
    {"a>b", "x", {}, 0, "x", {}},
    {"s)", "abc", {}, 0, "abc", {}},
    {")", "", {}, 0, "", {}},
    {"]", "", {}, 0, "", {}},
    {"s]", "abc", {}, 0, "abc", {}},
    {"s[", "abc", {}, 0, "abc", {}},
    {"s[1]", "abc", {}, 0, "abc", {}},
    {"n[1]", "12", {}, 0, "12", {}},
    {"\"x\" Pos(10) \"y\"", "xy", {}, 10, "xy", {}},
    {"OutFile()", "", {}, 0, "", {}},
    {"Date", "", {}, 0, "", {}},
    {"HasEvents(o)", "N", {}, 0, "N", {}},
    {"HasEvents(s)", "N", {}, 0, "N", {}},
    {"ParentName(o)", "Main", {}, 0, "Main", {}},
    {"GParentName(o)", "", {}, 0, "", {}},
    {"ParentName(nosuch)", "", {}, 0, "", {}},
    {"ProtectTag(o, \"Name\")", "", {}, 0, "", {}},
    {"ProtectTag(o)", "", {}, 0, "", {}},
    {"Exists(\"/nonexistent-velsant\")", "N", {}, 0, "N", {}},
    {"TimeStamp(\"/nonexistent-velsant\")", "0", {}, 0, "0", {}},
    {"GenOptions(o)", "N", {}, 0, "N", {}},
    {"Up(Up(Up(Up(Up(Up(Up(Up(Up(Up(s))))))))))", "ABC", {}, 0, "ABC", {}},
};

// Evaluates each row once per mode, with fresh variables both times. A failed check does not stop
// the loop, so one run reports the rows that differ, each named by its expression.
TEST_F(ExpressionAnswers, RecordedAnswersUnderBothModes) {
    for (const RecordedAnswer& row : recordedAnswers) {
        prepare();
        EXPECT_EQ(evaluateExpression(row.expression), row.value) << row.expression;
        EXPECT_EQ(takeMessages(), row.messages) << row.expression;
        EXPECT_EQ(progress.tabColumn, row.tabColumn) << row.expression;

        // Switched before prepare() so that the variables are declared as well as looked up in the
        // exact mode. They are declared in lower case, so rows written in lower case find them in
        // both modes.
        setNameCompareMode(1);
        prepare();
        EXPECT_EQ(evaluateExpression(row.expression), row.exactValue)
            << "exact: " << row.expression;
        EXPECT_EQ(takeMessages(), row.exactMessages) << "exact: " << row.expression;
        // The next row's first pass relies on the mode that ignores case, which prepare() does not
        // set.
        setNameCompareMode(0);
    }
}

// The same answers again when every text is evaluated a second time in the same variables: a
// text seen before gives what it gave the first time.
TEST_F(ExpressionAnswers, RepeatedEvaluationGivesTheSameAnswers) {
    for (const RecordedAnswer& row : recordedAnswers) {
        prepare();
        evaluateExpression(row.expression);
        // Drops the messages of the first evaluation and declares the variables anew with the same
        // values. A name remembered from the first evaluation therefore has to be looked up again
        // and lead to the new variable.
        prepare();
        EXPECT_EQ(evaluateExpression(row.expression), row.value) << row.expression;
        EXPECT_EQ(takeMessages(), row.messages) << row.expression;
    }
}

// Nested calls work up to one level below the limit; at the limit itself they already give an
// empty value and msgNestedTooDeeply. Nested indexes show no message at any of the three depths.
TEST_F(ExpressionAnswers, NestingAroundTheLimit) {
    // Three rows per depth, in the order of nestedTexts(). In "<>" both calls came out empty while
    // the quoted texts were kept, and the two failures show one message, not two.
    const struct {
        std::string value;
        std::vector<unsigned> messages;
    } answers[] = {
        {"ABC", {}},
        {"x", {}},
        {"<ABC>ABC", {}},
        {"", {msgNestedTooDeeply}},
        {"x", {}},
        {"<>", {msgNestedTooDeeply}},
        {"", {msgNestedTooDeeply}},
        {"x", {}},
        {"<>", {msgNestedTooDeeply}},
    };
    const std::vector<std::string> texts = nestedTexts();
    // Stops the test on a mismatch, because the loop uses one index for both lists and would read
    // past the end of answers if there were more texts.
    ASSERT_EQ(texts.size(), std::size(answers));
    for (size_t k = 0; k < texts.size(); ++k) {
        prepare();
        EXPECT_EQ(evaluateExpression(texts[k]), answers[k].value) << k;
        EXPECT_EQ(takeMessages(), answers[k].messages) << k;
    }
}

}  // namespace
