/*
 * Switches modes, with the end of tab order taking precedence over the mode asked for.
 */
#include "shell/core/designer_mode.h"

TabOrderChange DesignerModeState::setMode(int mode) {
    if (mode_ == kModeTabOrder) {
        mode_ = kModeNormal;
        return TabOrderChange::End;
    }
    mode_ = mode;
    return mode == kModeTabOrder ? TabOrderChange::Begin : TabOrderChange::None;
}

TabOrderChange DesignerModeState::chooseTool(int commandId) {
    if (commandId == kSelectionArrowTool) {
        return setMode(kModeNormal);
    }
    // Stored before the mode change, so a tool chosen during tab order is remembered although the
    // mode becomes normal.
    paletteCommand_ = commandId;
    return setMode(kModeAddControl);
}
