/*
 * Holds the one Project Manager window, the host it calls and the project clipboard, and offers
 * the program plain functions over them. The window object can outlast its system window when the
 * user closes it, so the functions test for that or first drop the dead object. The clipboard is
 * held apart from the window and survives it.
 */
#include "shell/project_manager/project_manager_entry.h"

#include <memory>

#include "objects/object_instance.h"

#include "shell/core/window_layout.h"
#include "shell/project_manager/project_manager_ids.h"
#include "shell/project_manager/project_manager_window.h"
#include "shell/project_manager/project_tree_entries.h"
#include "shell/project_manager/project_tree_view.h"
#include "ui/messages/string_table.h"

namespace {

ProjectManagerHost defaultHost;
// Kept non-null, since setProjectManagerHost turns null into the default, so projectManagerHost
// can dereference it unchecked.
ProjectManagerHost* installedHost = &defaultHost;
ProjectManagerWindow* window = nullptr;
std::unique_ptr<ObjectInstance> clipboard;

bool windowUsable() {
    return window != nullptr && !window->isDestroyed() && window->hwnd() != nullptr;
}

// A window the user closed is gone as a system window; its object goes too.
void dropClosedWindow() {
    if (window != nullptr && !windowUsable()) {
        // The pointer is cleared before the delete, so a call that comes back here during the
        // destructor finds no window instead of a half-destroyed one.
        ProjectManagerWindow* closed = window;
        window = nullptr;
        delete closed;
    }
}

}  // namespace

void setProjectManagerHost(ProjectManagerHost* host) {
    installedHost = host != nullptr ? host : &defaultHost;
}

ProjectManagerHost& projectManagerHost() {
    return *installedHost;
}

void openProjectManager(ObjectInstance* project) {
    dropClosedWindow();
    if (window == nullptr) {
        // The pointer stays null until the constructor returns, so calls made back into these
        // functions during construction find the window closed.
        window = new ProjectManagerWindow(QarvoWindow::fromHandle(installedHost->mainWindow()),
                                          stringById(strProjectManagerCaption).c_str(), project);
        return;
    }
    // When the project is already shown, its tree is left as it is.
    if (window->tree().rootObject() != project)
        window->setProject(project);
    if (IsIconic(window->hwnd()))
        window->show(SW_RESTORE);
    else
        window->show(SW_SHOW);
    SetActiveWindow(window->hwnd());
}

void closeProjectManager() {
    if (window == nullptr)
        return;
    ProjectManagerWindow* closing = window;
    window = nullptr;
    delete closing;
}

void freeProjectClipboard() {
    clipboard.reset();
}

bool projectManagerIsOpen() {
    return windowUsable();
}

void projectManagerSetProject(ObjectInstance* project) {
    dropClosedWindow();
    if (window != nullptr)
        window->setProject(project);
}

void projectManagerRefreshObject(ObjectInstance* object) {
    if (windowUsable())
        window->refreshObject(object);
}

void enableProjectManager(bool enable) {
    if (windowUsable())
        EnableWindow(window->hwnd(), enable ? TRUE : FALSE);
}

bool projectManagerEditCommand(int commandId) {
    if (!windowUsable() || GetActiveWindow() != window->hwnd())
        return false;
    switch (commandId) {
    case kCommandCut:
        window->cut(true);
        break;
    case kCommandDelete:
        window->cut(false);
        break;
    case kCommandCopy:
        window->copy();
        break;
    case kCommandPaste:
        window->paste();
        break;
    default:
        // Undo has nothing to undo here.
        break;
    }
    return true;
}

ObjectInstance* projectClipboard() {
    return clipboard.get();
}

void setProjectClipboard(ObjectInstance* object) {
    // Takes ownership: the object must come from new and must not be the one already held, which
    // reset would destroy.
    clipboard.reset(object);
}

ProjectManagerWindow* projectManagerWindow() {
    return windowUsable() ? window : nullptr;
}

std::string projectManagerPositionText() {
    if (!windowUsable()) {
        return std::string();
    }
    WindowShow show = WindowShow::Normal;
    WindowRect rect;
    // While minimised or maximised, the window's rectangle is not its normal one, so just the
    // state is kept. Otherwise edges 10, 20, 310, 420 are stored as "10 20 300 400".
    if (IsIconic(window->hwnd())) {
        show = WindowShow::Minimized;
    } else if (IsZoomed(window->hwnd())) {
        show = WindowShow::Maximized;
    } else {
        RECT r;
        GetWindowRect(window->hwnd(), &r);
        rect = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    return formatWindowPosition(show, rect);
}
