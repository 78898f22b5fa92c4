/*
 * Scans and rewrites driver text in two groups of routines. The cursor routines move the caller's
 * pointer through a zero-terminated text and stop at its end at the latest, so several can be
 * applied to one cursor in turn. The others take a view and build a new string, except
 * trimTrailingBlanks, which shortens its argument in place and also prepares the text for
 * literalText and pascalOperators.
 */
#include "generator/language/string_helpers.h"

void skipBlanks(const char** cursor) {
    while (**cursor == ' ' || **cursor == '\t')
        ++*cursor;
}

void skipToDelimiter(const char** cursor, char delimiter) {
    while (**cursor != '\0' && **cursor != delimiter)
        ++*cursor;
}

void skipParenthesised(const char** cursor) {
    if (**cursor != '(')
        return;
    // Nested pairs are not counted: from "(a(b)c)" the cursor ends on "c)".
    // matchingParenthesisLength is the routine that counts them.
    while (**cursor != '\0' && **cursor != ')')
        ++*cursor;
    if (**cursor == ')')
        ++*cursor;
}

unsigned matchingParenthesisLength(const char** cursor) {
    // Depth starts at 1 for the parenthesis already behind the cursor. For "a(b)c)" the count is 6
    // while the cursor has moved 5 characters, because it stays on the matching ")".
    unsigned depth = 1;
    unsigned count = 0;
    for (;;) {
        const char c = **cursor;
        if (c == '\0')
            return count;
        ++count;
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return count;
        }
        ++*cursor;
    }
}

std::string& trimTrailingBlanks(std::string& text) {
    if (text.empty() || text.back() != ' ')
        return text;
    std::string::size_type keep = text.size();
    // Once a blank ends the text, tabs before it go as well: "ab\t " becomes "ab".
    while (keep > 1 && (text[keep - 1] == ' ' || text[keep - 1] == '\t'))
        --keep;
    text.resize(keep);
    return text;
}

std::string lettersAndDigitsOnly(std::string_view text) {
    // The result cannot be longer than the text, so it is allocated once and cut to the characters
    // kept.
    std::string result(text.size(), '\0');
    size_t kept = 0;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            result[kept++] = c;
    }
    result.resize(kept);
    return result;
}

std::string removeCharacters(std::string_view text, std::string_view set) {
    // One look-up a character instead of a search of the set.
    bool removed[256] = {};
    // Without the cast, bytes from 0x80 up would be negative indexes where char is signed.
    for (char c : set)
        removed[static_cast<unsigned char>(c)] = true;
    std::string result(text.size(), '\0');
    size_t kept = 0;
    for (char c : text) {
        if (!removed[static_cast<unsigned char>(c)])
            result[kept++] = c;
    }
    result.resize(kept);
    return result;
}

namespace {

// The text with trailing blanks trimmed, each character passed through the rewriting.
template <class Rewrite>
std::string rewriteTrimmed(std::string_view text, Rewrite rewrite) {
    std::string trimmed(text);
    // Trimming comes before the rewriting, so a blank that the rewriting adds at the end stays:
    // pascalOperators turns "a|" into "a or ".
    trimTrailingBlanks(trimmed);
    std::string result;
    for (char c : trimmed)
        rewrite(result, c);
    return result;
}

}  // namespace

std::string literalText(std::string_view text) {
    return rewriteTrimmed(text, [](std::string& result, char c) {
        result += c;
        if (c == '\\')
            result += c;
    });
}

std::string pascalOperators(std::string_view text) {
    return rewriteTrimmed(text, [](std::string& result, char c) {
        if (c == '|')
            result += " or ";
        else if (c == '&')
            result += " and ";
        else
            result += c;
    });
}

std::string unescapeText(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            // The escaped character is consumed together with its backslash, so two backslashes
            // followed by "n" give one backslash and the letter, not a line feed.
            c = text[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
            else if (c == 't')
                c = '\t';
        }
        result += c;
    }
    return result;
}

namespace {

// The characters of the bytes 0x80 to 0x9F in the Windows Western code page; the five bytes it
// leaves undefined keep their own value, as Windows maps them.
const unsigned short kWesternHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string javaStringBody(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string result;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Each continue goes on with the next character of the loop, past the general handling
        // below.
        switch (c) {
        case '\\':
            result += "\\\\";
            continue;
        case '"':
            result += "\\\"";
            continue;
        case '\n':
            result += "\\n";
            continue;
        case '\r':
            result += "\\r";
            continue;
        case '\t':
            result += "\\t";
            continue;
        default:
            break;
        }
        if (byte >= 0x20 && byte < 0x7F) {
            result += c;
            continue;
        }
        // Bytes from 0xA0 up have the same number in Unicode, so only 0x80 to 0x9F need the table.
        // Byte 0x80 becomes 0x20AC and is written as the digits 20ac, highest first; 0xE9 gives
        // 00e9.
        const unsigned code =
            byte >= 0x80 && byte < 0xA0 ? kWesternHighControls[byte - 0x80] : byte;
        result += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            result += kHex[(code >> shift) & 15];
    }
    return result;
}
