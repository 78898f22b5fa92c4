// The values of the driver language through whole generation runs: drivers held in the test run
// over the demo project (application Demo; windows Main with OK and Hello, About with Version).
#include "tests/generator/run/driver_run.h"

#include "generator/language/functions.h"
#include "generator/run/generator_messages.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "tests/generator/run/project_builder.h"

#include <gtest/gtest.h>

#include <ctime>

#include <string>
#include <vector>

namespace {

struct DriverCase {
    const char* what;
    std::string driver;
    std::string expected;  // the output file, LF for CR LF
    std::vector<unsigned> messages;
};

class ExpressionDrivers : public DriverRunTest {
protected:
    // Gives each driver a run of its own and compares output, messages and result. The messages
    // are cleared first because one scripted interface serves all the cases.
    template <size_t N>
    void check(const DriverCase (&cases)[N]) {
        for (const DriverCase& c : cases) {
            ui.messages().clear();
            EXPECT_EQ(output(c.driver), crlf(c.expected)) << c.what;
            EXPECT_EQ(ui.ids(), c.messages) << c.what;
            // The result is 1 even for cases that show messages: a bad expression or statement is
            // reported and the run goes on to its end.
            EXPECT_EQ(lastResult, 1) << c.what;
        }
    }
};

// Put before drivers that read the project. Statement lines like these leave nothing in the
// output, so the expected texts start with what follows them.
const char kProject[] = "$OBJECT app$\n$app = CurrentProject()$\n";

TEST_F(ExpressionDrivers, ArithmeticAndTexts) {
    // Division cuts towards zero, so -7/2 is -3, not -4. The -7 is written 0-7 because a leading
    // minus would be an operator on an empty text. An undeclared object ends the expression, so
    // "App" is not written and only the line end remains.
    const DriverCase cases[] = {
        {"sum", "$7+5$\n", "12\n", {}},
        {"left to right", "$2+3*4$\n", "20\n", {}},
        {"truncating division", "$STRING n = 0-7$\n$n/2$\n", "-3\n", {}},
        {"text and number", "$STRING f = \"Form2\"$\n$f+1$\n", "Form21\n", {}},
        {"quoted number", "$\"Form2\"+\"1\"$\n", "Form21\n", {}},
        {"division by zero", "$STRING z = 0$\nq=$10/z$\n", "q=0\n", {msgDivisionByZero}},
        {"operator on texts", "$\"abc\"-1$\n", "abc1\n", {msgOperatorOnStrings}},
        {"undeclared object", "$app.Name+\"App\"$\n", "\n", {msgInvalidObjectVariable}},
    };
    check(cases);
}

TEST_F(ExpressionDrivers, PropertiesOfTheProject) {
    // CH hands its argument over as written, so the quotes and brackets of the path reach
    // GetObject, which follows it from app to the button OK.
    const DriverCase cases[] = {
        {"property", std::string(kProject) + "class $app.Name$App\n", "class DemoApp\n", {}},
        {"missing property goes on",
         std::string(kProject) + "[$app.Missing+\"x\"$]\n",
         "[x]\n",
         {}},
        {"count", std::string(kProject) + "$Count(app.Windows)$\n", "2\n", {}},
        {"count where",
         std::string(kProject) +
             "$OBJECT w$\n$Count(app.Windows USING w WHERE w.Name == \"about\")$\n",
         "1\n",
         {}},
        {"object path",
         std::string(kProject) +
             "$OBJECT w$\n$STRING p = CH(Windows[\"Main\"].Controls[\"OK\"])$\n"
             "$w = GetObject(app, p)$\n$ParentName(w)$.$w.Name$ in $GParentName(w)$\n",
         "Main.OK in Demo\n",
         {}},
        {"parent object",
         std::string(kProject) + "$OBJECT w$\n$w = GetObject(app, CH(Windows[\"About\"]))$\n"
                                 "$w = ParentObject(w)$\n$w.Name$\n",
         "Demo\n",
         {}},
    };
    check(cases);
}

TEST_F(ExpressionDrivers, StringFunctions) {
    // Pos counts columns from 1: after "ab", Pos(6) adds three spaces and x becomes the sixth
    // character. A column already passed, or a negative one, adds nothing.
    const DriverCase cases[] = {
        {"case", "$Up(\"ab\")$ $Down(\"CD\")$ $Cap(\"eF\")$\n", "AB cd Ef\n", {}},
        {"trim and strip", "$Trim(\"a-b c\")$ $Strip(\"a-b-c\",\"-\")$\n", "abc abc\n", {}},
        {"tabs", "[$Tab(2)$]\n", "[\t\t]\n", {}},
        {"literal and pascal", "$Literal(\"a\\b\")$ $Pascal(\"x|y\")$\n", "a\\\\b x or y\n", {}},
        {"find and sub",
         "$FindStr(\"Hello\",\"LL\")$ $SubStr(\"abcdef\",2,3)$ $LenStr(\"abc\")$\n",
         "2 cde 3\n",
         {}},
        {"ch", "$CH(a,b)$\n", "a,b\n", {}},
        {"outfile", "$OutFile()$\n", "out.txt\n", {}},
        {"pos pads before the value", "ab$Pos(6)+\"x\"$|\n", "ab   x|\n", {}},
        {"pos behind the column", "abcdef$Pos(2)+\"x\"$|\n", "abcdefx|\n", {}},
        {"pos negative", "ab$Pos(0-5)+\"x\"$|\n", "abx|\n", {}},
        {"findstr message", "$FindStr(\"x\")$\n", "-1\n", {msgFindStrParameters}},
        {"substr message", "$SubStr(\"x\")$\n", "\n", {msgSubStrParameters}},
    };
    check(cases);
}

TEST_F(ExpressionDrivers, VariablesAndArrays) {
    // DELVAL closes the gap, so once "p" is removed n[0] is "q" and the count is 1. Declaring a
    // name again with another kind replaces what it held.
    const DriverCase cases[] = {
        {"declare and assign", "$STRING av = \"x\"$\n$av = av+\"y\"$\n$av$\n", "xy\n", {}},
        {"array",
         "$STRARRAY n$\n$ADDITEM n \"p\"$\n$ADDITEM n \"q\"$\n$DELVAL n \"p\"$\n$n[0]$ "
         "$Count(n)$\n",
         "q 1\n",
         {}},
        {"redeclared kind", "$STRARRAY vv$\n$STRING vv = \"now\"$\n$vv$\n", "now\n", {}},
        {"undefined", "$nothing = 1$\nafter\n", "after\n", {msgUndefinedVariable}},
        {"bad container",
         "$ADDITEM nothing \"x\"$\nafter\n",
         "after\n",
         {msgInvalidContainerVariable}},
    };
    check(cases);
}

TEST_F(ExpressionDrivers, Conditions) {
    // Numeric sides are compared as numbers; as texts, "10" would sort before "9". A single = is
    // no relational operator, so the message is shown, the block is skipped and the text after END
    // IF is still written.
    const DriverCase cases[] = {
        {"numbers", "$IF 10 > 9$\nyes\n$ELSE$\nno\n$END IF$\n", "yes\n", {}},
        {"texts ignore case", "$IF \"Abc\" == \"aBC\"$\nyes\n$END IF$\n", "yes\n", {}},
        {"bad operator",
         "$IF 1 = 1$\nyes\n$END IF$\nend\n",
         "end\n",
         {msgInvalidRelationalOperator}},
    };
    check(cases);
}

// The first pass loads a second copy into w and then redeclares it, so w no longer leads to the
// controls being walked. The second pass must still reach B and its parent "Loaded".
TEST_F(ExpressionDrivers, ALoopWalksALoadedObjectThatItsVariableGivesUp) {
    ObjectInstance window;
    window.setProperty("Name", "Loaded");
    addObject(window, "Controls", "Button", "A");
    addObject(window, "Controls", "Button", "B");
    ASSERT_EQ(saveObjectFile(work("w.obj").c_str(), window), 1);
    // Inside the loop the owner reads another copy: the walked one stays alive until the run ends.
    const std::string driver =
        "$OBJECT w$\n$OBJECT c$\n$STRING f = \"" + work("w.obj") +
        "\"$\n$w = LoadObject(f)$\n"
        "$LOOP c USING w.Controls$\n$c.Name$ of $ParentName(c)$\n$w = LoadObject(f)$\n$OBJECT w$\n"
        "$END LOOP$\n";
    EXPECT_EQ(output(driver), crlf("A of Loaded\nB of Loaded\n"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ExpressionDrivers, FunctionsThatAskTheUserOrTheSystem) {
    ui.answerPrompt(true, "Typed");
    EXPECT_EQ(output("[$Prompt(\"Class?\",\"Main\")$]\n"), crlf("[Typed]\n"));
    EXPECT_EQ(ui.prompts, std::vector<std::string>{"Class?"});
    EXPECT_EQ(lastResult, 1);

    // A cancelled prompt cancels the run.
    ui.answerPrompt(false, "");
    // The text written is not compared here; the result 0 marks the cancelled run.
    output("before\n$Prompt(\"Class?\",\"Main\")$\nafter\n");
    EXPECT_EQ(lastResult, 0);

    const std::time_t now = std::time(nullptr);
    // Copied at once, because localtime returns a pointer to storage that its next call may
    // overwrite.
    const std::tm local = *std::localtime(&now);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 mean January 2024.
    const std::string today =
        formatDriverDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    const std::string written = output("$Date()$\n");
    // Around midnight the run may see the next day: accept either.
    const std::time_t soon = now + 5;
    // With a start at 23:59:58 this is already the next day; through most of the day it is the
    // same date as today.
    const std::tm later = *std::localtime(&soon);
    const std::string tomorrow =
        formatDriverDate(later.tm_mon + 1, later.tm_mday, later.tm_year + 1900);
    EXPECT_TRUE(written == crlf(today + "\n") || written == crlf(tomorrow + "\n")) << written;
}

TEST_F(ExpressionDrivers, FilesAndArraysOfLines) {
    // The last line has no line end and still counts: three lines, with gamma at index 2. Adding x
    // to fn names a file that was not written, so Exists gives N.
    writeFile(work("names.txt"), "alpha\nbeta\ngamma");
    const std::string driver =
        "$STRARRAY ln$\n$STRING fn = \"" + work("names.txt") +
        "\"$\n"
        "$READTEXT ln fn$\n$Count(ln)$ $ln[2]$ $Exists(fn)$ $Exists(fn+\"x\")$\n"
        "$IF TimeStamp(fn) > 0$\nstamped\n$END IF$\n";
    EXPECT_EQ(output(driver), crlf("3 gamma Y N\nstamped\n"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ExpressionDrivers, ObjectArraysCollectControls) {
    // The inner loop gathers OK and Hello from Main and Version from About, hence 3. The condition
    // ignores case, so "ok" leaves out OK and 2 remain.
    const std::string driver = std::string(kProject) +
                               "$OBJECT wn$\n$OBJECT ct$\n$OBJARRAY all$\n"
                               "$LOOP wn USING app.Windows$\n$LOOP ct USING wn.Controls$\n$ADDITEM "
                               "all ct$\n$END LOOP$\n$END LOOP$\n"
                               "$Count(all)$: $Count(all USING ct WHERE ct.Name != \"ok\")$\n";
    EXPECT_EQ(output(driver), crlf("3: 2\n"));
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
