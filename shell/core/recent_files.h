// The recently used project files: oldest first, newest last, in memory without a bound; the
// newest four are shown on the File menu and kept in the options under "MRUFiles".
#pragma once

#include <string>
#include <vector>

#include "shell/core/menu_item.h"

constexpr unsigned kFirstRecentFileCommand = 578;
constexpr unsigned kShownRecentFiles = 4;

class RecentFiles {
public:
    // Appends every non-empty stored value, in stored order.
    void loadStored(const std::vector<std::string>& storedValues);
    // Appends the path unless it is already the newest entry (compared under the program-wide
    // mode). True when it was appended.
    bool add(const std::string& path);
    // The newest entries, at most four, oldest of them first: the "MRUFiles" values.
    std::vector<std::string> storedValues() const;
    // The File menu's recent items, newest first: 578 "&1 <path>" to 581 "&4 <path>".
    std::vector<ShellMenuItem> menuItems() const;
    // The path that a recent-file command opens, or null when the command names no entry.
    const std::string* pathForCommand(unsigned commandId) const;

    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};
