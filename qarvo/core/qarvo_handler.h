// Handler registrations of a window: message handlers and hooks, message filters, command
// handlers (one id or an inclusive range; id 0 matches every command) and notification handlers
// ({control window, id, notification code}).
//
// Re-entrancy: a registration removed while the list is dispatching is only marked and swept
// once the outermost dispatch has ended; one added during a dispatch takes part from the next
// message on. A list deleted by a handler (its window deleted) stops the dispatch at once.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_callback.h"
#include "qarvo/core/qarvo_object.h"

// A filter object sees the messages it was hooked for; a nonzero answer takes the message.
class QARVO_API QarvoMessageFilter : public QarvoObject {
public:
    virtual int filter(QarvoEvent& event) = 0;
};

class QARVO_API QarvoEventHandler {
public:
    enum Kind { message, hook, filter, command, notify };

    Kind kind = message;
    UINT msg = 0;
    int firstId = 0;
    int lastId = 0;
    HWND control = nullptr;
    int code = 0;
    QarvoCallback callback;
    QarvoMessageFilter* filterObject = nullptr;
    bool removed = false;

    // For a notification registration: the same control, id, code and receiver function.
    bool isFor(HWND controlWindow, int id, int notifyCode, const QarvoCallback& fn) const;
    // Whether this registration takes the record (not counting `removed`).
    bool matches(const QarvoEvent& event) const;
    int invoke(QarvoEvent& event) const;
};

class QARVO_API QarvoHandlerList {
public:
    QarvoHandlerList() = default;
    QarvoHandlerList(const QarvoHandlerList&) = delete;
    QarvoHandlerList& operator=(const QarvoHandlerList&) = delete;
    ~QarvoHandlerList();

    void add(const QarvoEventHandler& handler);
    // Removes the first registration equal in kind, message/ids/control/code and callback (or
    // filter); answers whether there was one.
    bool remove(const QarvoEventHandler& handler);
    // Removes every registration whose receiver (or filter) is the object.
    void removeReceiver(const void* receiver);
    int count() const;
    // Whether a live registration equal to this one exists.
    bool contains(const QarvoEventHandler& handler) const;

    // Message handlers, hooks and filters for event.message, in registration order; the first
    // nonzero answer is returned and ends the dispatch.
    LRESULT dispatchMessage(QarvoEvent& event);
    // Command and notification handlers for a WM_COMMAND: all matching ones run, in
    // registration order; the answer is the OR of their answers.
    LRESULT dispatchCommand(QarvoEvent& event);

private:
    LRESULT dispatch(QarvoEvent& event, bool commands);
    void sweep();

    std::vector<QarvoEventHandler*> entries_;
    int depth_ = 0;
    bool* deleted_ = nullptr;  // set by the destructor for the running dispatch
};
