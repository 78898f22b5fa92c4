/*
 * Turns a flat list of menu entries into nested menus in a single pass, and reserves the id ranges
 * they use. A stack of open popups decides where each entry lands: a begin marker pushes, an end
 * marker pops, and everything else joins the innermost open popup or the bar.
 */
#include "testrun/menu_tree.h"

MenuTree buildMenuTree(const std::vector<MenuEntry>& entries, int idBase) {
    MenuTree tree;
    tree.idCount = int(entries.size());
    // The path of open popups, as indices from the bar down; empty while the bar is current.
    std::vector<MenuNode*> open;
    int topLevelPopups = 0;
    bool helpSeen = false;
    auto current = [&]() -> std::vector<MenuNode>& {
        return open.empty() ? tree.bar : open.back()->children;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        const int id = idBase + int(i);
        MenuNode node;
        node.id = id;
        switch (entry.type) {
        case menuBeginPopup:
            node.kind = MenuNode::popup;
            node.text = entry.text;
            if (open.empty()) {
                ++topLevelPopups;
                if (!helpSeen && entry.text == "&Help") {
                    helpSeen = true;
                    // For &File, &Edit, &Help the count is 3 here, so the position is 2. A &Help
                    // inside another popup is ignored, as is a second one on the bar.
                    tree.windowMenuPosition = topLevelPopups - 1;
                }
            }
            current().push_back(std::move(node));
            // Taken after the push, since the node has been moved. The pointer stays valid while
            // the popup is open: new nodes go only into the innermost popup's children, so the
            // vector holding this node cannot grow until it is popped.
            open.push_back(&current().back());
            break;
        case menuCommand:
            node.text = entry.text;
            if (!entry.accelText.empty()) {
                node.text += '\t';
                node.text += entry.accelText;
            }
            node.checked = entry.checked;
            node.grayed = entry.grayed;
            current().push_back(std::move(node));
            break;
        case menuSeparator:
            node.kind = MenuNode::separator;
            current().push_back(std::move(node));
            break;
        case menuEndPopup:
            // A surplus end marker is ignored rather than popping an empty stack.
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case menuPlainCommand:
            node.text = entry.text;
            current().push_back(std::move(node));
            break;
        default:
            break;
        }
        if (!helpSeen) {
            tree.windowMenuPosition = topLevelPopups;
        }
    }
    return tree;
}

int MenuIdAllocator::allocate(int count) {
    // Subtracting from the limit avoids overflow in next_ + count. With next_ at 2990, a count of
    // 10 fits exactly, while 11 returns -1 and leaves next_ unchanged.
    if (count < 0 || count > kLastMenuId + 1 - next_) {
        return -1;
    }
    const int base = next_;
    next_ += count;
    return base;
}
