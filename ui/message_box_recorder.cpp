/*
 * Stands in for the screen by swapping its own functions into the message, string and cursor hooks
 * for a recorder's lifetime. The hooks are plain function pointers and carry no object, so the
 * recordings and the chosen answer sit in file-scope variables shared by all recorders. The
 * constructor saves the old hooks and starts from an empty state; the destructor only puts the
 * hooks back.
 */
#include "ui/message_box_recorder.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "ui/string_script.h"

namespace {

std::vector<MessageRequest> recorded;
std::vector<bool> cursorRecord;
int answer = MessageButtonOk;

int recordMessage(const MessageRequest& request) {
    recorded.push_back(request);
    return answer;
}

void recordCursor(bool wait) {
    cursorRecord.push_back(wait);
}

#ifndef VELSANT_WIN32_BUILD
bool loadFromScripts(unsigned stringId, char* buffer, int size) {
    // Read once, at the first lookup, then kept for the rest of the process.
    static const std::map<unsigned, std::string> table = readStringScripts(VELSANT_STRINGS_DIR);
    auto entry = table.find(stringId);
    if (entry == table.end() || size <= 0) {
        return false;
    }
    // Cuts at size - 1 characters: with size 4, "Hello" becomes "Hel".
    std::snprintf(buffer, size, "%s", entry->second.c_str());
    return true;
}
#endif

}  // namespace

MessageBoxRecorder::MessageBoxRecorder()
    : previousHandler_(setMessageBoxHandler(recordMessage)),
#ifdef VELSANT_WIN32_BUILD
      previousLoader_(setStringLoader(nullptr)),
#else
      previousLoader_(setStringLoader(loadFromScripts)),
#endif
      previousCursorHook_(setCursorHook(recordCursor)) {
    // Drops what an earlier recorder left behind.
    clear();
}

MessageBoxRecorder::~MessageBoxRecorder() {
    setMessageBoxHandler(previousHandler_);
    setStringLoader(previousLoader_);
    setCursorHook(previousCursorHook_);
}

const std::vector<MessageRequest>& MessageBoxRecorder::messages() const {
    return recorded;
}

std::vector<unsigned> MessageBoxRecorder::ids() const {
    std::vector<unsigned> result;
    for (const MessageRequest& request : recorded) {
        result.push_back(request.stringId);
    }
    return result;
}

const std::vector<bool>& MessageBoxRecorder::cursorCalls() const {
    return cursorRecord;
}

void MessageBoxRecorder::clear() {
    recorded.clear();
    cursorRecord.clear();
    answer = MessageButtonOk;
}

void MessageBoxRecorder::answerWith(int button) {
    answer = button;
}
