// The run loop and the statements, through whole runs of small drivers.
#include <gtest/gtest.h>

#include "generator/run/run_context.h"
#include "generator/language/variables.h"
#include "tests/generator/run/driver_run.h"

namespace {

struct OutputCase {
    const char* what;
    std::string driver;    // after '$OUTPUT "out.txt"$'
    std::string expected;  // with LF line ends
    // The ids in the order shown; an empty list demands that nothing was shown.
    std::vector<unsigned> messages;
};

class RunLoopTest : public DriverRunTest {
protected:
    // Runs each driver into out.txt and compares text, messages and result. The result has to be 1
    // even where messages are expected, so these cases cover errors that a run survives; failing
    // runs need a test of their own.
    void check(const std::vector<OutputCase>& cases) {
        for (const OutputCase& c : cases) {
            ui.messages().clear();
            EXPECT_EQ(output(c.driver), crlf(c.expected)) << c.what;
            EXPECT_EQ(ui.ids(), c.messages) << c.what;
            EXPECT_EQ(lastResult, 1) << c.what;
        }
    }
};

// A string array of a, b and c, and the variable nm that loops and lists put the elements into.
const char kNames[] =
    "$STRARRAY names$\n$ADDITEM names \"a\"$\n$ADDITEM names \"b\"$\n$ADDITEM names \"c\"$\n"
    "$STRING nm$\n";

// After text, "$$" ends the line with message 201, but after a statement on the same line it is a
// silent comment. In "a $i$ b" the unknown words are written as they stand, with two messages.
// SETTABS swallows the rest of its own line and indents the following ones.
TEST_F(RunLoopTest, TextCommentsTabsAndInlineValues) {
    check({
        {"text is copied", "Hello\nWorld\n", "Hello\nWorld\n", {}},
        {"a last line without line end is interpreted", "a\nb", "a\nb\n", {}},
        {"comment lines write nothing", "$$ note $ odd\nx\n", "x\n", {}},
        {"two delimiters after text end the line", "Hello $$ note\n", "Hello \n", {201}},
        {"a statement, then a comment",
         "$STRING sv = \"v\"$\nHello $sv$ $$ note\n",
         "Hello v \n",
         {}},
        {"settings statements end their line",
         "$SETTABS 2$ dropped\nx\n$SETTABS 0$\ny\n",
         "\t\tx\ny\n",
         {}},
        {"inline values", "$STRING sv = \"abcde\"$\nabc$sv$|$sv$\n", "abcabcde|abcde\n", {}},
        {"statements without action on a statement line", "$VAR x$\n", "", {201}},
        {"unrecognised text on an output line", "a $i$ b\n", "a $i$ b\n", {201, 201}},
        {"long lines stay whole",
         std::string(300, 'x') + "\n" + std::string(600, 'y') + "\n",
         std::string(300, 'x') + "\n" + std::string(600, 'y') + "\n",
         {}},
    });
}

// Conditions are taken from top to bottom. False, AND true, OR true gives true. Once the condition
// is true at an OR, a later false AND no longer matters. While a branch is skipped, nested IFs are
// counted, so that the inner END IF does not end the outer one. In the last case the statement
// lines produce neither tabs nor line ends.
TEST_F(RunLoopTest, Conditions) {
    check({
        {"true branch",
         "$STRING a = \"1\"$\n$IF a == \"1\"$\nyes\n$ELSE$\nno\n$END IF$\nafter\n",
         "yes\nafter\n",
         {}},
        {"false branch",
         "$STRING a = \"2\"$\n$IF a == \"1\"$\nyes\n$ELSE$\nno\n$END IF$\nafter\n",
         "no\nafter\n",
         {}},
        {"false, AND, then a true OR",
         "$IF \"a\" == \"b\"$\n$AND \"a\" == \"a\"$\n$OR \"c\" == \"c\"$\nrun\n$END IF$\n",
         "run\n",
         {}},
        {"true, OR settles, a false AND changes nothing",
         "$IF \"a\" == \"a\"$\n$OR \"x\" == \"y\"$\n$AND \"a\" == \"b\"$\nrun\n$END IF$\n",
         "run\n",
         {}},
        {"false AND",
         "$IF \"a\" == \"a\"$\n$AND \"a\" == \"b\"$\nrun\n$END IF$\nafter\n",
         "after\n",
         {}},
        {"a nested IF in the false branch is passed over",
         "$IF \"a\" == \"b\"$\n$IF \"a\" == \"a\"$\ninner\n$END IF$\nouter\n$ELSE$\nelse\n$END "
         "IF$\nafter\n",
         "else\nafter\n",
         {}},
        {"text after a false IF goes with the branch",
         "$IF \"a\" == \"b\"$ dropped\nline\n$END IF$\nafter\n",
         "after\n",
         {}},
        {"skipping finds keywords in any case",
         "$IF \"a\" == \"b\"$\nno\n$else$\nyes\n$end if$\nafter\n",
         "yes\nafter\n",
         {}},
        {"no tabs while a condition is false",
         "$SETTABS 1$\n$IF \"a\" == \"a\"$\nin\n$END IF$\nout\n",
         "\tin\n\tout\n",
         {}},
    });
}

// A chosen CASE falls through as in C: "A" writes a and b before BREAK stops it. In the nested
// case the inner CASE "B" equals the outer value, yet it must not be chosen, because skipping
// passes over the inner SWITCH as a whole.
TEST_F(RunLoopTest, Switch) {
    check({
        {"a chosen CASE runs on into the next until BREAK",
         "$SWITCH \"A\"$\n$CASE \"A\"$\na\n$CASE \"B\"$\nb\n$BREAK$\n$CASE \"C\"$\nc\n$END "
         "SWITCH$\nafter\n",
         "a\nb\nafter\n",
         {}},
        {"no CASE and no DEFAULT",
         "$SWITCH \"Z\"$\n$CASE \"A\"$\na\n$END SWITCH$\nafter\n",
         "after\n",
         {}},
        {"DEFAULT",
         "$SWITCH \"Z\"$\n$CASE \"A\"$\na\n$BREAK$\n$DEFAULT$\nd\n$END SWITCH$\nafter\n",
         "d\nafter\n",
         {}},
        {"CASE compared ignoring case",
         "$SWITCH \"abc\"$\n$CASE \"ABC\"$\nhit\n$END SWITCH$\n",
         "hit\n",
         {}},
        {"a nested SWITCH is passed over",
         "$SWITCH \"B\"$\n$CASE \"A\"$\n$SWITCH \"x\"$\n$CASE \"B\"$\n$END SWITCH$\n$CASE "
         "\"B\"$\nouter b\n"
         "$END SWITCH$\n",
         "outer b\n",
         {}},
    });
}

// A WHERE that nothing meets still moves the variable through the elements, so nm is c afterwards;
// an empty array leaves it as it was. The 40-character separator is cut to 30. In the last case
// "A" is refused as a duplicate of "a", ignoring case, and the "a" added after SETARRAYDUP "Y" is
// taken, which gives "a, a".
TEST_F(RunLoopTest, LoopsAndLists) {
    const std::string names = kNames;
    check({
        {"over a string array",
         names + "$LOOP nm USING names$\n[$nm$]\n$END LOOP$\nafter\n",
         "[a]\n[b]\n[c]\nafter\n",
         {}},
        {"WHERE that no element meets",
         names + "$LOOP nm USING names WHERE nm == \"z\"$\nbody\n$END LOOP$\nafter\n[$nm$]\n",
         "after\n[c]\n",
         {}},
        {"WHERE",
         names + "$LOOP nm USING names WHERE nm != \"b\"$\n$nm$\n$END LOOP$\n",
         "a\nc\n",
         {}},
        {"over an empty array",
         "$STRARRAY none$\n$STRING nm = \"kept\"$\n$LOOP nm USING none$\nbody\n$END LOOP$\n$nm$\n",
         "kept\n",
         {}},
        {"BREAK leaves the loop",
         names + "$LOOP nm USING names$\n$IF nm == \"b\"$\n$BREAK$\n$END IF$\n[$nm$]\n$END "
                 "LOOP$\nafter\n",
         "[a]\nafter\n",
         {}},
        {"BREAK in a SWITCH leaves only the SWITCH",
         names + "$LOOP nm USING names$\n$SWITCH nm$\n$CASE \"b\"$\nB\n$BREAK$\n$DEFAULT$\n-\n"
                 "$END SWITCH$\n$END LOOP$\n",
         "-\nB\n-\n",
         {}},
        {"over the windows of the project",
         "$OBJECT app, win$\n$app = CurrentProject()$\n$LOOP win USING app.Windows$\n$win.Name$\n"
         "$END LOOP$\n",
         "Main\nAbout\n",
         {}},
        {"nested loops",
         "$OBJECT app, win, ctl$\n$app = CurrentProject()$\n$LOOP win USING app.Windows$\n"
         "$LOOP ctl USING win.Controls$\n$win.Name$.$ctl.Name$\n$END LOOP$\n$END LOOP$\n",
         "Main.OK\nMain.Hello\nAbout.Version\n",
         {}},
        {"LIST", names + "($LIST nm USING names nm$)\n", "(a, b, c)\n", {}},
        {"LIST with WHERE", names + "$LIST nm USING names nm WHERE nm != \"a\"$\n", "b, c\n", {}},
        {"LIST of nothing writes nothing", names + "[$LIST nm USING nosuch nm$]\n", "[]\n", {}},
        {"SETSEPARATOR",
         names + "$SETSEPARATOR \" | \"$\n$LIST nm USING names nm$\n",
         "a | b | c\n",
         {}},
        {"SETSEPARATOR keeps 30 characters",
         names + "$SETSEPARATOR \"" + std::string(30, '-') +
             "0123456789\"$\n$SETLISTWRAP \"N\"$\n"
             "$LIST nm USING names nm$\n",
         "a" + std::string(30, '-') + "b" + std::string(30, '-') + "c\n",
         {}},
        {"SETARRAYDUP with an unquoted Y names no variable: off",
         "$STRARRAY s$\n$STRING nm$\n$SETARRAYDUP Y$\n$ADDITEM s \"a\"$\n$ADDITEM s \"a\"$\n"
         "$LIST nm USING s nm$\n",
         "a\n",
         {}},
        {"SETARRAYDUP",
         "$STRARRAY s$\n$STRING nm$\n$ADDITEM s \"a\"$\n$ADDITEM s \"A\"$\n"
         "$SETARRAYDUP \"Y\"$\n$ADDITEM s \"a\"$\n$LIST nm USING s nm$\n",
         "a, a\n",
         {}},
    });
}

TEST_F(RunLoopTest, ListWrapsAfterColumn80) {
    std::string driver = "$STRARRAY s$\n$STRING nm$\n";
    std::vector<std::string> names;
    for (int i = 1; i <= 30; ++i) {
        // "n" and four digits need 6 bytes with the terminating zero, so the buffer suffices.
        char name[8];
        std::snprintf(name, sizeof name, "n%04d", i);
        names.push_back(name);
        driver += std::string("$ADDITEM s \"") + name + "\"$\n";
    }
    std::string wrapped;
    for (int i = 0; i < 30; ++i) {
        wrapped += names[i];
        if (i < 29) {
            // An entry is 5 characters and ", " 2 more, so 11 entries fill 77 columns and a
            // twelfth would end at 82. The break therefore follows entries 10 and 21, counted from
            // 0, and comes after the separator, whose blank stays at the line's end.
            wrapped += (i == 10 || i == 21) ? ", \n" : ", ";
        }
    }
    check({
        {"wrapping", driver + "$LIST nm USING s nm$\n", wrapped + "\n", {}},
        {"no wrapping after SETLISTWRAP N",
         driver + "$SETLISTWRAP \"N\"$\n$LIST nm USING s nm$\n",
         [&] {
             std::string line;
             for (int i = 0; i < 30; ++i)
                 line += names[i] + (i < 29 ? ", " : "");
             return line + "\n";
         }(),
         {}},
    });
}

// The two statements fail differently. A faulty LOOP ends the run with result 0, since its body
// could not sensibly run by itself. A faulty LIST writes nothing and the run goes on: the line end
// after it and "after" still come out.
TEST_F(RunLoopTest, LoopAndListErrors) {
    const std::string names = kNames;
    struct Case {
        const char* what;
        std::string statement;
        unsigned message;
    };
    const Case loops[] = {
        {"no USING", "$LOOP nm FROM names$", 233},
        {"no WHERE", "$LOOP nm USING names IF nm == \"a\"$", 234},
        {"no such list", "$LOOP nm USING nosuch$", 235},
        {"no such variable", "$LOOP nosuch USING names$", 229},
        {"object variable over strings", "$OBJECT ob$\n$LOOP ob USING names$", 249},
    };
    for (const Case& c : loops) {
        ui.messages().clear();
        // Nothing is written before the LOOP, so an empty text proves that neither the body nor
        // the line after END LOOP ran.
        const std::string text = output(names + c.statement + "\nbody\n$END LOOP$\nafter\n");
        EXPECT_EQ(ui.ids(), std::vector<unsigned>{c.message}) << c.what;
        // The body is not run as ordinary lines: the run ends as failed.
        EXPECT_EQ(lastResult, 0) << c.what;
        EXPECT_EQ(text, "") << c.what;
    }
    const Case lists[] = {
        {"no USING", "$LIST nm FROM names nm$", 239},
        {"no WHERE", "$LIST nm USING names nm IF nm == \"a\"$", 240},
        {"no such variable", "$LIST nosuch USING names nm$", 229},
        {"object variable over strings", "$OBJECT ob$\n$LIST ob USING names nm$", 249},
    };
    for (const Case& c : lists) {
        ui.messages().clear();
        EXPECT_EQ(output(names + c.statement + "\nafter\n"), crlf("\nafter\n")) << c.what;
        EXPECT_EQ(ui.ids(), std::vector<unsigned>{c.message}) << c.what;
        EXPECT_EQ(lastResult, 1) << c.what;
    }
}

// The body runs once before the end of the driver is reached without END LOOP. Message 220 then
// fails the run, but the line already written, "a", stays in the file.
TEST_F(RunLoopTest, LoopWithoutEndLoopFailsTheRun) {
    EXPECT_EQ(output(std::string(kNames) + "$LOOP nm USING names$\n$nm$\n"), crlf("a\n"));
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{220});
    EXPECT_EQ(lastResult, 0);
}

