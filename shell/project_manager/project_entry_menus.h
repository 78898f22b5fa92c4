// The commands of the project tree's pop-up menus, in menu order, and which of them an entry
// offers: a container entry's menu (new object, import, paste, font, help) and every other
// entry's (edit commands, design, test, source, library, Object Manager pages, font, help).
#pragma once

#include <vector>

#include "shell/project_manager/project_tree_entries.h"

enum ProjectMenuCommand {
    kCommandHelp = 110,
    kCommandNewObject = 212,
    kCommandDesign = 214,
    kCommandTestInterface = 215,
    kCommandImport = 217,
    kCommandSaveAsFile = 218,
    kCommandAddToLibrary = 324,
    kCommandProperties = 619,
    kCommandEvents = 620,
    kCommandFont = 621,
    kCommandEditSource = 627,
};

// The help topic of the Project Manager.
constexpr int kProjectManagerHelpTopic = 526;

struct MenuItemState {
    int command;
    bool enabled;
};

// The items of the entry's menu in menu order (separators left out). clipboard: the project
// clipboard's object, or null.
std::vector<MenuItemState> entryMenuStates(const ProjectEntry& entry, ObjectInstance* clipboard);
