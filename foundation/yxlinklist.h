// The untyped containers under every collection: YxPtrArray (a fixed-length vector of pointers),
// YxLinkList (an intrusive singly-linked list with a tail sentinel) and its cursor, YxLinkPool (a
// small-block cache for list links) and YxPtrChain (a list of untyped item pointers).
#pragma once

#include <cstdint>

class YxPtrArray {
public:
    explicit YxPtrArray(uint32_t length = 0, void* fill = nullptr);
    YxPtrArray(const YxPtrArray& other);
    YxPtrArray& operator=(const YxPtrArray& other);
    ~YxPtrArray();

    uint32_t length() const { return length_; }
    void fill(void* value);
    // A new array of n slots holding the first min(n, length) slots.
    void reshape(uint32_t n);
    // reshape, then the slots beyond the old length set to null.
    void resize(uint32_t n);
    // Raises "[INDEXERR]" when index >= length.
    void boundsCheck(uint32_t index) const;
    void*& operator[](uint32_t index) { return array_[index]; }
    void* operator[](uint32_t index) const { return array_[index]; }

private:
    uint32_t length_;
    void** array_;
};

struct YxLink {
    YxLink* next;
};

// The link of every pointer list: the item is not owned.
struct YxPtrLink : YxLink {
    void* item;
};

class YxLinkList {
public:
    YxLinkList() { init(); }
    explicit YxLinkList(YxLink* link);
    YxLinkList(const YxLinkList&) = delete;  // the sentinels live inside the list
    YxLinkList& operator=(const YxLinkList&) = delete;
    ~YxLinkList() { init(); }

    // Empties the list without touching the links that were in it.
    void init();
    uint32_t entries() const { return entries_; }
    bool isEmpty() const { return entries_ == 0; }

    YxLink* head() { return &head_; }
    const YxLink* tail() const { return &tail_; }
    // The first link, or null when the list is empty.
    YxLink* first() const { return entries_ ? head_.next : nullptr; }
    // The last link, or head when the list is empty.
    YxLink* last() const { return last_; }
    // The last link, or null when the list is empty.
    YxLink* lastLink() const { return entries_ ? last_ : nullptr; }

    YxLink* at(uint32_t index) const;
    void insertAfterLink(YxLink* previous, YxLink* link);
    void append(YxLink* link) { insertAfterLink(last_, link); }
    void prepend(YxLink* link) { insertAfterLink(&head_, link); }
    void insertAt(uint32_t index, YxLink* link);
    YxLink* removeRight(YxLink* previous);
    YxLink* removeAt(uint32_t index);
    YxLink* remove(YxLink* link);
    int contains(const YxLink* link) const;
    YxLink* findPrevious(const YxLink* link);

private:
    friend class YxLinkListCursor;
    YxLink head_;
    YxLink tail_;
    YxLink* last_;
    uint32_t entries_;
};

class YxLinkListCursor {
public:
    explicit YxLinkListCursor(YxLinkList& list) { reset(list); }
    // Binds to the list, before its first link.
    void reset(YxLinkList& list);
    bool isActive() const { return current_ != &list_->head_ && current_ != &list_->tail_; }
    YxLink* next();
    YxLink* current() const { return isActive() ? current_ : nullptr; }
    YxLink* advance(uint32_t n);
    YxLink* toFirst();
    YxLink* toLast();
    bool atFirst() const { return isActive() && current_ == list_->head_.next; }
    bool atLast() const { return isActive() && current_ == list_->last_; }
    void insertAfter(YxLink* link);
    YxLink* remove();

private:
    YxLinkList* list_;
    YxLink* current_;
};

// A process-wide cache of up to 5 blocks in each of the size classes 1-2, 3-4, ..., 9-10 bytes.
class YxLinkPool {
public:
    static void* allocate(uint32_t size);
    static void release(void* block, uint32_t size);
    // Number of blocks cached in a size class (0 to 4).
    static uint16_t cachedCount(int sizeClass);
};

// A list of untyped item pointers on pool links; it owns its links, not its items.
class YxPtrChain {
public:
    // Tests answer non-zero for a match; functions may read the item or replace it in its slot.
    using Test = int (*)(const void* item, const void* data);
    using Apply = void (*)(void* item, void* data);
    using ApplyToSlot = void (*)(void** slot, void* data);

    YxPtrChain() = default;
    YxPtrChain(const YxPtrChain& other);
    YxPtrChain& operator=(const YxPtrChain& other);
    ~YxPtrChain() { clear(); }

    uint32_t entries() const { return list_.entries(); }
    bool isEmpty() const { return list_.isEmpty(); }
    void* at(uint32_t index) const;
    void* first() const;
    void* last() const;

    void* append(void* item);
    void* prepend(void* item);
    void* insertAt(uint32_t index, void* item);
    void* insertAfter(uint32_t index, void* item);
    void clear();

    void apply(Apply function, void* data) const;
    void applyToSlots(ApplyToSlot function, void* data);
    void* find(Test test, const void* data) const;
    void* find(const void* item) const;
    uint32_t index(Test test, const void* data) const;
    uint32_t index(const void* item) const;
    uint32_t occurrencesOf(Test test, const void* data) const;
    uint32_t occurrencesOf(const void* item) const;
    void* remove(Test test, const void* data);
    void* remove(const void* item);

    const YxLinkList& links() const { return list_; }

private:
    static YxPtrLink* newLink(void* item);
    static void releaseLink(YxLink* link);

    YxLinkList list_;
};

class YxPtrChainIterator {
public:
    explicit YxPtrChainIterator(const YxPtrChain& chain) : list_(&chain.links()) {}
    // The next item, or null at the end (and for ever after).
    void* next() {
        if (ended_)
            return nullptr;
        current_ =
            current_ ? (current_ == list_->lastLink() ? nullptr : current_->next) : list_->first();
        if (!current_) {
            ended_ = true;
            return nullptr;
        }
        return static_cast<YxPtrLink*>(current_)->item;
    }
    void reset() {
        current_ = nullptr;
        ended_ = false;
    }

private:
    const YxLinkList* list_;
    YxLink* current_ = nullptr;
    bool ended_ = false;
};