// The rest of the SETDELIMITER line is dropped, and from the next line on "$" is plain text. The
// second case shows that skipping looks for the new delimiter too: "$END IF$" does not end the
// block, "#END IF#" does.
TEST_F(RunLoopTest, SetDelimiterTakesEffectOnTheNextLine) {
    check({
        {"#",
         "$SETDELIMITER \"#\"$ rest\n#STRING sv = \"v\"#\n#sv#\n$kept$\n#END IF#\n",
         "v\n$kept$\n",
         {}},
        {"skipping follows the delimiter",
         "$SETDELIMITER \"#\"$\n#IF \"a\" == \"b\"#\nno\n$END IF$\nstill no\n#END IF#\nafter\n",
         "after\n",
         {}},
    });
}

// Guards against reusing what was worked out for a line under another delimiter. The one line of
// sub.sdv gives "v#xyz#|" under "$" and "$xy$w|" under "#", and must switch back for the third
// time.
TEST_F(RunLoopTest, ALineRunsUnderTheDelimiterOfEachTimeItRuns) {
    // The same included line under "$", under "#", and under "$" again.
    EXPECT_EQ(run({{"main.sdv",
                    "$OUTPUT \"out.txt\"$\n$STRING xy = \"v\"$\n$STRING xyz = \"w\"$\n"
                    "$INPUT \"sub.sdv\"$\n"
                    "$SETDELIMITER \"#\"$\n#INPUT \"sub.sdv\"#\n#SETDELIMITER \"$\"#\n"
                    "$INPUT \"sub.sdv\"$\n"},
                   {"sub.sdv", "$xy$#xyz#|\n"}}),
              1);
    EXPECT_EQ(outputText("out.txt"), crlf("v#xyz#|\n$xy$w|\nv#xyz#|\n"));
    EXPECT_TRUE(ui.messages().empty());
}

