#include "qarvo/core/qarvo_app.h"

#include "qarvo/menus/qarvo_accelerators.h"
#include "qarvo/windows/qarvo_window.h"

QarvoApp* qarvoApp = nullptr;
int (*qarvoCommandHook)(QarvoEvent&) = nullptr;
int qarvoStartupFlag = 0;

namespace {

// The nearest framework window with dialog keys that holds the window (itself included): a
// form window, or a dialog-keyed window such as an MDI dialog inside its frame.
QarvoWindow* dialogKeyHolder(const QarvoWindowMap& map, HWND hwnd) {
    for (HWND h = hwnd; h; h = GetParent(h)) {
        QarvoWindow* w = map.find(h);
        if (w && (w->flags() & qarvoFlagDialogKeys))
            return w;
        if (!(GetWindowLongA(h, GWL_STYLE) & WS_CHILD))
            break;  // the top-level window ends the search
    }
    return nullptr;
}

}  // namespace

QarvoApp::QarvoApp(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int showCommand)
    : instance_(instance), previous_(previous), commandLine_(cmdLine), showCommand_(showCommand) {}

QarvoApp::~QarvoApp() {
    // Objects deleted from here on find no application (their timers are gone with it).
    if (qarvoApp == this)
        qarvoApp = nullptr;
}

void QarvoApp::quit(int code) {
    quitting_ = true;
    exitCode_ = code;
    PostQuitMessage(code);
}

bool QarvoApp::loadAccelerators(const QarvoResId& id) { return qarvoAccelerators().load(id); }

void QarvoApp::windowGone(QarvoWindow* window) {
    if (mainWindow_ == window)
        mainWindow_ = nullptr;
    qarvoAccelerators().removeWindow(window);
}

bool QarvoApp::translate(MSG& msg) {
    if (modalDepth_ == 0 && qarvoAccelerators().translate(&msg))
        return true;
    if (mdiClient_ && IsWindow(mdiClient_) && TranslateMDISysAccel(mdiClient_, &msg))
        return true;
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST)
        return false;
    // Dialog keys of the framework form window (or dialog-keyed window) holding the message.
    QarvoWindow* holder = dialogKeyHolder(windowMap_, msg.hwnd);
    if (!holder || !holder->hwnd())
        return false;
    return holder->translateDialogKeys(&msg);
}

bool QarvoApp::dispatchOne(MSG& msg) {
    if (!translate(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

int QarvoApp::run() {
    MSG msg;
    while (!quitting_) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            quitting_ = true;
            exitCode_ = static_cast<int>(msg.wParam);
            break;
        }
        if (got < 0)
            break;
        dispatchOne(msg);
    }
    return exitCode_;
}

bool QarvoApp::pumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        dispatchOne(msg);
    }
    return true;
}

bool QarvoApp::runUntil(const bool& done) {
    ++modalDepth_;
    bool alive = true;
    MSG msg;
    while (!done) {
        if (quitting_) {
            alive = false;
            break;
        }
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit is for the outer loop as well.
            quitting_ = true;
            exitCode_ = static_cast<int>(msg.wParam);
            PostQuitMessage(exitCode_);
            alive = false;
            break;
        }
        if (got < 0) {
            alive = false;
            break;
        }
        dispatchOne(msg);
    }
    --modalDepth_;
    return alive;
}
