/*
 * Checks the calls through which a generator run talks to its user: error texts, plain messages,
 * the spinner, the progress line and the string table. The tests begin with a ScriptedUi, which
 * records what is shown and supplies the answers. Errors take no run as an argument; they reach
 * the progress of the RunContext that is alive, and a Cancel is noted there. The spinner position
 * and the main window are shared state that outlives a test's objects, so the tests concerned set
 * them themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "generator/run/generator_messages.h"
#include "generator/run/run_context.h"
#include "tests/generator/support/scripted_ui.h"

namespace {

TEST(GeneratorSeamTest, ErrorsShowTheWholeFormattedTextAndCancelOnCancel) {
    ScriptedUi ui;
    auto run = std::make_unique<RunContext>();
    GenerationProgress& progress = run->progress;
    // 400 characters, so that a small formatting buffer of fixed size would cut the name and fail
    // the comparison below.
    const std::string longName(400, 'n');
    showGeneratorError(263, longName.c_str());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "No source driver found in lib with name: " + longName);
    EXPECT_EQ(ui.messages()[0].style, MessageStyleOkCancel | MessageStyleExclamation);
    EXPECT_EQ(progress.cancelled, 0);

    ui.answerNext(MessageButtonCancel);
    showGeneratorText("complete text");
    EXPECT_EQ(ui.messages()[1].text, "complete text");
    EXPECT_EQ(progress.cancelled, 1);
    // This message is not answered with Cancel, and cancelled stays 1: a later OK does not take a
    // cancel back.
    showGeneratorError(201);
    EXPECT_EQ(progress.cancelled, 1);
    // progress refers into the run, so it must not be read from here on.
    run.reset();
    // Outside a run a Cancel cancels nothing.
    ui.answerNext(MessageButtonCancel);
    showGeneratorError(201);
}

TEST(GeneratorSeamTest, PlainMessagesAnswerTheirButton) {
    ScriptedUi ui;
    // The answer is bound to id 223; message 262 below still gets OK.
    ui.answer(223, MessageButtonYes);
    EXPECT_EQ(showGeneratorMessage(223, MessageStyleYesNo | MessageStyleQuestion),
              MessageButtonYes);
    EXPECT_EQ(showGeneratorMessage(262, MessageStyleOk, "lib.dlb"), MessageButtonOk);
    EXPECT_EQ(ui.messages()[1].text, "Unable to open source driver library: lib.dlb");
    EXPECT_EQ(formatMessageById(268, "b.txt"),
              "Unable create backup file: b.txt.\n\nBackup files are required to save protect "
              "block changes.");
}

TEST(GeneratorSeamTest, MessagesGoOverTheMainWindowUnderTheCaption) {
    ScriptedUi ui;
    int window = 0;
    setApplicationMainWindow(&window);
    showGeneratorError(201);
    showGeneratorMessage(262, MessageStyleOk, "lib.dlb");
    // Reset before the assertion, which could leave the test early and keep the address of a dead
    // local.
    setApplicationMainWindow(nullptr);
    ASSERT_EQ(ui.ids(), (std::vector<unsigned>{201, 262}));
    for (const MessageRequest& shown : ui.messages()) {
        EXPECT_EQ(shown.owner, &window);
        EXPECT_EQ(shown.caption, "Velsant");
    }
}

TEST(GeneratorSeamTest, SpinnerHasFiveStepsAndKeepsItsPlace) {
    ScriptedUi ui;
    // The position outlives a GenerationProgress, so it is put to a known start here.
    spinnerPosition = 0;
    GenerationProgress first;
    for (int i = 0; i < 6; ++i) {
        first.turnSpinner();
    }
    // The sixth turn wrapped round to "|"; a new object goes on with "/" instead of starting over.
    GenerationProgress second;
    second.turnSpinner();
    EXPECT_EQ(ui.spinnerSteps, (std::vector<std::string>{"|", "/", "-", "\\", "", "|", "/"}));
}

TEST(GeneratorSeamTest, ProgressShowsTheOutputFileAndCancelStays) {
    ScriptedUi ui;
    GenerationProgress progress;
    EXPECT_TRUE(progress.outputFile.empty());
    progress.showOutputFile("Main.java");
    progress.showOutputFile("About.java");
    EXPECT_EQ(progress.outputFile, "About.java");
    EXPECT_EQ(ui.progressFiles, (std::vector<std::string>{"Generating File: Main.java",
                                                          "Generating File: About.java"}));
    progress.cancel();
    // cancelled is a flag, not a counter: two calls leave 1.
    progress.cancel();
    EXPECT_EQ(progress.cancelled, 1);
}

TEST(GeneratorSeamTest, StringTableHoldsTheGeneratorMessages) {
    ScriptedUi ui;
    const unsigned ids[] = {116, 124, 125, 200, 201, 212, 213, 217, 219, 220, 223, 224,
                            225, 227, 229, 232, 233, 234, 235, 239, 240, 242, 243, 244,
                            245, 249, 251, 252, 254, 258, 261, 262, 263, 264, 268, 280};
    for (unsigned id : ids) {
        EXPECT_FALSE(stringById(id).empty()) << id;
    }
    // Compared letter for letter, including the two blanks between the sentences.
    EXPECT_EQ(stringById(201),
              "Unbalanced delimiters.  Use the SETDELIMITER statement to change delimiters.");
    EXPECT_EQ(stringById(251), "Inavlid user-defined container variable");
}

}  // namespace