// Two messages for each of the three passes make six. A broken statement that is met again in a
// loop must not fall silent after its first report.
TEST_F(RunLoopTest, BrokenStatementsAreReportedEachTimeTheyRun) {
    check({
        {"the line's first statement",
         std::string(kNames) + "$LOOP nm USING names$\n$i$ [$nm$\n$END LOOP$\n",
         "$i$ [a\n$i$ [b\n$i$ [c\n",
         {201, 201, 201, 201, 201, 201}},
        {"a later statement, after one that runs",
         std::string(kNames) + "$LOOP nm USING names$\n[$nm$] $i$\n$END LOOP$\n",
         "[a] $i$\n[b] $i$\n[c] $i$\n",
         {201, 201, 201, 201, 201, 201}},
    });
}

TEST_F(RunLoopTest, ArrayStatementsAndStatementsWithoutAction) {
    // The file has no line end after "two", and READTEXT must still deliver it as an element.
    writeFile(work("lines.txt"), "one\ntwo");
    // In the case with objects every window is added twice, but with duplicates off the second
    // ADDITEM is refused, so the list names each window once.
    check({
        // ADDVAL, like VAR, leaves its closing delimiter to be met alone.
        {"FILLARRAY and ADDVAL do nothing",
         "$STRARRAY s$\n$FILLARRAY s x$\n$ADDVAL s x$\nend\n",
         "end\n",
         {201}},
        {"DELVAL",
         std::string(kNames) + "$DELVAL names \"b\"$\n$LIST nm USING names nm$\n",
         "a, c\n",
         {}},
        {"READTEXT",
         "$STRARRAY s$\n$STRING nm$\n$READTEXT s \"lines.txt\"$\n$LIST nm USING s nm$\n",
         "one, two\n",
         {}},
        {"OBJARRAY and ADDITEM of objects",
         "$OBJECT app, win$\n$OBJARRAY wins$\n$app = CurrentProject()$\n"
         "$LOOP win USING app.Windows$\n$ADDITEM wins win$\n$ADDITEM wins win$\n$END LOOP$\n"
         "$LIST win USING wins win.Name$\n",
         "Main, About\n",
         {}},
        {"END with other words", "$END SWITCH$ after\nx\n", "x\n", {}},
        {"an assignment", "$STRING sv$\n$sv = \"set\"$\n$sv$\n", "set\n", {}},
    });
}

