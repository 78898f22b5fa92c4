/*
 * Decodes backslash escapes in a single left-to-right pass that never rescans its own output.
 */
#include "testrun/text_escapes.h"

std::string unescapeText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // Consumes the escaped character too, so backslash, backslash, n gives a backslash and an
        // n, not a line feed.
        if (++i == text.size()) {
            break;
        }
        switch (text[i]) {
        case 'n':
            result += '\n';
            break;
        case 'r':
            result += '\r';
            break;
        case 't':
            result += '\t';
            break;
        default:
            result += text[i];
            break;
        }
    }
    return result;
}
