/*
 * Keeps paths in a growing list in order of use and serves its tail in two directions: oldest
 * first for storing, newest first for the menu. Menu building and command lookup both count back
 * from the end with size - 1 - place, so the two must change together. A path used again after a
 * different one is appended a second time.
 */
#include "shell/core/recent_files.h"

#include <algorithm>

#include "foundation/yxcompare.h"

void RecentFiles::loadStored(const std::vector<std::string>& storedValues) {
    for (const std::string& value : storedValues) {
        if (!value.empty()) {
            entries_.push_back(value);
        }
    }
}

bool RecentFiles::add(const std::string& path) {
    if (!entries_.empty() && yxNamesEqual(entries_.back(), path)) {
        return false;
    }
    entries_.push_back(path);
    return true;
}

std::vector<std::string> RecentFiles::storedValues() const {
    // With six entries this keeps indexes 2 to 5; with two it keeps both.
    const size_t kept = std::min<size_t>(entries_.size(), kShownRecentFiles);
    return std::vector<std::string>(entries_.end() - kept, entries_.end());
}

std::vector<ShellMenuItem> RecentFiles::menuItems() const {
    std::vector<ShellMenuItem> items;
    for (unsigned i = 0; i < kShownRecentFiles && i < entries_.size(); ++i) {
        const std::string& path = entries_[entries_.size() - 1 - i];
        items.push_back(
            {kFirstRecentFileCommand + i, "&" + std::to_string(i + 1) + " " + menuLiteral(path)});
    }
    return items;
}

const std::string* RecentFiles::pathForCommand(unsigned commandId) const {
    if (commandId < kFirstRecentFileCommand) {
        return nullptr;
    }
    // With five entries, command 579 gives place 1 and so entry 3, the second newest. The returned
    // pointer may dangle after the next append.
    const size_t place = commandId - kFirstRecentFileCommand;
    if (place >= kShownRecentFiles || place >= entries_.size()) {
        return nullptr;
    }
    return &entries_[entries_.size() - 1 - place];
}
