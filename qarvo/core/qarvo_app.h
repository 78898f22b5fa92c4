// The application object: the program entry's four arguments, the window map, the timer list,
// the main window, the accelerator table and the message loop.
//
// Message loop, per message: (1) the application's accelerators, only while the active top-level
// window is one of the accelerator windows and no modal loop runs; (2) the MDI system keys when
// an MDI frame exists; (3) the dialog keys of the framework form window that holds the message;
// (4) TranslateMessage and DispatchMessageA.
//
// quit() sets a flag that a later run() sees at once, and posts WM_QUIT. Every nested loop that
// takes WM_QUIT posts it again and returns, so the quit reaches the outermost loop.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_resid.h"
#include "qarvo/core/qarvo_string.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/core/qarvo_window_map.h"

class QarvoWindow;

class QARVO_API QarvoApp : public QarvoObject {
public:
    // cmdLine is the entry's command line without the program path.
    QarvoApp(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int showCommand);
    QarvoApp(const QarvoApp&) = delete;
    QarvoApp& operator=(const QarvoApp&) = delete;
    ~QarvoApp() override;

    HINSTANCE instance() const { return instance_; }
    HINSTANCE previousInstance() const { return previous_; }
    const char* commandLine() const { return commandLine_.c_str(); }
    int showCommand() const { return showCommand_; }

    QarvoWindowMap& windowMap() { return windowMap_; }
    QarvoTimerList& timerList() { return timerList_; }

    // The main window: the first top-level window made without a parent unless one was set.
    // Destroying it quits the application.
    QarvoWindow* mainWindow() const { return mainWindow_; }
    void setMainWindow(QarvoWindow* window) { mainWindow_ = window; }

    // Dispatches messages until quit; answers the exit code. Returns at once after an earlier quit.
    int run();
    void quit(int code = 0);
    bool isQuitting() const { return quitting_; }
    int exitCode() const { return exitCode_; }

    // Dispatches messages until `done` becomes true (a modal loop). Accelerators are not translated
    // meanwhile. Answers false when WM_QUIT arrived: it was posted again for the outer loop.
    bool runUntil(const bool& done);
    // Dispatches the messages waiting now; answers false on WM_QUIT (posted again).
    bool pumpMessages();
    int modalDepth() const { return modalDepth_; }

    // The accelerator table of the application (resource 501 in both programs); the keys and
    // their scope are qarvoAccelerators() (qarvo/menus/qarvo_accelerators.h), reached through
    // the window layer's hooks (qarvo_window_layer.h).
    bool loadAccelerators(const QarvoResId& id);

    // The MDI client window of the MDI frame, for the MDI system keys (set by the frame).
    void setMdiClient(HWND client) { mdiClient_ = client; }
    HWND mdiClient() const { return mdiClient_; }

    // The three-dimensional control library is never used.
    bool uses3dControls() const { return false; }

    // One message through steps (1) to (3) of the loop (accelerators only outside modal loops);
    // answers true when it was taken.
    bool translate(MSG& msg);
    // The framework window is going away: forget it as main window and accelerator window.
    void windowGone(QarvoWindow* window);

private:
    bool dispatchOne(MSG& msg);

    HINSTANCE instance_;
    HINSTANCE previous_;
    QarvoString commandLine_;
    int showCommand_;
    QarvoWindowMap windowMap_;
    QarvoTimerList timerList_;
    QarvoWindow* mainWindow_ = nullptr;
    HWND mdiClient_ = nullptr;
    bool quitting_ = false;
    int exitCode_ = 0;
    int modalDepth_ = 0;
};

// The application object; the program entry sets it (null when it could not be made).
extern QARVO_API QarvoApp* qarvoApp;
// Optional application-wide WM_COMMAND pre-hook; a nonzero answer is returned at once.
extern QARVO_API int (*qarvoCommandHook)(QarvoEvent&);
// The start-up switch both programs clear; the framework gives it no meaning.
extern QARVO_API int qarvoStartupFlag;
