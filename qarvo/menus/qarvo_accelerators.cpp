/*
 * Turns key messages into WM_COMMAND messages by way of one shared accelerator table. load()
 * copies a resource into that table, and translate() looks up the key, finds the top-level window
 * it was typed in and sends the command to the window targetFor() picks. The choice rests on a
 * list of registered windows, each with an optional target, and on which menu bar holds the
 * command. Registrations store window handles, so a window needs its handle before addWindow() and
 * must still have it for removeWindow().
 */
#include "qarvo/menus/qarvo_accelerators.h"

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// The high bit of GetKeyState means the key is down; the low bit is the toggle state and is masked
// out.
unsigned currentModifiers() {
    unsigned modifiers = 0;
    if (GetKeyState(VK_SHIFT) & 0x8000)
        modifiers |= QarvoAccelTable::shift;
    if (GetKeyState(VK_CONTROL) & 0x8000)
        modifiers |= QarvoAccelTable::control;
    if (GetKeyState(VK_MENU) & 0x8000)
        modifiers |= QarvoAccelTable::alt;
    return modifiers;
}

HWND mainWindowHandle() {
    QarvoWindow* main = qarvoApp ? qarvoApp->mainWindow() : nullptr;
    return main ? main->hwnd() : nullptr;
}

// Whether the menu bar of the window holds the command (in any of its popups).
bool menuHolds(HWND window, int command) {
    HMENU menu = window ? GetMenu(window) : nullptr;
    return menu && GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) != 0xFFFFFFFF;
}

// A command that no menu holds counts as usable; just a grayed or disabled item blocks it.
bool menuItemUsable(HWND window, int command) {
    HMENU menu = window ? GetMenu(window) : nullptr;
    if (!menu)
        return true;
    UINT state = GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND);
    return state == 0xFFFFFFFF || !(state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace

QarvoAccelerators& qarvoAccelerators() {
    static QarvoAccelerators accelerators;
    return accelerators;
}

bool QarvoAccelerators::load(const QarvoResId& id) {
    HACCEL handle = LoadAcceleratorsA(id.module(), id.resourceName());
    // A failed load leaves the previous table in place, as it is cleared further down.
    if (!handle)
        return false;
    // The first call, without a buffer, answers the number of entries to make room for.
    int count = CopyAcceleratorTableA(handle, nullptr, 0);
    std::vector<ACCEL> entries(count > 0 ? count : 0);
    if (count > 0)
        count = CopyAcceleratorTableA(handle, entries.data(), count);
    // Tables loaded from resources are freed with the module; nothing to destroy here.
    table_.clear();
    for (int i = 0; i < count; ++i)
        table_.add(entries[i].fVirt, entries[i].key, entries[i].cmd);
    return true;
}

void QarvoAccelerators::addWindow(QarvoWindow* active, QarvoWindow* target) {
    HWND hwnd = active ? active->hwnd() : nullptr;
    if (!hwnd)
        return;
    // Registering a window again replaces its target instead of adding a second scope. This also
    // drops scopes that send their commands to this window.
    removeWindow(active);
    windows_.push_back(Scope{hwnd, target ? target->hwnd() : nullptr});
}

void QarvoAccelerators::removeWindow(QarvoWindow* window) {
    HWND hwnd = window ? window->hwnd() : nullptr;
    if (!hwnd)
        return;
    windows_.erase(
        std::remove_if(windows_.begin(), windows_.end(),
                       [hwnd](const Scope& s) { return s.active == hwnd || s.target == hwnd; }),
        windows_.end());
}

// The pointer leads into windows_, so it holds until that list next changes.
const QarvoAccelerators::Scope* QarvoAccelerators::scopeOf(HWND root) {
    // Forget windows that were destroyed without being taken out.
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [](const Scope& s) {
                                      return !IsWindow(s.active) ||
                                             (s.target && !IsWindow(s.target));
                                  }),
                   windows_.end());
    for (const Scope& scope : windows_) {
        if (scope.active == root)
            return &scope;
    }
    return nullptr;
}

// The main window and registered windows send commands to the scope's target, or to the main
// window when none is set. The root keeps a command that its own menu holds and the target's does
// not. An unregistered root gets just the commands in its own menu, and null means nobody takes
// the key.
HWND QarvoAccelerators::targetFor(HWND root, int command) {
    HWND main = mainWindowHandle();
    const Scope* scope = scopeOf(root);
    if (root == main || scope) {
        HWND owner = scope && scope->target ? scope->target : main;
        if (root != owner && menuHolds(root, command) && !menuHolds(owner, command))
            return root;
        return owner;
    }
    return menuHolds(root, command) ? root : nullptr;
}

bool QarvoAccelerators::translate(const MSG* msg) {
    if (!msg || table_.count() == 0 || !msg->hwnd)
        return false;
    int command = -1;
    // Key-down messages carry virtual keys and character messages carry typed characters, so each
    // kind searches its own entries.
    if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)
        command = table_.findKey(static_cast<unsigned>(msg->wParam), currentModifiers());
    else if (msg->message == WM_CHAR || msg->message == WM_SYSCHAR)
        command = table_.findCharacter(static_cast<unsigned>(msg->wParam), currentModifiers());
    if (command < 0)
        return false;
    HWND root = GetAncestor(msg->hwnd, GA_ROOT);
    // A disabled top-level window, such as one behind a modal dialog, gets no accelerator
    // commands.
    if (!root || !IsWindowEnabled(root))
        return false;
    HWND target = targetFor(root, command);
    if (!target || !IsWindow(target) || !IsWindowEnabled(target) ||
        !menuItemUsable(target, command))
        return false;
    // The high word 1 marks a command from an accelerator, as the system does.
    SendMessageA(target, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    // SendMessageA returns after the target has handled the command, so the command's work is done
    // by now.
    return true;
}
