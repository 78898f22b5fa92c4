// Protect blocks, backups and the restoring after a cancelled run.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/run/backups.h"
#include "generator/run/run_context.h"
#include "generator/run/working_directory.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/generator/run/driver_run.h"

namespace {

class ProtectTest : public DriverRunTest {};

TEST_F(ProtectTest, NewBlocksAndTheirMarkerLines) {
    struct Case {
        const char* what;
        std::string driver;
        std::string expected;
    };
    // Marker lines repeat whatever surrounds the statement, including tabs and indentation. A
    // PROTECT that is never closed writes its begin marker and its text but no end marker.
    const Case cases[] = {
        {"PROTECTBLOCK: an empty block", "$PROTECTBLOCK \"Tag\"$\n", "qpb_begin Tag \nqpb_end \n"},
        {"text around the statement is kept on both marker lines",
         "x // $PROTECTBLOCK \"Tag\"$ tail\n", "x // qpb_begin Tag  tail\nx // qpb_end  tail\n"},
        {"tabs on both marker lines", "$SETTABS 1$\n$PROTECTBLOCK \"Tag\"$\n",
         "\tqpb_begin Tag \n\tqpb_end \n"},
        {"PROTECT writes its default text literally",
         "  $PROTECT \"Tag\"$\n  default $x$ line\n  $END PROTECT$\nafter\n",
         "  qpb_begin Tag \n  default $x$ line\n  qpb_end \nafter\n"},
        {"PROTECT's end found in any case", "$PROTECT \"Tag\"$\nd\n$end protect$\n",
         "qpb_begin Tag \nd\nqpb_end \n"},
        {"PROTECT without END PROTECT", "$PROTECT \"Tag\"$\nd\n", "qpb_begin Tag \nd\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(output(c.driver), crlf(c.expected)) << c.what;
        EXPECT_TRUE(ui.messages().empty()) << c.what;
    }
    // The variable none is declared but empty, so there is no tag: message 217 appears, no marker
    // line is written, and the run goes on to the next line.
    EXPECT_EQ(output("$STRING none$\n$PROTECTBLOCK none$\nafter\n"), crlf("after\n"));
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{217});
    EXPECT_EQ(ui.messages()[0].text, "Incorrect syntax for PROTECTBLOCK statement");
}

TEST_F(ProtectTest, UserLinesAreCarriedOverAndEmptiedBlocksAreNew) {
    const std::string driver =
        "$PROTECTBLOCK \"One\"$\n$PROTECT \"Two\"$\ndefault two\n$END PROTECT$\n$PROTECT "
        "\"Three\"$\n"
        "default three\n$END PROTECT$\n";
    output(driver);
    // The user edits the file: two lines in One, Two replaced, Three emptied.
    writeFile(work("out.txt"),
              crlf("qpb_begin One \n  user a\n  user b\nqpb_end \nqpb_begin Two \nmine\nqpb_end \n"
                   "qpb_begin Three \nqpb_end \n"));
    // The false argument goes with runs that must find the out.txt already on disk. One keeps its
    // two added lines, Two keeps mine instead of its default, and Three, having no lines left,
    // gets its default text again.
    EXPECT_EQ(output(driver, false),
              crlf("qpb_begin One \n  user a\n  user b\nqpb_end \nqpb_begin Two \nmine\nqpb_end \n"
                   "qpb_begin Three \ndefault three\nqpb_end \n"));
    EXPECT_TRUE(std::filesystem::exists(backup("out.txt")));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ProtectTest, TagsAreMatchedIgnoringCaseAndLongLinesStayWhole) {
    const std::string longLine(400, 'u');
    // The old markers differ from the new ones in case, in the blank after them and in line ends.
    // The user line must still be found, and the new marker takes the driver's spelling, TAG.
    writeFile(work("out.txt"), "qpb_begin tag\n" + longLine + "\nqpb_end\n");
    EXPECT_EQ(output("$PROTECTBLOCK \"TAG\"$\n", false),
              crlf("qpb_begin TAG \n" + longLine + "\nqpb_end \n"));
}

// A block whose tag the new file no longer has (a renamed control) is kept in a commented
// section at the end, and stays there run after run until its tag comes back.
TEST_F(ProtectTest, BlocksWhoseTagVanishedAreKeptAtTheEnd) {
    // (The first line names both markers and opens no block.)
    writeFile(work("a.java"),
              "// code goes between qpb_begin and qpb_end\n"
              "class A {\n    // qpb_begin Old_clicked\n    user line\n"
              "    // qpb_end\n    // qpb_begin Kept\n    kept line\n    // qpb_end\n}\n");
    const std::string renamed =
        "$OUTPUT \"a.java\"$\nclass A {\n    // $PROTECTBLOCK \"Kept\"$\n"
        "    // $PROTECTBLOCK \"New_clicked\"$\n}\n";
    // Lines outside blocks come from the driver alone, so the old file's first line is gone. In
    // the section each kept line gets a slash-slash-blank leader before its own indentation: four
    // blanks before user line become five after the slashes.
    const std::string kept =
        "class A {\n    // qpb_begin Kept \n    kept line\n    // qpb_end \n"
        "    // qpb_begin New_clicked \n    // qpb_end \n}\n"
        "// qpb_orphans: blocks whose tag no longer occurs in this file. Move the lines you want to"
        " keep into their new block, then delete this section.\n"
        "// qpb_begin Old_clicked\n//     user line\n// qpb_end\n";
    run({{"main.sdv", renamed}});
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(outputText("a.java"), crlf(kept));
    // ASSERT rather than EXPECT, because the next lines index the first message and must not run
    // on an empty list.
    ASSERT_EQ(ui.ids(), std::vector<unsigned>{280});
    EXPECT_NE(ui.messages()[0].text.find("a.java"), std::string::npos) << ui.messages()[0].text;
    EXPECT_NE(ui.messages()[0].text.find("commented section at the end"), std::string::npos);

    // The next run carries the section once more, not twice.
    ui.messages().clear();
    run({{"main.sdv", renamed}});
    EXPECT_EQ(outputText("a.java"), crlf(kept));
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{280});

