// The top-level window in which one Window or Dialog of the project is laid out: the alignment
// bar along the top, the canvas with the design objects, the status line with the position
// read-out, and the undo set of the last move, size or delete. It owns the layout commands.
#pragma once

#include <string>
#include <vector>

#include "designer/canvas/undo_set.h"
#include "qarvo/windows/qarvo_form_window.h"

class AlignmentToolBar;
class DesignerWindow;
class ObjectInstance;
class StandardStatusLine;
class WindowDesignObject;

class DesignerFrame : public QarvoFormWindow, public UndoObserver {
public:
    DesignerFrame(QarvoWindow* parent, const char* caption, ObjectInstance* object);
    ~DesignerFrame() override;

    int onActivate(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    int onToolBarCommand(QarvoEvent& event);

    // UndoObserver: Undo 617 on the main window's menu, and the property sheet.
    void undoEnabled(bool enabled) override;
    void boundsRestored() override;

    void placeWindow();
    void updateAlignmentBar(size_t selected);
    void updateEditCommands();
    void markChanged();
    void addContainer(DesignerWindow* container) { containers_.push_back(container); }
    void removeContainer(DesignerWindow* container);
    void clearOtherSelections(DesignerWindow* keep);
    // The first container with a selection, or null.
    DesignerWindow* firstSelection() const;
    class DesignObject* findDesignObject(const ObjectInstance* object) const;
    void removeSelection(int toClipboard);
    void copySelection();
    void beginTabOrder();
    void endTabOrder();
    // The delayed refresh after outside edits: the window is built again from its object.
    int refreshFromObject();
    // The position read-out in pane 562.
    void setPositionText(const char* text);
    std::string positionText() const;

    ObjectInstance* designedObject() const { return object_; }
    DesignerWindow* canvas() const { return canvas_; }
    WindowDesignObject* windowDesign() const { return windowObject_; }
    AlignmentToolBar* alignmentBar() const { return alignmentBar_; }
    StandardStatusLine* statusLine() const { return statusLine_; }
    UndoSet& undoSet() { return undoSet_; }
    const std::vector<DesignerWindow*>& containers() const { return containers_; }

    QarvoSize baseUnits;
    bool needsRefresh = false;
    bool changed = false;

private:
    std::vector<DesignerWindow*> containers_;
    AlignmentToolBar* alignmentBar_ = nullptr;
    UndoSet undoSet_;
    WindowDesignObject* windowObject_ = nullptr;
    DesignerWindow* canvas_ = nullptr;
    StandardStatusLine* statusLine_ = nullptr;
    ObjectInstance* object_;
};
