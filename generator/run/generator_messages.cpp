/*
 * Builds message texts from the string table and shows them through the generator's windows. The
 * variadic functions all format through formatGeneratorTextV; the error reports then share one
 * path that turns Cancel into a cancelled run, while showGeneratorMessage leaves the answer to its
 * caller.
 */
#include "generator/run/generator_messages.h"

#include <cstdio>
#include <vector>

#include "generator/run/run_context.h"

std::string formatGeneratorTextV(unsigned id, va_list arguments) {
    const std::string format = generatorUi().loadString(id);
    va_list measure;
    // The measuring pass uses up a va_list, so it works on a copy and leaves the caller's list for
    // the second pass.
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), measure);
    va_end(measure);
    // A negative length is a formatting failure and 0 an empty text; both answer an empty string.
    if (length <= 0) {
        return std::string();
    }
    // One more than the length, for the terminating null that vsnprintf writes.
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
    return std::string(text.data(), static_cast<size_t>(length));
}

std::string formatGeneratorText(unsigned id, ...) {
    va_list arguments;
    va_start(arguments, id);
    std::string text = formatGeneratorTextV(id, arguments);
    va_end(arguments);
    return text;
}

namespace {

constexpr unsigned kErrorStyle = GeneratorStyleOkCancel | GeneratorStyleExclamation;

void reportAndMaybeCancel(unsigned id, const std::string& text) {
    RunContext* run = activeRun();
    // Without an active run the message is still shown, and Cancel has no effect.
    if (generatorUi().showMessage(id, text, kErrorStyle) == GeneratorButtonCancel && run) {
        run->cancel();
    }
}

}  // namespace

void showGeneratorError(unsigned id, ...) {
    va_list arguments;
    va_start(arguments, id);
    const std::string text = formatGeneratorTextV(id, arguments);
    va_end(arguments);
    reportAndMaybeCancel(id, text);
}

void showGeneratorText(const std::string& text) {
    // The text is never used as a format, so percent signs in it stay as they are; id 0 stands in
    // for a string-table id.
    reportAndMaybeCancel(0, text);
}

int showGeneratorMessage(unsigned id, unsigned style, ...) {
    va_list arguments;
    va_start(arguments, style);
    const std::string text = formatGeneratorTextV(id, arguments);
    va_end(arguments);
    return generatorUi().showMessage(id, text, style);
}