    // When the tag comes back, its lines return to their block without the comment leader.
    ui.messages().clear();
    run({{"main.sdv",
          "$OUTPUT \"a.java\"$\nclass A {\n    // $PROTECTBLOCK \"Kept\"$\n"
          "    // $PROTECTBLOCK \"Old_clicked\"$\n}\n"}});
    EXPECT_EQ(outputText("a.java"),
              crlf("class A {\n    // qpb_begin Kept \n    kept line\n    // qpb_end \n"
                   "    // qpb_begin Old_clicked \n    user line\n    // qpb_end \n}\n"));
    // With Old_clicked back in the driver no block is left over, so both the section and message
    // 280 are gone.
    EXPECT_TRUE(ui.messages().empty());
}

// At the second OUTPUT the file on disk is already this run's own first version. Backing it up
// again would replace the user's original, which a restore after a cancelled run depends on.
TEST_F(ProtectTest, WritingAFileTwiceKeepsItsOriginalBackup) {
    writeFile(work("a.txt"), "qpb_begin T\nuser code\nqpb_end\n");
    run({{"main.sdv",
          "$OUTPUT \"a.txt\"$\nfirst\n$PROTECTBLOCK \"T\"$\n$OUTPUT "
          "\"a.txt\"$\nsecond\n$PROTECTBLOCK \"T\"$\n"}});
    EXPECT_EQ(lastResult, 1);
    // The second OUTPUT starts the file over, so first is gone, but the user's block is still
    // filled from the previous version.
    EXPECT_EQ(outputText("a.txt"), crlf("second\nqpb_begin T \nuser code\nqpb_end \n"));
    EXPECT_EQ(readFile(backup("a.txt")), "qpb_begin T\nuser code\nqpb_end\n");
}