TEST_F(RunLoopTest, OutputWithoutAnOpenFileEndsTheRun) {
    EXPECT_EQ(run({{"main.sdv", "$STRING sv$\ntext\nnever\n"}}), 0);
    // The run ends at the first text line: "never" would have brought a second message.
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{200});
    EXPECT_EQ(ui.messages()[0].text, "Attempt to output to unopened file. Aborting...");
}

TEST_F(RunLoopTest, AbortCancelsTheRun) {
    // What was written before ABORT stays in the file, although the run answers 0.
    EXPECT_EQ(output("one\n$ABORT$\ntwo\n"), crlf("one\n"));
    EXPECT_EQ(lastResult, 0);
}

TEST_F(RunLoopTest, CancelInAMessageCancelsTheRun) {
    // The answer is given for every 201 of this run. The faulty line itself is still written; the
    // run stops before the next one.
    ui.answer(201, MessageButtonCancel);
    EXPECT_EQ(output("one\nbad $ line\ntwo\n"), crlf("one\nbad $ line\n"));
    EXPECT_EQ(lastResult, 0);
}

TEST_F(RunLoopTest, PumpsEveryTenLinesAndTurnsTheSpinnerEveryThirty) {
    std::string lines;
    for (int i = 0; i < 59; ++i) {
        lines += "x\n";
    }
    // 60 lines with the OUTPUT line: whatever the counter stood at, six pumps and two turns.
    output(lines);
    // Any 60 consecutive counts hold six multiples of ten and two of thirty, so the test does not
    // depend on where the counter stood.
    EXPECT_EQ(ui.pumps, 6);
    EXPECT_EQ(ui.spinnerSteps.size(), 2u);
    EXPECT_EQ(ui.progressFiles.back(), "Generating File: out.txt");

    // Asks for a cancel at the first pump of the next run, which comes within ten lines, so the
    // text must end early.
    ui.cancelAtPump(ui.pumps + 1);
    EXPECT_LT(output(lines).size(), crlf(lines).size());
    EXPECT_EQ(lastResult, 0);
}

