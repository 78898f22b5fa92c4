/*
 * Turns a string id and printf arguments into a finished message and passes it to the current
 * handler. messageBoxById packs its arguments for messageBoxByIdV, which formats and cuts the
 * text, and showMessageText builds the request that the handler receives. The handler and the main
 * window are file-scope state shared by all callers.
 */
#include "ui/messages/message_box.h"

#include <cstdio>
#include <vector>

#include "ui/messages/platform_hooks.h"
#include "ui/messages/string_table.h"

namespace {

MessageBoxHandler currentHandler = platformShowMessage;
MessageOwner mainWindow = nullptr;

}  // namespace

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    return replaceHook(currentHandler, handler, platformShowMessage);
}

int unattendedAnswer(unsigned style) {
    // The mask drops the icon bits: 0x24 (Yes/No with the question icon) becomes 0x04 and answers
    // No.
    return (style & kMessageButtonsMask) == MessageStyleYesNo ? MessageButtonNo : MessageButtonOk;
}

std::string formatMessageByIdV(unsigned stringId, va_list arguments) {
    const std::string format = stringById(stringId);
    va_list measure;
    // vsnprintf uses up the list it is given, so the measuring pass runs on a copy and leaves the
    // original for the writing pass.
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), measure);
    va_end(measure);
    // Negative is a formatting error, zero an empty result, as for an id without an entry.
    if (length <= 0) {
        return std::string();
    }
    // One extra place for the terminating NUL, which the returned string leaves out.
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
    return std::string(text.data(), static_cast<size_t>(length));
}

std::string formatMessageById(unsigned stringId, ...) {
    va_list arguments;
    va_start(arguments, stringId);
    std::string text = formatMessageByIdV(stringId, arguments);
    va_end(arguments);
    return text;
}

int showMessageText(MessageOwner owner, unsigned stringId, const std::string& text,
                    const char* caption, unsigned style) {
    // A std::string cannot be built from null, so a null caption becomes an empty one.
    const MessageRequest request{owner, stringId, text, caption ? caption : "", style};
    return currentHandler(request);
}

int messageBoxByIdV(MessageOwner owner, unsigned stringId, const char* caption, unsigned style,
                    va_list arguments) {
    std::string text = formatMessageByIdV(stringId, arguments);
    if (text.size() > static_cast<size_t>(kMessageTextLimit)) {
        text.resize(kMessageTextLimit);
    }
    return showMessageText(owner, stringId, text, caption, style);
}

int messageBoxById(MessageOwner owner, unsigned stringId, const char* caption, unsigned style,
                   ...) {
    va_list arguments;
    va_start(arguments, style);
    const int button = messageBoxByIdV(owner, stringId, caption, style, arguments);
    va_end(arguments);
    return button;
}

MessageOwner applicationMainWindow() {
    return mainWindow;
}

void setApplicationMainWindow(MessageOwner window) {
    mainWindow = window;
}
