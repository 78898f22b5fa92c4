// The message catalogue, the error classes and the replaceable handler.
#include <gtest/gtest.h>

#include <string>

#include "foundation/yxerror.h"
#include "foundation/yxlinklist.h"
#include "tests/foundation/trap_errors.h"

namespace {

TEST(Catalogue, RecordsOfTheLibrary) {
    // Each row pins one record. The texts are formats, so the number, order and type of the
    // arguments passed with an entry have to fit its placeholders.
    struct Case {
        const YxCatalogEntry* entry;
        const char* domain;
        uint32_t number;
        const char* text;
    } cases[] = {
        {&yxBadRegularExpression, "yxtools6.0", 8193,
         "[BADRE] Attempt to use invalid regular expression"},
        {&yxIndexOutOfRange, "yxtools6.0", 8197, "[INDEX] Index (%u) out of range [0->%u]"},
        {&yxIllegalSubstring, "yxtools6.0", 8208,
         "[SUBSTRING] Illegal substring (%d, %u) from %u element YxCString"},
        {&yxIllegalIndex, "yxtools6.0", 8211,
         "[INDEXERR] Illegal Index (%u) for collection with %u elements"},
        {&yxNoMemory, "yxcore6.0", 4101, "[NOMEM] No memory"},
        {&yxStreamSyntax, "yxcore6.0", 4106,
         "[SYNSTREAM] Syntax error in input stream: expected %s, got %s"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.entry->domain, c.domain);
        EXPECT_EQ(c.entry->number, c.number);
        EXPECT_STREQ(c.entry->text, c.text);
        // An entry's handle points back at the entry itself.
        EXPECT_EQ(c.entry->handle, c.entry);
    }
}

TEST(ErrorText, FormatsCopiesAndAssigns) {
    YxErrorText text(yxIndexOutOfRange, 7u, 3u);
    EXPECT_STREQ(text.text(), "[INDEX] Index (7) out of range [0->3]");
    YxErrorText copy(text);
    // The copy has a buffer of its own, so either object can be destroyed without harming the
    // other.
    EXPECT_NE(copy.text(), text.text());
    EXPECT_STREQ(copy.text(), text.text());
    YxErrorText other("plain");
    other = text;
    // Self-assignment: releasing the old text before copying would lose the very text to be
    // copied.
    other = other;
    EXPECT_STREQ(other.text(), "[INDEX] Index (7) out of range [0->3]");
}

TEST(ErrorClasses, OwnershipOfTexts) {
    const char* fixed = "fixed text";
    YxError copied(fixed);
    EXPECT_NE(copied.text(), fixed);
    EXPECT_STREQ(copied.text(), fixed);
    // With 0 as second argument the error keeps the caller's pointer, so that text must outlive
    // the error and its copies. Without it the error makes its own copy, and copying such an error
    // duplicates the text again.
    YxError borrowed(fixed, 0);
    EXPECT_EQ(borrowed.text(), fixed);
    YxError sharesBorrowed(borrowed);
    EXPECT_EQ(sharesBorrowed.text(), fixed);
    YxError copiesOwned(copied);
    EXPECT_NE(copiesOwned.text(), copied.text());
    YxMemoryError memory(12);
    // The text is the catalogue's own pointer, so reporting exhausted memory needs no further
    // memory for a message.
    EXPECT_EQ(memory.text(), yxNoMemory.text);
    EXPECT_EQ(memory.value(), 12u);
    YxMemoryError memoryCopy(memory);
    EXPECT_EQ(memoryCopy.text(), yxNoMemory.text);
    // The YxErrorText is gone at the end of this statement, so the range error must hold its own
    // copy for the read below.
    YxRangeError range(YxErrorText(yxIllegalIndex, 1u, 2u));
    YxLogicError& logic = range;
    EXPECT_STREQ(logic.text(), "[INDEXERR] Illegal Index (1) for collection with 2 elements");
}

std::string lastText;
int calls = 0;
void recordError(YxError& error) {
    // Copied into a string because the text may belong to the error, which need not outlive the
    // call.
    lastText = error.text();
    ++calls;
}

TEST(ErrorHandler, ReplaceableAndReturning) {
    YxErrorHandler previous = setErrorHandler(recordError);
    EXPECT_EQ(previous, &defaultErrorHandler);
    calls = 0;
    YxInputError input("bad input");
    input.raise();
    EXPECT_EQ(lastText, "bad input");
    raiseLogicError(yxBadRegularExpression);
    EXPECT_EQ(lastText, "[BADRE] Attempt to use invalid regular expression");
    raiseInputError(yxStreamSyntax, "\"", "5");
    EXPECT_EQ(lastText, "[SYNSTREAM] Syntax error in input stream: expected \", got 5");
    // A check goes on after a handler that returns.
    YxPtrArray array(2);
    array.boundsCheck(9);
    EXPECT_EQ(lastText, "[INDEXERR] Illegal Index (9) for collection with 2 elements");
    // One call each for raise, raiseLogicError, raiseInputError and the failed bounds check.
    EXPECT_EQ(calls, 4);
    // The handler is global, so the default goes back for later tests.
    EXPECT_EQ(setErrorHandler(previous), &recordError);
}

#if !defined(_WIN32)
// Natively the default handler writes the message to stderr and ends with exit code 1. (The
// Win32 build shows a task-modal message box instead, which a test cannot close.)
TEST(ErrorHandlerDeathTest, DefaultHandlerEndsTheProgram) {
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which suits a process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Index 5 is the first invalid one for five elements. The pattern is matched against the
    // child's stderr.
    EXPECT_EXIT(
        {
            YxPtrArray array(5);
            array.boundsCheck(5);
        },
        ::testing::ExitedWithCode(1),
        "Fatal Error.*\\[INDEXERR\\] Illegal Index \\(5\\) for collection with 5 elements");
    EXPECT_EXIT(
        {
            YxError error("plain message");
            defaultErrorHandler(error);
        },
        ::testing::ExitedWithCode(1), "plain message");
}
#endif

}  // namespace
