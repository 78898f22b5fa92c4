#include "generator/language/string_helpers.h"

void skipBlanks(const char** cursor)
{
    while (**cursor == ' ' || **cursor == '\t')
        ++*cursor;
}

void skipToDelimiter(const char** cursor, char delimiter)
{
    while (**cursor != '\0' && **cursor != delimiter)
        ++*cursor;
}

void skipParenthesised(const char** cursor)
{
    if (**cursor != '(')
        return;
    while (**cursor != '\0' && **cursor != ')')
        ++*cursor;
    if (**cursor == ')')
        ++*cursor;
}

unsigned matchingParenthesisLength(const char** cursor)
{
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

std::string& trimTrailingBlanks(std::string& text)
{
    if (text.empty() || text.back() != ' ')
        return text;
    std::string::size_type keep = text.size();
    while (keep > 1 && (text[keep - 1] == ' ' || text[keep - 1] == '\t'))
        --keep;
    text.resize(keep);
    return text;
}

std::string lettersAndDigitsOnly(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            result += c;
    }
    return result;
}

std::string removeCharacters(const std::string& text, const std::string& set)
{
    std::string result;
    for (char c : text) {
        if (set.find(c) == std::string::npos)
            result += c;
    }
    return result;
}

namespace {

// The text with trailing blanks trimmed, each character passed through the rewriting.
template <class Rewrite> std::string rewriteTrimmed(const std::string& text, Rewrite rewrite)
{
    std::string trimmed = text;
    trimTrailingBlanks(trimmed);
    std::string result;
    for (char c : trimmed)
        rewrite(result, c);
    return result;
}

}  // namespace

std::string literalText(const std::string& text)
{
    return rewriteTrimmed(text, [](std::string& result, char c) {
        result += c;
        if (c == '\\')
            result += c;
    });
}

std::string pascalOperators(const std::string& text)
{
    return rewriteTrimmed(text, [](std::string& result, char c) {
        if (c == '|')
            result += " or ";
        else if (c == '&')
            result += " and ";
        else
            result += c;
    });
}
