// What a window needs of its menu bar (qarvo/menus): the menu handle, its deletion and its
// command, menu-select and open-menu handlers. Kept apart so that the window base does not
// depend on the menu classes' layout.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_event.h"

class QarvoMenu;

HMENU qarvoMenuHandle(QarvoMenu* menu);
void qarvoDeleteMenu(QarvoMenu* menu);
// WM_COMMAND through the menu's command handlers; nonzero: handled.
LRESULT qarvoMenuCommand(QarvoMenu* menu, QarvoEvent& event);
// WM_MENUSELECT, WM_INITMENU and WM_INITMENUPOPUP through the menu's handlers; nonzero: handled.
LRESULT qarvoMenuMessage(QarvoMenu* menu, QarvoEvent& event);
