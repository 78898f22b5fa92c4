// SWITCH choosing its branch: the branch lines and the end of a SWITCH are found once for a
// position of the driver text, and every later run of the same SWITCH (in a loop, or in a later
// run over another library at the same position) must still choose what a fresh scan would.
#include <gtest/gtest.h>

#include "tests/generator/run/driver_run.h"

namespace {

struct SwitchCase {
    const char* what;
    std::string driver;    // after '$OUTPUT "out.txt"$'
    std::string expected;  // with LF line ends
    std::vector<unsigned> messages;
};

class SwitchTest : public DriverRunTest {
protected:
    // The cases run one after the other in one fixture: each run opens a new library whose
    // SWITCH may stand where the last one's did.
    void check(const std::vector<SwitchCase>& cases) {
        for (const SwitchCase& c : cases) {
            ui.messages().clear();
            EXPECT_EQ(output(c.driver), crlf(c.expected)) << c.what;
            EXPECT_EQ(ui.ids(), c.messages) << c.what;
        }
    }
};

const std::string kNames =
    "$STRARRAY names$\n$ADDITEM names \"a\"$\n$ADDITEM names \"b\"$\n$ADDITEM names \"c\"$\n"
    "$STRING nm$\n";

TEST_F(SwitchTest, BranchesOfOneRun) {
    check({
        {"a CASE after DEFAULT is never chosen: DEFAULT runs on into it",
         "$SWITCH \"b\"$\n$CASE \"a\"$\na\n$DEFAULT$\nd\n$CASE \"b\"$\nb\n$END SWITCH$\nafter\n",
         "d\nb\nafter\n",
         {}},
        {"without END SWITCH a chosen CASE runs to the end of the driver",
         "$SWITCH \"b\"$\n$CASE \"a\"$\na\n$CASE \"b\"$\nb\n$CASE \"c\"$\nc\n",
         "b\nc\n",
         {}},
        {"without END SWITCH and no CASE chosen, the rest of the driver is passed over",
         "$SWITCH \"z\"$\n$CASE \"a\"$\na\n$CASE \"b\"$\nb\n",
         "",
         {}},
        {"after a nested SWITCH's END the outer SWITCH's branches follow",
         "$SWITCH \"z\"$\n$CASE \"a\"$\n$SWITCH \"q\"$\n$CASE \"z\"$\nin\n$END SWITCH$\n"
         "$DEFAULT$\nd\n",
         "d\n",
         {}},
        {"the only END closes the nested SWITCH: the outer one runs to the end of the driver",
         "$SWITCH \"z\"$\n$CASE \"a\"$\n$SWITCH \"q\"$\n$DEFAULT$\nd\n$END SWITCH$\nafter\n",
         "",
         {}},
        {"the CASE lines of a nested SWITCH are not the outer SWITCH's",
         "$SWITCH \"q\"$\n$CASE \"a\"$\n$SWITCH \"x\"$\n$CASE \"q\"$\ninner\n$DEFAULT$\n"
         "inner default\n$END SWITCH$\n$CASE \"q\"$\nouter\n$END SWITCH$\nafter\n",
         "outer\nafter\n",
         {}},
        {"a CASE text that is an expression is evaluated",
         "$STRING v = \"b\"$\n$SWITCH \"ab\"$\n$CASE \"a\"+\"b\"$\nquoted sum\n$BREAK$\n"
         "$CASE \"a\"v$\njoined\n$END SWITCH$\n$SWITCH \"ab\"$\n$CASE \"a\"v$\njoined\n"
         "$END SWITCH$\n",
         "quoted sum\njoined\n",
         {}},
        {"the SWITCH value is an expression",
         "$STRING v = \"b\"$\n$SWITCH \"a\"+v$\n$CASE \"ab\"$\nab\n$END SWITCH$\n",
         "ab\n",
         {}},
        {"a line whose first statement is not CASE is not a branch",
         "$STRING s$\n$SWITCH \"b\"$\n$s = \"\"$ $CASE \"b\"$\nx\n$CASE \"b\"$\nb\n$END SWITCH$\n",
         "b\n",
         {}},
    });
}

TEST_F(SwitchTest, ALaterRunOverAnotherTextAtTheSamePositionScansItsOwnText) {
    check({
        {"first text",
         "$SWITCH \"b\"$\n$CASE \"a\"$\na\n$CASE \"b\"$\nb\n$END SWITCH$\n",
         "b\n",
         {}},
        {"a text of the same length with the branches the other way round",
         "$SWITCH \"b\"$\n$CASE \"b\"$\nB\n$CASE \"a\"$\nA\n$END SWITCH$\n",
         "B\nA\n",
         {}},
        {"second text: the same SWITCH line with other branches",
         "$SWITCH \"b\"$\n$CASE \"b\"$\nB\n$BREAK$\n$CASE \"c\"$\nC\n$END SWITCH$\nlast\n",
         "B\nlast\n",
         {}},
        {"third text: no branch at all",
         "$SWITCH \"b\"$\nx\ny\nz\n$END SWITCH$\nend\n",
         "end\n",
         {}},
    });
}

TEST_F(SwitchTest, EveryRunInALoopChoosesAfresh) {
    check({
        {"the SWITCH value changes between passes",
         kNames + "$LOOP nm USING names$\n$SWITCH nm$\n$CASE \"c\"$\nC\n$BREAK$\n$CASE \"a\"$\nA\n"
                  "$BREAK$\n$DEFAULT$\n-\n$END SWITCH$\n$END LOOP$\n",
         "A\n-\nC\n",
         {}},
        {"a CASE value that is a variable is read at each pass",
         kNames + "$STRING want = \"a\"$\n$LOOP nm USING names$\n$SWITCH nm$\n$CASE want$\nhit $nm$\n"
                  "$BREAK$\n$DEFAULT$\nmiss $nm$\n$END SWITCH$\n$want = \"c\"$\n$END LOOP$\n",
         "hit a\nmiss b\nhit c\n",
         {}},
        {"a nested SWITCH in a loop",
         kNames + "$LOOP nm USING names$\n$SWITCH nm$\n$CASE \"b\"$\n$SWITCH nm+nm$\n"
                  "$CASE \"bb\"$\ninner bb\n$END SWITCH$\n$BREAK$\n$DEFAULT$\nouter $nm$\n"
                  "$END SWITCH$\n$END LOOP$\n",
         "outer a\ninner bb\nouter c\n",
         {}},
        // The delimiter changes in the first pass: the later passes read the SWITCH and its
        // branch lines under the new one, where other lines are branches and say other things.
        {"SETDELIMITER inside a branch",
         kNames + "$LOOP nm USING names$\n$SWITCH nm$ #SWITCH nm#\n$CASE \"x\"$ #CASE \"b\"#\nbee\n"
                  "#BREAK#\n#CASE \"c\"#\ncee\n#BREAK#\n$DEFAULT$ #DEFAULT#\nfirst\n"
                  "$SETDELIMITER \"#\"$\n#BREAK#\n$END SWITCH$ #END SWITCH#\n#END LOOP#\nafter\n",
         "first\nbee\ncee\nafter\n",
         {}},
    });
}

// A broken line that the scan reads as a branch shows its message each time the scan reaches
// it, and not when a branch before it was chosen.
TEST_F(SwitchTest, BrokenBranchLinesReportAtEveryScanThatReachesThem) {
    check({
        {"too few words in a CASE",
         kNames + "$LOOP nm USING names$\n$SWITCH nm$\n$CASE \"b\"$\nB\n$BREAK$\n$CASE$\n"
                  "$DEFAULT$\n-\n$END SWITCH$\n$END LOOP$\n",
         "-\nB\n-\n",
         {242, 242}},
        {"an odd delimiter on a CASE line",
         kNames + "$LOOP nm USING names$\n$SWITCH nm$\n$CASE \"a\"$\nA\n$BREAK$\n$CASE \"x\"\n"
                  "$DEFAULT$\n-\n$END SWITCH$\n$END LOOP$\n",
         "A\n-\n-\n",
         {201, 201}},
    });
}

}  // namespace
