// The nested menus that a Menu object's flat "MenuItems" list describes with begin and end
// markers, with the command id of every item and the place of an MDI frame's Window menu.
#pragma once

#include <string>
#include <vector>

// The first command id handed to a run's menus; menu ids stay below the controls' range.
constexpr int kFirstMenuId = 2000;
constexpr int kLastMenuId = 2999;

enum MenuItemType {
    menuBeginPopup = 0,
    menuCommand = 1,
    menuSeparator = 2,
    menuEndPopup = 3,
    menuPlainCommand = 4,
};

// One entry of the flat list, with its texts already unescaped.
struct MenuEntry {
    int type = menuCommand;
    std::string text;
    std::string accelText;
    bool checked = false;  // "IsChecked" or "Checkbox" is "Y"
    bool grayed = false;
};

struct MenuNode {
    enum Kind { popup, command, separator } kind = command;
    std::string text;  // command items: the text, a tab and the accelerator text when there is one
    int id = 0;        // base + index of the entry in the flat list
    bool checked = false;
    bool grayed = false;
    std::vector<MenuNode> children;  // popups only
};

struct MenuTree {
    std::vector<MenuNode> bar;   // the top-level entries
    int windowMenuPosition = 0;  // before "&Help", else after the last top-level popup
    int idCount = 0;             // every entry uses up one id
};

MenuTree buildMenuTree(const std::vector<MenuEntry>& entries, int idBase);

// Hands out the menu ids of one run: each menu bar gets as many ids as its list has entries.
class MenuIdAllocator {
public:
    // The base of `count` ids, or -1 when they would reach the controls' range.
    int allocate(int count);
    int next() const { return next_; }

private:
    int next_ = kFirstMenuId;
};
