/*
 * Turns option templates into command lines. Project and make lines share one name check and one
 * filling pass, and the make line adds its debug switch only after that pass has given a line to
 * start. The editor line goes straight to the filling pass with its path in quotes.
 */
#include "shell/core/command_templates.h"

#include "foundation/yxcompare.h"

namespace {

// Null means either that the character is no placeholder or that the value was not supplied; in
// both cases the caller keeps the "%" as plain text.
const std::string* valueFor(char placeholder, const TemplateValues& values) {
    switch (placeholder) {
    case '?':
        return values.answer;
    case 's':
        return values.name;
    case 'l':
        return values.line;
    case 'f':
        return values.file;
    default:
        return nullptr;
    }
}

bool usesName(std::string_view commandTemplate) {
    return commandTemplate.find("%s") != std::string_view::npos;
}

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

CommandLine finished(std::string text) {
    CommandLine line;
    line.result = text.empty() ? CommandLineResult::Empty : CommandLineResult::Ready;
    line.text = std::move(text);
    return line;
}

}  // namespace

std::string fillCommandTemplate(std::string_view commandTemplate, const TemplateValues& values) {
    std::string result;
    result.reserve(commandTemplate.size());
    for (size_t i = 0; i < commandTemplate.size(); ++i) {
        const char c = commandTemplate[i];
        // A "%" at the very end has no character after it and is copied. With the name "Shop",
        // "%%s" gives "%Shop": the first "%" is copied alone, then "%s" is replaced.
        if (c == '%' && i + 1 < commandTemplate.size()) {
            if (const std::string* value = valueFor(commandTemplate[i + 1], values)) {
                result += *value;
                // Steps over the placeholder's letter, which would otherwise be copied after the
                // value.
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

bool templateAsksForFile(std::string_view commandTemplate) {
    return commandTemplate.find("%?") != std::string_view::npos;
}

bool isIdentifierName(std::string_view name) {
    // The empty test has to come first, because name[0] may not be read in an empty view.
    if (name.empty() || !isNameStart(name[0])) {
        return false;
    }
    for (char c : name) {
        if (!isNameStart(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

std::string quotedPath(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

CommandLine projectCommandLine(std::string_view commandTemplate, const std::string& projectName,
                               const std::string* answer) {
    // An empty name (no project) leaves nothing of its own in the line.
    if (usesName(commandTemplate) && !projectName.empty() && !isIdentifierName(projectName)) {
        // The name "My Shop" with "javaw %s" ends here with no text, while a template without "%s"
        // is filled whatever the name is.
        CommandLine refused;
        refused.result = CommandLineResult::NameRefused;
        return refused;
    }
    TemplateValues values;
    values.answer = answer;
    // Set even for an empty name, so "%s" then vanishes instead of staying in the line. The line
    // and file values stay null, which leaves "%l" and "%f" as written.
    values.name = &projectName;
    return finished(fillCommandTemplate(commandTemplate, values));
}

CommandLine makeCommandLine(std::string_view makeTemplate, const std::string& projectName,
                            const std::string* answer, bool useDebug) {
    if (makeTemplate.empty()) {
        return CommandLine{};
    }
    CommandLine line = projectCommandLine(makeTemplate, projectName, answer);
    // Without the test for Ready, an empty or refused line would get the text " -g".
    if (line.result == CommandLineResult::Ready && useDebug) {
        line.text += " -g";
    }
    return line;
}

std::string editorCommandLine(std::string_view editorTemplate, const std::string& filePath,
                              unsigned line) {
    // The values hold only pointers, so both texts need named variables that live until the
    // template is filled.
    const std::string lineText = std::to_string(line);
    const std::string file = quotedPath(filePath);
    TemplateValues values;
    values.line = &lineText;
    values.file = &file;
    return fillCommandTemplate(editorTemplate, values);
}

bool isAppletType(std::string_view projectType) {
    return yxNamesEqual(projectType, "Applet");
}
