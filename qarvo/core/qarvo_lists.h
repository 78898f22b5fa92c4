// Pointer lists of the framework. Portable: no Windows header. The lists hold pointers they do
// not own; the owner deletes the items.
//
// QarvoDList is a doubly linked ring through the list object itself, with a count of elements.
// Its iterator starts at the list; next() steps forward (or backward) and answers the item, or
// null once it is back at the list. removeCurrent() unlinks the current element and leaves the
// iterator on the link before it, so that next() goes on with the element that followed; the
// caller adjusts the count where it keeps one.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_api.h"

struct QARVO_API QarvoDLink {
    QarvoDLink* next = this;
    QarvoDLink* prev = this;
    void* item = nullptr;
};

class QARVO_API QarvoDList : public QarvoDLink {
public:
    QarvoDList() = default;
    QarvoDList(const QarvoDList&) = delete;
    QarvoDList& operator=(const QarvoDList&) = delete;
    ~QarvoDList();

    // Links a new element at the end and adds 1 to the count.
    void append(void* item);
    // Unlinks and frees every element; the count becomes 0.
    void clear();
    int count() const { return count_; }
    void setCount(int count) { count_ = count; }
    bool isEmpty() const { return next == this; }

private:
    int count_ = 0;
};

class QARVO_API QarvoDListIter {
public:
    enum Direction { forward = 0, backward = 1 };
    explicit QarvoDListIter(QarvoDList& list, Direction direction = forward)
        : list_(&list), current_(&list), direction_(direction) {}

    void* next();
    void removeCurrent();
    void reset() { current_ = list_; }

private:
    QarvoDList* list_;
    QarvoDLink* current_;
    Direction direction_;
};

// A typed view of QarvoDListIter.
template <class T>
class QarvoDListIterOf : public QarvoDListIter {
public:
    using QarvoDListIter::QarvoDListIter;
    T* next() { return static_cast<T*>(QarvoDListIter::next()); }
};

// A plain list of pointers with insertion at the front or the end.
class QARVO_API QarvoPtrList {
public:
    void insertFirst(void* item) { items_.insert(items_.begin(), item); }
    void append(void* item) { items_.push_back(item); }
    // Removes the first occurrence; answers whether it was there.
    bool remove(void* item);
    void clear() { items_.clear(); }
    int count() const { return static_cast<int>(items_.size()); }
    void* at(int index) const {
        return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOf(const void* item) const;

private:
    std::vector<void*> items_;
};
