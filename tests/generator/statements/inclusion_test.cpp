// INPUT, COPYFILE, COPYSOURCE, EXEC and the ends of library members.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/run/run_context.h"
#include "tests/generator/run/driver_run.h"

namespace {

// Gives the tests a main driver whose text goes to one output file, with other library members
// beside it.
class InclusionTest : public DriverRunTest {
protected:
    // Works on a copy of the other members, adds main.sdv with an OUTPUT line in front, and
    // returns what the run wrote to out.txt. A main.sdv passed in others would be replaced.
    std::string runMain(const std::string& main, const std::map<std::string, std::string>& others) {
        std::map<std::string, std::string> members = others;
        members["main.sdv"] = "$OUTPUT \"out.txt\"$\n" + main;
        run(members);
        return outputText("out.txt");
    }
};

TEST_F(InclusionTest, IncludedDriversReturnToTheLineAfterInput) {
    struct Case {
        const char* what;
        std::string sub;
        std::string expected;
        std::vector<unsigned> messages;
    };
    const Case cases[] = {
        {"RETURN", "in sub\n$RETURN$\nnever\n", "before\nin sub\nafter\n", {}},
        {"end of its text", "in sub\n", "before\nin sub\nafter\n", {}},
        {"its settings stay", "$SETTABS 1$\n", "before\n\tafter\n", {}},
        {"an END LOOP of its own", "in sub\n$END LOOP$\nnever\n", "before\nin sub\nafter\n", {}},
        {"a BREAK of its own", "$BREAK$\nnever\n", "before\nafter\n", {}},
    };
    // The includer's EXEC looks at the run's INPUT positions after the included driver ended.
    unsigned positionsAfter = 99;
    // The count has to be read while the run is still active, so the probe hangs on the EXEC that
    // follows the INPUT.
    ui.onProgram = [&](const std::string&) {
        positionsAfter = activeRun()->inputPositions.count();
    };
    for (const Case& c : cases) {
        ui.messages().clear();
        // 99 is a value the check below cannot accept, so a probe that never ran fails the case
        // instead of passing with the last case's 0.
        positionsAfter = 99;
        EXPECT_EQ(runMain("before\n$INPUT \"sub.sdv\"$\nafter\n$EXEC \"probe\"$\n$RETURN$\n",
                          {{"sub.sdv", c.sub}}),
                  crlf(c.expected))
            << c.what;
        EXPECT_EQ(ui.ids(), c.messages) << c.what;
        EXPECT_EQ(positionsAfter, 0u) << c.what;
    }
}

TEST_F(InclusionTest, AMissingMemberIsReportedAndNothingIsDuplicated) {
    EXPECT_EQ(runMain("before\n$INPUT \"nosuch.sdv\"$\nafter\n", {}), crlf("before\nafter\n"));
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{263});
}

TEST_F(InclusionTest, NestedInputsAndInputsInLoops) {
    // Each pass goes two levels deep and back: a.sdv prints a(x), b.sdv ends with its text, a.sdv
    // goes on to its RETURN, and the loop continues with y.
    EXPECT_EQ(runMain("$STRARRAY s$\n$ADDITEM s \"x\"$\n$ADDITEM s \"y\"$\n$STRING nm$\n"
                      "$LOOP nm USING s$\n$INPUT \"a.sdv\"$\n$END LOOP$\nend\n",
                      {{"a.sdv", "a($nm$)\n$INPUT \"b.sdv\"$\n$RETURN$\n"}, {"b.sdv", "b\n"}}),
              crlf("a(x)\nb\na(y)\nb\nend\n"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(InclusionTest, AMemberEndsAtItsEnd) {
    // zz.sdv sorts after main.sdv in the member map; none of its text may reach the output.
    EXPECT_EQ(runMain("mine\n", {{"zz.sdv", "next member\n"}}), crlf("mine\n"));
}

TEST_F(InclusionTest, CopySourceWritesLinesWithOneLineEnd) {
    // The three lines end in CRLF, in LF and in nothing, yet each comes out with exactly one line
    // end. The missing file and the empty name add no line and no message.
    writeFile(work("src.txt"), "l1\r\nl2\nl3");
    EXPECT_EQ(
        runMain("$COPYSOURCE \"src.txt\"$\n$COPYSOURCE \"missing.txt\"$\n$COPYSOURCE nothing$\n",
                {}),
        crlf("l1\nl2\nl3\n"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(InclusionTest, CopyFileAsksBeforeReplacing) {
    writeFile(work("src.txt"), "source\n");
    runMain("$COPYFILE \"copy.txt\" \"src.txt\"$\n", {});
    // The copy keeps the source's bare LF, unlike generated text, which is compared through crlf.
    EXPECT_EQ(outputText("copy.txt"), "source\n");
    EXPECT_TRUE(ui.messages().empty());

    writeFile(work("src.txt"), "changed\n");
    ui.answer(125, MessageButtonNo);
    runMain("$COPYFILE \"copy.txt\" \"src.txt\"$\n", {});
    EXPECT_EQ(outputText("copy.txt"), "source\n");
    ASSERT_EQ(ui.ids(), std::vector<unsigned>{125});
    EXPECT_EQ(ui.messages()[0].text, "File copy.txt already exists. Replace existing file?");

    // The messages are cleared so that the list below holds this run's question and error only.
    ui.messages().clear();
    ui.answer(125, MessageButtonYes);
    runMain("$COPYFILE \"copy.txt\" \"src.txt\"$\n$COPYFILE \"x.txt\" \"missing.txt\"$\n", {});
    EXPECT_EQ(outputText("copy.txt"), "changed\n");
    EXPECT_EQ(ui.ids(), (std::vector<unsigned>{125, 124}));
    EXPECT_EQ(ui.messages()[1].text, "Unable to open file missing.txt");
    // A source that cannot be opened is reported, but the run still returns 1.
    EXPECT_EQ(lastResult, 1);
}

TEST_F(InclusionTest, ExecStartsTheCommandLine) {
    runMain("$EXEC \"javac Main.java\"$\n$EXEC nothing$\n", {});
    EXPECT_EQ(ui.programs, std::vector<std::string>{"javac Main.java"});
}

TEST_F(InclusionTest, SetTabsWithAQuotedNumber) {
    // The quoted 3 puts three tabs before x, and "none" takes them away again before y.
    EXPECT_EQ(runMain("$SETTABS \"3\"$\nx\n$SETTABS \"none\"$\ny\n", {}), crlf("\t\t\tx\ny\n"));
}

}  // namespace
