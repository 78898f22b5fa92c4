/*
 * Joins the program path, the project file and an optional window or dialog switch into one
 * command line.
 */
#include "properties/actions/test_command_line.h"

namespace {

std::string quoted(const std::string& token) {
    return '"' + token + '"';
}

bool needsQuotes(const std::string& token) {
    return token.empty() || token.find_first_of(" \t") != std::string::npos;
}

}  // namespace

std::string testCommandLine(const std::string& homeDirectory, const std::string& projectFile,
                            TestTarget target, const std::string& name) {
    std::string line = quoted(homeDirectory + "\\qtryout.exe") + ' ' + quoted(projectFile);
    if (target == TestTarget::Application)
        return line;
    // Switch and name form one token, so quotes enclose both: window Main Form gives "-wMain
    // Form", an empty name "-w".
    std::string token = (target == TestTarget::Window ? "-w" : "-d") + name;
    return line + ' ' + (needsQuotes(name) ? quoted(token) : token);
}
