// Set-up of the designer window tests: one application object per process, the object
// definitions and styles of the home directory, the starter project, a recording host in place
// of the rest of the program, and helpers that press, drag and read pixels on the canvas.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/windows/designer_entry.h"
#include "tests/support/message_pump.h"
#include "ui/messages/message_box_recorder.h"

class ObjectInstance;
class DesignerFrame;
class DesignerWindow;
class DesignObject;
class ClientContainerWindow;
class QarvoApp;

// Records what the designer asks of the program.
class RecordingHost : public DesignerHost {
public:
    bool objectManagerOpen() override { return true; }
    void showObjectInManager(ObjectInstance* object) override { shown.push_back(object); }
    void invalidatePropertyGrid() override { ++gridRepaints; }
    void markObjectChanged(ObjectInstance* object) override { changed.push_back(object); }
    void enableCommand(int commandId, bool enabled) override {
        commands.push_back({commandId, enabled});
    }
    void resetPaletteTool() override { ++paletteResets; }
    POINT nextFramePosition(int width, int height) override {
        framesAsked.push_back({width, height});
        return framePosition;
    }
    int runStyleAction(HWND, ObjectInstance* object) override {
        styled.push_back(object);
        return styleAnswer;
    }
    // The last state given to the command, -1 when none was given.
    int commandState(int commandId) const;

    std::vector<ObjectInstance*> shown;
    std::vector<ObjectInstance*> changed;
    std::vector<std::pair<int, bool>> commands;
    std::vector<ObjectInstance*> styled;
    std::vector<SIZE> framesAsked;   // the sizes of the frames placed
    POINT framePosition = {0, 0};   // where the cascade puts the next frame
    int styleAnswer = 1;
    int gridRepaints = 0;
    int paletteResets = 0;
};

class DesignerTest : public ::testing::Test, public MessagePump {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens the designer of the starter project's window or dialog of that name.
    DesignerFrame* open(const char* listName, const char* objectName);
    DesignerFrame* openObject(ObjectInstance* object);
    ObjectInstance* starterObject(const char* listName, const char* objectName);
    static ClientContainerWindow* clientOf(DesignerFrame* frame);
    static DesignObject* designOf(DesignerFrame* frame, const char* controlName);
    // The rectangle of a window in the client coordinates of another.
    static RECT rectIn(HWND window, HWND container);

    // Mouse messages to a window at a client point.
    static void press(HWND window, int x, int y, WPARAM keys = MK_LBUTTON);
    static void moveTo(HWND window, int x, int y, WPARAM keys = MK_LBUTTON);
    static void release(HWND window, int x, int y);
    // A press, the 200 ms arming, moves to the point and the release.
    void drag(HWND window, POINT from, POINT to, WPARAM keys = MK_LBUTTON);
    static void key(HWND window, int virtualKey);
    // The colour of one pixel of the window's client area as the screen shows it.
    static COLORREF pixelAt(HWND window, int x, int y);

    static inline QarvoApp* app_ = nullptr;
    std::unique_ptr<ObjectInstance> project_;
    RecordingHost host_;
    MessageBoxRecorder messages_;
};
