/*
 * Turns message ids into text and shows them over the main window. Errors pass through one helper
 * that ties the Cancel button to the current run, whereas plain messages hand the pressed button
 * back to the caller.
 */
#include "generator/generator_messages.h"

#include <cstdarg>

#include "generator/generation_progress.h"

namespace {

constexpr unsigned kErrorStyle = MessageStyleOkCancel | MessageStyleExclamation;

int showOverMainWindow(unsigned id, const std::string& text, unsigned style) {
    return showMessageText(applicationMainWindow(), id, text, kMessageCaption, style);
}

void reportAndMaybeCancel(unsigned id, const std::string& text) {
    // Outside a run the progress pointer is null, and Cancel merely closes the message. Either way
    // control returns to the reporting code.
    if (showOverMainWindow(id, text, kErrorStyle) == MessageButtonCancel && generationProgress) {
        generationProgress->cancel();
    }
}

}  // namespace

void showGeneratorError(unsigned id, ...) {
    va_list arguments;
    va_start(arguments, id);
    const std::string text = formatMessageByIdV(id, arguments);
    va_end(arguments);
    reportAndMaybeCancel(id, text);
}

void showGeneratorText(const std::string& text) {
    reportAndMaybeCancel(0, text);
}

int showGeneratorMessage(unsigned id, unsigned style, ...) {
    va_list arguments;
    va_start(arguments, style);
    const std::string text = formatMessageByIdV(id, arguments);
    va_end(arguments);
    return showOverMainWindow(id, text, style);
}
