// The recording double of the message seam, for the tests of every subsystem.
//
// While a MessageBoxRecorder lives, every message is recorded instead of shown, and answered as
// the test chose: the next queued answer, else the answer given for its id, else the answer set
// with answerWith, else OK (No for a Yes/No question). The cursor hook is recorded too. A
// recorder made while another lives takes over until it ends; the previous hooks come back when
// a recorder ends.
//
// Texts: the Win32 build formats with the program's real string table (link the test with
// $<TARGET_OBJECTS:velsant_strings>); the native build has no string table, so the recorder reads
// the entries from the source tree's string-table script, resources/strings/strings.rc.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ui/messages/message_box.h"
#include "ui/messages/string_table.h"
#include "ui/messages/wait_cursor.h"

class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    virtual ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The messages shown so far, oldest first (a test may empty them).
    const std::vector<MessageRequest>& messages() const;
    std::vector<MessageRequest>& messages();
    // Only their ids, oldest first.
    std::vector<unsigned> ids() const;
    // The cursor hook's calls so far: true for the wait cursor, false for the arrow.
    const std::vector<bool>& cursorCalls() const;
    // Forgets the messages, the cursor calls and every scripted answer.
    void clear();

    // The button that every following message answers.
    void answerWith(int button);
    // The button that every message of the id answers.
    void answer(unsigned stringId, int button);
    // The button that the next message answers, whatever its id (queued in order).
    void answerNext(int button);

private:
    static int recordMessage(const MessageRequest& request);
    static void recordCursor(bool wait);
    int answerFor(const MessageRequest& request);

    MessageBoxRecorder* previousRecorder_;
    MessageBoxHandler previousHandler_;
    StringLoader previousLoader_;
    CursorHook previousCursorHook_;
    std::vector<MessageRequest> messages_;
    std::vector<bool> cursorCalls_;
    std::deque<int> nextAnswers_;
    std::map<unsigned, int> answers_;
    int fixedAnswer_ = 0;
};
