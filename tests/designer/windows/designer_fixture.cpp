/*
 * Sets up the state the designer needs in a process, then drives its frames with synchronous mouse
 * and key messages. The suite set-up builds one application object and loads definitions and
 * styles; after that, SetUp gives each test a new starter project, installs the recording host and
 * resets the mode, grid and clipboard globals. Opening by name goes through the project to an
 * object, then through openFormDesigner to the newest entry of the frame registry. TearDown takes
 * this apart in reverse, frames before project.
 */
#include "tests/designer/windows/designer_fixture.h"

#include <cstdlib>

#include "controlpack/frame/control_classes.h"
#include "designer/windows/client_container_window.h"
#include "designer/windows/design_object.h"
#include "designer/windows/designer_frame.h"
#include "designer/windows/designer_registry.h"
#include "designer/windows/window_design_object.h"
#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/style_table.h"
#include "qarvo/core/qarvo_app.h"
#include "shell/state/program_state.h"
#include "tools/starter_project.h"
#include "ui/system/window_routines.h"

// Searches from the newest entry back, so the last state wins: {5,true} followed by {5,false}
// answers 0.
int RecordingHost::commandState(int commandId) const {
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        if (it->first == commandId) {
            return it->second ? 1 : 0;
        }
    }
    return -1;
}

void DesignerTest::SetUpTestSuite() {
    // app_ is static and kept for the whole process, so a second call must not build another one.
    if (app_) {
        return;
    }
    static char empty[] = "";
    app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
    qarvoApp = app_;
    setStringCompareMode(0);
    registerControlClasses();
    cacheScreenMetrics();
    const char* home = std::getenv("VELSANT_TEST_HOME");
    // The assertion returns from here on null, before home reaches the std::string constructor,
    // which needs a real string.
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(1, loadObjectDefinitions((std::string(home) + "/objdefs.obd").c_str()));
    loadStyleDefinitions(home);
}

void DesignerTest::SetUp() {
    project_.reset(makeStarterProject());
    setDesignerHost(&host_);
    designerMode = 0;
    currentPaletteCommand = 302;
    gridStepX = 1;
    gridStepY = 1;
    snapToGrid = 0;
    designClipboard().clear();
}

void DesignerTest::TearDown() {
    // Frames point at objects owned by project_, so they go and the queue is drained before
    // project_ is released.
    currentProject = nullptr;
    destroyDesignerFrames();
    drain();
    designClipboard().clear();
    // host_ is a member and dies with the test, so the global must let go of it.
    setDesignerHost(nullptr);
    project_.reset();
}

ObjectInstance* DesignerTest::starterObject(const char* listName, const char* objectName) {
    return project_->container(listName)->findByName(objectName);
}

DesignerFrame* DesignerTest::openObject(ObjectInstance* object) {
    // An object that is already open gets no new frame, so the count stays the same and the answer
    // is nullptr.
    const size_t before = designerFrames().size();
    openFormDesigner(object);
    drain();
    if (designerFrames().size() <= before) {
        return nullptr;
    }
    return designerFrames().back();
}

DesignerFrame* DesignerTest::open(const char* listName, const char* objectName) {
    ObjectInstance* object = starterObject(listName, objectName);
    return object ? openObject(object) : nullptr;
}

ClientContainerWindow* DesignerTest::clientOf(DesignerFrame* frame) {
    return frame->windowDesign()->client();
}

DesignObject* DesignerTest::designOf(DesignerFrame* frame, const char* controlName) {
    ClientContainerWindow* client = clientOf(frame);
    ObjectInstance* object = client->controls()->findByName(controlName);
    return object ? client->findDesignObject(object) : nullptr;
}

RECT DesignerTest::rectIn(HWND window, HWND container) {
    RECT r;
    GetWindowRect(window, &r);
    // A null source means screen coordinates; the count 2 converts both corners of the RECT.
    MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void DesignerTest::press(HWND window, int x, int y, WPARAM keys) {
    SendMessageA(window, WM_LBUTTONDOWN, keys, MAKELPARAM(x, y));
}

void DesignerTest::moveTo(HWND window, int x, int y, WPARAM keys) {
    SendMessageA(window, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

void DesignerTest::release(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void DesignerTest::drag(HWND window, POINT from, POINT to, WPARAM keys) {
    press(window, from.x, from.y, keys);
    // 260 ms lies beyond the 200 ms arming time, so the moves that follow count as a drag.
    pumpFor(260);
    moveTo(window, (from.x + to.x) / 2, (from.y + to.y) / 2, keys);
    moveTo(window, to.x, to.y, keys);
    release(window, to.x, to.y);
    drain();
}

void DesignerTest::key(HWND window, int virtualKey) {
    SendMessageA(window, WM_KEYDOWN, WPARAM(virtualKey), 0);
}

COLORREF DesignerTest::pixelAt(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 1, 1, dc, x, y, SRCCOPY);
    const COLORREF colour = GetPixel(memory, 0, 0) & 0xFFFFFF;
    // A bitmap must be out of its DC before DeleteObject can free it.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return colour;
}
