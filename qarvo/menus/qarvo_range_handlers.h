// Handlers for an inclusive range of ids, as menus keep them. Dispatch is re-entrant: a handler
// removed while the list runs is only marked and is swept after the outermost run, and one
// added meanwhile takes part from the next run on. A list deleted by a handler stops at once.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_callback.h"
#include "qarvo/core/qarvo_event.h"

class QARVO_API QarvoRangeHandlers {
public:
    QarvoRangeHandlers() = default;
    QarvoRangeHandlers(const QarvoRangeHandlers&) = delete;
    QarvoRangeHandlers& operator=(const QarvoRangeHandlers&) = delete;
    ~QarvoRangeHandlers();

    void add(const QarvoCallback& callback, int firstId, int lastId);
    void removeReceiver(const void* receiver);
    bool takes(int id) const;
    int count() const;

    // Runs the handlers whose range holds id, in registration order. With `all`, every one runs
    // and the answer is the OR of their answers; otherwise the first nonzero answer ends the run.
    LRESULT run(QarvoEvent& event, int id, bool all);

private:
    struct Entry {
        QarvoCallback callback;
        int firstId;
        int lastId;
        bool removed;
    };
    void sweep();

    std::vector<Entry*> entries_;
    int depth_ = 0;
    bool* deleted_ = nullptr;
};
