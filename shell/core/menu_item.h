// One item of a menu that the shell builds from data: its command id and its text.
#pragma once

#include <string>

struct ShellMenuItem {
    unsigned id = 0;
    std::string text;
    bool operator==(const ShellMenuItem& other) const {
        return id == other.id && text == other.text;
    }
};

// The text with every "&" doubled, so that a menu shows it as written instead of taking the
// character after it as the item's mnemonic.
std::string menuLiteral(const std::string& text);
