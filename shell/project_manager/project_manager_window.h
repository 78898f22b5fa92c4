// The floating Project Manager window: the project tree filling its client area, placed by
// "ProjMgrPos" or the window layout. The current entry's object is shown in the Object Manager
// and sets the main window's Edit commands; opening an entry runs its type's design action.
#pragma once

#include <windows.h>

#include "qarvo/windows/qarvo_form_window.h"

class ObjectInstance;
class ProjectNode;
class ProjectTreeView;

class ProjectManagerWindow : public QarvoFormWindow {
public:
    ProjectManagerWindow(QarvoWindow* owner, const char* title, ObjectInstance* project);
    ~ProjectManagerWindow() override;

    int onActivate(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

    // From "ProjMgrPos" ("MAX", "MIN" or a rectangle), or from "WinLayout" when useLayout is
    // set or nothing usable is stored.
    void place(bool useLayout);
    void setProject(ObjectInstance* project);
    // Relabels the first entry of the object and makes its children anew.
    void refreshObject(ObjectInstance* object);
    // Records a change this window made to the object: the project is modified.
    void noteObjectChanged(ObjectInstance* object);
    // The current object entry (not the project itself) leaves its container; toClipboard keeps
    // it in the project clipboard, else it is destroyed. Asks first.
    void cut(bool toClipboard);
    // A copy of the current entry's object (the project too) goes to the project clipboard.
    void copy();
    // A copy of the clipboard's object goes into the current container entry, renamed when its
    // name is taken there.
    void paste();
    // The Object Manager and the Edit commands follow the entry (null: the current one).
    virtual void showNode(ProjectNode* node);

    ProjectTreeView& tree() const { return *tree_; }

private:
    // The pop-up menus' commands on the current entry; those this program does not carry yet
    // do nothing.
    void runEntryCommand(int command);
    // The font dialog: the chosen font becomes "ProjMgrFont" and the tree's.
    void chooseFont();
    // Every shown entry whose object was renamed elsewhere takes the new name.
    void relabelEntries();

    ProjectTreeView* tree_ = nullptr;
};
