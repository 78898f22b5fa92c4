/*
 * Shows the project tree and carries out commands on its current entry. Edit commands chosen here
 * go out through the host and come back as calls to cut, copy and paste, while the other entry
 * commands run directly. After a change showNode tells the host which object to show and which
 * Edit commands to enable. The tree's entries point at objects they do not own, so an entry has to
 * leave the tree before its object is destroyed.
 */
#include "shell/project_manager/project_manager_window.h"

#include <cstdlib>
#include <string>

#include "foundation/yxconvert.h"
#include "generator/generator_message_ids.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/draw/qarvo_font.h"
#include "shell/project_manager/project_entry_menus.h"
#include "shell/project_manager/project_manager_entry.h"
#include "shell/project_manager/project_manager_placement.h"
#include "shell/project_manager/project_tree_view.h"
#include "shell/state/program_state.h"
#include "ui/common/screen_metrics.h"
#include "ui/messages/message_box.h"
#include "ui/system/window_routines.h"

namespace {

// Without system options the text is empty, which place treats as nothing stored: the layout is
// used, and atoi of the empty "WinLayout" gives 0, lower left.
std::string option(const char* name, unsigned index) {
    return systemOptions != nullptr ? toStdString(systemOptions->getProperty(name, index))
                                    : std::string();
}

// The commands of the main window's Enter key in a form: the current entry opens.
constexpr int kOpenEntryCommand = IDOK;

}  // namespace

ProjectManagerWindow::ProjectManagerWindow(QarvoWindow* owner, const char* title,
                                           ObjectInstance* project)
    : QarvoFormWindow(owner, new QarvoSizer(100, 100, 200, 300), WS_OVERLAPPEDWINDOW, title, 0) {
    setText(title);
    // Placement divides up the screen, so the metrics must be there before place runs; a width of
    // 0 means they have not been measured.
    if (screenMetrics().screenWidth == 0)
        cacheScreenMetrics();
    tree_ = new ProjectTreeView(this, new QarvoRelativeSizer(qarvoPlaceFill, 0, sizer()), project);
    tree_->show(SW_SHOW);
    const std::string xRes = option("XRes", 0);
    // A rectangle stored at another screen width is passed over: with "XRes" 1024 on a screen 1920
    // wide the layout decides. Without "XRes" the stored rectangle is tried.
    place(!xRes.empty() && std::atoi(xRes.c_str()) != screenMetrics().screenWidth);
    // A normal show would undo the maximised or minimised state that place may have just set.
    if (!IsZoomed(hwnd()) && !IsIconic(hwnd()))
        show(SW_SHOWNORMAL);
    relayout();
}

ProjectManagerWindow::~ProjectManagerWindow() {
    // The tree's entries point into the project: they go with the window, not later.
    delete tree_;
    tree_ = nullptr;
}

void ProjectManagerWindow::place(bool useLayout) {
    RECT now{};
    GetWindowRect(hwnd(), &now);
    const WindowRect current{now.left, now.top, now.right - now.left, now.bottom - now.top};
    const ScreenMetrics& metrics = screenMetrics();
    const WindowPlacement placement = projectManagerPlacement(
        option("ProjMgrPos", 0), useLayout, std::atoi(option("WinLayout", 0).c_str()), current,
        metrics.screenWidth, metrics.usableScreenHeight);
    const WindowRect& r = placement.rect;
    // Moved before it is maximised or minimised, so that this rectangle is the one it restores to.
    MoveWindow(hwnd(), r.x, r.y, r.width, r.height, TRUE);
    if (placement.show == WindowShow::Maximized)
        show(SW_SHOWMAXIMIZED);
    else if (placement.show == WindowShow::Minimized)
        show(SW_SHOWMINIMIZED);
}

void ProjectManagerWindow::setProject(ObjectInstance* project) {
    tree_->setRootObject(project);
    // Runs after the tree has changed, so the host does not go on showing an object of the
    // previous project.
    showNode(nullptr);
}

void ProjectManagerWindow::refreshObject(ObjectInstance* object) {
    ProjectNode* node = tree_->findNode(object);
    if (node == nullptr)
        return;
    // Read before the reset, which empties the node.
    const bool wasOpen = node->isExpanded();
    tree_->resetNode(node);
    // The view keeps an emptied node open; opening it again must make the children anew.
    if (wasOpen)
        tree_->collapseNode(node);
    // Done whether or not the node was open, so a closed entry ends up open after a refresh.
    tree_->expandNode(node);
    const std::string name = toStdString(object->getProperty("Name"));
    if (node->text() != name)
        node->setText(name.c_str());
}

