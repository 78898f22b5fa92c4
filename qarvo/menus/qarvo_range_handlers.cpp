/*
 * Keeps handlers as heap entries and runs those whose range holds an id, allowing a handler to
 * add, remove or even delete the list meanwhile. While depth_ is above zero, removal only marks
 * entries, and the outermost run sweeps them. deleted_ points to a flag on the stack of the
 * innermost run; the destructor sets it and each nested run passes it outward.
 */
#include "qarvo/menus/qarvo_range_handlers.h"

#include <algorithm>

QarvoRangeHandlers::~QarvoRangeHandlers() {
    if (deleted_)
        *deleted_ = true;
    for (Entry* entry : entries_)
        delete entry;
}

void QarvoRangeHandlers::add(const QarvoCallback& callback, int firstId, int lastId) {
    // Reversed bounds are accepted: 20 to 10 is stored as 10 to 20 and matches 15.
    if (firstId > lastId)
        std::swap(firstId, lastId);
    entries_.push_back(new Entry{callback, firstId, lastId, false});
}

void QarvoRangeHandlers::removeReceiver(const void* receiver) {
    for (Entry* entry : entries_) {
        if (entry->callback.receiver() == receiver)
            entry->removed = true;
    }
    if (depth_ == 0)
        sweep();
}

bool QarvoRangeHandlers::takes(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry* e) {
        return !e->removed && id >= e->firstId && id <= e->lastId;
    });
}

int QarvoRangeHandlers::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry* e) { return !e->removed; }));
}

void QarvoRangeHandlers::sweep() {
    auto gone = std::remove_if(entries_.begin(), entries_.end(), [](Entry* e) {
        if (!e->removed)
            return false;
        delete e;
        return true;
    });
    entries_.erase(gone, entries_.end());
}

LRESULT QarvoRangeHandlers::run(QarvoEvent& event, int id, bool all) {
    bool deleted = false;
    bool* outer = deleted_;
    deleted_ = &deleted;
    ++depth_;
    LRESULT result = 0;
    // Entries added during the run sit past `end` and wait for the next message.
    size_t end = entries_.size();
    for (size_t i = 0; i < end; ++i) {
        // Fetched by index each time, because an add() inside a handler may reallocate the vector
        // and would invalidate an iterator.
        Entry* entry = entries_[i];
        if (entry->removed || id < entry->firstId || id > entry->lastId)
            continue;
        LRESULT answer = entry->callback.call(event);
        // The members no longer exist here, so only locals are used, and depth_ and deleted_ are
        // not restored.
        if (deleted) {
            if (outer)
                *outer = true;
            return answer | result;
        }
        result |= answer;
        if (!all && result)
            break;
    }
    --depth_;
    deleted_ = outer;
    if (depth_ == 0)
        sweep();
    return result;
}
