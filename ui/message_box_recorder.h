// A recording double of the message seam for tests.
//
// While a MessageBoxRecorder lives, every messageBoxById is recorded instead of shown, and
// answered with the button that the test chose (OK unless told otherwise); the cursor hook is
// recorded too. The previous hooks come back when the recorder ends. Recorders do not nest.
//
// Texts: the Win32 build formats with the program's real string table (link the test with
// $<TARGET_OBJECTS:velsant_strings>); the native build has no string table, so the recorder
// reads the entries from the string-table scripts resources/strings/*.rc of the source tree.
#pragma once

#include <string>
#include <vector>

#include "ui/message_box.h"
#include "ui/wait_cursor.h"

class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The messages shown so far, oldest first.
    const std::vector<MessageRequest>& messages() const;
    // Only their ids, oldest first.
    std::vector<unsigned> ids() const;
    // The cursor hook's calls so far: true for the wait cursor, false for the arrow.
    const std::vector<bool>& cursorCalls() const;
    void clear();
    // The button that every following message answers.
    void answerWith(int button);

private:
    MessageBoxHandler previousHandler_;
    StringLoader previousLoader_;
    CursorHook previousCursorHook_;
};
