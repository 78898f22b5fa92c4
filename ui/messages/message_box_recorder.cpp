/*
 * Installs static functions as the message and cursor hooks; these find the recorder to write to
 * through activeRecorder. Each recorder keeps its own messages and answers, and remembers the
 * recorder and hooks that were in place before it. Its destructor puts these back, so recorders
 * must end in the reverse order of their creation; otherwise activeRecorder could be set back to
 * one that has already ended.
 */
#include "ui/messages/message_box_recorder.h"

#ifndef VELSANT_WIN32_BUILD
#include "ui/messages/string_script.h"
#endif

namespace {

MessageBoxRecorder* activeRecorder = nullptr;

#ifndef VELSANT_WIN32_BUILD
bool loadFromScript(unsigned stringId, std::string& text) {
    // The script is parsed at the first lookup only, and all later recorders share the table.
    static const StringEntries table =
        readStringScript(VELSANT_STRINGS_SCRIPT, VELSANT_SOURCE_ROOT);
    const auto entry = table.find(stringId);
    if (entry == table.end()) {
        return false;
    }
    text = entry->second;
    return true;
}
#endif

}  // namespace

MessageBoxRecorder::MessageBoxRecorder()
    : previousRecorder_(activeRecorder),
      previousHandler_(setMessageBoxHandler(recordMessage)),
#ifdef VELSANT_WIN32_BUILD
      previousLoader_(setStringLoader(nullptr)),
#else
      previousLoader_(setStringLoader(loadFromScript)),
#endif
      previousCursorHook_(setCursorHook(recordCursor)) {
    // previousRecorder_ has already saved the outer recorder in the initializer list.
    activeRecorder = this;
}

MessageBoxRecorder::~MessageBoxRecorder() {
    setMessageBoxHandler(previousHandler_);
    setStringLoader(previousLoader_);
    setCursorHook(previousCursorHook_);
    activeRecorder = previousRecorder_;
}

int MessageBoxRecorder::recordMessage(const MessageRequest& request) {
    // Stores a copy, so the record stays valid after the caller's request is gone.
    activeRecorder->messages_.push_back(request);
    return activeRecorder->answerFor(request);
}

void MessageBoxRecorder::recordCursor(bool wait) {
    activeRecorder->cursorCalls_.push_back(wait);
}

int MessageBoxRecorder::answerFor(const MessageRequest& request) {
    // A queued answer serves one message. After answerNext(6) and answer(100, 7), the first
    // message 100 gets 6 and the next one 7.
    if (!nextAnswers_.empty()) {
        const int button = nextAnswers_.front();
        nextAnswers_.pop_front();
        return button;
    }
    const auto scripted = answers_.find(request.stringId);
    if (scripted != answers_.end()) {
        return scripted->second;
    }
    // Zero means that no fixed answer is set; the button values start at 1, so it cannot be
    // mistaken for one.
    return fixedAnswer_ ? fixedAnswer_ : unattendedAnswer(request.style);
}

const std::vector<MessageRequest>& MessageBoxRecorder::messages() const {
    return messages_;
}

std::vector<MessageRequest>& MessageBoxRecorder::messages() {
    return messages_;
}

std::vector<unsigned> MessageBoxRecorder::ids() const {
    std::vector<unsigned> result;
    for (const MessageRequest& request : messages_) {
        result.push_back(request.stringId);
    }
    return result;
}

const std::vector<bool>& MessageBoxRecorder::cursorCalls() const {
    return cursorCalls_;
}

void MessageBoxRecorder::clear() {
    messages_.clear();
    cursorCalls_.clear();
    nextAnswers_.clear();
    answers_.clear();
    fixedAnswer_ = 0;
}

void MessageBoxRecorder::answerWith(int button) {
    fixedAnswer_ = button;
}

void MessageBoxRecorder::answer(unsigned stringId, int button) {
    // A second answer for the same id replaces the first.
    answers_[stringId] = button;
}

void MessageBoxRecorder::answerNext(int button) {
    nextAnswers_.push_back(button);
}
