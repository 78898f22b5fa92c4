/*
 * Finds resources and strings that a preprocessed resource script defines more than once.
 * scanScript cuts the text into tokens, keeping those from .rc files, and a Scanner walks them
 * with one shared index, noting a key such as "ICON 101" and its place for a definition while
 * skipping the body. A statement it cannot read becomes an error message beside the definitions.
 * findDuplicates is a separate step that takes the collected definitions and compares their keys.
 */
#include "tools/rcids/rc_ids.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

namespace rcids {

namespace {

struct Token {
    enum Kind { Word, Number, String, Punct } kind;
    std::string text;
    long value = 0;
    std::string place;
    int line = 0;  // counts lines across the whole input, to tell statements on one line apart
};

std::string upper(std::string text) {
    // The cast matters because toupper is undefined for negative values, which plain char can give
    // for bytes above 127.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Lets through a.rc and A.RC alike, which keeps declarations from included headers out of the
// scan. An empty name answers false, so text ahead of the first marker is ignored.
bool fromScript(const std::string& file) {
    return file.size() > 3 && upper(file.substr(file.size() - 3)) == ".RC";
}

// "# 12 "file" 1 3": the next line is line 12 of file.
bool lineMarker(const std::string& line, int& number, std::string& file) {
    std::istringstream in(line);
    char hash;
    if (!(in >> hash) || hash != '#')
        return false;
    if (!(in >> number))
        return false;
    const size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string::npos || close <= open)
        return false;
    file = line.substr(open + 1, close - open - 1);
    return true;
}

void tokenizeLine(const std::string& line, const std::string& place, int lineIndex,
                  std::vector<Token>& tokens) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == 'L' && i + 1 < line.size() && line[i + 1] == '"') {
            ++i;  // a wide string: the prefix belongs to the string
        } else if (c == '"') {
            // Resource strings double a quote to include it; a backslash escapes the next byte.
            size_t j = i + 1;
            while (j < line.size()) {
                if (line[j] == '\\' && j + 1 < line.size()) {
                    j += 2;
                } else if (line[j] == '"' && j + 1 < line.size() && line[j + 1] == '"') {
                    j += 2;
                } else if (line[j] == '"') {
                    break;
                } else {
                    ++j;
                }
            }
            // The text keeps its quotes, so the string "{" does not compare equal to the brace
            // that opens a block. Without a closing quote the string runs to the end of the line.
            tokens.push_back({Token::String, line.substr(i, j + 1 - i), 0, place, lineIndex});
            i = j + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < line.size() && std::isalnum(static_cast<unsigned char>(line[j])))
                ++j;
            Token token{Token::Number, line.substr(i, j - i), 0, place, lineIndex};
            // Base 0 accepts hex, and strtol stops at a suffix: 0x1F4L is one token with the value
            // 500.
            token.value = std::strtol(token.text.c_str(), nullptr, 0);
            tokens.push_back(token);
            i = j;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t j = i;
            // The dot is part of a word so that app.ico stays one token; resource relies on it to
            // recognise an unquoted file name.
            while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) ||
                                       line[j] == '_' || line[j] == '.')) {
                ++j;
            }
            tokens.push_back({Token::Word, line.substr(i, j - i), 0, place, lineIndex});
            i = j;
        } else {
            tokens.push_back({Token::Punct, std::string(1, c), 0, place, lineIndex});
            ++i;
        }
    }
}

std::vector<Token> tokenize(const std::string& text) {
    std::vector<Token> tokens;
    std::istringstream lines(text);
    std::string line, file;
    int number = 1, lineIndex = 0;
    while (std::getline(lines, line)) {
        ++lineIndex;
        int markerLine;
        std::string markerFile;
        if (lineMarker(line, markerLine, markerFile)) {
            // After # 12 "a.rc" the next line gets the place a.rc:12. The marker skips the
            // increment below, since it is not a line of the file.
            number = markerLine;
            file = markerFile;
            continue;
        }
        const size_t start = line.find_first_not_of(" \t");
        if (fromScript(file) && start != std::string::npos && line[start] != '#') {
            tokenizeLine(line, file + ":" + std::to_string(number), lineIndex, tokens);
        }
        ++number;
    }
    return tokens;
}

