// The hooks that each build installs at start: the Win32 build's in ui/win32/, the native
// build's in ui/native/. Only ui/ itself includes this header.
#pragma once

#include "ui/message_box.h"
#include "ui/wait_cursor.h"

int platformShowMessage(const MessageRequest& request);
bool platformLoadString(unsigned stringId, char* buffer, int size);
void platformSetCursor(bool wait);
