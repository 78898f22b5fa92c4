// The windows that other parts of the designer give the main window, reached through one table
// of openers and links. A null entry means that window is not part of this build: the command
// that needs it is greyed, and the main window does without it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class ObjectInstance;

struct WorkWindows {
    // The designer frame of a Window or Dialog object (an open one brought forward).
    int (*openFormDesigner)(ObjectInstance* object) = nullptr;
    void (*designerPropertyStored)(ObjectInstance* object, const std::string& propertyName) =
        nullptr;
    void (*enableDesignerFrames)(bool enable) = nullptr;
    void (*destroyDesignerFrames)() = nullptr;
    // Cut, Copy, Paste, Delete and Undo to the current designer; false when there is none.
    bool (*routeDesignerEditCommand)(int commandId) = nullptr;
    void (*beginTabOrder)() = nullptr;
    void (*endTabOrder)() = nullptr;
    // The titles of the open designer frames, and showing the first with a title.
    std::vector<std::string> (*designerFrameTitles)() = nullptr;
    bool (*showDesignerFrameTitled)(const std::string& title) = nullptr;

    // The Object Manager.
    void (*openObjectManager)() = nullptr;
    void (*closeObjectManager)() = nullptr;
    bool (*objectManagerIsOpen)() = nullptr;
    void (*objectManagerShowObject)(ObjectInstance* object) = nullptr;
    void (*enableObjectManager)(bool enable) = nullptr;
    bool (*objectManagerLayout)(RECT& rect, int& nameColumnWidth) = nullptr;
    // An Edit command for the Object Manager's in-place field: -1 when the active window is not
    // the Object Manager, else whether the field took it.
    int (*objectManagerEditCommand)(HWND activeWindow, int commandId) = nullptr;
    // The Project Manager's "ProjMgrPos" text; empty while it is closed.
    std::string (*projectManagerPositionText)() = nullptr;

    // The style dialogs, and the window that owns them.
    int (*runStyleDialog)(int resourceId, ObjectInstance* object) = nullptr;
    void (*setStyleDialogOwner)(HWND owner) = nullptr;

    // The shell's dialogs: 1 after OK, 0 after Cancel.
    int (*runAboutBox)(HWND owner) = nullptr;
    int (*runToolsSetupDialog)(HWND owner) = nullptr;
    int (*runOptionsSetupDialog)(HWND owner) = nullptr;
    // The options file that Options Setup's OK writes (start-up's options path).
    void (*setOptionsSetupFilePath)(const std::string& path) = nullptr;

    // The Project Manager, the object library and the window layout dialog.
    void (*openProjectManager)(ObjectInstance* project) = nullptr;
    void (*closeProjectManager)() = nullptr;
    // The Project Manager's tree shows the project (null before the shown one is deleted).
    void (*setProjectManagerProject)(ObjectInstance* project) = nullptr;
    // Relabels the object's entry (its Name changed).
    void (*refreshProjectManagerObject)(ObjectInstance* object) = nullptr;
    void (*enableProjectManager)(bool enable) = nullptr;
    // Cut, Copy, Paste, Delete and Undo to the Project Manager; false when it is not active.
    bool (*routeProjectManagerEditCommand)(int commandId) = nullptr;
    // The object last cut or copied there lives until the shut-down frees it.
    void (*freeProjectClipboard)() = nullptr;
    void (*runObjectLibrarySetup)(HWND owner) = nullptr;
    int (*runWindowLayoutDialog)(HWND owner) = nullptr;
};

// The table in force (filled once at start-up by installWorkWindows).
WorkWindows& workWindows();

// Fills the table from the libraries this build holds (install_work_windows.cpp).
void installWorkWindows();
