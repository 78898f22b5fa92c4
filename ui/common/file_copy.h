// Copying one file byte for byte, with the user's question before replacing a file.
#pragma once

#include "ui/messages/message_box.h"

// Copies source to target and answers 1, or answers 0. Messages are shown over the owner, or
// over the application's main window when owner is null. In this order:
//   1. a source that cannot be opened gives message 124 with the source path;
//   2. a target that names the source itself (full paths compared ignoring case) is already its
//      copy: 1, without a question and without writing;
//   3. an existing target asks message 125; No leaves it and answers 0;
//   4. the bytes go to a new file beside the target, which replaces the target only when every
//      byte was read and written and the file closed; otherwise message 124 with the path that
//      failed, and the target stays as it was.
int copyFile(const char* targetPath, const char* sourcePath, MessageOwner owner);
