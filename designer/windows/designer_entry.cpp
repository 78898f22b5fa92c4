/*
 * Keeps the list of open designer frames, the current designer, the shared clipboard and the host,
 * and offers the free functions through which the program opens, finds, updates and destroys
 * frames. A frame enters the list in its constructor and leaves it in its destructor, so code that
 * deletes frames walks a copy. Stored properties are passed to the design object showing them in
 * each frame, and edit commands go to the current designer.
 */
#include "designer/windows/designer_entry.h"

#include <algorithm>

#include "designer/windows/design_object.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_ids.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/designer_window.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"

namespace {

DesignerHost defaultHost;
DesignerHost* currentHost = &defaultHost;

DesignerFrame* frameOf(const ObjectInstance* object) {
    for (DesignerFrame* frame : designerFrames()) {
        if (frame->designedObject() == object) {
            return frame;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<DesignerFrame*>& designerFrames() {
    static std::vector<DesignerFrame*> frames;
    return frames;
}

DesignerFrame*& currentDesigner() {
    static DesignerFrame* current = nullptr;
    return current;
}

// One clipboard serves all frames, so objects copied in one designer are available in another. It
// owns its clips, and clearing it destroys them.
std::vector<std::unique_ptr<DesignClip>>& designClipboard() {
    static std::vector<std::unique_ptr<DesignClip>> clipboard;
    return clipboard;
}

// The pointer is kept without taking ownership, so the host must outlive its use or be replaced by
// null first.
void setDesignerHost(DesignerHost* host) {
    currentHost = host ? host : &defaultHost;
}

DesignerHost& designerHost() {
    return *currentHost;
}

int openFormDesigner(ObjectInstance* object) {
    if (!object) {
        return 0;
    }
    if (DesignerFrame* open = frameOf(object)) {
        open->show(SW_SHOWNORMAL);
        SetForegroundWindow(open->hwnd());
        SetFocus(open->hwnd());
        return 1;
    }
    HWND main = designerHost().mainWindow();
    QarvoWindow* parent = main ? QarvoWindow::fromHandle(main) : nullptr;
    // The pointer is not kept here because the constructor adds the frame to designerFrames and
    // turns on auto-delete.
    new DesignerFrame(parent, "Form Designer", object);
    return 1;
}

// Picks the cheapest update that fits the property: position and size reload the bounds, text goes
// to textChanged, and anything else causes a full refresh.
void designerPropertyStored(ObjectInstance* object, const std::string& propertyName) {
    for (DesignerFrame* frame : designerFrames()) {
        DesignObject* design = frame->findDesignObject(object);
        if (!design) {
            continue;
        }
        if (propertyName == "X" || propertyName == "Y" || propertyName == "W" ||
            propertyName == "H") {
            design->loadBounds();
        } else if (propertyName == "Text" || propertyName == "Caption") {
            design->textChanged();
        } else {
            // A rebuild of the window destroys every design object inside it: the undo set may
            // not keep pointers at them.
            frame->undoSet().clear();
            design->refresh();
        }
        if (DesignerWindow* container = design->container()) {
            if (container->hwnd()) {
                InvalidateRect(container->hwnd(), nullptr, TRUE);
            }
        }
    }
}

void enableDesignerFrames(bool enable) {
    for (DesignerFrame* frame : designerFrames()) {
        if (frame->hwnd()) {
            EnableWindow(frame->hwnd(), enable ? TRUE : FALSE);
        }
    }
}

void destroyDesignerFrames() {
    // Each frame's destructor erases it from designerFrames, which would invalidate a loop over
    // the list itself.
    const std::vector<DesignerFrame*> frames = designerFrames();
    for (DesignerFrame* frame : frames) {
        // The constructor turned auto-delete on; it goes off here because the explicit delete
        // below ends the frame.
        frame->setAutoDelete(false);
        delete frame;
    }
    designerFrames().clear();
    currentDesigner() = nullptr;
}

namespace {

// Climbs the parent chain from inner. An object counts as holding itself, so a frame showing
// exactly the given object matches too.
bool holds(const ObjectInstance* outer, const ObjectInstance* inner) {
    for (const ObjectInstance* step = inner; step; step = step->parentObject()) {
        if (step == outer) {
            return true;
        }
    }
    return false;
}

}  // namespace

void destroyDesignerFramesShowing(ObjectInstance* object) {
    if (!object) {
        return;
    }
    const std::vector<DesignerFrame*> frames = designerFrames();
    for (DesignerFrame* frame : frames) {
        const ObjectInstance* designed = frame->designedObject();
        // Both directions matter: deleting a Window affects the frame of a Dialog inside it, and
        // deleting a control affects the frame of the Window around it.
        if (!holds(designed, object) && !holds(object, designed)) {
            continue;
        }
        std::vector<DesignerFrame*>& open = designerFrames();
        if (std::find(open.begin(), open.end(), frame) == open.end()) {
            continue;
        }
        frame->setAutoDelete(false);
        delete frame;
    }
}

bool routeDesignerEditCommand(int commandId) {
    DesignerFrame* frame = currentDesigner();
    if (!frame) {
        return false;
    }
    // The command travels as a WM_COMMAND event with the id in wParam, where onCommand reads it.
    // The answer says that a designer existed, not that it knew the command.
    QarvoEvent event{0, WPARAM(commandId), WM_COMMAND, frame->hwnd()};
    frame->onCommand(event);
    return true;
}

void beginTabOrderOnCurrentDesigner() {
    if (DesignerFrame* frame = currentDesigner()) {
        frame->beginTabOrder();
    }
}

void endTabOrderOnCurrentDesigner() {
    if (DesignerFrame* frame = currentDesigner()) {
        frame->endTabOrder();
    }
}

void* currentDesignerFrame() {
    return currentDesigner();
}

std::vector<std::string> designerFrameTitles() {
    std::vector<std::string> titles;
    for (DesignerFrame* frame : designerFrames()) {
        // Titles are cut to 255 characters here and in showDesignerFrameTitled, so a title from
        // this list still matches there. A frame without a window adds an empty entry, keeping one
        // entry per frame.
        char title[256] = {};
        if (frame->hwnd()) {
            GetWindowTextA(frame->hwnd(), title, sizeof title);
        }
        titles.push_back(title);
    }
    return titles;
}

bool showDesignerFrameTitled(const std::string& title) {
    for (DesignerFrame* frame : designerFrames()) {
        char text[256] = {};
        if (frame->hwnd()) {
            GetWindowTextA(frame->hwnd(), text, sizeof text);
        }
        if (title == text) {
            frame->show(SW_SHOWNORMAL);
            // Set directly, so the choice does not depend on an activation message arriving.
            currentDesigner() = frame;
            SetFocus(frame->hwnd());
            return true;
        }
    }
    return false;
}
