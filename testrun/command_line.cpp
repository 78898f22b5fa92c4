/*
 * Splits the test run's command line into tokens and takes the project file from the first and a
 * switch with a name from the second. Further tokens are only counted, which is enough to keep
 * opensNamedObject() false.
 */
#include "testrun/command_line.h"

#include <vector>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The tokens of the line; a double quote switches blanks into the token until the next one.
std::vector<std::string> tokensOf(std::string_view line) {
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        // Trailing blanks end here, so they add no empty token.
        if (at == line.size()) {
            break;
        }
        std::string token;
        bool quoted = false;
        for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) {
            // Quotes may stand anywhere in a token: -w"My Form" gives "-wMy Form". A bare pair
            // gives an empty token, and an unclosed quote runs to the end of the line.
            if (line[at] == '"') {
                quoted = !quoted;
            } else {
                token += line[at];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace

TestCommandLine parseTestCommandLine(std::string_view line) {
    TestCommandLine result;
    const std::vector<std::string> tokens = tokensOf(line);
    result.tokenCount = int(tokens.size());
    if (!tokens.empty()) {
        result.projectFile = tokens[0];
    }
    // A switch without a name, such as "-w", leaves window false.
    if (tokens.size() >= 2 && tokens[1].size() > 2) {
        result.window = tokens[1].compare(0, 2, "-w") == 0;
        result.objectName = tokens[1].substr(2);
    }
    return result;
}

bool isTemporaryProjectFile(std::string_view path) {
    // The colon counts as a separator, so "C:qtryout.tmp" also matches.
    const size_t separator = path.find_last_of("\\/:");
    const std::string_view base =
        separator == std::string_view::npos ? path : path.substr(separator + 1);
    return base == "qtryout.tmp";
}
