// The pop-up menu of one project tree entry, loaded from the resources with its items greyed
// as the entry allows; commands this program does not carry yet are greyed too.
#pragma once

#include <windows.h>

class ObjectInstance;
class ProjectNode;

class EntryPopupMenu {
public:
    EntryPopupMenu(const ProjectNode& node, ObjectInstance* clipboard);
    ~EntryPopupMenu();
    EntryPopupMenu(const EntryPopupMenu&) = delete;
    EntryPopupMenu& operator=(const EntryPopupMenu&) = delete;

    // The menu to track (null when the resource is missing).
    HMENU handle() const { return popup_; }
    // Tracks the menu at the screen point; its command goes to the owner as WM_COMMAND.
    void track(HWND owner, POINT screenPoint) const;

private:
    HMENU loaded_ = nullptr;
    HMENU popup_ = nullptr;
};
