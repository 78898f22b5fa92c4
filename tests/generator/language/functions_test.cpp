/*
 * Calls the driver language's functions by evaluating expressions and checks what each call
 * returns and what else it changes. Values are compared with expected texts, while side effects
 * are read from progress (tab column, cancel flag), from the scripted ui (prompts and messages)
 * and from the variables a Count leaves behind. Answers to prompts and dialogs must be queued on
 * the ui before the expression that asks for them. Date and time formatting is checked with fixed
 * values first, and one test walks the function table itself.
 */
#include "tests/generator/language/expression_support.h"

#include "generator/language/functions.h"
#include "shell/state/program_state.h"
#include "generator/run/generator_messages.h"
#include "tests/generator/support/fixture_files.h"

#include <sys/stat.h>

#include <ctime>

namespace {

using Functions = DriverValuesTest;

// Positions count from 0: SubStr("abcdef", 2, 3) is "cde", and FindStr from position 3 misses the
// "ll" that starts at 2. Out-of-range numbers are not errors: a negative Tab is empty, Tab(300)
// stops at 255 characters, and SubStr takes what is left. A wrong number of arguments gives a
// message from FindStr and SubStr but silently gives empty text from Strip.
TEST_F(Functions, StringFunctionTable) {
    const ExpressionCase cases[] = {
        {{"STRING v = \"abc\""}, "Up(v)", "ABC", {}},
        {{"STRING v = \"abc\""}, "up(v)", "ABC", {}},
        {{"STRING v = \"abc\""}, "UP(v)", "ABC", {}},
        {{}, "Down(\"MiXeD 1\")", "mixed 1", {}},
        {{}, "Cap(\"hELLO wORLD\")", "Hello world", {}},
        {{}, "Cap(\"1abc\")", "1abc", {}},
        {{}, "Cap(\"\")", "", {}},
        {{}, "Trim(\"a-b c_1\")", "abc1", {}},
        {{}, "Strip(\"a-b-c\", \"-\")", "abc", {}},
        {{}, "Strip(\"a-b-c\")", "", {}},
        {{}, "Strip(\"a\", \"b\", \"c\")", "", {}},
        {{}, "\"[\" Tab(3) \"]\"", "[\t\t\t]", {}},
        {{}, "\"[\" Tab(0) \"]\"", "[]", {}},
        {{"STRING n = 0-2"}, "\"[\" Tab(n) \"]\"", "[]", {}},
        {{}, "LenStr(Tab(300))", "255", {}},
        {{}, "Literal(\"work\\dir\\f.txt  \")", "work\\\\dir\\\\f.txt", {}},
        {{}, "Pascal(\"WS_CHILD|WS_VISIBLE\")", "WS_CHILD or WS_VISIBLE", {}},
        {{}, "Unescape(\"a\\nb\\\\c\\q\")", "a\nb\\cq", {}},
        {{}, "JavaText(Unescape(\"x\\ny\\\\\"))", "x\\ny\\\\", {}},
        {{}, "Pascal(\"a&b\")", "a and b", {}},
        {{}, "CH(, )", ", ", {}},
        {{}, "CH()", "", {}},
        {{}, "CH(\"q\" x)", "\"q\" x", {}},
        {{}, "LenStr(\"\")", "0", {}},
        {{}, "LenStr(\"abcd\")", "4", {}},
        {{}, "FindStr(\"Hello\", \"LL\")", "2", {}},
        {{}, "FindStr(\"Hello\", \"LL\", 3)", "-1", {}},
        {{}, "FindStr(\"Hello\", \"lo\", 1)", "3", {}},
        {{}, "FindStr(\"Hello\", \"\")", "0", {}},
        {{}, "FindStr(\"Hello\", \"x\")", "-1", {}},
        {{}, "FindStr(\"Hello\")", "-1", {msgFindStrParameters}},
        {{}, "FindStr(\"a\", \"b\", 1, 2)", "-1", {msgFindStrParameters}},
        {{}, "SubStr(\"abcdef\", 2, 3)", "cde", {}},
        {{}, "SubStr(\"abcdef\", 2)", "cdef", {}},
        {{}, "SubStr(\"abcdef\", 6)", "", {}},
        {{}, "SubStr(\"abcdef\", 4, 10)", "ef", {}},
        {{"STRING n = 0-1"}, "SubStr(\"abcdef\", n)", "", {}},
        {{"STRING n = 0-1"}, "SubStr(\"abcdef\", 1, n)", "", {}},
        {{}, "SubStr(\"abcdef\")", "", {msgSubStrParameters}},
        {{}, "\"x\" Pos(10) \"y\"", "xy", {}},
        {{}, "OutFile()", "", {}},
        // Nested calls and arithmetic on function results.
        {{}, "Up(Down(\"AbC\")) + \"!\"", "ABC!", {}},
        {{}, "LenStr(\"ab\") + LenStr(\"cde\")", "5", {}},
        {{}, "Up(SubStr(\"abcdef\", 1, 2))", "BC", {}},
        // Functions on texts longer than any fixed buffer.
        {{}, "LenStr(Up(CH(" + std::string(600, 'z') + ")))", "600", {}},
    };
    // Each row starts from an empty table and declares the v or n it needs.
    checkExpressions(cases);
}

TEST_F(Functions, PosSetsTheTabColumn) {
    // The value of Pos is empty text, so it is ignored here and the effect is read from progress.
    evaluateExpression("Pos(24)");
    EXPECT_EQ(progress.tabColumn, 24);
    evaluateExpression("Pos(0-5)");
    // A negative column is held at 0.
    EXPECT_EQ(progress.tabColumn, 0);
    // A huge column is held at the farthest one, so the value's padding stays bounded.
    evaluateExpression("Pos(2147483647)");
    EXPECT_EQ(progress.tabColumn, 65535);
    evaluateExpression("Pos(65535)");
    // The limit itself is still accepted unchanged.
    EXPECT_EQ(progress.tabColumn, 65535);
}

TEST_F(Functions, OutFileNamesTheCurrentOutputFile) {
    // The function only reports this field; with nothing set it gives empty text, as in the table
    // above.
    progress.outputFile = "Main.java";
    EXPECT_EQ(evaluateExpression("OutFile() + \".bak\""), "Main.java.bak");
}

TEST_F(Functions, OdDirWritesForwardSlashes) {
    // homeDirectory is a global that the fixture does not restore, so the test saves it. The check
    // in between is an EXPECT, which lets the last line run even when it fails.
    const std::string saved = homeDirectory;
    homeDirectory = "C:\\velsant\\home";
    EXPECT_EQ(evaluateExpression("ODDIR()"), "C:/velsant/home");
    homeDirectory = saved;
}

// The month is written as it is and the day with two digits, so July 4 is 7/04. The year is taken
// modulo 100 and padded: 2000 gives 00 and 2105 gives 05.
TEST_F(Functions, DateHasTwoDigitYears) {
    struct Case {
        int month, day, year;
        const char* text;
    } cases[] = {
        {4, 10, 1996, "4/10/96"},
        {12, 1, 2026, "12/01/26"},
        {1, 31, 2000, "1/31/00"},
        {7, 4, 2105, "7/04/05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDriverDate(c.month, c.day, c.year), c.text);

    const std::time_t now = std::time(nullptr);
    // Copied at once because localtime returns a pointer to shared storage, which a later time
    // call may overwrite.
    const std::tm local = *std::localtime(&now);
    const std::string today = evaluateExpression("Date()");
    // The C library counts months from 0 and years from 1900, while formatDriverDate takes both as
    // people write them.
    EXPECT_EQ(today, formatDriverDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900));
    EXPECT_EQ(today.substr(today.rfind('/') + 1).size(), 2u);
}

// Hour 0 is 12am, hour 12 is 12pm, and later hours lose 12, so 15 becomes 3pm. The hour is not
// padded, but minutes and seconds are.
TEST_F(Functions, TimeOnATwelveHourClock) {
    struct Case {
        int hour, minute, second;
        const char* text;
    } cases[] = {
        {0, 5, 9, "12:05:09am"},    {12, 0, 0, "12:00:00pm"}, {15, 7, 9, "3:07:09pm"},
        {11, 59, 59, "11:59:59am"}, {23, 0, 1, "11:00:01pm"}, {1, 2, 3, "1:02:03am"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDriverTime(c.hour, c.minute, c.second), c.text);
    const std::string now = evaluateExpression("Time()");
    // The current time cannot be compared exactly, so only its form is checked; the shortest
    // result, such as 1:02:03am, has 9 characters.
    EXPECT_TRUE(now.size() >= 9 &&
                (now.substr(now.size() - 2) == "am" || now.substr(now.size() - 2) == "pm"))
        << now;
}

// Adds a temporary directory with one existing file, so that the file functions run against the
// real file system.
class FunctionFiles : public DriverValuesTest {
protected:
    void SetUp() override {
        DriverValuesTest::SetUp();
        file = files.file("present.txt");
        directory = files.path().string();
        writeFile(file, "x");
    }
    TemporaryDirectory files;
    std::string directory;
    std::string file;
};

TEST_F(FunctionFiles, ExistsAndTimeStamp) {
    struct stat status;
    // The file's status is read directly from the system and serves as the expected time for
    // TimeStamp below.
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    run("STRING f = \"" + file + "\"");
    run("STRING d = \"" + directory + "\"");
    // The same path with backslashes, as a driver may write it; Exists has to find the file under
    // either form.
    std::string backslashed = file;
    for (char& c : backslashed)
        if (c == '/')
            c = '\\';
    run("STRING b = \"" + backslashed + "\"");

    EXPECT_EQ(evaluateExpression("Exists(f)"), "Y");
    EXPECT_EQ(evaluateExpression("Exists(d)"), "Y");
    // A directory is found with or without a slash at its end.
    EXPECT_EQ(evaluateExpression("Exists(d + \"/\")"), "Y");
    EXPECT_EQ(evaluateExpression("Exists(b)"), "Y");
    EXPECT_EQ(evaluateExpression("Exists(f + \".none\")"), "N");
    EXPECT_EQ(evaluateExpression("TimeStamp(f)"), std::to_string(status.st_mtime));
    // A missing file has the time 0 and shows no message.
    EXPECT_EQ(evaluateExpression("TimeStamp(f + \".none\")"), "0");
}

// The typed text replaces the suggested "Main" and goes on as an ordinary term, so "!" is joined
// to it.
TEST_F(Functions, PromptAsksAndAnswers) {
    ui.answerPrompt(true, "Typed");
    EXPECT_EQ(evaluateExpression("Prompt(\"Class name?\", \"Main\") + \"!\""), "Typed!");
    ASSERT_EQ(ui.prompts.size(), 1u);
    EXPECT_EQ(ui.prompts[0], "Class name?");
    EXPECT_EQ(progress.cancelled, 0);
}

// Turning the prompt down gives empty text and also cancels the whole run, which the caller sees
// only in progress.
TEST_F(Functions, PromptCancelledCancelsTheRun) {
    ui.answerPrompt(false, "");
    EXPECT_EQ(evaluateExpression("Prompt(\"q\", \"v\")"), "");
    EXPECT_EQ(progress.cancelled, 1);
}

// Without the second argument the user is not asked at all, and the run is not cancelled.
TEST_F(Functions, PromptWithOneTokenShowsNothing) {
    EXPECT_EQ(evaluateExpression("Prompt(\"q\")"), "");
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_EQ(progress.cancelled, 0);
}

// The counting form needs a variable, both keywords and a condition. Too few parts is a parameter
// error, while a wrong word in a keyword's place is a syntax error; the keywords themselves ignore
// case. A string or an undeclared name in place of the array counts as 0 without a message.
TEST_F(Functions, CountOfArrays) {
    runAll({"STRARRAY names", "ADDITEM names \"a\"", "ADDITEM names \"b\"", "ADDITEM names \"c\"",
            "STRING s = \"x\"", "STRING w"});
    const ExpressionCase cases[] = {
        {{}, "Count(names)", "3", {}},
        {{}, "Count(s)", "0", {}},
        {{}, "Count(missing)", "0", {}},
        {{}, "Count()", "0", {msgParameterCount}},
        {{}, "Count(names USING w)", "0", {msgParameterCount}},
        {{}, "Count(names USING w WHERE)", "0", {msgParameterCount}},
        {{}, "Count(names WITH w WHERE w == \"b\")", "0", {msgCountUsingSyntax}},
        {{}, "Count(names USING w WHEN w == \"b\")", "0", {msgCountUsingSyntax}},
        {{}, "Count(names USING w WHERE w != \"b\")", "2", {}},
        {{}, "Count(names using w where w == \"B\")", "1", {}},
        {{}, "Count(names USING nobody WHERE nobody == \"b\")", "0", {msgInvalidObjectVariable}},
        {{"OBJECT o"}, "Count(names USING o WHERE o == \"b\")", "0", {msgLoopVariableType}},
    };
    // The rows use the array prepared above, so the table is not cleared.
    checkExpressions(cases, false);
    // The USING variable keeps the last element.
    evaluateExpression("Count(names USING w WHERE w == \"a\")");
    // The walk goes on to the end whatever matches: only "a" was counted, yet w holds "c".
    EXPECT_EQ(stringValue("w"), "c");
}

// Each row runs after the rows before it: the answer must follow every way the array changes
// after it was first asked about.
TEST_F(Functions, InArrayFollowsTheArrayThroughEveryChange) {
    // The run ignores case, so s with "b" finds the element "B", and DELVAL with "b" removes it.
    runAll({"STRARRAY names", "STRARRAY other", "STRING s = \"b\""});
    const ExpressionCase cases[] = {
        {{}, "InArray(names, \"a\")", "0", {}},
        {{"ADDITEM names \"a\"", "ADDITEM names \"B\""}, "InArray(names, \"A\")", "1", {}},
        {{}, "InArray(names, s)", "1", {}},
        {{}, "inarray(names, \"bx\")", "0", {}},
        {{"ADDITEM names \"c\""}, "InArray(names, \"C\")", "1", {}},
        {{"DELVAL names \"b\""}, "InArray(names, s)", "0", {}},
        {{}, "InArray(names, \"a\")", "1", {}},
        {{"ADDITEM other \"z\"", "names = other"}, "InArray(names, \"a\")", "0", {}},
        {{}, "InArray(names, \"Z\")", "1", {}},
        {{"STRARRAY names"}, "InArray(names, \"z\")", "0", {}},
        {{"ADDITEM names Up(s)"}, "InArray(names, \"B\")", "1", {}},
        {{}, "InArray(s, \"b\")", "0", {msgInvalidContainerVariable}},
        {{}, "InArray(missing, \"b\")", "0", {msgInvalidContainerVariable}},
        {{}, "InArray(names)", "0", {msgParameterCount}},
        {{}, "InArray(names, \"a\", \"b\")", "0", {msgParameterCount}},
    };
    // Clearing the table here would break the chain of changes. For example, after names = other
    // only "z" is left, and the new STRARRAY declaration empties the array again.
    checkExpressions(cases, false);
}

TEST_F(Functions, InArrayComparesUnderTheCurrentMode) {
    runAll({"STRARRAY names", "ADDITEM names \"Ab\""});
    EXPECT_EQ(evaluateExpression("InArray(names, \"aB\")"), "1");
    // The array has already been asked about while ignoring case, so nothing remembered from that
    // answer may be used under the new mode, where "aB" no longer matches "Ab".
    setNameCompareMode(1);
    EXPECT_EQ(evaluateExpression("InArray(names, \"aB\")"), "0");
    EXPECT_EQ(evaluateExpression("InArray(names, \"Ab\")"), "1");
    // Added under mode 1 and looked up under both modes: "CD" must miss it now and find it once
    // mode 0 is back.
    run("ADDITEM names \"cd\"");
    EXPECT_EQ(evaluateExpression("InArray(names, \"CD\")"), "0");
    setNameCompareMode(0);
    EXPECT_EQ(evaluateExpression("InArray(names, \"CD\")"), "1");
}

TEST_F(FunctionFiles, InArrayHoldsTheLinesThatReadTextRead) {
    writeFile(file, "one\ntwo\n");
    runAll({"STRARRAY lines", "ADDITEM lines \"before\""});
    EXPECT_EQ(evaluateExpression("InArray(lines, \"before\")"), "1");
    // READTEXT replaces the contents instead of adding to them, so "before" is gone. Lines are
    // stored without their line ends, or "TWO" would not match.
    run("READTEXT lines \"" + file + "\"");
    EXPECT_EQ(evaluateExpression("InArray(lines, \"before\")"), "0");
    EXPECT_EQ(evaluateExpression("InArray(lines, \"TWO\")"), "1");
}

TEST_F(Functions, CountStopsWhenTheRunIsCancelled) {
    runAll({"STRARRAY names", "ADDITEM names \"a\"", "ADDITEM names \"b\"", "STRING w"});
    // Queued ahead of the count, which would otherwise show the same message for each of the two
    // elements.
    ui.answerNext(MessageButtonCancel);
    // The first condition is malformed: its message is answered Cancel, so counting stops.
    EXPECT_EQ(evaluateExpression("Count(names USING w WHERE w = \"a\")"), "0");
    EXPECT_EQ(ui.ids().size(), 1u);
    // The loop variable stopped at the first element; reaching "b" would mean that the walk went
    // on after the cancel.
    EXPECT_EQ(stringValue("w"), "a");
}

TEST_F(Functions, GenOptionsNeedsAnObjectAndAStringArray) {
    runAll({"OBJECT o", "STRARRAY files", "STRING s"});
    // A confirming answer is queued: the wrong argument forms never reach the dialog.
    ui.answerOptions(true);
    EXPECT_EQ(evaluateExpression("GenOptions(o)"), "N");
    EXPECT_EQ(evaluateExpression("GenOptions(s, files)"), "N");
    EXPECT_EQ(evaluateExpression("GenOptions(o, s)"), "N");
    // The answer queued above is used only now. Had an earlier call opened the dialog, it would
    // have taken the answer and given "Y" there.
    EXPECT_EQ(evaluateExpression("GenOptions(o, files)"), "Y");
    ui.answerOptions(false);
    EXPECT_EQ(evaluateExpression("GenOptions(o, files)"), "N");
    EXPECT_TRUE(ui.ids().empty());
}

// These functions return objects, which an expression cannot hold. Reading stops at the call
// without a message, so "a" is kept and "b" is never reached.
TEST_F(Functions, ObjectFunctionsAreNoTerms) {
    for (const char* call : {"CurrentProject()", "CurrentSystem()", "CurrentObject()",
                             "LoadObject(\"f\")", "GetObject(a, b)", "ParentObject(a)"}) {
        const std::string expression = std::string("\"a\" ") + call + " \"b\"";
        EXPECT_EQ(evaluateExpression(expression), "a") << call;
    }
}

TEST(FunctionTable, NamesAndCodes) {
    int rows = 0;
    // One slot for each possible code. notAFunction is larger than every code in the table and
    // also marks the table's end.
    bool seen[notAFunction] = {};
    for (const FunctionEntry* entry = functionTable; entry->code != notAFunction; ++entry) {
        ++rows;
        ASSERT_GE(entry->code, 0);
        // These have to be ASSERTs, because the code is used as an index into seen right after
        // them.
        ASSERT_LT(entry->code, notAFunction);
        EXPECT_FALSE(seen[entry->code]) << entry->name;
        seen[entry->code] = true;
        std::string arguments;
        unsigned consumed = 0;
        // Looks each row up by its own name; a second row with the same name but another code
        // would get the first one's answer and fail.
        EXPECT_EQ(lookupFunction(std::string(entry->name) + "()", arguments, consumed),
                  entry->code);
    }
    EXPECT_EQ(rows, 35);
    // The codes have a gap at 21, so the number of rows must not be taken for the highest code.
    EXPECT_FALSE(seen[21]);
    // Two names are tied to their positions, so rows inserted before them or put in another order
    // are noticed.
    EXPECT_STREQ(functionTable[0].name, "Count");
    EXPECT_STREQ(functionTable[31].name, "ProtectTag");
}

// An argument is read as it was when it was evaluated, even when a later argument (a Count that
// walks an array with it as its loop variable) gives the variable new values.
TEST_F(Functions, ArgumentsKeepTheirValuesWhenALaterArgumentChangesTheVariable) {
    // Only "x" matches, so Count gives 1 while leaving v at "y". FindStr must look for "1" in the
    // earlier text, where it stands at 31; SubStr drops that text's first character and Strip its
    // final "1". In the last row InArray gives 0, Count gives 1, and v, read afterwards, is
    // already "y".
    const ExpressionCase cases[] = {
        {{}, "FindStr(v, Count(a USING v WHERE v == CH(x)))", "31", {}},
        {{}, "SubStr(v, Count(a USING v WHERE v == CH(x)))", "ext of the value, long enough 1", {}},
        {{}, "Strip(v, Count(a USING v WHERE v == CH(x)))", "text of the value, long enough ", {}},
        {{}, "InArray(a, v) Count(a USING v WHERE v == CH(x)) v", "01y", {}},
    };
    for (const ExpressionCase& c : cases) {
        clearVariableTable();
        // Everything is declared anew for each row, because the row before left v at "y".
        runAll({"STRING v = \"text of the value, long enough 1\"", "STRARRAY a", "ADDITEM a \"x\"",
                "ADDITEM a \"y\""});
        EXPECT_EQ(evaluateExpression(c.expression), c.expected) << c.expression;
        // Confirms that the later argument did change v; otherwise the row would prove nothing
        // about the order.
        EXPECT_EQ(stringValue("v"), "y") << c.expression;
        EXPECT_TRUE(takeMessages().empty()) << c.expression;
    }
}

}  // namespace
