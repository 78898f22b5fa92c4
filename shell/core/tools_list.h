// The user's tools: each "Tools" value is the menu text, " - ", then the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/core/menu_item.h"

constexpr const char* kToolSeparator = " - ";
constexpr unsigned kFirstToolCommand = 700;
constexpr unsigned kLastToolCommand = 800;

// The menu text and the command of a tool text split at its first " - "; both empty when the
// text holds none.
struct ToolParts {
    std::string menuText;
    std::string command;
};
ToolParts splitToolText(const std::string& toolText);

enum class ToolTextCheck {
    Accepted,
    MenuTextEmpty,
    CommandEmpty,
    // A menu text holding " - " would be split there when the tool is read back, running part
    // of the menu text as the command.
    MenuTextHoldsSeparator,
};
// Checks the two fields of the tool dialog, in the order the dialog reports them; on
// acceptance joined holds the tool text.
ToolTextCheck joinToolText(const std::string& menuText, const std::string& command,
                           std::string& joined);

// The Tools menu: 700 + the value's place for every value that holds " - ", up to id 800.
std::vector<ShellMenuItem> toolMenuItems(const std::vector<std::string>& tools);
// The command template of a Tools menu command, or nothing when the id names no tool.
std::optional<std::string> toolCommandTemplate(const std::vector<std::string>& tools,
                                               unsigned commandId);
