/*
 * Checks how a line of text is cut into tokens, how the statement between two delimiters gets its
 * code, and how finished records are kept per line. Keywords are matched under a comparison mode
 * shared by the whole process: 1 compares exactly, 0 ignores case, so the same text can be a
 * statement in one mode and an inline value in the other. Problems come back as message numbers in
 * the fixture's scripted user interface, which no call receives as an argument. The keyword table
 * is checked against a plain search of its rows, so new rows are covered without editing the
 * tests.
 */
#include "generator/language/statement.h"

#include <gtest/gtest.h>

#include "generator/language/name_compare.h"
#include "generator/run/run_settings.h"
#include "tests/generator/support/scripted_ui.h"

namespace {

class StatementTest : public ::testing::Test {
protected:
    // The mode outlives a test, so a test that sets 0 would change the next one.
    // KeywordsFollowTheComparisonMode, for one, starts out relying on mode 1.
    void TearDown() override { setNameCompareMode(1); }
    ScriptedUi ui;
};

// Blanks and commas separate tokens and are dropped, while comparison operators, "=" and "!"
// become tokens of their own. Two-character operators are taken first, so "a<=>b" gives "<=" and
// then ">". Inside quotes or parentheses nothing splits, which keeps "SubStr(a, 1, 2)" whole; a
// quoted ")" does not close a call.
TEST_F(StatementTest, TokenizerSplitsWordsOperatorsQuotesAndCalls) {
    struct Case {
        const char* text;
        TokenList tokens;
    };
    const Case cases[] = {
        {"A=B", {"A", "=", "B"}},
        {"A = B", {"A", "=", "B"}},
        {"A==B", {"A", "==", "B"}},
        {"a != b <= c >= d < e > f", {"a", "!=", "b", "<=", "c", ">=", "d", "<", "e", ">", "f"}},
        {"!x", {"!", "x"}},
        {"Name, Other", {"Name", "Other"}},
        {"\t  lead  and trail \t", {"lead", "and", "trail"}},
        {"\"a, b\" c", {"\"a, b\"", "c"}},
        {"\"x = y\"", {"\"x = y\""}},
        {"SubStr(a, 1, 2) + b", {"SubStr(a, 1, 2)", "+", "b"}},
        {"f(g(a, b), \")\") x", {"f(g(a, b), \")\")", "x"}},
        {"arr(1).Name", {"arr(1).Name"}},
        {"", {}},
        {" , ,", {}},
        // An unclosed call or quote keeps the rest of the text in one token, blanks and all; a
        // stray closing parenthesis does the same, as the nesting count goes below zero.
        {"f(a, b c", {"f(a, b c"}},
        {"\"open, x = y", {"\"open, x = y"}},
        {"a) b, c", {"a) b, c"}},
        {"x=(y) =z", {"x", "=", "(y)", "=", "z"}},
        {"a<=>b", {"a", "<=", ">", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tokenizeStatement(c.text), c.tokens) << c.text;
    }
    // The overload with a list adds to what is already there and does not clear it first.
    TokenList appended{"first"};
    tokenizeStatement(appended, "second third");
    EXPECT_EQ(appended, (TokenList{"first", "second", "third"}));
}

// The length counts the characters between the delimiters: "$Count = 3$" gives 9. A single
// character between them is refused with 201, while two, as in "$ix$", pass as an inline value.
// "$$" makes a comment at the start of a line, even with an odd number of delimiters, but not
// after other text. When a line holds several statements, the first one decides, so "$ELSE$
// $RETURN$" has length 4.
TEST_F(StatementTest, RecogniserGivesCodeLengthTokensAndOutputLine) {
    // The lower-case "$if a == b$" row is an If statement only when case is ignored.
    setNameCompareMode(0);
    struct Case {
        const char* text;
        int code;
        int length;
        int outputLine;
        std::vector<unsigned> messages;
    };
    const Case cases[] = {
        {"$$ anything $ at all\n", StatementComment, 0, 0, {}},
        {"plain text\n", StatementUnrecognised, 0, 1, {}},
        {"odd $ count\n", StatementUnrecognised, 0, 1, {201}},
        {"$i$\n", StatementUnrecognised, 1, 1, {201}},
        {"text $$ note\n", StatementUnrecognised, 0, 1, {201}},
        {"$ix$\n", StatementInlineValue, 2, 1, {}},
        {"$LOOP A$\n", StatementUnrecognised, 6, 1, {242}},
        {"$Count = 3$\n", StatementAssignment, 9, 0, {}},
        {"$Count == 3$\n", StatementInlineValue, 10, 1, {}},
        {"$if a == b$\n", StatementIf, 9, 0, {}},
        {"$   $\n", StatementUnrecognised, 3, 1, {201}},
        {"x $OUTPUT \"a.java\"$ y\n", StatementOutput, 15, 0, {}},
        {"$LIST w USING a.b w.Name$\n", StatementList, 23, 1, {}},
        {"$PROTECTBLOCK Tag$\n", StatementProtectBlock, 16, 1, {}},
        {"$PROTECT Tag$\n", StatementProtect, 11, 1, {}},
        {"$END LOOP$\n", StatementEnd, 8, 0, {}},
        {"$ELSE$ $RETURN$\n", StatementElse, 4, 0, {}},
        {"$COMMENT$\n", StatementComment, 7, 0, {}},
        {"$ABORT$\n", StatementAbort, 5, 0, {}},
        {"$SETTABS 2$\n", StatementSetTabs, 9, 0, {}},
    };
    for (const Case& c : cases) {
        // Messages pile up in the interface, so without this each row would also see those of the
        // rows before it.
        ui.messages().clear();
        const StatementRecord record(c.text);
        EXPECT_EQ(record.code, c.code) << c.text;
        EXPECT_EQ(record.length, c.length) << c.text;
        EXPECT_EQ(record.outputLine, c.outputLine) << c.text;
        EXPECT_EQ(ui.ids(), c.messages) << c.text;
    }
}

// The minimum includes the keyword itself. An entry with minimum 3 is tried as "$KEY t1 t2$",
// which must pass silently, and then as "$KEY t1$", which must give 242 and no code. The table
// ends at the row with an empty keyword.
TEST_F(StatementTest, EveryTableKeywordIsRecognisedWithItsMinimumTokens) {
    setNameCompareMode(0);
    for (const StatementEntry* entry = statementTable; entry->keyword[0]; ++entry) {
        std::string text = std::string("$") + entry->keyword;
        for (int i = 1; i < entry->minimumTokens; ++i) {
            text += " t" + std::to_string(i);
        }
        ui.messages().clear();
        EXPECT_EQ(StatementRecord(text + "$\n").code, entry->code) << text;
        EXPECT_TRUE(ui.messages().empty()) << text;
        if (entry->minimumTokens > 1) {
            // The closing delimiter is not yet part of the text, so cutting at the last blank
            // removes exactly one token. A minimum above 1 guarantees that there is a blank to
            // find.
            const size_t lastBlank = text.rfind(' ');
            const StatementRecord tooFew(text.substr(0, lastBlank) + "$\n");
            EXPECT_EQ(tooFew.code, StatementUnrecognised) << text;
            EXPECT_EQ(ui.ids(), std::vector<unsigned>{242}) << text;
        }
    }
}

TEST_F(StatementTest, KeywordsFollowTheComparisonMode) {
    EXPECT_EQ(StatementRecord("$if a == b$").code, StatementInlineValue);
    setNameCompareMode(0);
    EXPECT_EQ(StatementRecord("$if a == b$").code, StatementIf);
    EXPECT_EQ(StatementRecord("$Output x$").code, StatementOutput);
}

// The records are temporaries: constructing one is enough to report, and the messages outlast it.
TEST_F(StatementTest, MessagesCarryTheirTexts) {
    StatementRecord("$i$");
    StatementRecord("$LOOP A$");
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text,
              "Unbalanced delimiters.  Use the SETDELIMITER statement to change delimiters.");
    EXPECT_EQ(ui.messages()[0].style, MessageStyleOkCancel | MessageStyleExclamation);
    EXPECT_EQ(ui.messages()[1].text, "Incorrect number of parameters for statement");
}

// The keyword texts belong to each RunSettings object, so changing one leaves a new object with
// "$". A record knows only the delimiter passed to it: under "#", the text "$END IF$" has no
// delimiter at all and counts as plain output.
TEST_F(StatementTest, DelimiterRewritesTheBlockKeywords) {
    RunSettings settings;
    settings.changeDelimiter('#');
    EXPECT_EQ(settings.delimiter, '#');
    EXPECT_EQ(settings.keywords.elseLine, "#ELSE#");
    EXPECT_EQ(settings.keywords.ifClose, " IF#");
    EXPECT_EQ(settings.keywords.endBlank, "#END ");
    EXPECT_EQ(settings.keywords.protectClose, "PROTECT#");
    EXPECT_EQ(StatementRecord("#END IF#", settings.delimiter).code, StatementEnd);
    EXPECT_EQ(StatementRecord("$END IF$", settings.delimiter).code, StatementUnrecognised);
    EXPECT_EQ(StatementRecord("$END IF$", settings.delimiter).outputLine, 1);
    const RunSettings fresh;
    EXPECT_EQ(fresh.keywords.elseLine, "$ELSE$");
    EXPECT_EQ(fresh.keywords.caseOpen, "$CASE");
}

// A result of 0 covers both a line without delimiters and one with an odd number; only message 201
// tells them apart.
TEST_F(StatementTest, DelimiterCounting) {
    EXPECT_EQ(countCharacter("a$b$c$", '$'), 3);
    EXPECT_EQ(checkDelimiters("none"), 0);
    EXPECT_EQ(checkDelimiters("$a$ $b$"), 1);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(checkDelimiters("$a$ $"), 0);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{201});
}

