/*
 * Turns resource script text into a map from numeric id to text. readStringScripts hands each .rc
 * file of a directory whole to parseStringScript and merges the results. The parser works line by
 * line and skips what does not look like an entry, so the script's other statements need no
 * handling.
 */
#include "ui/string_script.h"

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>

std::map<unsigned, std::string> parseStringScript(const std::string& script) {
    std::map<unsigned, std::string> entries;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[at]))) {
            continue;
        }
        char* end = nullptr;
        const unsigned long id = std::strtoul(line.c_str() + at, &end, 10);
        // The search starts just past the digits, so the comma and blanks between id and text are
        // stepped over.
        size_t quote = line.find('"', end - line.c_str());
        if (quote == std::string::npos) {
            continue;
        }
        std::string text;
        for (size_t i = quote + 1; i < line.size(); ++i) {
            if (line[i] == '"') {
                // For example "a ""b""" is read as a "b".
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                    continue;
                }
                break;
            }
            text += line[i];
        }
        // A repeated id keeps its last text.
        entries[static_cast<unsigned>(id)] = text;
    }
    return entries;
}

std::map<unsigned, std::string> readStringScripts(const std::string& directory) {
    std::map<unsigned, std::string> entries;
    DIR* folder = opendir(directory.c_str());
    if (!folder) {
        return entries;
    }
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() < 3 || name.compare(name.size() - 3, 3, ".rc") != 0) {
            continue;
        }
        std::ifstream file(directory + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        for (const auto& pair : parseStringScript(text.str())) {
            // A later file overrides an earlier one, and readdir promises no order.
            entries[pair.first] = pair.second;
        }
    }
    closedir(folder);
    return entries;
}
