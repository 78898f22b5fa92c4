// The hooks that each build installs at start, defined in the *_win32.cpp and *_native.cpp halves
// beside the portable files. Only ui/messages/ itself includes this header.
#pragma once

#include <string>

#include "ui/messages/message_box.h"

int platformShowMessage(const MessageRequest& request);
bool platformLoadString(unsigned stringId, std::string& text);
void platformSetCursor(bool wait);

// Puts a replacement hook in place, or the platform's own when none is given (so a hook is never
// empty), and gives back the hook it replaces.
template <class Hook>
Hook replaceHook(Hook& current, Hook replacement, Hook platformHook) {
    Hook previous = current;
    current = replacement ? replacement : platformHook;
    return previous;
}
