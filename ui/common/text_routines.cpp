/*
 * Character-by-character text helpers: two build a changed copy of their input, treating null as
 * empty text, and one checks a name and reports a bad one to the user.
 */
#include "ui/common/text_routines.h"

#include <cctype>

#include "ui/common/ui_message_ids.h"

std::string removeChar(const char* text, char character) {
    std::string result;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p != character)
            result += *p;
    }
    return result;
}

namespace {

char escaped(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:  // the backslash itself and every other character stand for themselves
        return c;
    }
}

bool isLetter(char c) {
    // The cast matters because the ctype functions are undefined for negative values other than
    // EOF.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isIdentifierCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

YxCString unescapeText(const char* text) {
    YxCString result;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Stepping over the escaped character keeps it from starting another escape: two
        // backslashes and an "n" give one backslash and "n", not a line feed.
        if (*p == '\\' && p[1] != '\0')
            result += escaped(*++p);
        else
            result += *p;
    }
    return result;
}

int checkIdentifier(MessageOwner owner, const char* name) {
    // A null name makes ok false here, so the loop below never reads through it.
    bool ok = name && isLetter(name[0]);
    for (const char* p = name; ok && *p; ++p)
        ok = isIdentifierCharacter(*p);
    if (ok)
        return 1;
    messageBoxById(owner, msgUiInvalidName, kMessageCaption,
                   MessageStyleOk | MessageStyleExclamation);
    return 0;
}
