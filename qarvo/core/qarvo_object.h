// Root of the framework's objects: a virtual destructor and `keep`.
//
// Liveness: code that calls out (a handler, a virtual operation) and must not touch an object the
// call may have deleted puts a QarvoObject::Watch on it first and asks `gone()` afterwards.
// The destructor also cancels the object's pending delayed calls, silences the timers whose
// receiver it is and drops its handler registrations on every window, so that none of them
// reaches a destroyed object.
#pragma once

#include "qarvo/core/qarvo_api.h"

class QARVO_API QarvoObject {
public:
    // Watches one object for the lifetime of the watch. Watches nest (they live on the stack).
    class QARVO_API Watch {
    public:
        explicit Watch(const QarvoObject* object);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        bool gone() const { return gone_; }

    private:
        friend class QarvoObject;
        const QarvoObject* object_;
        Watch* outer_;
        bool gone_ = false;
    };

    QarvoObject() = default;
    QarvoObject(const QarvoObject&) {}
    QarvoObject& operator=(const QarvoObject&) { return *this; }
    virtual ~QarvoObject();
    // The object to keep (answers the object itself).
    virtual QarvoObject* keep();

private:
    mutable Watch* watches_ = nullptr;
};
