#include "properties/manager/object_manager_entry.h"

#include "help/viewer/help_viewer.h"
#include "properties/manager/object_manager_window.h"
#include "properties/manager/property_sheet_view.h"

namespace {

ObjectManagerHost defaultHost;
ObjectManagerHost* installedHost = &defaultHost;
ObjectManagerWindow* window = nullptr;
ObjectManagerHelpHandler helpHandler = showHelpTopic;

bool windowUsable() {
    return window != nullptr && !window->isDestroyed() && window->hwnd() != nullptr;
}

}  // namespace

void setObjectManagerHost(ObjectManagerHost* host) {
    installedHost = host != nullptr ? host : &defaultHost;
}

ObjectManagerHost& objectManagerHost() {
    return *installedHost;
}

ObjectManagerHelpHandler setObjectManagerHelpHandler(ObjectManagerHelpHandler handler) {
    const ObjectManagerHelpHandler previous = helpHandler;
    helpHandler = handler != nullptr ? handler : showHelpTopic;
    return previous;
}

void showObjectManagerHelp(int contextId) {
    helpHandler(contextId);
}

void openObjectManager() {
    if (window != nullptr && !windowUsable()) {
        // The owner took the system window with it: the object goes too.
        delete window;
        window = nullptr;
    }
    if (window != nullptr) {
        window->show(SW_SHOW);
        return;
    }
    window = new ObjectManagerWindow(QarvoWindow::fromHandle(installedHost->mainWindow()));
}

void closeObjectManager() {
    if (window == nullptr) {
        return;
    }
    ObjectManagerWindow* closing = window;
    window = nullptr;
    if (!closing->isDestroyed()) {
        closing->showObject(nullptr);
    }
    delete closing;
}

bool objectManagerIsOpen() {
    return windowUsable();
}

void objectManagerShowObject(ObjectInstance* object) {
    if (windowUsable()) {
        window->showObject(object);
    }
}

void objectManagerInvalidateGrid() {
    if (windowUsable()) {
        window->propertySheet().invalidateGrid();
    }
}

void enableObjectManager(bool enable) {
    if (windowUsable()) {
        EnableWindow(window->hwnd(), enable ? TRUE : FALSE);
    }
}

bool objectManagerLayout(RECT& rect, int& nameColumnWidth) {
    if (!windowUsable()) {
        return false;
    }
    GetWindowRect(window->hwnd(), &rect);
    nameColumnWidth = window->propertySheet().nameColumnWidth();
    return true;
}

ObjectManagerWindow* objectManagerWindow() {
    return windowUsable() ? window : nullptr;
}