// File name and tag are the same in both directories, so a backup found by file name alone would
// put one's code into the wrong file.
TEST_F(ProtectTest, SameNamesInTwoDirectoriesKeepTheirOwnBackups) {
    std::filesystem::create_directories(work("one"));
    std::filesystem::create_directories(work("two"));
    writeFile(work("one/a.txt"), "qpb_begin T\none's code\nqpb_end\n");
    writeFile(work("two/a.txt"), "qpb_begin T\ntwo's code\nqpb_end\n");
    run({{"main.sdv",
          "$OUTPUT \"one/a.txt\"$\n$PROTECTBLOCK \"T\"$\n$OUTPUT \"two/a.txt\"$\n"
          "$PROTECTBLOCK \"T\"$\n"}});
    EXPECT_EQ(outputText("one/a.txt"), crlf("qpb_begin T \none's code\nqpb_end \n"));
    EXPECT_EQ(outputText("two/a.txt"), crlf("qpb_begin T \ntwo's code\nqpb_end \n"));
}

// The previous version of an output path is remembered between the blocks of one file: the
// answer follows a change of the current directory and a file added to the run.
TEST_F(ProtectTest, ThePreviousVersionIsTheOneOfThePathInTheCurrentDirectory) {
    std::filesystem::create_directories(work("one"));
    std::filesystem::create_directories(work("two"));
    writeFile(work("one/a.txt"), "qpb_begin T\none's code\nqpb_end\n");
    writeFile(work("two/a.txt"), "qpb_begin T\ntwo's code\nqpb_end\n");
    writeFile(work("two/b.txt"), "qpb_begin T\nb's code\nqpb_end\n");
    // Entry 0 of previousLines is the begin marker and entry 1 the user's line. A missing file or
    // a shorter list gives "(none)", so a failed lookup shows up as a plain mismatch instead of a
    // null access.
    const auto firstLine = [](const GeneratedFile* file) {
        return file && file->previousLines.size() > 1 ? std::string(file->previousLines[1])
                                                      : std::string("(none)");
    };
    RunContext run;
    // The directory is set first and then entered, since relative names such as a.txt are looked
    // up against the directory that is current at the time.
    const auto enter = [](const std::string& directory) {
        workingDirectory = directory;
        enterWorkingDirectory();
    };
    enter(work("one"));
    ASSERT_TRUE(backUpBeforeOutput(run, "a.txt"));
    noteWrittenFile(run.files, "a.txt");
    EXPECT_EQ(firstLine(backupOf(run.files, "a.txt")), "one's code");

    enter(work("two"));
    // The answer remembered for a.txt in one must not be reused here: this a.txt has not been
    // backed up yet, so there is no previous version to give.
    EXPECT_EQ(backupOf(run.files, "a.txt"), nullptr);
    ASSERT_TRUE(backUpBeforeOutput(run, "a.txt"));
    EXPECT_EQ(firstLine(backupOf(run.files, "a.txt")), "two's code");
    // b.txt exists on disk, but it has no entry until it is backed up. This null answer must not
    // be remembered either, or the lookup after the backup would miss the new entry.
    EXPECT_EQ(backupOf(run.files, "b.txt"), nullptr);
    ASSERT_TRUE(backUpBeforeOutput(run, "b.txt"));
    EXPECT_EQ(firstLine(backupOf(run.files, "b.txt")), "b's code");

    enter(work("one"));
    EXPECT_EQ(firstLine(backupOf(run.files, "a.txt")), "one's code");
    // Only two/b.txt was backed up, so the same name has no previous version in one.
    EXPECT_EQ(backupOf(run.files, "b.txt"), nullptr);
    // The entries are one/a.txt, two/a.txt and two/b.txt; going back to one adds none.
    EXPECT_EQ(run.files.generatedFiles.size(), 3u);
}

