#include "shell/project_manager/project_manager_entry.h"

#include "shell/project_manager/project_manager_ids.h"
#include "shell/project_manager/project_manager_window.h"
#include "shell/project_manager/project_tree_view.h"
#include "ui/messages/string_table.h"

namespace {

ProjectManagerHost defaultHost;
ProjectManagerHost* installedHost = &defaultHost;
ProjectManagerWindow* window = nullptr;

bool windowUsable() {
    return window != nullptr && !window->isDestroyed() && window->hwnd() != nullptr;
}

// A window the user closed is gone as a system window; its object goes too.
void dropClosedWindow() {
    if (window != nullptr && !windowUsable()) {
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
        window = new ProjectManagerWindow(QarvoWindow::fromHandle(installedHost->mainWindow()),
                                          stringById(strProjectManagerCaption).c_str(), project);
        return;
    }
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

ProjectManagerWindow* projectManagerWindow() {
    return windowUsable() ? window : nullptr;
}