void ProjectManagerWindow::relabelEntries() {
    // The loop ends when nodeAt returns null, past the last shown entry. Containers are skipped
    // because their label is not refreshed from an object's name.
    for (int i = 0; OutlineNode* node = tree_->tree().nodeAt(i, 1, nullptr); ++i) {
        ProjectNode* entry = static_cast<ProjectNode*>(node);
        if (entry->kind() == kEntryContainer)
            continue;
        const std::string name = toStdString(entry->object()->getProperty("Name"));
        if (entry->text() != name)
            entry->setText(name.c_str());
    }
}

void ProjectManagerWindow::noteObjectChanged(ObjectInstance*) {
    // The flag covers the whole project, so which object changed makes no difference.
    projectModified = 1;
}

void ProjectManagerWindow::cut(bool toClipboard) {
    ProjectNode* node = tree_->currentEntry();
    // The project is refused both by its kind and by identity, and an entry without a container
    // has nothing to be removed from.
    if (node == nullptr || node->kind() == kEntryContainer || node->kind() == kEntryRoot ||
        node->object() == currentProject || node->entry().container == nullptr)
        return;
    ProjectManagerHost& host = projectManagerHost();
    if (messageBoxById(host.mainWindow(), msgConfirmDelete, "Velsant",
                       MessageStyleYesNo | MessageStyleQuestion) != MessageButtonYes)
        return;
    ObjectInstance* object = node->object();
    // Nothing may show the object once it is gone: the designer frames and the Object Manager
    // let go of it first.
    host.closeDesignersOf(object);
    host.showObjectInManager(nullptr);
    noteObjectChanged(object);
    // The clipboard gets a copy of its own, made while the original still exists; the original is
    // destroyed below in either case.
    if (toClipboard)
        setProjectClipboard(new ObjectInstance(*object));
    // Fetched first, because the node must not be used once removeNode has taken it out of the
    // tree.
    ObjectContainer* holder = node->entry().container;
    tree_->removeNode(node);
    holder->removeAndDestroy(object);
    projectModified = 1;
    // The host was given null above; now it gets whichever entry the tree has made current.
    showNode(nullptr);
}

void ProjectManagerWindow::copy() {
    ProjectNode* node = tree_->currentEntry();
    if (node == nullptr || node->kind() == kEntryContainer || node->object() == nullptr)
        return;
    setProjectClipboard(new ObjectInstance(*node->object()));
    // The clipboard has just been filled, so the Edit commands are worked out again and Paste can
    // change state.
    showNode(nullptr);
}

void ProjectManagerWindow::paste() {
    ProjectNode* node = tree_->currentEntry();
    ObjectInstance* clip = projectClipboard();
    if (node == nullptr || node->kind() != kEntryContainer || clip == nullptr ||
        node->entry().container == nullptr)
        return;
    ObjectContainer* container = node->entry().container;
    // Pastes a copy of the clipboard's object, which stays there for further pastes.
    ObjectInstance* copy = new ObjectInstance(*clip);
    // The name is checked before the copy is added; afterwards the search could find the copy
    // itself and rename it for no reason. The new name is built from the object's "isA" type.
    if (container->findByName(copy->getProperty("Name").data()) != nullptr)
        copy->setProperty("Name", uniqueObjectName(*container, copy->getProperty("isA").data()));
    container->add(copy);
    // The children are made again from the container, which by now includes the copy.
    tree_->resetNode(node);
    if (node->isExpanded())
        tree_->collapseNode(node);
    tree_->expandNode(node);
    noteObjectChanged(node->object());
}

void ProjectManagerWindow::showNode(ProjectNode* node) {
    if (node == nullptr)
        node = tree_ != nullptr ? tree_->currentEntry() : nullptr;
    ProjectManagerHost& host = projectManagerHost();
    // With no current entry the Object Manager is emptied, and the Edit commands keep the state
    // they had.
    if (node == nullptr) {
        host.showObjectInManager(nullptr);
        return;
    }
    for (const EditCommandState& state : editCommandStates(&node->entry(), projectClipboard()))
        host.enableCommand(state.command, state.enabled);
    // A container entry shows nothing in the Object Manager, though its Edit commands were still
    // set above, since Paste depends on it.
    host.showObjectInManager(node->kind() == kEntryContainer ? nullptr : node->object());
}

