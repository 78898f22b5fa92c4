// Small text routines of the driver-language interpreter: skipping over blanks, parentheses and
// statement delimiters, and the transformations behind Trim, Strip, Literal and Pascal.
// The producing routines answer a new std::string, so no result is ever cut short.
#pragma once

#include <string>
#include <string_view>

// Moves the cursor over blanks and tabs.
void skipBlanks(const char** cursor);

// Moves the cursor to the next occurrence of the delimiter character, or to the end of the text.
void skipToDelimiter(const char** cursor, char delimiter);

// When the cursor stands on "(", moves it just past the next ")" (or to the end when there is
// none).
void skipParenthesised(const char** cursor);

// The cursor stands just after an opening parenthesis. Answers the number of characters up to and
// including the matching ")", nested pairs counted, and leaves the cursor on that ")"; without one
// the count covers every character and the cursor ends on the end of the text.
unsigned matchingParenthesisLength(const char** cursor);

// Removes trailing blanks and tabs, but only from a text that ends in a blank, and never its first
// character: "   " becomes " ", "ab\t" stays.
std::string& trimTrailingBlanks(std::string& text);

// Only the ASCII letters and digits of the text, in their order.
std::string lettersAndDigitsOnly(std::string_view text);

// The text without every character that occurs in the set.
std::string removeCharacters(std::string_view text, std::string_view set);

// Trailing blanks trimmed, every backslash written twice.
std::string literalText(std::string_view text);

// Trailing blanks trimmed, "|" written as " or " and "&" as " and ".
std::string pascalOperators(std::string_view text);

// The text with the system's escapes resolved, as the designer and the test-run program show
// stored texts: "\\" a backslash, "\n" a line feed, "\r" a carriage return, "\t" a tab, a
// backslash before any other character that character alone; a backslash that ends the text stays.
std::string unescapeText(std::string_view text);

// The text as it stands between the quotes of a Java string literal: backslash, quote, line feed,
// carriage return and tab escaped; every other control character and every character beyond
// ASCII (the bytes read in the Windows Western code page) written as a Unicode escape of four hex
// digits, so that the source is plain ASCII whatever encoding the compiler assumes.
std::string javaStringBody(std::string_view text);