bool isWord(const Token& token, const char* word) {
    return token.kind == Token::Word && upper(token.text) == word;
}
bool opens(const Token& token) {
    return isWord(token, "BEGIN") || token.text == "{";
}
bool closes(const Token& token) {
    return isWord(token, "END") || token.text == "}";
}

const char* const kMemoryOptions[] = {"DISCARDABLE", "MOVEABLE",   "FIXED",  "PURE",     "IMPURE",
                                      "PRELOAD",     "LOADONCALL", "SHARED", "NONSHARED"};

bool memoryOption(const Token& token) {
    for (const char* option : kMemoryOptions) {
        if (isWord(token, option))
            return true;
    }
    return false;
}

// Statement types that share one kind of resource.
std::string resourceType(const Token& token) {
    // MENU 5 and MENUEX 5 get the same key and so clash. The "type " prefix is lower case, so a
    // numeric type cannot meet a named one, whose name is in capitals.
    const std::string name = upper(token.text);
    if (name == "MENUEX")
        return "MENU";
    if (name == "DIALOGEX")
        return "DIALOG";
    return token.kind == Token::Number ? "type " + std::to_string(token.value) : name;
}

// A small expression over numbers: | & + - ~ and parentheses, as ids are written in scripts.
struct Expression {
    // Parsing moves the Scanner's own index, since at is a reference; end bounds it. ok stays
    // false after the first failure, and the value is then meaningless.
    const std::vector<Token>& tokens;
    size_t& at;
    size_t end;
    bool ok = true;

    bool peek(const char* text) const { return at < end && tokens[at].text == text; }
    long primary() {
        if (at >= end)
            return ok = false, 0;
        const Token& token = tokens[at++];
        if (token.kind == Token::Number)
            return token.value;
        if (token.text == "-")
            return -primary();
        if (token.text == "~")
            return ~primary();
        if (token.text == "(") {
            const long value = bitOr();
            if (!peek(")"))
                return ok = false, 0;
            ++at;
            return value;
        }
        ok = false;
        return 0;
    }
    // The levels call one another from loose to tight, so | binds loosest, then &, then + and -:
    // 16 | 2 + 1 is 16 | 3, or 19. The loop works from the left, so 10 - 3 - 2 is 5.
    long sum() {
        long value = primary();
        while (ok && (peek("+") || peek("-")))
            value = tokens[at++].text == "+" ? value + primary() : value - primary();
        return value;
    }
    long bitAnd() {
        long value = sum();
        while (ok && peek("&"))
            ++at, value &= sum();
        return value;
    }
    long bitOr() {
        long value = bitAnd();
        while (ok && peek("|"))
            ++at, value |= bitAnd();
        return value;
    }
};

struct Scanner {
    std::vector<Token> tokens;
    ScanResult result;
    size_t at = 0;

    void fail(const Token& token, const std::string& text) {
        result.errors.push_back(token.place + ": " + text);
    }

    // Skips to the end of a block that starts at the next BEGIN or "{".
    void skipBlock() {
        // The tokens before the block, such as a dialog's position and caption, are passed over
        // unread. With one block inside another, depth goes 1, 2, 1, 0 and the scan stops just
        // behind the outer END.
        while (at < tokens.size() && !opens(tokens[at]))
            ++at;
        int depth = 0;
        for (; at < tokens.size(); ++at) {
            if (opens(tokens[at]))
                ++depth;
            if (closes(tokens[at]) && --depth == 0) {
                ++at;
                return;
            }
        }
    }

    void skipLine() {
        const int line = tokens[at].line;
        while (at < tokens.size() && tokens[at].line == line)
            ++at;
    }

