// The designer's mode and armed palette tool, and the current work window, as the main window
// keeps them for every designer window.
#pragma once

enum DesignerMode : int {
    kModeNormal = 0,
    kModeAddControl = 1,  // a palette tool is armed
    kModeDragging = 2,    // a palette drag is in progress
    kModeTabOrder = 4,
    kModePaste = 5,  // a click places the clipboard's contents
};

constexpr int kSelectionArrowTool = 300;
constexpr int kDefaultPaletteCommand = 302;

// What the current work window has to do about tab order after a mode change.
enum class TabOrderChange { None, Begin, End };

class DesignerModeState {
public:
    int mode() const { return mode_; }
    int paletteCommand() const { return paletteCommand_; }

    // Tab order ends at the next change whatever is asked (the mode becomes normal); asking
    // for tab order otherwise begins it. Asking twice therefore toggles it.
    TabOrderChange setMode(int mode);
    // A palette tool chosen: the arrow returns to normal mode, any other tool is armed.
    TabOrderChange chooseTool(int commandId);

private:
    int mode_ = kModeNormal;
    int paletteCommand_ = kDefaultPaletteCommand;
};

// The work window last made current. A window that goes away forgets itself here, so that no
// command reaches it afterwards.
class CurrentWorkWindow {
public:
    void* get() const { return window_; }
    void set(void* window) { window_ = window; }
    // Clears the current window when it is this one.
    void forget(void* window) {
        if (window_ == window) {
            window_ = nullptr;
        }
    }

private:
    void* window_ = nullptr;
};
