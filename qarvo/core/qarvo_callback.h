// A bound member function, stored without its type: (receiver, member function) with the
// receiver pointer and the bytes of the member pointer as its identity, so that a registration
// can later be found and removed by the same pair. The receiver may be any class.
#pragma once

#include <cstring>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_event.h"

class QARVO_API QarvoCallback {
public:
    QarvoCallback() = default;

    // int T::f(QarvoEvent&): the handler form.
    template <class T>
    QarvoCallback(T* receiver, int (T::*fn)(QarvoEvent&)) : receiver_(receiver) {
        store(&fn, sizeof fn);
        thunk_ = [](void* r, const unsigned char* bytes, QarvoEvent* e) -> int {
            int (T::*f)(QarvoEvent&);
            std::memcpy(&f, bytes, sizeof f);
            return (static_cast<T*>(r)->*f)(*e);
        };
    }
    // R T::f(): the delayed-call form; the answer is ignored.
    template <class T, class R>
    QarvoCallback(T* receiver, R (T::*fn)()) : receiver_(receiver) {
        store(&fn, sizeof fn);
        thunk_ = [](void* r, const unsigned char* bytes, QarvoEvent*) -> int {
            R (T::*f)();
            std::memcpy(&f, bytes, sizeof f);
            (static_cast<T*>(r)->*f)();
            return 0;
        };
    }

    bool isSet() const { return thunk_ != nullptr; }
    void* receiver() const { return receiver_; }
    int call(QarvoEvent& event) const { return thunk_ ? thunk_(receiver_, fn_, &event) : 0; }
    int call() const { return thunk_ ? thunk_(receiver_, fn_, nullptr) : 0; }
    bool sameAs(const QarvoCallback& o) const {
        return receiver_ == o.receiver_ && thunk_ == o.thunk_ && size_ == o.size_ &&
               std::memcmp(fn_, o.fn_, size_) == 0;
    }

private:
    using Thunk = int (*)(void*, const unsigned char*, QarvoEvent*);
    void store(const void* fn, unsigned size) {
        static_assert(sizeof(void(QarvoCallback::*)()) <= sizeof fn_, "member pointer size");
        size_ = size <= sizeof fn_ ? size : sizeof fn_;
        std::memcpy(fn_, fn, size_);
    }

    void* receiver_ = nullptr;
    unsigned char fn_[16] = {};
    unsigned size_ = 0;
    Thunk thunk_ = nullptr;
};

// An (object, member) callback a control calls to have its size worked out (text auto-size).
class QarvoCallbackHandler : public QarvoCallback {
public:
    using QarvoCallback::QarvoCallback;
};
