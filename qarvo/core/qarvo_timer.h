// Repeating timers and one-shot delayed calls.
//
// A QarvoTimer fires every `ms` milliseconds until it is deleted. The application's timer list
// runs it when a WM_TIMER names its id; the callback may delete the timer (the list never touches
// it again afterwards). The system timers live on a hidden window of the application; ids come
// from a counter starting high, clear of the small ids system controls use.
//
// qarvoDelayedCall runs `receiver->fn()` once, `ms` milliseconds from now. The caller keeps no
// handle. The receiver must be a QarvoObject: its destructor cancels the call, so a receiver
// destroyed first is never called. Timers whose receiver is destroyed stop firing likewise.
#pragma once

#include <type_traits>
#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_callback.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_receivers.h"

class QARVO_API QarvoTimer : public QarvoObject {
public:
    template <class T>
    QarvoTimer(unsigned ms, T* receiver, int (T::*fn)(QarvoEvent&)) : callback_(receiver, fn) {
        start(ms, receiver);
    }
    QarvoTimer(const QarvoTimer&) = delete;
    QarvoTimer& operator=(const QarvoTimer&) = delete;
    ~QarvoTimer() override;

    UINT_PTR id() const { return id_; }
    unsigned period() const { return period_; }
    // Runs the callback once with the record (the timer list calls this).
    int fire(QarvoEvent& event);

private:
    friend class QarvoTimerList;
    void start(unsigned ms, const void* receiver);

    QarvoCallback callback_;
    const void* receiver_ = nullptr;
    UINT_PTR id_ = 0;
    unsigned period_ = 0;
};

class QARVO_API QarvoTimerList {
public:
    QarvoTimerList() = default;
    QarvoTimerList(const QarvoTimerList&) = delete;
    QarvoTimerList& operator=(const QarvoTimerList&) = delete;
    ~QarvoTimerList();

    // WM_TIMER: runs the timer or delayed call that wParam names. Always answers 0.
    int dispatch(QarvoEvent& event);

    // Timer list bookkeeping (QarvoTimer and qarvoDelayedCall use these).
    UINT_PTR addTimer(QarvoTimer* timer, unsigned ms);
    void removeTimer(QarvoTimer* timer);
    void addDelayedCall(unsigned ms, const QarvoCallback& call, const QarvoObject* receiver);
    // Silences the timers and cancels the delayed calls of the receiver.
    void forgetReceiver(const void* receiver);
    int timerCount() const { return static_cast<int>(timers_.size()); }
    int pendingCallCount() const { return static_cast<int>(calls_.size()); }
    // The hidden window that receives the system timers.
    HWND sinkWindow();

private:
    struct DelayedCall {
        UINT_PTR id;
        QarvoCallback call;
        const void* receiver;
    };
    UINT_PTR nextId();

    std::vector<QarvoTimer*> timers_;
    std::vector<DelayedCall> calls_;
    HWND sink_ = nullptr;
    UINT_PTR lastId_ = 0x5100;
};

// Schedules receiver->fn() once after ms milliseconds (fn answers anything; its answer is ignored).
QARVO_API void qarvoScheduleCall(unsigned ms, const QarvoCallback& call,
                                 const QarvoObject* receiver);

template <class T, class R>
void qarvoDelayedCall(unsigned ms, T* receiver, R (T::*fn)()) {
    static_assert(std::is_base_of<QarvoObject, T>::value, "the receiver must be a QarvoObject");
    qarvoScheduleCall(ms, QarvoCallback(receiver, fn), receiver);
}
