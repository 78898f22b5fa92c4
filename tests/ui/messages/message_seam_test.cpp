// The message seam: formatting by string id, the recording double and the cursor hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/messages/message_box.h"
#include "ui/messages/message_box_recorder.h"
#include "ui/messages/string_script.h"
#include "ui/messages/string_table.h"
#include "ui/messages/wait_cursor.h"

namespace {

TEST(MessageSeam, FormatsTheStringTableEntryWithItsArguments) {
    MessageBoxRecorder recorder;
    // Cancel differs from the recorder's unscripted OK, so getting it back shows that the scripted
    // answer reaches the caller.
    recorder.answerWith(MessageButtonCancel);
    const int button =
        messageBoxById(nullptr, 138, kMessageCaption, MessageStyleExclamation, "C:\\work\\a.apd");
    EXPECT_EQ(button, MessageButtonCancel);
    ASSERT_EQ(recorder.messages().size(), 1u);
    const MessageRequest& shown = recorder.messages()[0];
    EXPECT_EQ(shown.stringId, 138u);
    EXPECT_EQ(shown.text, "Unable to open file C:\\work\\a.apd");
    EXPECT_EQ(shown.caption, "Velsant");
    EXPECT_EQ(shown.style, 48u);
    EXPECT_EQ(shown.owner, nullptr);
}

TEST(MessageSeam, LongMessagesAreCutAtTheLimit) {
    MessageBoxRecorder recorder;
    const std::string longPath(400, 'p');
    messageBoxById(nullptr, 138, kMessageCaption, MessageStyleExclamation, longPath.c_str());
    // The 20 characters before %s and the 400 of the path make 420, which is over the limit.
    EXPECT_EQ(recorder.messages().at(0).text.size(), static_cast<size_t>(kMessageTextLimit));
}

TEST(MessageSeam, TheOwnerIsTheMainWindowWhenSet) {
    MessageBoxRecorder recorder;
    int window = 0;
    // The owner is just compared here and not used as a window, so the address of a local int will
    // do. It is cleared before the checks because the setting outlives the test and would point to
    // a dead variable.
    setApplicationMainWindow(&window);
    messageBoxById(applicationMainWindow(), 102, kMessageCaption, MessageStyleExclamation);
    setApplicationMainWindow(nullptr);
    EXPECT_EQ(recorder.messages().at(0).owner, &window);
    EXPECT_EQ(recorder.messages().at(0).text, "Attempt to read incompatible object file");
}

TEST(MessageSeam, AnUnknownIdGivesAnEmptyText) {
    MessageBoxRecorder recorder;
    EXPECT_EQ(stringById(64999), "");
    // An unknown id is still shown and recorded, with an empty text instead of a failure.
    messageBoxById(nullptr, 64999, kMessageCaption, MessageStyleExclamation);
    EXPECT_EQ(recorder.messages().at(0).text, "");
}

TEST(MessageSeam, TheWaitCursorIsShownForItsLifetime) {
    MessageBoxRecorder recorder;
    {
        WaitCursor busy;
        EXPECT_EQ(recorder.cursorCalls(), std::vector<bool>{true});
    }
    EXPECT_EQ(recorder.cursorCalls(), (std::vector<bool>{true, false}));
}

TEST(MessageSeam, StringScriptsAreParsed) {
    // Inside a quoted text a doubled quote stands for one, and the // line is dropped, so id 9 is
    // missing and the size is 2. The %s passes through untouched.
    const auto entries = parseStringScript(
        "STRINGTABLE\nBEGIN\n    7, \"Say \"\"hi\"\" %s\"\n  8,\"x\"\n// 9, \"no\"\nEND\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at(7), "Say \"hi\" %s");
    EXPECT_EQ(entries.at(8), "x");
}

TEST(MessageSeam, FormattedTextsAreWholeAndOnlyTheMessageBoxCutsThem) {
    MessageBoxRecorder recorder;
    const std::string longPath(400, 'p');
    // The cut belongs to messageBoxById: the same 420 characters come whole from
    // formatMessageById, and showMessageText passes its text on whole as well, under the id 0 it
    // was given.
    EXPECT_EQ(formatMessageById(138, longPath.c_str()), "Unable to open file " + longPath);
    EXPECT_EQ(showMessageText(nullptr, 0, "Whole " + longPath, "Caption", MessageStyleOk),
              MessageButtonOk);
    EXPECT_EQ(recorder.messages().at(0).text, "Whole " + longPath);
    EXPECT_EQ(recorder.messages().at(0).caption, "Caption");
    EXPECT_EQ(recorder.messages().at(0).stringId, 0u);
}

TEST(MessageSeam, TheRecorderAnswersAsScripted) {
    MessageBoxRecorder recorder;
    const unsigned question = MessageStyleYesNo | MessageStyleQuestion;
    // Unscripted: OK, and No to a Yes/No question.
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, MessageStyleOkCancel), MessageButtonOk);
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, question), MessageButtonNo);
    // The queue comes first, then the id's answer, then the fixed answer.
    recorder.answer(102, MessageButtonYes);
    // This answer is used up by one message: the first question below gets Cancel, the second
    // falls back to the Yes kept for id 102.
    recorder.answerNext(MessageButtonCancel);
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, question), MessageButtonCancel);
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, question), MessageButtonYes);
    // The fixed answer ranks last, so 102 still gets Yes, while 114, which has no answer of its
    // own, gets Cancel.
    recorder.answerWith(MessageButtonCancel);
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, question), MessageButtonYes);
    EXPECT_EQ(messageBoxById(nullptr, 114, kMessageCaption, question), MessageButtonCancel);
    // Clearing drops the answers as well as the recorded messages: the question gets the default
    // No again, and the id list holds the one message sent afterwards.
    recorder.clear();
    EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, question), MessageButtonNo);
    EXPECT_EQ(recorder.ids(), std::vector<unsigned>{102});
}

