// The statement recogniser: which statement stands at a line's first delimiter, its tokens and
// whether the line is an output line; the statement table; the tokenizer that other statements
// use to split their arguments; and the block keyword texts that carry the current delimiter.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

using TokenList = std::vector<std::string>;

// Appends the tokens of the text: words separated by blanks, tabs and commas; "=", "!", "<", ">"
// and their forms with "=" are tokens of their own; quoted texts and parenthesised argument lists
// stay whole.
void tokenizeStatement(TokenList& tokens, const std::string& text);
TokenList tokenizeStatement(const std::string& text);

// The delimiter that every run starts with.
constexpr char kDefaultDelimiter = '$';

struct StatementRecord {
    // Recognises the statement at the first delimiter of the text (a line, or the rest of one).
    explicit StatementRecord(const std::string& text, char delimiter = kDefaultDelimiter);

    int code = StatementUnrecognised;
    // Characters between the opening delimiter and the closing one.
    int length = 0;
    TokenList tokens;
    int outputLine = 0;
    // A message was shown while the statement was recognised (a broken statement).
    bool reported = false;

    // The token at the index, or an empty text.
    const std::string& token(size_t index) const;
};

// The statement at the first delimiter of the text, recognised once for every text, delimiter
// and comparison mode: driver lines run again and again in loops. A broken statement is
// recognised afresh each time, so that its message shows each time it runs.
std::shared_ptr<const StatementRecord> recognisedStatement(const std::string& text,
                                                           char delimiter);

int countCharacter(const std::string& text, char character);
// 1 for an even, non-zero number of delimiters; 0 for none; an odd number shows message 201 and
// answers 0.
int checkDelimiters(const std::string& line, char delimiter = kDefaultDelimiter);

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
