// The message seam: formatting by string id, the recording double and the cursor hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/message_box.h"
#include "ui/message_box_recorder.h"
#include "ui/string_script.h"
#include "ui/wait_cursor.h"

namespace {

TEST(MessageSeam, FormatsTheStringTableEntryWithItsArguments) {
    MessageBoxRecorder recorder;
    // The answer is set before the call, because the recorder returns it in place of a user's
    // click.
    recorder.answerWith(MessageButtonCancel);
    const int button = messageBoxById(nullptr, 138, kMessageCaption, MessageStyleExclamation,
                                      "C:\\work\\a.apd");
    EXPECT_EQ(button, MessageButtonCancel);
    ASSERT_EQ(recorder.messages().size(), 1u);
    const MessageRequest& shown = recorder.messages()[0];
    // The request keeps the id beside the finished text, so a test can check either one.
    EXPECT_EQ(shown.stringId, 138u);
    EXPECT_EQ(shown.text, "Unable to open file C:\\work\\a.apd");
    EXPECT_EQ(shown.caption, "Velsant");
    EXPECT_EQ(shown.style, 48u);
    EXPECT_EQ(shown.owner, nullptr);
}

TEST(MessageSeam, LongMessagesAreCutAtTheLimit) {
    MessageBoxRecorder recorder;
    // The fixed words before the path add 20 characters, 420 in all, so the test only holds for a
    // limit of at most 420.
    const std::string longPath(400, 'p');
    messageBoxById(nullptr, 138, kMessageCaption, MessageStyleExclamation, longPath.c_str());
    EXPECT_EQ(recorder.messages().at(0).text.size(), static_cast<size_t>(kMessageTextLimit));
}

TEST(MessageSeam, TheOwnerIsTheMainWindowWhenSet) {
    MessageBoxRecorder recorder;
    // The recorder only keeps the owner's address, so the address of any variable can stand for a
    // window.
    int window = 0;
    setApplicationMainWindow(&window);
    messageBoxById(applicationMainWindow(), 102, kMessageCaption, MessageStyleExclamation);
    // The main window is a global setting and must not keep pointing at this local variable.
    setApplicationMainWindow(nullptr);
    EXPECT_EQ(recorder.messages().at(0).owner, &window);
    EXPECT_EQ(recorder.messages().at(0).text, "Attempt to read incompatible object file");
}

TEST(MessageSeam, AnUnknownIdGivesAnEmptyText) {
    MessageBoxRecorder recorder;
    EXPECT_EQ(stringById(64999), "");
    messageBoxById(nullptr, 64999, kMessageCaption, MessageStyleExclamation);
    EXPECT_EQ(recorder.messages().at(0).text, "");
}

TEST(MessageSeam, TheWaitCursorIsShownForItsLifetime) {
    MessageBoxRecorder recorder;
    {
        WaitCursor busy;
        EXPECT_EQ(recorder.cursorCalls(), std::vector<bool>{true});
    }
    // The inner block has ended, and the cursor's destructor reported false.
    EXPECT_EQ(recorder.cursorCalls(), (std::vector<bool>{true, false}));
}

TEST(MessageSeam, StringScriptsAreParsed) {
    // A doubled quote inside a string becomes a single one, the blank after the comma is optional,
    // and the entry for 9 is skipped because its line is a comment.
    const auto entries = parseStringScript(
        "STRINGTABLE\nBEGIN\n    7, \"Say \"\"hi\"\" %s\"\n  8,\"x\"\n// 9, \"no\"\nEND\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at(7), "Say \"hi\" %s");
    EXPECT_EQ(entries.at(8), "x");
}

}  // namespace
