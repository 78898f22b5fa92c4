/*
 * Turns the text of a driver line into a classified statement with its tokens. A StatementRecord
 * checks the delimiters, cuts out the text between the first two, tokenizes it and looks its first
 * token up in an index built once from the statement table; without a keyword the statement
 * becomes an assignment or an inline value. LineStatements keeps finished records by offset,
 * delimiter and comparison mode, so that a repeated line is not parsed again. Expressions in the
 * tokens are compiled later, when compiledToken first asks for them.
 */
#include "generator/language/statement.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/yxcompare.h"
#include "foundation/yxstring.h"

#include "generator/language/expression_compiled.h"
#include "generator/run/generator_messages.h"
#include "generator/language/name_compare.h"

namespace {

constexpr unsigned kUnbalancedDelimiters = 201;
constexpr unsigned kWrongParameterCount = 242;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isOperatorStart(char c) {
    return c == '!' || c == '<' || c == '=' || c == '>';
}

// An operator character ends a word just as a blank does, so "a=b" gives the three tokens "a", "="
// and "b".
bool isSeparator(char c) {
    return isBlank(c) || c == ',' || isOperatorStart(c);
}

}  // namespace

void tokenizeStatement(TokenList& tokens, std::string_view text) {
    size_t at = 0;
    const size_t size = text.size();
    auto skipBlanks = [&] {
        while (at < size && isBlank(text[at])) {
            ++at;
        }
    };
    skipBlanks();
    // A token is the run of characters from tokenStart up to the separator that ends it.
    constexpr size_t kNoToken = std::string_view::npos;
    size_t tokenStart = kNoToken;
    // Does nothing while no token is open, so neighbouring separators leave no empty token: "a,,b"
    // gives two tokens, and a comma cannot hold the place of a missing argument.
    auto endToken = [&] {
        if (tokenStart != kNoToken) {
            tokens.emplace_back(text.substr(tokenStart, at - tokenStart));
            tokenStart = kNoToken;
        }
    };
    bool quoted = false;
    int depth = 0;
    while (at < size) {
        const char c = text[at];
        // Separators count only outside quotes and parentheses: "F(a, b) c" gives "F(a, b)" and
        // "c".
        if (!quoted && depth == 0 && isSeparator(c)) {
            endToken();
            if (isOperatorStart(c)) {
                // A directly following "=" joins the sign, so "<=" is one token, whereas "<>"
                // becomes "<" and ">".
                const size_t length = at + 1 < size && text[at + 1] == '=' ? 2 : 1;
                tokens.emplace_back(text.substr(at, length));
                at += length;
            } else {
                ++at;
            }
            skipBlanks();
            continue;
        }
        // Quotes stay part of the token, and parentheses between them do not change the depth.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '(') {
            ++depth;
        } else if (!quoted && c == ')') {
            --depth;
        }
        if (tokenStart == kNoToken) {
            tokenStart = at;
        }
        ++at;
    }
    // The last token ends with the text and not at a separator, so it is still open here.
    endToken();
}

TokenList tokenizeStatement(std::string_view text) {
    TokenList tokens;
    // Argument lists are short: one allocation holds them.
    tokens.reserve(8);
    tokenizeStatement(tokens, text);
    return tokens;
}

int countCharacter(std::string_view text, char character) {
    int count = 0;
    for (char c : text) {
        if (c == character) {
            ++count;
        }
    }
    return count;
}

int checkDelimiters(std::string_view line, char delimiter) {
    const int count = countCharacter(line, delimiter);
    if (count == 0) {
        return 0;
    }
    if (count % 2 != 0) {
        showGeneratorError(kUnbalancedDelimiters);
        return 0;
    }
    return 1;
}

const std::string& StatementRecord::token(size_t index) const {
    // The empty text is static, so the answered reference stays valid, and callers can read an
    // optional token without checking the count first.
    static const std::string empty;
    return index < tokens.size() ? tokens[index] : empty;
}

const CompiledExpression& StatementRecord::compiledToken(size_t index) const {
    if (index >= tokens.size()) {
        static const CompiledExpression none;
        return none;
    }
    // Slots are created on first use, one for each token. The expressions live on the heap, so
    // references to them survive a move of the record. A token altered after its compilation would
    // still answer the old expression.
    if (compiledTokens_.size() < tokens.size())
        compiledTokens_.resize(tokens.size());
    std::unique_ptr<CompiledExpression>& compiled = compiledTokens_[index];
    if (!compiled)
        compiled = compileExpression(tokens[index].c_str());
    return *compiled;
}

// These are defined here because the header only declares CompiledExpression, and destroying the
// unique_ptrs needs the complete type.
StatementRecord::StatementRecord(StatementRecord&&) noexcept = default;
StatementRecord& StatementRecord::operator=(StatementRecord&&) noexcept = default;
StatementRecord::~StatementRecord() = default;

