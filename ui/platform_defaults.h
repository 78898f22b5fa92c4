// The hooks that each build installs at start: the Win32 build's in ui/win32/, the native
// build's in ui/native/. Only ui/ itself includes this header.
#pragma once

#include "ui/message_box.h"
#include "ui/wait_cursor.h"

int platformShowMessage(const MessageRequest& request);
bool platformLoadString(unsigned stringId, char* buffer, int size);
void platformSetCursor(bool wait);

// Puts a replacement hook in place, or the platform's own when none is given (so a hook is never
// empty), and gives back the hook it replaces.
template <class Hook>
Hook replaceHook(Hook& current, Hook replacement, Hook platformHook) {
    Hook previous = current;
    current = replacement ? replacement : platformHook;
    return previous;
}
