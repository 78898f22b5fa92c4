// A run never loses the user's code and never writes outside the working directory: failed
// writes at every point, failed backups, unreadable previous versions, hostile project names,
// drivers that nest without end, and COPYSOURCE of the file being written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unordered_set>

#include "foundation/file_io.h"
#include "foundation/file_write_seam.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/generator/run/driver_run.h"
#include "tests/support/write_failure_plans.h"

namespace {

namespace fs = std::filesystem;

// Every message of the id whose text names the file.
bool shownNaming(const ScriptedUi& ui, unsigned id, const std::string& name) {
    // The id and the name must meet in the same message; the right id about another file does not
    // count.
    for (const auto& message : ui.messages()) {
        if (message.stringId == id && message.text.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The regular files under the directory, by path relative to it.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    // With an error code the iterator does not throw: a missing root gives an empty list, and a
    // failing step ends the walk with the files found so far.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file()) {
            // The generic form has forward slashes on every platform, so callers can compare
            // prefixes such as "a/b/work/".
            files.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    return files;
}

// Base of the tests that make writes fail. The failure plan is set through free functions and
// outlives the fixture's members, so the destructor clears it even when an ASSERT leaves a test
// early; otherwise the next test would run under it.
class OutputSafetyTest : public DriverRunTest {
protected:
    ~OutputSafetyTest() override { clearWriteFailurePlan(); }
};

// Two files with the user's code in their blocks, one of them large enough to be written in
// several chunks; the regeneration adds a line, so a file is either its old or its whole new self.
class RegenerationTest : public OutputSafetyTest {
protected:
    RegenerationTest() {
        // The number makes each line unique, so one lost line cannot hide behind an equal one.
        // With CRLF ends the 3000 lines come to about 116 KB.
        for (int i = 0; i < 3000; ++i) {
            userLines.push_back("    user line " + std::to_string(i) + " of the large block");
        }
        std::string large;
        for (const std::string& line : userLines) {
            large += line + "\n";
        }
        // Neither old text has the "version 2" line that the driver writes, which is how a test
        // tells a regenerated file from an untouched one.
        oldA = crlf("class A\nqpb_begin Body \n" + large +
                    "qpb_end \nqpb_begin Tail \n"
                    "    tail code\nqpb_end \n");
        oldB = crlf("class B\nqpb_begin Body \n    b's code\nqpb_end \n");
        // Added after the large block was put together, so these two lines are not in it: the
        // first stands in the Tail block, the second in b.txt.
        userLines.push_back("    tail code");
        userLines.push_back("    b's code");
        // The driver writes both outputs in one run, so a failure at the second file is met when
        // the first has already been dealt with. Tail has default text of its own, which must not
        // displace the user's line.
        library =
            packLibrary(dir, {{"main.sdv",
                               "$OUTPUT \"a.txt\"$\nclass A\nversion 2\n$PROTECTBLOCK \"Body\"$\n"
                               "$PROTECT \"Tail\"$\ndefault\n$END PROTECT$\n"
                               "$OUTPUT \"b.txt\"$\nclass B\nversion 2\n"
                               "$PROTECTBLOCK \"Body\"$\n"}});
    }

    // The old versions, and no backups yet, so that every run writes the same files.
    void putOldVersions() {
        writeFile(work("a.txt"), oldA);
        writeFile(work("b.txt"), oldB);
        fs::remove_all(dir.path() / "backup");
        fs::create_directories(dir.path() / "backup");
        // Messages of an earlier run would otherwise satisfy shownNaming for this one.
        ui.messages().clear();
    }

    // Every file is whole (its old or its complete new version) and every user line is in it.
    void expectNothingLost(const std::string& what) {
        // newA and newB have to come from a successful run. While they are still empty an emptied
        // file would pass these two comparisons, but the check of the user lines below would catch
        // it.
        const std::string a = outputText("a.txt");
        const std::string b = outputText("b.txt");
        EXPECT_TRUE(a == oldA || a == newA) << what;
        EXPECT_TRUE(b == oldB || b == newB) << what;
        // Lines of both files go into one set, without their line ends. A count of 1 below
        // therefore means that the line is present, not that it occurs once.
        std::unordered_set<std::string> present;
        for (const std::string* text : {&a, &b}) {
            for (const std::string& line : splitFileLines(*text)) {
                present.insert(line);
            }
        }
        for (const std::string& line : userLines) {
            EXPECT_EQ(present.count(line), 1u) << what << ": " << line;
        }
        // A name containing ".partial" in the working directory counts as the remains of an
        // unfinished write, whether the run succeeded or failed.
        const std::vector<std::string> left = filesUnder(dir.path() / "work");
        for (const std::string& file : left) {
            EXPECT_EQ(file.find(".partial"), std::string::npos) << what << ": " << file;
        }
    }

    std::vector<std::string> userLines;
    // The old texts are fixed by the constructor; the new ones are filled in by the tests after a
    // run.
    std::string oldA, oldB, newA, newB, library;
};

// Does one undisturbed run to learn the number of writes and the complete new texts, then repeats
// the same regeneration under every plan made for that number. This works because putOldVersions
// restores the same starting point, so write number n is the same write in each round.
TEST_F(RegenerationTest, AFailedWriteAtAnyPointLosesNoUserLineAndFailsTheRun) {
    putOldVersions();
    // A default plan fails nothing but starts the count that writesSinceFailurePlan reads after
    // the run.
    setWriteFailurePlan(WriteFailurePlan());
    ASSERT_EQ(runLibrary(library), 1);
    const uint32_t writes = writesSinceFailurePlan();
    ASSERT_GE(writes, 6u) << "two outputs in chunks and two backups";
    newA = outputText("a.txt");
    newB = outputText("b.txt");
    // If old and new were equal, the comparisons in expectNothingLost could not tell a replaced
    // file from a kept one.
    ASSERT_NE(newA, oldA);
    ASSERT_NE(newB.find("version 2"), std::string::npos);

    for (const WriteFailurePlan& plan : everyWriteFailure(writes)) {
        const std::string what =
            plan.failClose ? std::string("every close")
                           : "write " + std::to_string(plan.failingWrite) +
                                 (plan.everyWriteAfter ? " and every later one" : " alone");
        // Done before the plan is set, so the plan counts from the run's own writes.
        putOldVersions();
        setWriteFailurePlan(plan);
        const int result = runLibrary(library);
        // Cleared at once, so that neither the checks nor the next round's set-up work under the
        // plan.
        clearWriteFailurePlan();
        expectNothingLost(what);
        // A failed output fails the run with its message; a failed backup asks (268) and,
        // answered with OK, the run goes on with the blocks read from the old file.
        const bool outputFailed = shownNaming(ui, 202, "a.txt") || shownNaming(ui, 202, "b.txt");
        const bool backupFailed = shownNaming(ui, 268, "a.txt") || shownNaming(ui, 268, "b.txt");
        // A failure may not pass silently: whichever write was hit, a message has to name one of
        // the files.
        EXPECT_TRUE(outputFailed || backupFailed) << what;
        if (outputFailed) {
            EXPECT_EQ(result, 0) << what;
        } else {
            EXPECT_EQ(result, 1) << what;
            // With backups alone failing, the outputs must be complete, byte for byte as in the
            // undisturbed run.
            EXPECT_EQ(outputText("a.txt"), newA) << what;
            EXPECT_EQ(outputText("b.txt"), newB) << what;
        }
    }
}

// Here every write succeeds and the close fails. That must count as a failed output too: the run
// answers 0 and the old files stay in place.
TEST_F(RegenerationTest, FailedClosesLeaveEveryFileAsItWas) {
    putOldVersions();
    WriteFailurePlan plan;
    plan.failClose = true;
    setWriteFailurePlan(plan);
    EXPECT_EQ(runLibrary(library), 0);
    clearWriteFailurePlan();
    EXPECT_EQ(outputText("a.txt"), oldA);
    EXPECT_EQ(outputText("b.txt"), oldB);
    EXPECT_TRUE(shownNaming(ui, 202, "a.txt"));
    expectNothingLost("failed closes");
}

TEST_F(RegenerationTest, AFailedBackupStillCarriesTheBlocksOver) {
    putOldVersions();
    // Nothing creates this directory, so the backup fails without any failure plan.
    options->setProperty("BackupDir", YxCString(dir.file("no/such/dir").c_str()));
    ASSERT_EQ(runLibrary(library), 1);
    EXPECT_TRUE(shownNaming(ui, 268, "a.txt"));
    // Taken from the run under test, so the whole-file comparison in expectNothingLost is met by
    // itself. The "version 2" checks and the search for the user lines carry the proof here.
    newA = outputText("a.txt");
    newB = outputText("b.txt");
    EXPECT_NE(newA.find("version 2"), std::string::npos);
    EXPECT_NE(newB.find("version 2"), std::string::npos);
    expectNothingLost("no backup directory");
}

TEST_F(RegenerationTest, WithoutSystemOptionsTheBlocksAreStillCarriedOver) {
    putOldVersions();
    // Without options there is no "BackupDir" to read. The run must neither fail nor show a
    // message, and the blocks still come from the old files.
    systemOptions = nullptr;
    ASSERT_EQ(runLibrary(library), 1);
    newA = outputText("a.txt");
    newB = outputText("b.txt");
    EXPECT_TRUE(ui.messages().empty());
    expectNothingLost("no system options");
}

TEST_F(OutputSafetyTest, APreviousVersionThatCannotBeReadIsNotReplaced) {
    // A directory of the output's name stands for a previous version that exists but cannot be
    // read as a file.
    fs::create_directories(work("taken.txt"));
    EXPECT_EQ(run({{"main.sdv", "$OUTPUT \"taken.txt\"$\nnew\n"}}), 0);
    EXPECT_TRUE(shownNaming(ui, 205, "taken.txt"));
    EXPECT_TRUE(fs::is_directory(work("taken.txt")));

    // Cleared so that the second 205 has to come from APPEND and not from the OUTPUT run before.
    ui.messages().clear();
    EXPECT_EQ(run({{"main.sdv", "$APPEND \"taken.txt\"$\nnew\n"}}), 0);
    EXPECT_TRUE(shownNaming(ui, 205, "taken.txt"));
    EXPECT_TRUE(fs::is_directory(work("taken.txt")));
}

TEST_F(OutputSafetyTest, AppendKeepsThePresentTextAndFailsWhole) {
    writeFile(work("log.txt"), "first\r\n");
    EXPECT_EQ(run({{"main.sdv", "$APPEND \"log.txt\"$\nsecond\n"}}), 1);
    EXPECT_EQ(outputText("log.txt"), crlf("first\nsecond\n"));

    // Packed before the plan is set, so the failures meet the run and not the making of its
    // library.
    const std::string library = packLibrary(dir, {{"main.sdv", "$APPEND \"log.txt\"$\nthird\n"}});
    WriteFailurePlan plan;
    // Together with everyWriteAfter this fails every write from the first on. The log must then
    // keep its two lines, with no part of "third".
    plan.failingWrite = 1;
    plan.everyWriteAfter = true;
    setWriteFailurePlan(plan);
    EXPECT_EQ(runLibrary(library), 0);
    clearWriteFailurePlan();
    EXPECT_EQ(outputText("log.txt"), crlf("first\nsecond\n"));
    EXPECT_TRUE(shownNaming(ui, 202, "log.txt"));
}

// Project values that the drivers turn into file names.
TEST_F(OutputSafetyTest, HostileProjectNamesWriteNothingOutsideTheWorkingDirectory) {
    // An absolute target that still lies in the test's own directory, where filesUnder would find
    // it.
    const std::string outside = (dir.path() / "escaped").string();
    struct Case {
        const char* what;
        std::string name;
        bool refused;  // message 203 on every platform
    };
    const Case cases[] = {
        {"parent directory", "../escaped", true},
        {"two levels up", "../../escaped", true},
        {"down and up out", "sub/../../escaped", true},
        {"absolute path", outside, true},
#ifdef _WIN32
        {"backslashes", "..\\escaped", true},
        {"drive path", "C:\\escaped", true},
        {"drive-relative path", "C:escaped", true},
        {"network path", "\\\\server\\share\\escaped", true},
#else
        {"a drive path is a plain name here", "C:\\escaped", false},
#endif
        {"quotes and blanks", "My \"Demo\" App", false},
    };
    // The three statements that open a target file under a name taken from the project: writing
    // anew, appending, and copying, where the target is the first operand.
    const char* const drivers[] = {
        "$OBJECT app$\n$app = CurrentProject()$\n$OUTPUT app.Name+\".java\"$\nclass\n",
        "$OBJECT app$\n$app = CurrentProject()$\n$APPEND app.Name+\".java\"$\nclass\n",
        "$OBJECT app$\n$app = CurrentProject()$\n$COPYFILE app.Name+\".java\", \"src.txt\"$\n",
    };
    // Deep enough that a target escaping by two levels still lands inside the test's directory.
    const fs::path deepWork = dir.path() / "a" / "b" / "work";
    // From a/b/work the name "../../escaped" leads to a/escaped.java, which filesUnder lists and
    // the prefix check below rejects.
    fs::create_directories(deepWork);
    workingDirectory = deepWork.string();
    writeFile((deepWork / "src.txt").string(), "copied\n");
#ifdef _WIN32
    // Left by a build that let them through, they would fail every later run of this test.
    fs::remove("C:\\escaped.java");
    // Without a slash after the colon the path is relative to the current directory of drive C, so
    // it is a different file from the one above.
    fs::remove("C:escaped.java");
#endif
    for (const char* driver : drivers) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + " in " + driver;
            // The drivers read this value as app.Name through CurrentProject() and add ".java" to
            // it.
            project->setProperty("Name", YxCString(c.name.c_str()));
            ui.messages().clear();
            const int result = run({{"main.sdv", driver}});
            // Walks the whole test directory, not just the working one, because an escaped file
            // would lie beside or above it.
            const std::vector<std::string> files = filesUnder(dir.path());
            for (const std::string& file : files) {
                // rfind with position 0 can match at the start alone, which makes it a prefix
                // test.
                const bool inside = file.rfind("a/b/work/", 0) == 0 ||
                                    file.rfind("backup/", 0) == 0 ||
                                    file.rfind("drivers/", 0) == 0 || file == "velsant.dlb";
                EXPECT_TRUE(inside) << what << ": " << file;
            }
#ifdef _WIN32
            // These two targets lie outside the directory that filesUnder walks, so they are
            // looked for by name.
            EXPECT_FALSE(fs::exists("C:\\escaped.java")) << what;
            EXPECT_FALSE(fs::exists("C:escaped.java")) << what;
#endif
            // For the other names the result is left open: quotes, for one, cannot stand in a
            // Windows file name. Where the files land was checked for them as well.
            if (c.refused) {
                // COPYFILE names the target with the platform's separators.
                EXPECT_TRUE(shownNaming(ui, 203, "escaped.java")) << what;
                EXPECT_EQ(result, 0) << what;
            }
        }
    }
}

// The counterpart of the refused names: a path with ".." or "." is accepted as long as it ends
// inside. "src/deep/../B.java" and "./src/B.java" are the same file, so APPEND adds "c" to the "b"
// written before. COPYFILE reads A.java, already complete by then.
TEST_F(OutputSafetyTest, SubdirectoriesOfTheProjectKeepWorking) {
    fs::create_directories(work("src/deep"));
    EXPECT_EQ(run({{"main.sdv",
                    "$OUTPUT \"src/deep/A.java\"$\na\n$OUTPUT \"src/deep/../B.java\"$\n"
                    "b\n$COPYFILE \"src/C.java\", \"src/deep/A.java\"$\n"
                    "$APPEND \"./src/B.java\"$\nc\n"}}),
              1);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(outputText("src/deep/A.java"), crlf("a\n"));
    EXPECT_EQ(outputText("src/B.java"), crlf("b\nc\n"));
    EXPECT_EQ(outputText("src/C.java"), crlf("a\n"));
}

TEST_F(OutputSafetyTest, EndlessNestingEndsWithItsMessage) {
    std::string deepLoops = "$STRARRAY s$\n$ADDITEM s \"x\"$\n$STRING nm$\n";
    // The array has one element, so every LOOP is entered and goes one level deeper. No END LOOP
    // follows, but the nesting must be stopped before the driver's end is reached and reported.
    for (int i = 0; i < 10000; ++i) {
        deepLoops += "$LOOP nm USING s$\n";
    }
    struct Case {
        const char* what;
        std::map<std::string, std::string> members;
    };
    const Case cases[] = {
        {"a member that INPUTs itself",
         {{"main.sdv", "$OUTPUT \"out.txt\"$\n$INPUT \"self.sdv\"$\n"},
          {"self.sdv", "x\n$INPUT \"self.sdv\"$\n"}}},
        {"two members that INPUT each other",
         {{"main.sdv", "$OUTPUT \"out.txt\"$\n$INPUT \"a.sdv\"$\n"},
          {"a.sdv", "a\n$INPUT \"b.sdv\"$\n$RETURN$\n"},
          {"b.sdv", "b\n$INPUT \"a.sdv\"$\n$RETURN$\n"}}},
        {"ten thousand nested loops", {{"main.sdv", "$OUTPUT \"out.txt\"$\n" + deepLoops}}},
    };
    for (const Case& c : cases) {
        // Removes the previous case's output, so that each case starts without an old version.
        fs::remove(work("out.txt"));
        ui.messages().clear();
        EXPECT_EQ(run(c.members), 0) << c.what;
        // One message in all: leaving the many open levels must not report the error again at each
        // of them.
        EXPECT_EQ(ui.ids(), std::vector<unsigned>{204}) << c.what;
        EXPECT_NE(ui.messages().at(0).text.find("200"), std::string::npos) << c.what;
    }
    // The program goes on: the next run works.
    ui.messages().clear();
    EXPECT_EQ(output("after\n"), crlf("after\n"));
}

// The first run has no earlier out.txt, so COPYSOURCE adds nothing. The second gets the text as it
// stood before the run, "new" and "end", and not the "again" just written; reading the growing
// file could repeat its own output.
TEST_F(OutputSafetyTest, CopySourceOfTheFileBeingWrittenCopiesItsPreviousText) {
    std::filesystem::remove(work("out.txt"));
    EXPECT_EQ(output("new\n$COPYSOURCE \"out.txt\"$\nend\n"), crlf("new\nend\n"));
    // Now out.txt exists: its text as it stood is copied once.
    EXPECT_EQ(output("again\n$COPYSOURCE \"out.txt\"$\n", false), crlf("again\nnew\nend\n"));
    EXPECT_EQ(lastResult, 1);
}

}  // namespace
