/*
 * Forwards the window base's menu-bar requests to the menu object when the menu header is
 * available at build time. Otherwise, as with a null menu, the handle is null, deletion does
 * nothing and both dispatches answer 0, meaning not handled.
 */
#include "qarvo/windows/qarvo_window_menu.h"

#if __has_include("qarvo/menus/qarvo_menu.h")
#include "qarvo/menus/qarvo_menu.h"
#define QARVO_HAVE_MENU 1
#endif

#ifdef QARVO_HAVE_MENU

HMENU qarvoMenuHandle(QarvoMenu* menu) {
    return menu ? menu->handle() : nullptr;
}

void qarvoDeleteMenu(QarvoMenu* menu) {
    delete menu;
}

LRESULT qarvoMenuCommand(QarvoMenu* menu, QarvoEvent& event) {
    return menu ? menu->dispatchCommand(event) : 0;
}

LRESULT qarvoMenuMessage(QarvoMenu* menu, QarvoEvent& event) {
    return menu ? menu->dispatchMenuMessage(event) : 0;
}

#else

// Without the menu classes no window has a menu bar.
HMENU qarvoMenuHandle(QarvoMenu*) {
    return nullptr;
}
void qarvoDeleteMenu(QarvoMenu*) {}
LRESULT qarvoMenuCommand(QarvoMenu*, QarvoEvent&) {
    return 0;
}
LRESULT qarvoMenuMessage(QarvoMenu*, QarvoEvent&) {
    return 0;
}

#endif
