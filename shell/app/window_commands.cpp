// Where the main window goes, what the end of a run remembers of the window positions, "Arrange
// windows" and the Window menu.
#include <windows.h>

#include "objects/object_instance.h"
#include "qarvo/core/qarvo_debug.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_resource_ids.h"
#include "shell/app/work_windows.h"
#include "shell/core/window_layout.h"
#include "shell/state/program_state.h"
#include "ui/dialogs/selection_dialog.h"
#include "ui/dialogs/ui_dialog_ids.h"
#include "ui/editor/source_editor_window.h"
#include "ui/system/window_routines.h"

namespace {

// Reads the cached metrics, so cacheScreenMetrics has to run before a changed screen shows up
// here.
LayoutScreen layoutScreen() {
    const ScreenMetrics& m = screenMetrics();
    LayoutScreen screen;
    screen.width = m.screenWidth;
    screen.usableHeight = m.usableScreenHeight;
    screen.captionHeight = m.captionHeight;
    screen.frameBorderHeight = m.frameHeight;
    screen.menuBarHeight = m.menuHeight;
    return screen;
}

// The Selection Dialog titled "Designer Windows" over the frames' titles, with no first choice.
bool chooseDesignerFrame(QarvoWindow* owner, const std::vector<std::string>& titles,
                         std::string& chosen) {
    // The chain holds strings made here; clearAndDestroy frees them after the inner block has
    // ended the dialog that was given them.
    YxTPtrChain<YxCString> strings;
    for (const std::string& title : titles)
        strings.append(new YxCString(title.c_str()));
    bool ok;
    {
        SelectionDialog dialog(owner, IDD_SELECTION, "Designer Windows", strings, nullptr);
        ok = dialog.resultCode() == 1;
        // Copied while the dialog is alive; on any other result chosen stays as it was.
        if (ok)
            chosen = dialog.selection().data();
    }
    strings.clearAndDestroy();
    return ok;
}

int windowLayout() {
    return systemOptions ? systemOptions->getIntProperty("WinLayout") : 0;
}

}  // namespace

