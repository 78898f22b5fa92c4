// The live counterpart of one Window or Dialog object: builds the real window in its mode with
// its client pane and controls, runs the object's Constructor event, and turns the commands of
// its controls into event responses.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_string.h"
#include "testrun/window_mode.h"

class LiveToolBar;
class ObjectContainer;
class ObjectInstance;
class PropertyValue;
class QarvoFont;
class QarvoFormat;
class QarvoIcon;
class QarvoSizer;
class QarvoWindow;
class RadioGroup;
class StandardStatusLine;
struct LiveProject;

// The objects whose "clicked" event the controls of a container fire, by command id.
using ClickTargets = std::map<int, ObjectInstance*>;

class TestWindow : public QarvoObject {
public:
    TestWindow(LiveProject& run, TestWindow* parent, ObjectInstance* object, uint32_t styleBits,
               const WindowModeDecision& decision);
    ~TestWindow() override;

    virtual int onCommand(QarvoEvent& event);
    int onMenuSelect(QarvoEvent& event);
    void runResponse(PropertyValue* event);

    ObjectInstance* object() const { return object_; }
    QarvoWindow* window() const { return window_; }
    QarvoWindow* clientPane() const { return clientPane_; }
    int mode() const { return mode_; }
    // The object's font, sent to its controls; null when it could not be made.
    QarvoFont* font() const { return font_.get(); }
    LiveToolBar* toolBar() const { return toolBar_; }
    bool isDialog() const { return isDialog_; }
    bool isChild() const { return isChild_; }
    // A dialog that is neither a child nor an MDI dialog and whose "IsModal" is "Y".
    bool wantsModalLoop() const;
    // The flag becomes true when this object is deleted with its window.
    void watchGone(bool* gone) { gone_ = gone; }

private:
    struct CommandTarget {
        ObjectInstance* object;
        const char* eventName;
    };

    QarvoRect designedRect(ObjectInstance* object) const;
    // The designed rectangle of a control or pane of the window, in the client pane: counted
    // from the area its bars leave, as the designer and the generated program place it.
    QarvoRect clientRect(ObjectInstance* object) const;
    void createWindow(const QarvoRect& rect, uint32_t style);
    void buildMenuBar();
    void buildStatusLine(ObjectInstance* line);
    void buildToolBar(ObjectInstance* bar);
    void buildPanes();
    void buildClientPane();
    // Makes the controls of the container in the parent, sends them the font when there is one
    // and records which object each id clicks. Answers the control to focus, or null.
    QarvoWindow* buildLiveControls(ObjectContainer* controls, QarvoWindow* parent, QarvoFont* font,
                                   ClickTargets& clicks);
    QarvoWindow* buildFormattedEdit(ObjectInstance* child, QarvoWindow* parent, QarvoSizer* sizer,
                                    uint32_t bits, int id, const char* text);
    void buildStaticIcons();
    void setWindowIcon();
    void buildToolBarPictures(ObjectInstance* bar, QarvoWindow* live);
    void showByDisplayMode();
    // Light grey for a dialog, the system's window colour for a window.
    QarvoColour defaultBackground() const;
    void closeDialog();

    LiveProject& run_;
    TestWindow* parent_;
    ObjectInstance* object_;
    int mode_;
    bool* gone_;
    bool isDialog_ = false;
    bool isChild_ = false;
    QarvoSize baseUnits_{};
    QarvoWindow* window_ = nullptr;
    QarvoWindow* clientPane_ = nullptr;
    QarvoPoint designOrigin_;  // the top-left corner of the client pane's area beside its bars
    ObjectInstance* menuObject_ = nullptr;
    int menuIdBase_ = 0;
    StandardStatusLine* statusLine_ = nullptr;  // a child of the window, gone with it
    LiveToolBar* toolBar_ = nullptr;            // a child of the window, gone with it
    std::unique_ptr<QarvoFont> font_;
    std::unique_ptr<QarvoIcon> icon_;  // the window's icon from "IconFile"
    // Commands of the window's controls by id: ids of 3000 and above and the explicit ones alike.
    std::map<int, CommandTarget> commands_;
    std::vector<std::unique_ptr<RadioGroup>> radioGroups_;
    // Each formatted edit field keeps its text in its own buffer, and its own format.
    std::vector<std::unique_ptr<QarvoString>> fieldTexts_;
    std::vector<std::unique_ptr<QarvoFormat>> fieldFormats_;
};

// Opens the application's main window: message 113 and null when "MainWindow" names no object.
// Null also when the main window was a modal dialog that has been closed.
TestWindow* openMainWindow(LiveProject& run);
// Opens a Window or Dialog object over the parent live window (null for the main window).
// Answers null when the window is gone already (a modal dialog that was closed) or the object's
// window is being built right now.
TestWindow* openLiveWindow(LiveProject& run, TestWindow* parent, ObjectInstance* object);
