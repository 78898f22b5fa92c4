/*
 * Escapes menu text: "Cut & Paste" becomes "Cut && Paste".
 */
#include "shell/core/menu_item.h"

std::string menuLiteral(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '&') {
            result += '&';
        }
        result += c;
    }
    return result;
}