// Changes only the options object in memory; no file is written here, and without options nothing
// is kept.
void MainFrame::saveLayout() {
    if (!systemOptions)
        return;
    systemOptions->setProperty("WorkingDir", workingDirectory.c_str());
    systemOptions->setIntProperty("XRes", screenMetrics().screenWidth);
    WindowShow show = WindowShow::Normal;
    WindowRect rect;
    // A minimized or maximized window is stored by its state: the rectangle stays at its default,
    // as the present bounds are not the normal ones.
    if (hwnd() && IsIconic(hwnd())) {
        show = WindowShow::Minimized;
    } else if (hwnd() && IsZoomed(hwnd())) {
        show = WindowShow::Maximized;
    } else if (hwnd()) {
        RECT r;
        GetWindowRect(hwnd(), &r);
        // Edges become origin and size: left 10 and right 650 give a width of 640.
        rect = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    systemOptions->setProperty("WindowPos", formatWindowPosition(show, rect).c_str());

    // The Object Manager keeps its rectangle (also when minimized or maximized) and the width
    // of its name column.
    RECT managerRect;
    int nameColumnWidth = 0;
    if (workWindows().objectManagerLayout &&
        workWindows().objectManagerLayout(managerRect, nameColumnWidth)) {
        const WindowRect manager = {managerRect.left, managerRect.top,
                                    managerRect.right - managerRect.left,
                                    managerRect.bottom - managerRect.top};
        // ObjMgrPos holds two values: the rectangle at index 0, the name column's width at index
        // 1.
        systemOptions->setProperty("ObjMgrPos",
                                   formatWindowPosition(WindowShow::Normal, manager).c_str(), 0);
        systemOptions->setIntProperty("ObjMgrPos", nameColumnWidth, 1);
    }
    if (workWindows().projectManagerPositionText) {
        // An empty text leaves the stored position untouched.
        const std::string projectManager = workWindows().projectManagerPositionText();
        if (!projectManager.empty())
            systemOptions->setProperty("ProjMgrPos", projectManager.c_str());
    }
}

// mainWindowPlacement decides the state and the rectangle from the stored text, the screen and the
// layout choice; missing options count as an empty text.
void MainFrame::restoreLayout(bool useDefault) {
    const LayoutScreen screen = layoutScreen();
    const std::string stored =
        systemOptions ? systemOptions->getProperty("WindowPos").data() : std::string();
    const WindowPlacement placement =
        mainWindowPlacement(stored, useDefault, screen, windowLayout());
    if (useDefault || stored.empty()) {
        const WindowRect strip = defaultMainWindowRect(screen, windowLayout());
        qarvoDebug("h=%d, ycaption=%d yframe=%d, ymenu=%d", strip.height, screen.captionHeight,
                   screen.frameBorderHeight, screen.menuBarHeight);
    }
    // Maximized and minimized need only the show command; the rectangle serves the normal state
    // alone.
    switch (placement.show) {
    case WindowShow::Maximized:
        show(SW_SHOWMAXIMIZED);
        return;
    case WindowShow::Minimized:
        show(SW_SHOWMINIMIZED);
        return;
    case WindowShow::Normal:
        break;
    }
    const WindowRect& r = placement.rect;
    // Moved before it is shown, so a hidden window appears at its final place.
    MoveWindow(hwnd(), r.x, r.y, r.width, r.height, TRUE);
    show(SW_SHOWNORMAL);
}

// Goes back to the default arrangement: the stored positions are blanked so that an old one cannot
// come back, the screen is measured again, and only then are the main window and the source editor
// placed.
void MainFrame::applyWindowLayout() {
    if (systemOptions) {
        for (const char* key : {"WindowPos", "PalettePos", "ProjMgrPos"})
            systemOptions->setProperty(key, "");
        // Only index 0 is cleared, so the stored width of the name column survives.
        systemOptions->setProperty("ObjMgrPos", "", 0);
    }
    // Must come before restoreLayout, which works from the cached metrics.
    cacheScreenMetrics();
    restoreLayout(true);
    if (sourceEditorWindow && sourceEditorWindow->hwnd()) {
        RECT r;
        GetWindowRect(sourceEditorWindow->hwnd(), &r);
        // The editor is moved but keeps its size.
        const WindowPoint at = arrangedSourceEditorPosition(layoutScreen(), windowLayout(),
                                                            r.right - r.left, r.bottom - r.top);
        MoveWindow(sourceEditorWindow->hwnd(), at.x, at.y, r.right - r.left, r.bottom - r.top,
                   TRUE);
    }
}

// The main rectangle stays at its default when there is no window or its bounds cannot be read.
// cascade_ lives in the frame, so the stepping carries on from one call to the next.
WindowPoint MainFrame::nextCascadePosition(int width, int height, bool restart) {
    WindowRect main;
    RECT r;
    if (hwnd() && GetWindowRect(hwnd(), &r))
        main = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const WorkWindows& w = workWindows();
    // The frame being placed is not in the list yet: the others decide.
    const bool framesOpen = w.designerFrameTitles && !w.designerFrameTitles().empty();
    return cascade_.next(main, width, height, restart, framesOpen, layoutScreen());
}

int MainFrame::onWindowMenu(QarvoEvent& event) {
    WorkWindows& w = workWindows();
    switch (LOWORD(event.wParam)) {
    case CMD_WINDOW_PROJECT_MANAGER:
        return onActivateProjectManager(event);
    case CMD_WINDOW_OBJECT_MANAGER:
        if (w.openObjectManager)
            w.openObjectManager();
        break;
    case CMD_WINDOW_SOURCE_EDITOR:
        // A source editor is made only while sourceEditorWindow is null; otherwise the existing
        // one is shown and its text gets the focus.
        if (sourceEditorWindow) {
            sourceEditorWindow->show(SW_SHOWNORMAL);
            SetFocus(sourceEditorWindow->editControl().hwnd());
        } else {
            sourceEditorWindow = new SourceEditorWindow(this, "", nullptr, nullptr);
        }
        break;
    case CMD_WINDOW_DESIGNERS:
        // Both hooks are needed, one to list the titles and one to show the chosen frame; a
        // cancelled dialog changes nothing.
        if (w.designerFrameTitles && w.showDesignerFrameTitled) {
            std::string chosen;
            if (chooseDesignerFrame(this, w.designerFrameTitles(), chosen))
                w.showDesignerFrameTitled(chosen);
        }
        break;
    case CMD_WINDOW_ARRANGE:
        applyWindowLayout();
        break;
    case CMD_WINDOW_LAYOUT:
        // Only an answer of 1 rearranges the windows; any other leaves them where they are.
        if (w.runWindowLayoutDialog && w.runWindowLayoutDialog(hwnd()) == 1)
            applyWindowLayout();
        break;
    default:
        break;
    }
    return 1;
}
