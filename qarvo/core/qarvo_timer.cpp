/*
 * Drives repeating timers and one-shot calls from system timers set on one hidden window.
 * sinkProc() hands a WM_TIMER to the application's timer list, which looks up the id first among
 * the delayed calls and then among the timers; both draw ids from one counter. A timer joins the
 * list in start() and leaves it in its destructor, so the list holds pointers it does not own.
 * When a receiver dies, qarvoForgetReceiver() clears its calls and timers first and its window
 * registrations after that.
 */
#include "qarvo/core/qarvo_timer.h"

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_debug.h"
#include "qarvo/core/qarvo_window_layer.h"

namespace {

const char* const sinkClassName = "QarvoTimerSink";

LRESULT CALLBACK sinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && qarvoApp) {
        QarvoEvent event = {lParam, wParam, message, hwnd};
        qarvoApp->timerList().dispatch(event);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HINSTANCE frameworkModule() {
    // The module holding this code (the framework DLL, or the program in a static build).
    HMODULE module = nullptr;
    // The address of sinkProc identifies the module, and the unchanged-refcount flag means no
    // FreeLibrary is owed.
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&sinkProc), &module);
    return module;
}

QarvoTimerList* currentList() {
    return qarvoApp ? &qarvoApp->timerList() : nullptr;
}

}  // namespace

// ---- QarvoTimer ----

void QarvoTimer::start(unsigned ms, const void* receiver) {
    receiver_ = receiver;
    period_ = ms;
    if (QarvoTimerList* list = currentList())
        id_ = list->addTimer(this, ms);
    else
        qarvoDebug("QarvoTimer: no application object, the timer never fires");
}

QarvoTimer::~QarvoTimer() {
    // A timer may outlive the application object; then there is no list to leave.
    if (QarvoTimerList* list = currentList())
        list->removeTimer(this);
}

int QarvoTimer::fire(QarvoEvent& event) {
    return callback_.call(event);
}

// ---- QarvoTimerList ----

QarvoTimerList::~QarvoTimerList() {
    // These timers live on without the list, and id 0 marks them as having no system timer.
    for (QarvoTimer* t : timers_)
        t->id_ = 0;
    if (sink_)
        DestroyWindow(sink_);
}

HWND QarvoTimerList::sinkWindow() {
    if (sink_ && IsWindow(sink_))
        return sink_;
    HINSTANCE module = frameworkModule();
    WNDCLASSA wc = {};
    // The class may still be registered from an earlier sink window, so it is registered just when
    // the lookup fails.
    if (!GetClassInfoA(module, sinkClassName, &wc)) {
        wc.lpfnWndProc = sinkProc;
        wc.hInstance = module;
        wc.lpszClassName = sinkClassName;
        RegisterClassA(&wc);
    }
    // A hidden top-level window: it never shows and takes no part in activation.
    sink_ = CreateWindowExA(0, sinkClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, module,
                            nullptr);
    return sink_;
}

UINT_PTR QarvoTimerList::nextId() {
    // Ids run from 0x5101 to 0x7FFF: the step to 0x8000 restarts at 0x5101. None is 0, which
    // stands for no system timer.
    if (++lastId_ > 0x7FFF)
        lastId_ = 0x5101;
    return lastId_;
}

UINT_PTR QarvoTimerList::addTimer(QarvoTimer* timer, unsigned ms) {
    UINT_PTR id = nextId();
    if (!SetTimer(sinkWindow(), id, ms, nullptr)) {
        qarvoDebug("QarvoTimer: SetTimer(%u ms) failed", ms);
        // start() stores this 0 as the timer's id, and the timer stays out of the list.
        return 0;
    }
    timers_.push_back(timer);
    return id;
}

void QarvoTimerList::removeTimer(QarvoTimer* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it == timers_.end())
        return;
    if (timer->id_ && sink_)
        KillTimer(sink_, timer->id_);
    timers_.erase(it);
}

void QarvoTimerList::addDelayedCall(unsigned ms, const QarvoCallback& call,
                                    const QarvoObject* receiver) {
    UINT_PTR id = nextId();
    if (!SetTimer(sinkWindow(), id, ms, nullptr)) {
        qarvoDebug("qarvoDelayedCall: SetTimer(%u ms) failed", ms);
        return;
    }
    calls_.push_back(DelayedCall{id, call, receiver});
}

void QarvoTimerList::forgetReceiver(const void* receiver) {
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->receiver == receiver) {
            if (sink_)
                KillTimer(sink_, it->id);
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    // A timer outliving its receiver stays in the list but no longer fires.
    for (QarvoTimer* t : timers_) {
        if (t->receiver_ == receiver && t != receiver) {
            if (t->id_ && sink_)
                KillTimer(sink_, t->id_);
            // KillTimer does not withdraw a WM_TIMER already posted, so the callback bound to the
            // dying object is replaced as well.
            t->callback_ = QarvoCallback();
        }
    }
}

int QarvoTimerList::dispatch(QarvoEvent& event) {
    UINT_PTR id = event.wParam;
    // A listed timer must not be found by 0, the value id_ has before addTimer() returns.
    if (id == 0)
        return 0;
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->id == id) {
            // One shot: out of the list before the call, which may schedule or delete anything.
            QarvoCallback call = it->call;
            calls_.erase(it);
            // System timers repeat until killed, so a one-shot call has to end its own.
            if (sink_)
                KillTimer(sink_, id);
            call.call();
            return 0;
        }
    }
    for (QarvoTimer* t : timers_) {
        if (t->id_ == id) {
            t->fire(event);  // may delete the timer: not touched again
            // The callback may add or delete timers, which would invalidate this loop's iterators,
            // so the search ends here.
            return 0;
        }
    }
    return 0;
}

void qarvoScheduleCall(unsigned ms, const QarvoCallback& call, const QarvoObject* receiver) {
    if (QarvoTimerList* list = currentList())
        list->addDelayedCall(ms, call, receiver);
    else
        qarvoDebug("qarvoDelayedCall: no application object, the call never runs");
}

void qarvoForgetReceiver(const void* receiver) {
    // Without the application object there is neither a timer list nor a window map to search.
    if (!qarvoApp)
        return;
    qarvoApp->timerList().forgetReceiver(receiver);
    // Registrations of the receiver on any window go too, so no message reaches it.
    if (QarvoWindowLayer* layer = QarvoWindowLayer::installed())
        layer->receiverGone(qarvoApp->windowMap(), receiver);
}
