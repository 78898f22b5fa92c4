// Texts of the program's string table, behind a replaceable loader.
//
// stringById answers the entry of an id through the installed loader: the Win32 build reads the
// program's own string table, the native build has none. Tests install the recording double's
// loader (ui/messages/message_box_recorder.h), which reads the string-table scripts natively.
#pragma once

#include <string>

// Sets text to the entry of the id; answers false when the table has no entry of that id.
using StringLoader = bool (*)(unsigned stringId, std::string& text);

// Installs a loader (null: the build's own) and answers the previous one.
StringLoader setStringLoader(StringLoader loader);

// The entry's text, or an empty text when there is none.
std::string stringById(unsigned stringId);

// Reads one entry of a module's string table, however long it is (module null: the program's
// own). This is the only reader of string resources; the native build has none and answers
// false.
bool loadStringResource(void* module, unsigned stringId, std::string& text);
