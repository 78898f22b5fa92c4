// The outline that fills the Project Manager: the project's root, the containers of its type
// and their objects, each entry's children made the first time it opens. The current entry is
// reported to the Project Manager; a double press (or Enter) on an object opens its design.
#pragma once

#include "shell/project_manager/project_node.h"
#include "ui/widgets/outline_view.h"

class ObjectInstance;
class ProjectManagerWindow;

class ProjectTreeView : public OutlineView {
public:
    ProjectTreeView(ProjectManagerWindow* owner, QarvoSizer* sizer, ObjectInstance* root);
    ~ProjectTreeView() override;

    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    // Any button but the left one: the entry under the mouse becomes current and its pop-up
    // menu is tracked; its commands reach the Project Manager.
    int mousePress(QarvoEvent& event) override;
    int notify(OutlineEvent& event) override;

    // Empties the view and shows the object's tree; its root entry becomes current.
    void setRootObject(ObjectInstance* root);
    ObjectInstance* rootObject() const { return root_; }
    // Drops the entry's children; its next opening makes them anew from the object.
    void resetNode(ProjectNode* node);
    // The outline font from "ProjMgrFont", else Helv 8 points bold.
    void applyFont();
    // The first entry, depth first, that shows the object; null when none does.
    ProjectNode* findNode(ObjectInstance* object);
    ProjectNode* currentEntry() const { return static_cast<ProjectNode*>(currentNode()); }
    // Runs the design action of the entry's type on its object (not for containers). Answers
    // the action's result, 0 when the type has none.
    int openEntry(ProjectNode* node);

private:
    void fill(ProjectNode* node);

    ProjectManagerWindow* owner_;
    ObjectInstance* root_ = nullptr;
};
