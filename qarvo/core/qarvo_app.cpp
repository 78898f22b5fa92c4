/*
 * Runs the message loops and holds the process-wide application pointer. run(), runUntil() and
 * pumpMessages() all hand each message to dispatchOne(), which dispatches it only if translate()
 * did not take it. The loops share quitting_, exitCode_ and modalDepth_, so a quit seen in a
 * nested loop also ends the outer ones.
 */
#include "qarvo/core/qarvo_app.h"

#include "qarvo/core/qarvo_window_layer.h"

QarvoApp* qarvoApp = nullptr;
int (*qarvoCommandHook)(QarvoEvent&) = nullptr;
int qarvoStartupFlag = 0;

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

bool QarvoApp::loadAccelerators(const QarvoResId& id) {
    QarvoWindowLayer* layer = QarvoWindowLayer::installed();
    return layer && layer->loadAccelerators(id);
}

void QarvoApp::windowGone(QarvoWindow* window) {
    if (mainWindow_ == window)
        mainWindow_ = nullptr;
    if (QarvoWindowLayer* layer = QarvoWindowLayer::installed())
        layer->windowGone(window);
}

bool QarvoApp::translate(MSG& msg) {
    QarvoWindowLayer* layer = QarvoWindowLayer::installed();
    // Order matters: a key taken here never reaches the MDI or dialog-key steps, nor the window
    // procedure.
    if (modalDepth_ == 0 && layer && layer->translateAccelerator(msg))
        return true;
    if (mdiClient_ && IsWindow(mdiClient_) && TranslateMDISysAccel(mdiClient_, &msg))
        return true;
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST)
        return false;
    // Dialog keys of the framework form window (or dialog-keyed window) holding the message.
    return layer && layer->translateDialogKeys(windowMap_, msg);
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
        // GetMessageA answers -1 on failure and msg is then not usable; the loop ends with
        // exitCode_ as it stands and quitting_ still false.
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
            // Removing WM_QUIT consumed it, so it is posted again with the same code. quitting_ is
            // left alone here; the loop that next retrieves the message sets it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        dispatchOne(msg);
    }
    return true;
}

bool QarvoApp::runUntil(const bool& done) {
    // A counter, not a flag, because modal loops nest: at depth 2, ending the inner loop leaves 1
    // and accelerators stay off. Every exit must therefore reach the decrement below.
    ++modalDepth_;
    bool alive = true;
    MSG msg;
    // done is a reference that handlers change during dispatch, so it is read again after each
    // message. It is tested before quitting_, so a loop already done answers true even during a
    // quit.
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
