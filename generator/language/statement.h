// The statement recogniser: which statement stands at a line's first delimiter, its tokens and
// whether the line is an output line; the statement table; the tokenizer that other statements
// use to split their arguments; and the block keyword texts that carry the current delimiter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/yxstring.h"

enum StatementCode : int {
    StatementIf = 0,
    StatementLoop = 1,
    StatementInlineValue = 2,
    StatementList = 3,
    StatementEnd = 4,
    StatementSwitch = 5,
    StatementCase = 6,
    StatementDefault = 7,
    StatementElse = 8,
    StatementBreak = 9,
    StatementOutput = 10,
    StatementInput = 11,
    StatementCopyFile = 12,
    StatementCopySource = 13,
    StatementFillArray = 14,
    StatementVar = 15,
    StatementNone = 16,
    StatementAddVal = 17,
    StatementDelVal = 18,
    StatementReturn = 19,
    StatementAppend = 20,
    StatementSetDelimiter = 21,
    StatementSetSeparator = 22,
    StatementAssignment = 23,
    StatementAnd = 24,
    StatementOr = 25,
    StatementProtectBlock = 26,
    StatementProtect = 27,
    StatementExec = 28,
    StatementObject = 29,
    StatementString = 30,
    StatementStrArray = 31,
    StatementObjArray = 32,
    StatementComment = 33,
    StatementAddItem = 34,
    StatementReadText = 35,
    StatementSetArrayDup = 36,
    StatementSetListWrap = 37,
    StatementSetTabs = 38,
    StatementAbort = 39,
    StatementUnrecognised = 40,
};

struct StatementCall;
// Carries out one statement and answers the position of the last character it consumed.
using StatementHandler = size_t (*)(StatementCall& call);

struct StatementEntry {
    int code;
    const char* keyword;
    int minimumTokens;  // the keyword counts as a token
    StatementHandler handler;
};

// One row for every statement code. The recogniser searches the rows with a keyword in order, up
// to the first row without one (code 40); the rows after it are the statements recognised without
// a keyword (inline value, assignment, none). Defined beside the handlers.
extern const StatementEntry statementTable[];
extern const size_t statementTableSize;
// The row of the code; the row of code 40 for a code without one.
const StatementEntry& statementEntry(int code);
// The keyword row whose keyword the token is under the comparison mode, or null.
const StatementEntry* keywordEntry(const std::string& token);

using TokenList = std::vector<std::string>;
struct CompiledExpression;

// Appends the tokens of the text: words separated by blanks, tabs and commas; "=", "!", "<", ">"
// and their forms with "=" are tokens of their own; quoted texts and parenthesised argument lists
// stay whole.
void tokenizeStatement(TokenList& tokens, std::string_view text);
TokenList tokenizeStatement(std::string_view text);

// The delimiter that every run starts with.
constexpr char kDefaultDelimiter = '$';

struct StatementRecord {
    // Recognises the statement at the first delimiter of the text (a line, or the rest of one).
    explicit StatementRecord(std::string_view text, char delimiter = kDefaultDelimiter);

    int code = StatementUnrecognised;
    // Characters between the opening delimiter and the closing one.
    int length = 0;
    TokenList tokens;
    int outputLine = 0;
    // A message was shown while the statement was recognised (a broken statement).
    bool reported = false;

    // The token at the index, or an empty text.
    const std::string& token(size_t index) const;
    // The token at the index (an empty text past the last) read as an expression, compiled the
    // first time it is asked for: kept records run again and again, and their tokens then need
    // no look-up by text.
    const CompiledExpression& compiledToken(size_t index) const;

    StatementRecord(StatementRecord&&) noexcept;
    StatementRecord& operator=(StatementRecord&&) noexcept;
    ~StatementRecord();

private:
    mutable std::vector<std::unique_ptr<CompiledExpression>> compiledTokens_;
};

// The statements of one driver line, each recognised once for every delimiter and comparison
// mode: driver lines run again and again in loops. A statement is known by the offset of its
// opening delimiter in the line; offset 0 stands for the line's first statement, which is
// recognised on the whole line (its record says whether the line is an output line). A broken
// statement is recognised afresh each time, so that its message shows each time it runs. Kept
// records stay in place as long as the line is kept, so a record in use stays valid while a
// nested run changes the delimiter or the mode.
class LineStatements {
public:
    // The record of the statement at the offset of the line (the text with its line feed),
    // recognised under the delimiter and the current mode. A broken statement is recognised into
    // spare, which is then answered.
    const StatementRecord& recognised(std::string_view line, size_t offset, char delimiter,
                                      std::unique_ptr<StatementRecord>& spare);

private:
    struct Kept {
        uint32_t offset;
        char delimiter;
        YxCString::CaseMode mode;
        std::unique_ptr<const StatementRecord> record;
    };
    std::vector<Kept> kept_;
};

int countCharacter(std::string_view text, char character);
// 1 for an even, non-zero number of delimiters; 0 for none; an odd number shows message 201 and
// answers 0.
int checkDelimiters(std::string_view line, char delimiter = kDefaultDelimiter);

// The block keyword texts, written with the run's current delimiter.
struct BlockKeywords {
    explicit BlockKeywords(char delimiter = kDefaultDelimiter);

    std::string endBlank;         // "$END "
    std::string end;              // "$END"
    std::string ifClose;          // " IF$"
    std::string ifOpen;           // "$IF "
    std::string elseLine;         // "$ELSE$"
    std::string switchClose;      // "SWITCH$"
    std::string loopClose;        // "LOOP$"
    std::string switchOpenBlank;  // "$SWITCH "
    std::string switchOpen;       // "$SWITCH"
    std::string loopOpenBlank;    // "$LOOP "
    std::string defaultOpen;      // "$DEFAULT"
    std::string caseOpen;         // "$CASE"
    std::string protectClose;     // "PROTECT$"
};
