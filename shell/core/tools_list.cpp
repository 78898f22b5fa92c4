/*
 * Packs a tool's menu text and command line into one string and takes them apart at the first
 * separator. A tool's index in the list fixes its command id, so menu building and command lookup
 * agree only while both get the same list in the same order.
 */
#include "shell/core/tools_list.h"

#include <cstring>

ToolParts splitToolText(const std::string& toolText) {
    const size_t at = toolText.find(kToolSeparator);
    if (at == std::string::npos) {
        return {};
    }
    // "Edit - run - x" gives "Edit" and "run - x": later separators stay in the command.
    return {toolText.substr(0, at), toolText.substr(at + std::strlen(kToolSeparator))};
}

ToolTextCheck joinToolText(const std::string& menuText, const std::string& command,
                           std::string& joined) {
    if (menuText.empty()) {
        return ToolTextCheck::MenuTextEmpty;
    }
    if (command.empty()) {
        return ToolTextCheck::CommandEmpty;
    }
    if (menuText.find(kToolSeparator) != std::string::npos) {
        return ToolTextCheck::MenuTextHoldsSeparator;
    }
    // The only write to joined; a refusal leaves the caller's string as it was.
    joined = menuText + kToolSeparator + command;
    return ToolTextCheck::Accepted;
}

std::vector<ShellMenuItem> toolMenuItems(const std::vector<std::string>& tools) {
    std::vector<ShellMenuItem> items;
    for (size_t i = 0; i < tools.size() && i <= kLastToolCommand - kFirstToolCommand; ++i) {
        const size_t at = tools[i].find(kToolSeparator);
        if (at != std::string::npos) {
            // A value without a separator is skipped but still uses up its id: if the second of
            // three is such a value, the menu holds 700 and 702.
            items.push_back({kFirstToolCommand + unsigned(i), tools[i].substr(0, at)});
        }
    }
    return items;
}

std::optional<std::string> toolCommandTemplate(const std::vector<std::string>& tools,
                                               unsigned commandId) {
    if (commandId < kFirstToolCommand || commandId > kLastToolCommand) {
        return std::nullopt;
    }
    const size_t place = commandId - kFirstToolCommand;
    if (place >= tools.size() || tools[place].find(kToolSeparator) == std::string::npos) {
        return std::nullopt;
    }
    return splitToolText(tools[place]).command;
}
