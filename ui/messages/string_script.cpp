/*
 * Reads string-table scripts in a single pass, line by line. parseInto trims each line and hands
 * it to parseDirective or parseEntry, depending on its first character and on whether a table
 * block is open. An include calls parseInto again with the same ScriptState, so names and entries
 * from all the scripts end up together. Because there is one pass, a name must be defined before
 * the line that uses it.
 */
#include "ui/messages/string_script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "foundation/file_io.h"
#include "foundation/yxescapes.h"

namespace {

// Includes deeper than this are taken for a cycle and not followed.
constexpr int kIncludeDepthLimit = 8;

struct ScriptState {
    std::string includeRoot;
    std::map<std::string, unsigned> names;
    StringEntries entries;
};

void parseInto(ScriptState& state, const std::string& script, int depth);

bool readScript(const std::string& path, std::string& text) {
    return readWholeFile(path, text) == FileRead::Read;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Matches only if no letter or digit follows the word: "END" is found in "END" but not in
// "ENDING".
bool startsWord(const std::string& line, const char* word) {
    const std::string text(word);
    return line.compare(0, text.size(), text) == 0 &&
           (line.size() == text.size() ||
            !std::isalnum(static_cast<unsigned char>(line[text.size()])));
}

bool parseNumber(const std::string& text, unsigned& value) {
    // Demanding a digit first keeps out signs and blanks, which strtoul would accept; "-1" would
    // otherwise wrap to a huge number.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    // Decimal, or hexadecimal after 0x; a leading zero does not make it octal.
    const bool hexadecimal =
        text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    const unsigned long number = std::strtoul(text.c_str(), &end, hexadecimal ? 16 : 10);
    // Only blanks may follow the number, and ids end at 65535. "0x1F" gives 31 and "010" gives 10,
    // while "12ab" and "70000" are refused.
    if (trimmed(end).size() != 0 || number > 0xFFFFu) {
        return false;
    }
    value = static_cast<unsigned>(number);
    return true;
}

bool resolveId(const ScriptState& state, const std::string& text, unsigned& id) {
    if (parseNumber(text, id)) {
        return true;
    }
    const auto name = state.names.find(text);
    if (name == state.names.end()) {
        return false;
    }
    id = name->second;
    return true;
}

// Decodes the quoted text that starts after the opening quote at line[at].
std::string quotedText(const std::string& line, size_t at) {
    std::string text;
    for (size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // A doubled quote must be checked before the closing one, or the text would end at its
            // first half. Without a closing quote the text runs to the end of the line.
            if (i + 1 < line.size() && line[i + 1] == '"') {
                text += '"';
                ++i;
                continue;
            }
            break;
        }
        // A backslash that ends the line has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 >= line.size()) {
            text += c;
            continue;
        }
        const char next = line[++i];
        switch (next) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case 'a':
            text += '\a';
            break;
        case 'x': {
            int value = 0;
            int digits = 0;
            // Takes two digits at most, so \x41B gives "A" followed by a plain "B". With no digit
            // after it, the x itself is kept.
            while (digits < 2 && i + 1 < line.size() && yxHexDigitValue(line[i + 1]) >= 0) {
                value = value * 16 + yxHexDigitValue(line[++i]);
                ++digits;
            }
            text += digits ? static_cast<char>(value) : 'x';
            break;
        }
        default:
            if (next >= '0' && next <= '7') {
                // The first digit is already read, so at most two more follow: \101 goes 1, 8, 65
                // and gives "A".
                int value = next - '0';
                for (int digits = 1;
                     digits < 3 && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '7';
                     ++digits) {
                    value = value * 8 + (line[++i] - '0');
                }
                text += static_cast<char>(value);
            } else {
                text += next;  // \\, \" and any other escaped character stand for themselves
            }
        }
    }
    return text;
}

// Handles #define and #include only. Other directives have no effect, so lines between #ifndef and
// #endif are read like any others.
void parseDirective(ScriptState& state, const std::string& line, int depth) {
    std::istringstream words(line.substr(1));
    std::string directive;
    words >> directive;
    if (directive == "define") {
        std::string name;
        std::string value;
        words >> name;
        std::getline(words, value);
        unsigned number = 0;
        // The value may be a number or an earlier name: after "#define A 5", "#define B A" gives B
        // the value 5. A define without a value, such as an include guard, is passed over.
        if (!name.empty() && resolveId(state, trimmed(value), number)) {
            state.names[name] = number;
        }
    } else if (directive == "include") {
        const size_t open = line.find('"');
        // Without an opening quote, as in an include with angle brackets, close becomes npos too
        // and the line is skipped.
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos || state.includeRoot.empty() ||
            depth >= kIncludeDepthLimit) {
            return;
        }
        std::string included;
        // The path is taken from includeRoot, not from the including file's directory. A file that
        // cannot be read is skipped and parsing goes on.
        if (readScript(state.includeRoot + "/" + line.substr(open + 1, close - open - 1),
                       included)) {
            parseInto(state, included, depth + 1);
        }
    }
}

void parseEntry(ScriptState& state, const std::string& line) {
    const size_t quote = line.find('"');
    if (quote == std::string::npos) {
        return;
    }
    std::string idText = trimmed(line.substr(0, quote));
    if (!idText.empty() && idText.back() == ',') {
        idText = trimmed(idText.substr(0, idText.size() - 1));
    }
    unsigned id = 0;
    if (resolveId(state, idText, id)) {
        // A later entry with the same id replaces the earlier one, also across included files.
        state.entries[id] = quotedText(line, quote + 1);
    }
}

void parseInto(ScriptState& state, const std::string& script, int depth) {
    // Local to each call, so an included script starts outside any table and cannot change the
    // place of the one that includes it.
    enum class Place { Outside, Table, Block } place = Place::Outside;
    for (const std::string& raw : splitFileLines(script)) {
        const std::string line = trimmed(raw);
        if (line.empty() || line.compare(0, 2, "//") == 0) {
            continue;
        }
        // Directives are tested before the place, so they work inside a table block as well as
        // outside.
        if (line[0] == '#') {
            parseDirective(state, line, depth);
        } else if (place == Place::Outside) {
            if (startsWord(line, "STRINGTABLE")) {
                place = Place::Table;
            }
        } else if (place == Place::Table) {
            // Lines between STRINGTABLE and the opening of the block are skipped. The rest of the
            // opening line is not read, so entries start on the next one.
            if (startsWord(line, "BEGIN") || line[0] == '{') {
                place = Place::Block;
            }
        } else if (startsWord(line, "END") || line[0] == '}') {
            place = Place::Outside;
        } else {
            parseEntry(state, line);
        }
    }
}

}  // namespace

StringEntries parseStringScript(const std::string& script, const std::string& includeRoot) {
    ScriptState state;
    state.includeRoot = includeRoot;
    parseInto(state, script, 0);
    return state.entries;
}

StringEntries readStringScript(const std::string& path, const std::string& includeRoot) {
    std::string script;
    // An unreadable file gives the same empty table as a script without entries.
    if (!readScript(path, script)) {
        return StringEntries();
    }
    return parseStringScript(script, includeRoot);
}