void ProjectManagerWindow::runEntryCommand(int command) {
    ProjectManagerHost& host = projectManagerHost();
    ProjectNode* node = tree_ != nullptr ? tree_->currentEntry() : nullptr;
    // These four do not use the current entry, so they run ahead of the check for one and work in
    // an empty tree too.
    switch (command) {
    case kCommandHelp:
        host.showHelp(kProjectManagerHelpTopic);
        return;
    case kCommandProperties:
        host.showManagerPage(0);
        return;
    case kCommandEvents:
        host.showManagerPage(1);
        return;
    case kCommandFont:
        chooseFont();
        return;
    default:
        break;
    }
    if (node == nullptr || node->kind() == kEntryContainer)
        return;
    const ObjectDefinition* definition = node->entry().definition;
    if (command == kCommandDesign) {
        tree_->openEntry(node);
    } else if (command == kCommandTestInterface) {
        // Checked again here because a command can arrive without passing through the menu that
        // greys it.
        ObjectAction test = definition != nullptr ? definition->testAction() : nullptr;
        if (test != nullptr)
            test(host.mainWindow(), node->object(), 0);
    } else if (command == kCommandEditSource && node->kind() != kEntryOther) {
        host.editSource(node->object());
    }
}

void ProjectManagerWindow::chooseFont() {
    QarvoFontChoice choice = QarvoCommonDialog::chooseFont(this, QarvoColour(0, 0, 0), nullptr);
    const bool chosen = choice.ok && choice.font != nullptr && systemOptions != nullptr;
    // System options are needed to store the choice; without them the chosen font is dropped and
    // the tree keeps its own.
    if (chosen) {
        systemOptions->setProperty("ProjMgrFont", toYxCString(std::string(choice.font->faceName())),
                                   0);
        // The font gives its size in tenths of a point and whole points are stored: 90 becomes 9,
        // and 85 becomes 8. Index 0 holds the face name, 1 the size and 2 the weight.
        systemOptions->setIntProperty("ProjMgrFont", choice.font->pointSize() / 10, 1);
        systemOptions->setIntProperty("ProjMgrFont", choice.font->weight(), 2);
    }
    // The font is deleted whether or not it was accepted; deleting null does nothing. It is no
    // longer needed by then, as applyFont is passed no font and the properties are already set.
    delete choice.font;
    if (chosen)
        tree_->applyFont();
}

int ProjectManagerWindow::onActivate(QarvoEvent& event) {
    const bool activated = event.message == WM_ACTIVATE && LOWORD(event.wParam) != WA_INACTIVE;
    // The tree is missing until the constructor has made it, and an activation that early is
    // ignored.
    if (!activated || tree_ == nullptr)
        return 0;
    // Objects may have been renamed while another window was active, so labels are brought up to
    // date before the current entry is shown.
    relabelEntries();
    showNode(nullptr);
    return 0;
}

int ProjectManagerWindow::onCommand(QarvoEvent& event) {
    // The low word is the command id; the high word tells a menu, an accelerator and a control's
    // notification apart and is not looked at here.
    const int command = LOWORD(event.wParam);
    switch (command) {
    case kOpenEntryCommand:
        if (tree_ != nullptr)
            tree_->openEntry(tree_->currentEntry());
        return 1;
    case kCommandCut:
    case kCommandCopy:
    case kCommandPaste:
    case kCommandDelete:
        // The main window's Edit commands mark the project and route back to this window.
        projectManagerHost().runMainCommand(command);
        return 1;
    case kCommandDesign:
    case kCommandTestInterface:
    case kCommandEditSource:
    case kCommandProperties:
    case kCommandEvents:
    case kCommandFont:
    case kCommandHelp:
    case kCommandNewObject:
    case kCommandImport:
    case kCommandSaveAsFile:
    case kCommandAddToLibrary:
        runEntryCommand(command);
        return 1;
    default:
        return QarvoFormWindow::onCommand(event);
    }
}
