/*
 * Keeps registrations as heap copies in one vector and runs those that match an event. Both public
 * dispatch calls share one loop, where a flag picks either the command and notification entries or
 * the rest. Removal marks an entry, and sweep() frees marked entries unless a dispatch is still on
 * the stack, so the indexes of running loops stay good. depth_ counts the nested dispatches, and
 * deleted_ points at a flag in the innermost one's stack frame.
 */
#include "qarvo/core/qarvo_handler.h"

#include <algorithm>

namespace {

bool sameRegistration(const QarvoEventHandler& a, const QarvoEventHandler& b) {
    if (a.kind != b.kind || a.msg != b.msg || a.firstId != b.firstId || a.lastId != b.lastId ||
        a.control != b.control || a.code != b.code)
        return false;
    // Filters compare by object alone, since invoke() runs filterObject for them and not the
    // callback.
    if (a.kind == QarvoEventHandler::filter)
        return a.filterObject == b.filterObject;
    return a.callback.sameAs(b.callback);
}

}  // namespace

bool QarvoEventHandler::isFor(HWND controlWindow, int id, int notifyCode,
                              const QarvoCallback& fn) const {
    return kind == notify && control == controlWindow && firstId == id && code == notifyCode &&
           callback.sameAs(fn);
}

bool QarvoEventHandler::matches(const QarvoEvent& event) const {
    switch (kind) {
    case message:
    case hook:
    case filter:
        return event.message == msg;
    case command: {
        if (event.message != WM_COMMAND)
            return false;
        int id = LOWORD(event.wParam);
        // With firstId 100 and lastId 105, id 105 matches and 106 does not; firstId 0 matches
        // whatever lastId holds.
        return firstId == 0 || (id >= firstId && id <= lastId);
    }
    case notify:
        if (event.message != WM_COMMAND)
            return false;
        // A null control accepts the notification from any window.
        return (!control || control == reinterpret_cast<HWND>(event.lParam)) &&
               LOWORD(event.wParam) == firstId && HIWORD(event.wParam) == code;
    }
    return false;
}

int QarvoEventHandler::invoke(QarvoEvent& event) const {
    if (kind == filter)
        return filterObject ? filterObject->filter(event) : 0;
    return callback.call(event);
}

QarvoHandlerList::~QarvoHandlerList() {
    // The running dispatch must hear of this through its stack flag, as its loop would otherwise
    // go on reading the freed vector.
    if (deleted_)
        *deleted_ = true;
    for (QarvoEventHandler* h : entries_)
        delete h;
}

void QarvoHandlerList::add(const QarvoEventHandler& handler) {
    QarvoEventHandler* h = new QarvoEventHandler(handler);
    // The copy starts live even if the caller's record was marked removed.
    h->removed = false;
    entries_.push_back(h);
}

bool QarvoHandlerList::remove(const QarvoEventHandler& handler) {
    for (QarvoEventHandler* h : entries_) {
        if (!h->removed && sameRegistration(*h, handler)) {
            h->removed = true;
            sweep();
            return true;
        }
    }
    return false;
}

void QarvoHandlerList::removeReceiver(const void* receiver) {
    for (QarvoEventHandler* h : entries_) {
        if (h->callback.receiver() == receiver ||
            (h->filterObject && static_cast<const void*>(h->filterObject) == receiver))
            h->removed = true;
    }
    sweep();
}

int QarvoHandlerList::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const QarvoEventHandler* h) { return !h->removed; }));
}

bool QarvoHandlerList::contains(const QarvoEventHandler& handler) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const QarvoEventHandler* h) {
        return !h->removed && sameRegistration(*h, handler);
    });
}

LRESULT QarvoHandlerList::dispatchMessage(QarvoEvent& event) {
    return dispatch(event, false);
}

LRESULT QarvoHandlerList::dispatchCommand(QarvoEvent& event) {
    return dispatch(event, true);
}

LRESULT QarvoHandlerList::dispatch(QarvoEvent& event, bool commands) {
    // Entries added meanwhile wait for the next message; removed ones are skipped and swept
    // when the outermost dispatch ends. The flag tells us if a handler deleted the list.
    bool deleted = false;
    bool* outerFlag = deleted_;
    deleted_ = &deleted;
    ++depth_;
    LRESULT answer = 0;
    // The count is fixed here, so an entry pushed by a handler lies beyond n; sweep() cannot
    // shrink the vector while depth_ is above 0.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        QarvoEventHandler* h = entries_[i];
        bool isCommandKind =
            h->kind == QarvoEventHandler::command || h->kind == QarvoEventHandler::notify;
        if (h->removed || isCommandKind != commands || !h->matches(event))
            continue;
        LRESULT r = h->invoke(event);
        if (deleted) {
            // The list is gone, so neither members nor h may be touched. The destructor set just
            // the innermost flag; passing it outward makes the enclosing dispatch stop too.
            if (outerFlag)
                *outerFlag = true;
            return r ? r : answer;
        }
        if (commands) {
            answer |= r;
        } else if (r) {
            answer = r;
            break;
        }
    }
    // The depth must fall before sweep(), which returns early while an outer dispatch is still
    // running.
    --depth_;
    deleted_ = outerFlag;
    sweep();
    return answer;
}

void QarvoHandlerList::sweep() {
    if (depth_ > 0)
        return;
    auto gone = std::remove_if(entries_.begin(), entries_.end(), [](QarvoEventHandler* h) {
        if (!h->removed)
            return false;
        // Freed inside the predicate, because remove_if does not preserve the removed pointers in
        // the tail that erase() drops.
        delete h;
        return true;
    });
    entries_.erase(gone, entries_.end());
}
