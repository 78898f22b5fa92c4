// Whole numbers of the driver language: values are text, numbers are 32-bit signed decimal texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// atoi of the text, without atoi's undefined overflow: leading blanks skipped, an optional sign,
// the leading digits; a value beyond 32 bits is clamped; no digits give 0.
// A view ends at its end or at a NUL, whichever comes first, as the text of a string does.
int32_t textToNumber(std::string_view text);
inline int32_t textToNumber(const char* text) {
    return textToNumber(std::string_view(text));
}
inline int32_t textToNumber(const std::string& text) {
    return textToNumber(std::string_view(text));
}

// True when the whole text is a decimal integer that fits 32 bits: an optional "-" and digits only.
bool isWholeNumber(std::string_view text);
// The value of a text that isWholeNumber accepts (textToNumber of it, on a view).
int32_t wholeNumberValue(std::string_view text);

// "%d" of the number.
std::string numberText(int64_t value);

// The arithmetic of one operator between two whole numbers. Sums, differences and products wrap
// in two's complement like 32-bit ints; the quotient truncates toward zero. Answers false for a
// division by zero, with the result 0.
bool applyArithmetic(char op, int32_t left, int32_t right, int32_t& result);
