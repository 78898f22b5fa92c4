// One entry of the project tree: an outline node with what it shows of the project. The
// node's user value is its unfilled flag: 1 until its children have been made.
#pragma once

#include "shell/project_manager/project_tree_entries.h"
#include "ui/widgets/outline_tree.h"

class ProjectNode : public OutlineNode {
public:
    // Images are slots of the tree's image list; the entry's own slot numbers are the order in
    // which the tree fills it.
    ProjectNode(const ProjectEntry& entry, bool unfilled)
        : OutlineNode(entry.label.c_str(), unfilled ? 1 : 0, entry.image, entry.secondImage),
          entry_(entry) {}

    const ProjectEntry& entry() const { return entry_; }
    int kind() const { return entry_.kind; }
    ObjectInstance* object() const { return entry_.object; }
    bool unfilled() const { return userData() != 0; }
    void setUnfilled(bool unfilled) { setUserData(unfilled ? 1 : 0); }

private:
    ProjectEntry entry_;
};