    void stringTable() {
        ++at;
        while (at < tokens.size() && !opens(tokens[at]))
            ++at;
        if (at < tokens.size())
            ++at;
        while (at < tokens.size() && !closes(tokens[at])) {
            const Token& first = tokens[at];
            // The id is what stands before the comma, the text or the end of the table: in 100 +
            // 1, "Open" it is three tokens, giving the key "string 101".
            size_t end = at;
            while (end < tokens.size() && tokens[end].kind != Token::String &&
                   tokens[end].text != "," && !closes(tokens[end])) {
                ++end;
            }
            Expression expression{tokens, at, end};
            const long id = expression.bitOr();
            // A name the preprocessor did not replace is still a word here, which primary refuses.
            // Tokens left over before end are refused as well.
            if (!expression.ok || at != end) {
                fail(first, "string id '" + first.text + "' is not a number");
            } else {
                result.definitions.push_back({"string " + std::to_string(id), first.place});
            }
            // Moving to end after a failure too keeps the loop going forward: what stands there is
            // a comma or a string, taken below, or it ends the loop.
            at = end;
            if (at < tokens.size() && tokens[at].text == ",")
                ++at;
            while (at < tokens.size() && tokens[at].kind == Token::String)
                ++at;
        }
        if (at < tokens.size())
            ++at;
    }

    void resource() {
        const Token& first = tokens[at];
        std::string name;
        if (first.text == "(" || first.text == "-" || first.text == "~") {
            // A parenthesised id ends at its matching bracket, so the type after it is not drawn
            // into the expression: (100 + 1) ICON gives "ICON 101".
            size_t end = at;
            int depth = 0;
            do {
                if (tokens[end].text == "(")
                    ++depth;
                if (tokens[end].text == ")")
                    --depth;
                ++end;
            } while (end < tokens.size() && depth > 0);
            Expression expression{tokens, at, end};
            const long id = expression.bitOr();
            if (!expression.ok)
                return fail(first, "resource id cannot be read"), skipLine();
            name = std::to_string(id);
            at = end;
        } else if (first.kind == Token::Number) {
            // The value is used, not the spelling, so 0x65 and 101 count as the same id.
            name = std::to_string(first.value);
            ++at;
        } else if (first.kind == Token::Word || first.kind == Token::String) {
            name = upper(first.text);
            ++at;
        } else {
            fail(first, "unexpected '" + first.text + "'");
            ++at;
            return;
        }
        if (at >= tokens.size())
            return fail(first, "a resource without a type");
        const std::string type = resourceType(tokens[at++]);
        result.definitions.push_back({type + " " + name, first.place});
        while (at < tokens.size() && memoryOption(tokens[at]))
            ++at;
        // A file name ends the statement; otherwise a block is skipped. The memory options have to
        // be passed first, since they stand between type and file, as in 101 ICON DISCARDABLE
        // "app.ico".
        const bool fileName =
            at < tokens.size() &&
            (tokens[at].kind == Token::String ||
             (tokens[at].kind == Token::Word && tokens[at].text.find('.') != std::string::npos));
        if (fileName) {
            ++at;  // the resource's file, quoted or not
        } else {
            skipBlock();
        }
    }

    void run() {
        while (at < tokens.size()) {
            const Token& token = tokens[at];
            if (isWord(token, "STRINGTABLE")) {
                stringTable();
            } else if (isWord(token, "LANGUAGE") || isWord(token, "VERSION") ||
                       isWord(token, "CHARACTERISTICS")) {
                skipLine();
            } else {
                resource();
            }
        }
    }
};

}  // namespace

ScanResult scanScript(const std::string& preprocessed) {
    Scanner scanner;
    scanner.tokens = tokenize(preprocessed);
    scanner.run();
    return scanner.result;
}

std::vector<std::string> findDuplicates(const std::vector<Definition>& definitions) {
    std::map<std::string, std::string> first;
    std::vector<std::string> messages;
    for (const Definition& definition : definitions) {
        // emplace leaves an existing entry alone, so a third definition is again reported against
        // the first: three equal keys give two messages.
        auto [where, fresh] = first.emplace(definition.what, definition.place);
        if (!fresh) {
            messages.push_back(definition.place + ": " + definition.what +
                               " is defined twice; first at " + where->second);
        }
    }
    return messages;
}

}  // namespace rcids