TEST(MessageSeam, AnInnerRecorderTakesOverUntilItEnds) {
    MessageBoxRecorder outer;
    {
        // The newest recorder gets the messages until it is destroyed, then the one before it does
        // again; 102 is therefore missing from the outer list. The nested scope ends the two in
        // reverse order of creation.
        MessageBoxRecorder inner;
        inner.answerWith(MessageButtonCancel);
        EXPECT_EQ(messageBoxById(nullptr, 102, kMessageCaption, MessageStyleOkCancel),
                  MessageButtonCancel);
        EXPECT_EQ(inner.ids(), std::vector<unsigned>{102});
    }
    messageBoxById(nullptr, 114, kMessageCaption, MessageStyleExclamation);
    EXPECT_EQ(outer.ids(), std::vector<unsigned>{114});
}

TEST(StringScript, DecodesEntriesAsTheResourceCompilerDoes) {
    struct Case {
        const char* line;
        const char* text;
    };
    // These texts are decoded twice, first by C++ and then by the parser, so a doubled backslash
    // here reaches the parser as one. Octal 101 is 64 + 1 = 65, the letter A, and hexadecimal 42
    // is 66, B. The ids 1, 01 and 0x1 all mean 1.
    const Case cases[] = {
        {"1, \"plain\"", "plain"},
        {"1, \"two\\n\\nlines\"", "two\n\nlines"},
        {"1, \"tab\\there\"", "tab\there"},
        {"1, \"back\\\\slash\"", "back\\slash"},
        {"1, \"quote \\\"q\\\" and \"\"d\"\"\"", "quote \"q\" and \"d\""},
        {"1, \"octal \\101 hex \\x42\"", "octal A hex B"},
        {"1, \"cr\\r bell\\a\"", "cr\r bell\a"},
        {"  1 \"no comma\"", "no comma"},
        {"0x1, \"hexadecimal id\"", "hexadecimal id"},
        {"01, \"a leading zero\"", "a leading zero"},
    };
    for (const Case& c : cases) {
        const StringEntries entries =
            parseStringScript(std::string("STRINGTABLE\nBEGIN\n") + c.line + "\nEND\n");
        ASSERT_EQ(entries.count(1), 1u) << c.line;
        EXPECT_EQ(entries.at(1), c.text) << c.line;
    }
}

TEST(StringScript, NamesComeFromDefinesAndIncludedHeaders) {
    const std::string root = VELSANT_SOURCE_ROOT;
    // The first entry has a known name but stands before the table, so it is ignored. sameId is
    // followed through localId to 7, the header gives 138 for msgCannotOpenObjectFile, and a name
    // without a definition drops its entry without stopping the parse. Braces serve as BEGIN and
    // END.
    const StringEntries entries = parseStringScript(
        "#include \"objects/object_message_ids.h\"\n"
        "#define localId 7\n"
        "#define sameId localId\n"
        "msgCannotOpenObjectFile, \"outside any table\"\n"
        "STRINGTABLE\n{\n"
        "    msgCannotOpenObjectFile, \"by name\"\n"
        "    sameId, \"by a local name\"\n"
        "    unknownName, \"left out\"\n"
        "}\n",
        root);
    EXPECT_EQ(entries, (StringEntries{{7, "by a local name"}, {138, "by name"}}));
    // Without an include root nothing is included and the header's names stay unknown.
    EXPECT_EQ(parseStringScript("#include \"objects/object_message_ids.h\"\nSTRINGTABLE\nBEGIN\n"
                                "msgCannotOpenObjectFile, \"x\"\nEND\n")
                  .size(),
              0u);
}

TEST(StringScript, TheProgramsScriptHoldsEverySubsystemsEntries) {
    const StringEntries entries = readStringScript(
        std::string(VELSANT_SOURCE_ROOT) + "/resources/strings/strings.rc", VELSANT_SOURCE_ROOT);
    EXPECT_EQ(entries.at(138), "Unable to open file %s");
    EXPECT_EQ(entries.at(268),
              "Unable create backup file: %s.\n\nBackup files are required to "
              "save protect block changes.");
    EXPECT_EQ(entries.at(9999), "Velsant string table");
    // A script that cannot be opened gives an empty result, not an exception.
    EXPECT_TRUE(
        readStringScript(std::string(VELSANT_SOURCE_ROOT) + "/no/such.rc", VELSANT_SOURCE_ROOT)
            .empty());
}

}  // namespace
