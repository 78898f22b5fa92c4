/*
 * Links and unlinks ring elements and searches the vector-backed pointer list. The list object is
 * itself a link, so an empty ring points at itself and stepping needs no null test.
 */
#include "qarvo/core/qarvo_lists.h"

#include <algorithm>

QarvoDList::~QarvoDList() {
    clear();
}

void QarvoDList::append(void* item) {
    QarvoDLink* link = new QarvoDLink;
    link->item = item;
    link->prev = prev;
    link->next = this;
    // In an empty list prev is the list itself, so this also sets its next.
    prev->next = link;
    prev = link;
    ++count_;
}

void QarvoDList::clear() {
    QarvoDLink* link = next;
    while (link != this) {
        QarvoDLink* following = link->next;
        delete link;
        link = following;
    }
    next = prev = this;
    count_ = 0;
}

void* QarvoDListIter::next() {
    current_ = direction_ == forward ? current_->next : current_->prev;
    return current_ == list_ ? nullptr : current_->item;
}

void QarvoDListIter::removeCurrent() {
    if (current_ == list_)
        return;
    QarvoDLink* gone = current_;
    gone->prev->next = gone->next;
    gone->next->prev = gone->prev;
    // Going forward over A, B, C, removing B leaves the iterator on A, and next() then answers C.
    current_ = direction_ == forward ? gone->prev : gone->next;
    delete gone;
}

bool QarvoPtrList::remove(void* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return false;
    items_.erase(it);
    return true;
}

int QarvoPtrList::indexOf(const void* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}
