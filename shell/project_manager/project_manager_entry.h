// The Project Manager as the program sees it: the one window that shows the open project as an
// outline, and the host through which it reaches the Object Manager and the main window.
#pragma once

#include <windows.h>

#include <string>

class ObjectInstance;
class ProjectManagerWindow;

// What the Project Manager asks of the rest of the program; every member has a harmless default.
class ProjectManagerHost {
public:
    virtual ~ProjectManagerHost() = default;
    // The owner of the window.
    virtual HWND mainWindow() { return nullptr; }
    // The Object Manager shows the object (null: none).
    virtual void showObjectInManager(ObjectInstance* object) { (void)object; }
    // Enables or greys an item of the main window's menu (the Edit commands).
    virtual void enableCommand(int commandId, bool enabled) {
        (void)commandId;
        (void)enabled;
    }
    // Runs a command of the main window (its Edit commands come back through
    // projectManagerEditCommand while this window is active).
    virtual void runMainCommand(int commandId) { (void)commandId; }
    // Before the object is deleted: no designer frame may go on showing it or its contents.
    virtual void closeDesignersOf(ObjectInstance* object) { (void)object; }
    // The Object Manager brings its Properties (0) or Events (1) page to the front.
    virtual void showManagerPage(int page) { (void)page; }
    // Opens the object's source file.
    virtual void editSource(ObjectInstance* object) { (void)object; }
    virtual void showHelp(int contextId) { (void)contextId; }
};

// Null restores the default host. The host outlives the window.
void setProjectManagerHost(ProjectManagerHost* host);
ProjectManagerHost& projectManagerHost();

// Creates the window on the project, or brings the existing one forward and gives it the
// project when it shows another.
void openProjectManager(ObjectInstance* project);
void closeProjectManager();
// The program's shut-down, after the project trees' windows are gone.
void freeProjectClipboard();
bool projectManagerIsOpen();
// The tree shows the project (null: nothing). Before the shown project is deleted the program
// gives it null, so no entry points into a deleted tree.
void projectManagerSetProject(ObjectInstance* project);
// Relabels the object's entry and makes its children anew (a rename).
void projectManagerRefreshObject(ObjectInstance* object);
void enableProjectManager(bool enable);
// Cut, Copy, Paste, Delete and Undo while the Project Manager is the active window; false when it
// is not.
bool projectManagerEditCommand(int commandId);

// The object last cut or copied in the Project Manager (null: none). It outlives the window and
// New and Open; setting it destroys the one held before. The program frees it at shut-down.
ObjectInstance* projectClipboard();
void setProjectClipboard(ObjectInstance* object);
// The window while it exists, else null (tests read its state).
ProjectManagerWindow* projectManagerWindow();
// What the program keeps in "ProjMgrPos" at the end of a run: "MIN", "MAX" or the window's
// rectangle as "x y w h"; empty while the window is closed.
std::string projectManagerPositionText();