StatementRecord::StatementRecord(std::string_view text, char delimiter) {
    // The comment test comes before the delimiters are counted: "$$ costs $5" holds three of them
    // and still shows no message.
    if (text.size() >= 2 && text[0] == delimiter && text[1] == delimiter) {
        code = StatementComment;
        return;
    }
    if (!checkDelimiters(text, delimiter)) {
        // An odd number of delimiters was reported; none at all is a plain output line.
        reported = countCharacter(text, delimiter) != 0;
        outputLine = 1;
        return;
    }
    const size_t open = text.find(delimiter);
    const size_t close = text.find(delimiter, open + 1);
    // A statement needs at least two characters between its delimiters. In "$x$" they stand at 0
    // and 2, which gives a length of 1 and message 201.
    if (close == std::string_view::npos || close - open - 1 < 2) {
        // The text around a broken statement is still written, as after message 242.
        length = close == std::string_view::npos ? 0 : static_cast<int>(close - open - 1);
        outputLine = 1;
        reported = true;
        showGeneratorError(kUnbalancedDelimiters);
        return;
    }
    length = static_cast<int>(close - open - 1);
    tokenizeStatement(tokens, text.substr(open + 1, static_cast<size_t>(length)));
    // Blanks and commas alone, as in "$ , $", pass the length check but give no token; tokens[0]
    // below relies on this return.
    if (tokens.empty()) {
        outputLine = 1;
        reported = true;
        showGeneratorError(kUnbalancedDelimiters);
        return;
    }
    if (const StatementEntry* entry = keywordEntry(tokens[0])) {
        // The keyword is counted too, so a minimum of 3 means the keyword and two arguments. With
        // fewer tokens the code stays StatementUnrecognised and the line is treated as output.
        if (static_cast<size_t>(entry->minimumTokens) > tokens.size()) {
            reported = true;
            showGeneratorError(kWrongParameterCount);
            outputLine = 1;
            return;
        }
        code = entry->code;
    }
    // Reached without a keyword row. "$ab = 1$" has "=" as its second token and is an assignment;
    // "$ab$" and "$ab == 1$" are inline values, because "==" is a different token.
    if (code == StatementUnrecognised) {
        code = tokens.size() >= 3 && tokens[1] == "=" ? StatementAssignment : StatementInlineValue;
    }
    outputLine = (code == StatementInlineValue || code == StatementList ||
                  code == StatementProtectBlock || code == StatementProtect)
                     ? 1
                     : 0;
}

// The delimiter is built into the texts: with "#" they become "#IF " and " IF#". A change of
// delimiter therefore needs a new BlockKeywords.
BlockKeywords::BlockKeywords(char delimiter) {
    const std::string d(1, delimiter);
    endBlank = d + "END ";
    end = d + "END";
    ifClose = " IF" + d;
    ifOpen = d + "IF ";
    elseLine = d + "ELSE" + d;
    switchClose = "SWITCH" + d;
    loopClose = "LOOP" + d;
    switchOpenBlank = d + "SWITCH ";
    switchOpen = d + "SWITCH";
    loopOpenBlank = d + "LOOP ";
    defaultOpen = d + "DEFAULT";
    caseOpen = d + "CASE";
    protectClose = "PROTECT" + d;
}

namespace {

std::string foldedText(const std::string& text) {
    std::string folded(text);
    for (char& c : folded) {
        c = yxFoldedChar(c);
    }
    return folded;
}

// The keyword rows by their keywords' folded text: a token equal to a keyword under either mode
// has the keyword's folded text. The keywords are distinct however they are folded, so the row a
// token finds is the one a search of the rows in order would find.
class KeywordIndex {
public:
    KeywordIndex() {
        // The first row with an empty keyword ends the walk, so a keyword row placed after it
        // would not be found.
        for (const StatementEntry* entry = statementTable; entry->keyword[0] != '\0'; ++entry) {
            const std::string keyword = entry->keyword;
            longest_ = std::max(longest_, keyword.size());
            byFoldedText_.emplace(foldedText(keyword), entry);
        }
    }
    const StatementEntry* find(const std::string& token) const {
        // Folding works character by character and keeps the length, so a longer token cannot
        // match and needs no copy or hashing.
        if (token.size() > longest_) {
            return nullptr;
        }
        // Keywords are short: the folded copy stays in the string's own buffer.
        const auto found = byFoldedText_.find(foldedText(token));
        // The folded texts match; the comparison mode decides whether the token is the keyword.
        if (found == byFoldedText_.end() || !namesEqual(token, found->second->keyword)) {
            return nullptr;
        }
        return found->second;
    }

private:
    std::unordered_map<std::string, const StatementEntry*> byFoldedText_;
    size_t longest_ = 0;
};

}  // namespace

const StatementEntry* keywordEntry(const std::string& token) {
    // Built on the first call and then shared. It holds folded texts whatever the mode is, so
    // switching the mode needs no rebuild.
    static const KeywordIndex index;
    return index.find(token);
}

const StatementRecord& LineStatements::recognised(std::string_view line, size_t offset,
                                                  char delimiter,
                                                  std::unique_ptr<StatementRecord>& spare) {
    const YxCString::CaseMode mode = currentCaseMode();
    // The mode is part of the key because one text can be a keyword in one mode and an inline
    // value in the other. The line's text is not, so an object of this class must be given the
    // same line each time.
    for (const Kept& kept : kept_) {
        if (kept.offset == offset && kept.delimiter == delimiter && kept.mode == mode) {
            return *kept.record;
        }
    }
    auto record = std::make_unique<StatementRecord>(line.substr(offset), delimiter);
    // The caller's spare owns a broken record; the answered reference lasts until spare is
    // replaced.
    if (record->reported) {
        spare = std::move(record);
        return *spare;
    }
    kept_.push_back(Kept{static_cast<uint32_t>(offset), delimiter, mode, std::move(record)});
    return *kept_.back().record;
}
