// What the control forms and the window form share inside this library.
#pragma once

#include <string>

#include "properties/styles/style_form.h"

// The exact, case-sensitive substring test of every style dialog.
inline bool styleHolds(const std::string& style, const char* name) {
    return name && style.find(name) != std::string::npos;
}

inline void appendStyleName(std::string& text, const char* name) {
    if (!text.empty())
        text += '|';
    text += name;
}

// The kept tokens appended to the text.
void appendKeptTokens(std::string& text, const std::vector<std::string>& kept);

StyleFormState readWindowStyleForm(const StyleForm& form, const std::string& style,
                                   const StyleObjectFacts& facts);
StyleFormResult writeWindowStyleForm(const StyleForm& form, const StyleFormState& state,
                                     const std::string& oldStyle);