// The recogniser's search of the keyword rows in order, as a reference for the keyword table.
const StatementEntry* keywordBySearch(const std::string& token) {
    // The comparison follows the current mode, so this reference changes its answers together with
    // the table under test.
    for (const StatementEntry* entry = statementTable; entry->keyword[0]; ++entry) {
        if (namesEqual(token, entry->keyword)) {
            return entry;
        }
    }
    return nullptr;
}

// The made-up tokens are near misses: cut or lengthened keywords, bytes above 127, an embedded
// NUL, and "@", "`" and "{", which lie just outside the ASCII letter ranges and could slip through
// careless case folding.
TEST_F(StatementTest, KeywordTableFindsWhatASearchOfTheRowsFinds) {
    std::vector<std::string> tokens = {
        "",    "I",      "IFF",     "XIF", "if ", "PROTECT", "PROTECTB",     "Protectblock",
        "eNd", "\xC9ND", "END\xFF", "{ND", "@ND", "`ND",     "SETDELIMITERS"};
    // The explicit length keeps the NUL inside the token; without it the string would end after
    // "E".
    tokens.push_back(std::string("E\0ND", 4));
    tokens.push_back("setdelimiter" + std::string(40, 'x'));
    for (const StatementEntry* entry = statementTable; entry->keyword[0]; ++entry) {
        std::string lower = entry->keyword;
        for (char& c : lower) {
            // This arithmetic gives a lower-case letter only for A to Z. Another character would
            // still make a valid probe, since both look-ups get the same token.
            c = static_cast<char>(c - 'A' + 'a');
        }
        tokens.push_back(entry->keyword);
        tokens.push_back(lower);
        tokens.push_back(lower.substr(0, 1) + (entry->keyword + 1));
    }
    for (const int exact : {1, 0}) {
        setNameCompareMode(exact);
        for (const std::string& token : tokens) {
            // Pointers are compared, so both look-ups must reach the same row, or both none.
            EXPECT_EQ(keywordEntry(token), keywordBySearch(token)) << token << " exact " << exact;
        }
    }
    setNameCompareMode(1);
    EXPECT_EQ(keywordEntry("LOOP")->code, StatementLoop);
    EXPECT_EQ(keywordEntry("loop"), nullptr);
}

