// The Object Manager as the program sees it: the window that edits the properties and events of
// one object at a time, and the host through which it reaches the designer and the shell.
#pragma once

#include "properties/manager/system_headers.h"

#include <windows.h>

#include <string>

#include "objects/object_definition.h"

class ObjectInstance;

// What the Object Manager asks of the rest of the program. Every member has a harmless
// default, so the window works before the program fills them in.
class ObjectManagerHost {
public:
    virtual ~ObjectManagerHost() = default;
    // The owner of the Object Manager and of the dialogs it runs for the whole program.
    virtual HWND mainWindow() { return nullptr; }
    // After a value of the object was stored: the program calls the designer's side of the store
    // and marks the object changed.
    virtual void propertyStored(ObjectInstance* /*object*/, const std::string& /*propertyName*/) {}
    // Disables (false) or enables (true) the designer frames, the Object Manager and the Project
    // Manager around a dialog that holds pointers into the shown object.
    virtual void enableWorkWindows(bool /*enable*/) {}
    // Opens the object's source file at the member function (empty: the file); 1 when it opened.
    virtual int editSource(ObjectInstance* /*object*/, const char* /*member*/) { return 0; }
    // Runs a property action (the style dialog of the object's type) with the owner; its answer.
    virtual int runAction(ObjectAction action, HWND owner, ObjectInstance* object) {
        return action != nullptr ? action(owner, object, 0) : 0;
    }
};

// Installs the host (null restores the default one). The host outlives the window.
void setObjectManagerHost(ObjectManagerHost* host);
ObjectManagerHost& objectManagerHost();

// Creates the window (owned by the host's main window) or shows the existing one.
void openObjectManager();
// Destroys the window; it shows nothing first, so no row of the object is left behind.
void closeObjectManager();
bool objectManagerIsOpen();
// Shows the object's rows (null: none). Before a project tree is deleted the program shows null.
void objectManagerShowObject(ObjectInstance* object);
// Repaints every row (a value changed elsewhere).
void objectManagerInvalidateGrid();
void enableObjectManager(bool enable);
// The window's rectangle in screen pixels and the width of the sheet's name column, which the
// program keeps in "ObjMgrPos" at the end of a run; false while the window is closed.
bool objectManagerLayout(RECT& rect, int& nameColumnWidth);
// The main window's Edit commands (595 Cut, 596 Copy, 597 Paste, 598 Delete, 617 Undo) when the
// active window is the Object Manager: -1 when it is not; 1 when the sheet's in-place edit line
// is open and took the command; 0 otherwise.
int objectManagerEditCommand(HWND activeWindow, int commandId);

class ObjectManagerWindow;
// The window while it exists, else null (tests read its state).
ObjectManagerWindow* objectManagerWindow();

// What the pop-up menu's Help does with its context: the help viewer's showHelpTopic, unless a
// test puts another in its place (null puts showHelpTopic back). Answers the previous one.
using ObjectManagerHelpHandler = void (*)(int contextId);
ObjectManagerHelpHandler setObjectManagerHelpHandler(ObjectManagerHelpHandler handler);
void showObjectManagerHelp(int contextId);
