// The designer's face to the rest of the program: the designer frames of Windows and Dialogs,
// reached through these functions, and the program reached through one host interface whose
// every member has a harmless default.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class ObjectInstance;

class DesignerHost {
public:
    virtual ~DesignerHost() = default;
    // The main window: owner of the frames and of the designer's message boxes.
    virtual HWND mainWindow() { return nullptr; }
    virtual bool objectManagerOpen() { return false; }
    // Shows the object in the Object Manager; null shows none.
    virtual void showObjectInManager(ObjectInstance* object) { (void)object; }
    virtual void invalidatePropertyGrid() {}
    virtual void markObjectChanged(ObjectInstance* object) { (void)object; }
    // Enables or greys an item of the main window's menu (Undo 617, Paste 597, ...).
    virtual void enableCommand(int commandId, bool enabled) {
        (void)commandId;
        (void)enabled;
    }
    // The top-left corner of a new frame of that size (the main window's cascade).
    virtual POINT nextFramePosition(int width, int height) {
        (void)width;
        (void)height;
        return POINT{0, 0};
    }
    // The palette goes back to its selection tool.
    virtual void resetPaletteTool() {}
    virtual int runStyleAction(HWND owner, ObjectInstance* object) {
        (void)owner;
        (void)object;
        return 0;
    }
    // A new Menu object from the object library, owned by the caller; null: not available.
    virtual ObjectInstance* newMenuFromLibrary(HWND owner) {
        (void)owner;
        return nullptr;
    }
};

// Null restores the default host.
void setDesignerHost(DesignerHost* host);
DesignerHost& designerHost();

// The design action of Windows and Dialogs: one frame per object; an open one is brought
// forward. Answers 1.
int openFormDesigner(ObjectInstance* object);
// A property of the object was stored: the design objects that show it follow.
void designerPropertyStored(ObjectInstance* object, const std::string& propertyName);
void enableDesignerFrames(bool enable);
void destroyDesignerFrames();
// Destroys the frames that show the object: the frame of the object itself, of an object it
// holds, or of an object that holds it (its design objects point into the object's tree).
void destroyDesignerFramesShowing(ObjectInstance* object);
// Cut, copy, paste, delete and undo for the current designer; false when there is none.
bool routeDesignerEditCommand(int commandId);
void beginTabOrderOnCurrentDesigner();
void endTabOrderOnCurrentDesigner();
// The frame activated last, or null.
void* currentDesignerFrame();
// The titles of the open frames, in the order they were opened.
std::vector<std::string> designerFrameTitles();
// Shows the first frame whose title equals the text and makes it the current designer; false
// when no frame has that title.
bool showDesignerFrameTitled(const std::string& title);
