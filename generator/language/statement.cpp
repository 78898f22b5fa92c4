#include "generator/language/statement.h"

#include <unordered_map>

#include "foundation/yxstring.h"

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

bool isSeparator(char c) {
    return isBlank(c) || c == ',' || isOperatorStart(c);
}

}  // namespace

void tokenizeStatement(TokenList& tokens, const std::string& text) {
    size_t at = 0;
    const size_t size = text.size();
    auto skipBlanks = [&] {
        while (at < size && isBlank(text[at])) {
            ++at;
        }
    };
    skipBlanks();
    std::string current;
    bool quoted = false;
    int depth = 0;
    while (at < size) {
        const char c = text[at];
        if (!quoted && depth == 0 && isSeparator(c)) {
            if (!current.empty()) {
                tokens.push_back(current);
                current.clear();
            }
            if (isOperatorStart(c)) {
                std::string op(1, c);
                if (at + 1 < size && text[at + 1] == '=') {
                    op += '=';
                }
                tokens.push_back(op);
                at += op.size();
            } else {
                ++at;
            }
            skipBlanks();
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '(') {
            ++depth;
        } else if (!quoted && c == ')') {
            --depth;
        }
        current += c;
        ++at;
    }
    if (!current.empty()) {
        tokens.push_back(current);
    }
}

TokenList tokenizeStatement(const std::string& text) {
    TokenList tokens;
    tokenizeStatement(tokens, text);
    return tokens;
}

int countCharacter(const std::string& text, char character) {
    int count = 0;
    for (char c : text) {
        if (c == character) {
            ++count;
        }
    }
    return count;
}

int checkDelimiters(const std::string& line, char delimiter) {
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
    static const std::string empty;
    return index < tokens.size() ? tokens[index] : empty;
}

StatementRecord::StatementRecord(const std::string& text, char delimiter) {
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
    if (close == std::string::npos || close - open - 1 < 2) {
        // The text around a broken statement is still written, as after message 242.
        length = close == std::string::npos ? 0 : static_cast<int>(close - open - 1);
        outputLine = 1;
        reported = true;
        showGeneratorError(kUnbalancedDelimiters);
        return;
    }
    length = static_cast<int>(close - open - 1);
    tokenizeStatement(tokens, text.substr(open + 1, static_cast<size_t>(length)));
    if (tokens.empty()) {
        outputLine = 1;
        reported = true;
        showGeneratorError(kUnbalancedDelimiters);
        return;
    }
    for (const StatementEntry* entry = statementTable; entry->keyword[0] != '\0'; ++entry) {
        if (!namesEqual(tokens[0], entry->keyword)) {
            continue;
        }
        if (static_cast<size_t>(entry->minimumTokens) > tokens.size()) {
            reported = true;
            showGeneratorError(kWrongParameterCount);
            outputLine = 1;
            return;
        }
        code = entry->code;
        break;
    }
    if (code == StatementUnrecognised) {
        code = tokens.size() >= 3 && tokens[1] == "=" ? StatementAssignment : StatementInlineValue;
    }
    outputLine = (code == StatementInlineValue || code == StatementList ||
                  code == StatementProtectBlock || code == StatementProtect)
                     ? 1
                     : 0;
}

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

// Recognised statements by text; emptied when the delimiter or the comparison mode changes, and
// when it grows past its bound (a driver that builds ever new lines).
struct RecognisedStatements {
    std::unordered_map<std::string, std::shared_ptr<const StatementRecord>> byText;
    char delimiter = kDefaultDelimiter;
    YxCString::CaseMode mode = YxCString::exactCase;
};
constexpr size_t kRecognisedStatementsBound = 65536;

}  // namespace

std::shared_ptr<const StatementRecord> recognisedStatement(const std::string& text,
                                                           char delimiter) {
    static RecognisedStatements known;
    const YxCString::CaseMode mode = currentCaseMode();
    if (known.delimiter != delimiter || known.mode != mode ||
        known.byText.size() >= kRecognisedStatementsBound) {
        known.byText.clear();
        known.delimiter = delimiter;
        known.mode = mode;
    }
    const auto found = known.byText.find(text);
    if (found != known.byText.end()) {
        return found->second;
    }
    auto record = std::make_shared<const StatementRecord>(text, delimiter);
    if (!record->reported) {
        known.byText.emplace(text, record);
    }
    return record;
}