// A record is kept under its offset, delimiter and mode. Comparing addresses shows that a second
// request returns the kept record, and the references taken early are used again after later
// calls, so adding records must not move the old ones.
TEST_F(StatementTest, LineStatementsAreKeptPerOffsetDelimiterAndMode) {
    const std::string line = "$if a == b$ #END IF# $ab$\n";
    LineStatements statements;
    std::unique_ptr<StatementRecord> spare;
    const StatementRecord& exact = statements.recognised(line, 0, '$', spare);
    EXPECT_EQ(exact.code, StatementInlineValue);
    EXPECT_EQ(&statements.recognised(line, 0, '$', spare), &exact) << "kept";
    setNameCompareMode(0);
    const StatementRecord& folded = statements.recognised(line, 0, '$', spare);
    EXPECT_EQ(folded.code, StatementIf);
    setNameCompareMode(1);
    EXPECT_EQ(&statements.recognised(line, 0, '$', spare), &exact)
        << "a record made under the other mode stays as it was";
    EXPECT_EQ(folded.code, StatementIf);

    // The same line under another delimiter, and a later statement by its offset.
    EXPECT_EQ(statements.recognised(line, 0, '#', spare).code, StatementEnd);
    // Offset 21 is the "$" of "$ab$": 11 characters of the first statement, a blank, 8 of "#END
    // IF#" and another blank.
    const StatementRecord& later = statements.recognised(line, 21, '$', spare);
    EXPECT_EQ(later.code, StatementInlineValue);
    EXPECT_EQ(later.tokens, TokenList{"ab"});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(spare, nullptr);
}

// A record that raised a message is not kept with the line but placed in the caller's spare
// pointer, and made again on each request so that the message is repeated. Offset 5 starts "$i$",
// and offset 7 leaves one lone delimiter, hence two 201 messages in each round.
TEST_F(StatementTest, BrokenStatementsAreRecognisedAndReportedEachTime) {
    const std::string line = "$ok$ $i$\n";
    LineStatements statements;
    std::unique_ptr<StatementRecord> spare;
    for (int time = 0; time < 3; ++time) {
        ui.messages().clear();
        EXPECT_EQ(statements.recognised(line, 0, '$', spare).code, StatementInlineValue);
        const StatementRecord& broken = statements.recognised(line, 5, '$', spare);
        EXPECT_EQ(&broken, spare.get());
        // Read this before the next call, which also yields a broken record and may replace the
        // one in spare.
        EXPECT_TRUE(broken.reported);
        EXPECT_EQ(statements.recognised(line, 7, '$', spare).outputLine, 1);
        EXPECT_EQ(ui.ids(), (std::vector<unsigned>{201, 201})) << "time " << time;
    }
}

}  // namespace
