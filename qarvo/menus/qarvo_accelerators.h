// The application's accelerator keys, translated by the main message loop only.
//
// Scope (which key presses become commands):
// - only key presses whose top-level window is enabled (a modal loop disables its owners and
//   never calls translate);
// - while the main window or a window added with addWindow() is the top-level window of the
//   key, its commands go to the window's target (the main window unless another was given),
//   which owns them; a command that only that window's own menu bar holds (and the target's
//   does not) goes to that window instead;
// - any other top-level window gets a command only when its own menu bar holds it, so an edit
//   field of an unrelated dialog keeps Del, Ctrl+X, Ctrl+C and Ctrl+V for its text;
// - a command whose item is greyed or disabled in the target's menu is not sent, and the key
//   goes on as a plain key.
#pragma once

#include <windows.h>

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_resid.h"
#include "qarvo/menus/qarvo_accel_table.h"

class QarvoWindow;

class QARVO_API QarvoAccelerators {
public:
    // Replaces the table with an accelerator resource; false when it cannot be loaded.
    bool load(const QarvoResId& id);
    QarvoAccelTable& table() { return table_; }

    // Windows whose key presses the table serves (work windows); their commands go to target,
    // or to the main window when target is null. Removing a window forgets it both as active
    // window and as target.
    void addWindow(QarvoWindow* active, QarvoWindow* target = nullptr);
    void removeWindow(QarvoWindow* window);

    // For the main message loop: true when the message became a command (sent to its target)
    // and must not be dispatched.
    bool translate(const MSG* msg);

    // The window a command of the table goes to for a key in this top-level window, or null.
    HWND targetFor(HWND root, int command);

private:
    struct Scope {
        HWND active;
        HWND target;  // null: the main window
    };
    const Scope* scopeOf(HWND root);

    QarvoAccelTable table_;
    std::vector<Scope> windows_;
};

// The accelerators of the process (one instance, in the framework DLL).
QARVO_API QarvoAccelerators& qarvoAccelerators();
