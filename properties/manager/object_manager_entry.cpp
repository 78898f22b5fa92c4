/*
 * Keeps the program's single Object Manager window and passes outside requests on to it. The
 * functions share three pieces of state: the installed host, the help handler and the window
 * pointer. Requests that need a live window ask windowUsable first and do nothing, or answer
 * false, null or -1, when there is none, so callers need not track whether it is open. The window
 * takes its owner from the host when it is created, so the host has to be installed before
 * openObjectManager.
 */
#include "properties/manager/object_manager_entry.h"

#include "help/viewer/help_viewer.h"
#include "properties/manager/object_manager_window.h"
#include "properties/manager/property_sheet_controls.h"
#include "properties/manager/property_sheet_view.h"

namespace {

ObjectManagerHost defaultHost;
ObjectManagerHost* installedHost = &defaultHost;
ObjectManagerWindow* window = nullptr;
ObjectManagerHelpHandler helpHandler = showHelpTopic;

// The pointer alone proves nothing: the system destroys an owned window together with its owner
// while the C++ object stays behind, so the object's own state is tested too.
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
    // Cleared before the rest of the closing, so a call that arrives while the sheet is emptied or
    // the object deleted finds no window.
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

int objectManagerEditCommand(HWND activeWindow, int commandId) {
    // -1 tells the caller that the command belongs to another window; from here on 0 means it was
    // meant for this one but nothing took it.
    if (!windowUsable() || activeWindow != window->hwnd()) {
        return -1;
    }
    PropertyEditLine* line = window->propertySheet().editLine();
    if (!line || !line->hwnd() || !IsWindowVisible(line->hwnd())) {
        return 0;
    }
    // The edit control's own messages: key-down messages alone would not carry the Shift or
    // Ctrl state that the control reads, so Shift+Delete would delete rather than cut.
    UINT message;
    switch (commandId) {
    case 595: message = WM_CUT; break;
    case 596: message = WM_COPY; break;
    case 597: message = WM_PASTE; break;
    case 598: message = WM_CLEAR; break;
    case 617: message = EM_UNDO; break;
    default: return 0;
    }
    SendMessageA(line->hwnd(), message, 0, 0);
    return 1;
}

ObjectManagerWindow* objectManagerWindow() {
    return windowUsable() ? window : nullptr;
}