TEST_F(RunLoopTest, EveryRunStartsWithTheSameSettings) {
    const std::string changeEverything =
        "$SETTABS 3$\n$SETSEPARATOR \";\"$\n$SETLISTWRAP \"N\"$\n$SETARRAYDUP \"Y\"$\n"
        "$STRING left$\n$SETDELIMITER \"#\"$\n";
    // The run ends inside a false IF that is never closed, so the skipping is among the states
    // that must not reach the next run.
    EXPECT_EQ(output(changeEverything + "#IF \"a\" == \"b\"#\n"), "");
    EXPECT_EQ(activeRun(), nullptr);
    // The next run has no variable "left", tabs 0, the separator ", ", duplicates refused and
    // the delimiter "$".
    ui.messages().clear();
    EXPECT_EQ(output("$STRING sv = \"v\"$\n$sv$|$left$\n$STRARRAY s$\n$STRING e$\n"
                     "$ADDITEM s \"a\"$\n$ADDITEM s \"a\"$\n$ADDITEM s \"b\"$\n"
                     "$LIST e USING s e$\n"),
              crlf("v|\na, b\n"));
    EXPECT_EQ(activeRun(), nullptr);
}

TEST_F(RunLoopTest, MissingLibraryOrDriverIsReportedAndAnswersZero) {
    // The library cannot be opened, so no driver is looked for. The second call has a library but
    // asks for a driver it does not hold, hence 263 instead of 262.
    EXPECT_EQ(runLibrary(dir.file("none.dlb")), 0);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{262});
    ui.messages().clear();
    EXPECT_EQ(run({{"main.sdv", "x\n"}}, "other.sdv"), 0);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{263});
    EXPECT_EQ(ui.messages()[0].text, "No source driver found in lib with name: other.sdv");
    // OK is the one button here, unlike the errors shown inside a run, which also offer Cancel:
    // there is no run yet to cancel.
    EXPECT_EQ(ui.messages()[0].style, MessageStyleOk | MessageStyleExclamation);
    // Both calls failed, and still each disabled the windows and enabled them again. A missing
    // second step would leave the user with a locked program.
    EXPECT_EQ(ui.windowsEnabled, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
