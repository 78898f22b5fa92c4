/*
 * Shows the project as an outline whose deeper levels are made on demand. setRootObject builds the
 * root and its containers; other nodes wait with their unfilled flag set until notify receives
 * kOutlineExpand and calls fill. Selections and commands go on to the owner window, while Enter
 * and double presses end in openEntry. Whoever changes the children of a shown object has to call
 * resetNode, as a filled node is not read again.
 */
#include "shell/project_manager/project_tree_view.h"

#include <cstdlib>
#include <string>

#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/draw/qarvo_font.h"
#include "shell/project_manager/entry_popup_menu.h"
#include "shell/project_manager/project_manager_entry.h"
#include "shell/project_manager/project_manager_ids.h"
#include "shell/project_manager/project_manager_window.h"
#include "shell/state/program_state.h"
#include "ui/system/window_routines.h"
#include "ui/widgets/outline_image_list.h"

namespace {

// An entry's image number is an index into this order, so moving a bitmap here means changing
// ProjectEntryImage too.
constexpr int kEntryBitmaps[] = {bmpClosedFolder, bmpOpenFolder, bmpWindowEntry, bmpDialogEntry,
                                 bmpObjectEntry};

// A missing options object reads like an unset option, which sends applyFont to its default font.
std::string option(const char* name, unsigned index) {
    return systemOptions != nullptr ? toStdString(systemOptions->getProperty(name, index))
                                    : std::string();
}

// Every node of this view is made here, and the casts from OutlineNode to ProjectNode elsewhere
// rely on that.
ProjectNode* append(OutlineView& view, OutlineNode* parent, const ProjectEntry& entry,
                    bool unfilled) {
    return static_cast<ProjectNode*>(
        view.insertNode(parent, new ProjectNode(entry, unfilled), kInsertLastChild));
}

}  // namespace

ProjectTreeView::ProjectTreeView(ProjectManagerWindow* owner, QarvoSizer* sizer,
                                 ObjectInstance* root)
    : OutlineView(owner, sizer, WS_TABSTOP, nullptr, 0,
                  kOutlineAlignedColumns | kOutlineSecondImageWhenExpanded),
      owner_(owner) {
    OutlineImageList* images = new OutlineImageList(display(), QarvoSize(16, 16), 5);
    for (int bitmap : kEntryBitmaps)
        images->addResourceBitmap(bitmap);
    // The images are in place before setRootObject inserts nodes that refer to them by slot.
    setImageList(images);
    applyFont();
    setRootObject(root);
}

ProjectTreeView::~ProjectTreeView() {
    // The nodes go before the images they name.
    clear();
    // Setting null hands back the list made in the constructor, which is deleted here.
    delete setImageList(nullptr);
}

void ProjectTreeView::applyFont() {
    const std::string face = option("ProjMgrFont", 0);
    if (!face.empty()) {
        // Values 1 and 2 of the option are the size in points and the weight; atoi turns an empty
        // one into 0.
        const int points = std::atoi(option("ProjMgrFont", 1).c_str());
        const int weight = std::atoi(option("ProjMgrFont", 2).c_str());
        setFont(new QarvoFont(face.c_str(), fontHeightForPoints(points, nullptr), weight), 1);
    } else {
        setFont(new QarvoFont("Helv", fontHeightForPoints(8, nullptr), 700), 1);
    }
}

void ProjectTreeView::setRootObject(ObjectInstance* root) {
    clear();
    // Stored before the check, so rootObject() answers this object even when the tree stays empty.
    root_ = root;
    ProjectEntry rootEntry;
    if (!makeRootEntry(root, rootEntry))
        return;
    // The root goes in as already filled because its children are added right below; otherwise
    // expanding it would add a second set through childEntries.
    ProjectNode* rootNode = append(*this, nullptr, rootEntry, false);
    for (const ProjectEntry& entry : rootContainerEntries(rootEntry))
        expandNode(append(*this, rootNode, entry, true));
    expandNode(rootNode);
    selectNode(rootNode);
}

void ProjectTreeView::resetNode(ProjectNode* node) {
    if (node == nullptr)
        return;
    removeChildren(node);
    // Without the flag the node would stay empty, since notify fills only unfilled nodes.
    node->setUnfilled(true);
}

void ProjectTreeView::fill(ProjectNode* node) {
    // Cleared even when no children follow, so that a later expansion does not run childEntries
    // again.
    node->setUnfilled(false);
    for (const ProjectEntry& entry : childEntries(node->entry()))
        append(*this, node, entry, true);
}

// Only nodes already made are searched: an object under an entry that was never opened gives null.
ProjectNode* ProjectTreeView::findNode(ObjectInstance* object) {
    if (object == nullptr)
        return nullptr;
    for (int i = 0; OutlineNode* node = tree().nodeAt(i, 1, nullptr); ++i) {
        ProjectNode* entry = static_cast<ProjectNode*>(node);
        // A container entry holds its owner's object pointer, so the kind test keeps it from
        // passing for that object.
        if (entry->object() == object && entry->kind() != kEntryContainer)
            return entry;
    }
    return nullptr;
}

// Accepts null, as there may be no current entry when Enter is pressed. The root counts as an
// object here.
int ProjectTreeView::openEntry(ProjectNode* node) {
    if (node == nullptr || node->kind() == kEntryContainer)
        return 0;
    const ObjectDefinition* definition = node->entry().definition;
    ObjectAction design = definition != nullptr ? definition->designAction() : nullptr;
    if (design == nullptr)
        return 0;
    return design(parent() != nullptr ? parent()->hwnd() : nullptr, node->object(), 0);
}

LRESULT ProjectTreeView::handleMessage(QarvoEvent& event) {
    if (event.message == WM_KEYDOWN && event.wParam == VK_RETURN) {
        openEntry(currentEntry());
        return 0;
    }
    return OutlineView::handleMessage(event);
}

int ProjectTreeView::mousePress(QarvoEvent& event) {
    // The base class handles the press first, so that currentEntry() below is the entry under the
    // mouse and not the former one.
    OutlineView::mousePress(event);
    QarvoMouseEvent mouse(event);
    ProjectNode* node = currentEntry();
    if (mouse.isButton(1) || node == nullptr)
        return 0;
    // The casts to short keep the sign: a low word of 0xFFFF becomes -1, not 65535.
    POINT at{static_cast<short>(LOWORD(event.lParam)), static_cast<short>(HIWORD(event.lParam))};
    ClientToScreen(hwnd(), &at);
    EntryPopupMenu(*node, projectClipboard()).track(hwnd(), at);
    return 0;
}

int ProjectTreeView::onCommand(QarvoEvent& event) {
    return owner_ != nullptr ? owner_->onCommand(event) : 0;
}

int ProjectTreeView::notify(OutlineEvent& event) {
    ProjectNode* node = static_cast<ProjectNode*>(event.node);
    switch (event.code) {
    case kOutlineSelected:
        if (owner_ != nullptr)
            owner_->showNode(node);
        return 0;
    case kOutlineDoublePress:
        // Taken over in every case: a double press opens a design, never a container.
        openEntry(node);
        return 1;
    case kOutlineExpand:
        if (node->unfilled())
            fill(node);
        return 0;
    case kOutlineHasChildren:
        // Answers for unfilled nodes only; a filled node gets 0 here even when it has children.
        return node->unfilled() && entryMayHaveChildren(node->entry()) ? 1 : 0;
    default:
        return 0;
    }
}