TEST_F(ProtectTest, TagsBelongToTheirOwnFile) {
    // Both files use tag T, but second.txt had no such block before, so it must get the default
    // text and not first's code.
    writeFile(work("first.txt"), "qpb_begin T\nfirst's code\nqpb_end\n");
    writeFile(work("second.txt"), "no blocks yet\n");
    run({{"main.sdv",
          "$OUTPUT \"first.txt\"$\n$PROTECTBLOCK \"T\"$\n$OUTPUT \"second.txt\"$\n"
          "$PROTECT \"T\"$\ndefault\n$END PROTECT$\n"}});
    EXPECT_EQ(outputText("second.txt"), crlf("qpb_begin T \ndefault\nqpb_end \n"));
}

TEST_F(ProtectTest, AFailedBackupAsksBeforeTheFileIsEmptied) {
    // The directory does not exist, so the backup fails. The setting stays for both runs below,
    // and the question comes up in each.
    options->setProperty("BackupDir", YxCString(dir.file("no/such/dir").c_str()));
    writeFile(work("a.txt"), "precious\n");
    ui.answer(268, MessageButtonCancel);
    run({{"main.sdv", "$OUTPUT \"a.txt\"$\nnew\n"}});
    ASSERT_EQ(ui.ids(), std::vector<unsigned>{268});
    EXPECT_NE(ui.messages()[0].text.find("Unable create backup file: "), std::string::npos);
    EXPECT_NE(ui.messages()[0].text.find(".\n\nBackup files are required to save protect block "
                                         "changes."),
              std::string::npos);
    // Cancel has to take effect before OUTPUT empties the file: the old text is untouched and the
    // run returns 0.
    EXPECT_EQ(outputText("a.txt"), "precious\n");
    EXPECT_EQ(lastResult, 0);

    ui.messages().clear();
    ui.answer(268, MessageButtonOk);
    run({{"main.sdv", "$OUTPUT \"a.txt\"$\nnew\n"}});
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{268});
    // With OK the run goes on without a backup, so the old text is overwritten and the run returns
    // 1.
    EXPECT_EQ(outputText("a.txt"), crlf("new\n"));
    EXPECT_EQ(lastResult, 1);
}

TEST_F(ProtectTest, CancelWithRestoreBringsBackEveryBackedUpFile) {
    // The two files have different line ends, so the checks below show that restoring brings back
    // the old bytes and does not rewrite the line ends.
    writeFile(work("a.txt"), "old a\n");
    writeFile(work("b.txt"), "old b\r\n");
    const std::string driver =
        "$OUTPUT \"a.txt\"$\nnew a\n$OUTPUT \"b.txt\"$\nnew b\n$OUTPUT \"c.txt\"$\nnew "
        "c\n$ABORT$\n";
    ui.answer(223, MessageButtonYes);
    EXPECT_EQ(run({{"main.sdv", driver}}), 0);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{223});
    EXPECT_EQ(ui.messages()[0].style, MessageStyleYesNo | MessageStyleQuestion);
    EXPECT_EQ(outputText("a.txt"), "old a\n");
    EXPECT_EQ(outputText("b.txt"), "old b\r\n");
    // c.txt had no earlier version to bring back, so the restore leaves the newly generated file
    // in place.
    EXPECT_EQ(outputText("c.txt"), crlf("new c\n"));

    ui.messages().clear();
    ui.answer(223, MessageButtonNo);
    run({{"main.sdv", driver}});
    // Answering No keeps what the aborted run had written so far.
    EXPECT_EQ(outputText("a.txt"), crlf("new a\n"));
}

TEST_F(ProtectTest, NoRestoreQuestionWithoutBackups) {
    // fresh.txt is new, so nothing was backed up: the abort still returns 0, but there is nothing
    // to ask about.
    EXPECT_EQ(run({{"main.sdv", "$OUTPUT \"fresh.txt\"$\nx\n$ABORT$\n"}}), 0);
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
