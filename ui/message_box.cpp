/*
 * Builds message requests from string-table or plain text and passes them to a replaceable
 * handler, whose answer goes back to the caller. The handler, the string loader and the main
 * window are shared by the whole program; the first two start as the platform's functions, the
 * window as null.
 */
#include "ui/message_box.h"

#include <cstdio>

#include "ui/platform_defaults.h"

namespace {

MessageBoxHandler currentHandler = platformShowMessage;
StringLoader currentLoader = platformLoadString;
MessageOwner mainWindow = nullptr;

}  // namespace

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    return replaceHook(currentHandler, handler, platformShowMessage);
}

StringLoader setStringLoader(StringLoader loader) {
    return replaceHook(currentLoader, loader, platformLoadString);
}

// A failed load gives an empty string, so messageBoxByIdV() still calls the handler, with empty
// text.
std::string stringById(unsigned stringId) {
    char buffer[kMessageTextLimit + 1] = {};
    if (!currentLoader(stringId, buffer, sizeof buffer)) {
        return std::string();
    }
    return std::string(buffer);
}

int messageBoxByIdV(MessageOwner owner, unsigned stringId, const char* caption, unsigned style,
                    va_list arguments) {
    // The loaded text is a printf format, so the arguments must match its conversions in type and
    // order.
    const std::string format = stringById(stringId);
    char text[kMessageTextLimit + 1] = {};
    // Longer results are cut at the limit.
    std::vsnprintf(text, sizeof text, format.c_str(), arguments);
    MessageRequest request{owner, stringId, text, caption ? caption : "", style};
    return currentHandler(request);
}

int messageBoxById(MessageOwner owner, unsigned stringId, const char* caption, unsigned style, ...) {
    va_list arguments;
    va_start(arguments, style);
    const int button = messageBoxByIdV(owner, stringId, caption, style, arguments);
    va_end(arguments);
    return button;
}

int messageBoxText(MessageOwner owner, const char* text, const char* caption, unsigned style) {
    // Here the text is used as it stands: a percent sign stays a percent sign, and the id is 0.
    MessageRequest request{owner, 0, text ? text : "", caption ? caption : "", style};
    return currentHandler(request);
}

MessageOwner applicationMainWindow() {
    return mainWindow;
}

void setApplicationMainWindow(MessageOwner window) {
    mainWindow = window;
}
