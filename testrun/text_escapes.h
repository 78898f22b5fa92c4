// Texts of captions and menu items are stored with backslash escapes.
#pragma once

#include <string>
#include <string_view>

// \\, \n, \r and \t become a backslash, LF, CR and TAB; another escaped character stays without
// its backslash; a backslash at the very end is dropped.
std::string unescapeText(std::string_view text);
