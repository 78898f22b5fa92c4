// Small text routines of the toolkit.
#pragma once

#include <string>

#include "foundation/yxstring.h"
#include "ui/messages/message_box.h"

// The text without any occurrence of the character (the designer drops "&" from captions).
std::string removeChar(const char* text, char character);

// The text with backslash escapes replaced: "\\" a backslash, "\n" a line feed, "\r" a carriage
// return, "\t" a tab, a backslash before any other character that character alone; a backslash
// that ends the text is kept.
YxCString unescapeText(const char* text);

// Answers 1 when the name is an identifier (a letter, then letters, digits and "_"); otherwise
// shows message 257 over the owner and answers 0. An empty name is refused the same way.
int checkIdentifier(MessageOwner owner, const char* name);
