// Command lines formed from the templates of the system options: the make, run, tool and
// external editor lines.
//
// Placeholders are replaced as plain text in one left-to-right pass: "%?" by the file name the
// user entered, "%s" by the application's name, "%l" by a line number and "%f" by a file path.
// Every occurrence is replaced, a text put in is never searched again, and any other "%" stays
// as it stands. A placeholder without a value (null) is left in the line.
#pragma once

#include <string>
#include <string_view>

struct TemplateValues {
    const std::string* answer = nullptr;  // "%?"
    const std::string* name = nullptr;    // "%s"
    const std::string* line = nullptr;    // "%l"
    const std::string* file = nullptr;    // "%f"
};

std::string fillCommandTemplate(std::string_view commandTemplate, const TemplateValues& values);

// The template asks the user for a file name first.
bool templateAsksForFile(std::string_view commandTemplate);

// A name that may enter a command line: letters, digits, "_" and "$", not starting with a
// digit (the application names the generator accepts).
bool isIdentifierName(std::string_view name);

// The path in double quotes, so that blanks and shell characters stay inside one argument.
std::string quotedPath(std::string_view path);

enum class CommandLineResult {
    Ready,        // text holds the line to start
    Empty,        // nothing to start (an empty template or result)
    NameRefused,  // the template uses the name, which is not an identifier
};

struct CommandLine {
    CommandLineResult result = CommandLineResult::Empty;
    std::string text;
};

// Make: "%?" by the answer, "%s" by the project's name, " -g" appended when debugging.
// answer is null when the template asks nothing.
CommandLine makeCommandLine(std::string_view makeTemplate, const std::string& projectName,
                            const std::string* answer, bool useDebug);
// Run and the Tools items: "%?" by the answer (Tools only), "%s" by the project's name (empty
// without a project).
CommandLine projectCommandLine(std::string_view commandTemplate, const std::string& projectName,
                               const std::string* answer = nullptr);
// The external editor: "%l" by the line (decimal), "%f" by the quoted file path.
std::string editorCommandLine(std::string_view editorTemplate, const std::string& filePath,
                              unsigned line);

// The template of the run command for a project of that "Type".
bool isAppletType(std::string_view projectType);
