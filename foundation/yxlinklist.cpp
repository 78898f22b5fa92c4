/*
 * Keeps pointers in a resizable array and in singly linked lists whose links lie between a head
 * and a tail sentinel. YxLinkList joins and unjoins links but never frees them; YxPtrChain wraps
 * each item in a link of its own, taken from YxLinkPool and given back on removal, and leaves the
 * items to their owner. A bad index goes to the range error handler, and if that returns, the list
 * methods change nothing. The pool's tables are shared by the whole program.
 */
#include "foundation/yxlinklist.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/yxerror.h"

namespace {

constexpr int kSizeClasses = 5;
constexpr int kBlocksPerClass = 5;
uint16_t poolCounts[kSizeClasses];
void* poolCache[kSizeClasses][kBlocksPerClass];

// Two sizes share a class: 7 and 8 bytes give 3, 9 and 10 give 4, the last one cached. Size 0
// gives -1, which is why callers also test the lower bound.
int sizeClassOf(uint32_t size) {
    return int((size + 1) / 2) - 1;
}

void raiseIndexError(uint32_t index, uint32_t count) {
    raiseRangeError(yxIllegalIndex, index, count);
}

}  // namespace

// --- YxPtrArray

YxPtrArray::YxPtrArray(uint32_t length, void* fill)
    : length_(length), array_(new void*[length ? length : 1]) {
    for (uint32_t i = 0; i < length_; ++i)
        array_[i] = fill;
}

YxPtrArray::YxPtrArray(const YxPtrArray& other)
    : length_(other.length_), array_(new void*[other.length_ ? other.length_ : 1]) {
    memcpy(array_, other.array_, sizeof(void*) * length_);
}

YxPtrArray& YxPtrArray::operator=(const YxPtrArray& other) {
    // Each array owns a block of its own, one slot even at length 0, so equal pointers mean
    // self-assignment.
    if (array_ == other.array_)
        return *this;
    void** copy = new void*[other.length_ ? other.length_ : 1];
    memcpy(copy, other.array_, sizeof(void*) * other.length_);
    delete[] array_;
    array_ = copy;
    length_ = other.length_;
    return *this;
}

YxPtrArray::~YxPtrArray() {
    delete[] array_;
}

void YxPtrArray::fill(void* value) {
    for (uint32_t i = 0; i < length_; ++i)
        array_[i] = value;
}

// Growing from 3 to 5 keeps three pointers and leaves two null, through the () of the new
// expression; shrinking drops the pointers past n without touching what they point to.
void YxPtrArray::reshape(uint32_t n) {
    if (n == length_)
        return;
    void** fresh = new void*[n ? n : 1]();
    memcpy(fresh, array_, sizeof(void*) * (n < length_ ? n : length_));
    delete[] array_;
    array_ = fresh;
    length_ = n;
}

void YxPtrArray::resize(uint32_t n) {
    uint32_t old = length_;
    reshape(n);
    for (uint32_t i = old; i < n; ++i)
        array_[i] = nullptr;
}

void YxPtrArray::boundsCheck(uint32_t index) const {
    if (index >= length_)
        raiseIndexError(index, length_);
}

// --- YxLinkList

YxLinkList::YxLinkList(YxLink* link) {
    init();
    append(link);
}

// The tail links to itself, so a step past the end stays there. With last_ on the head, the first
// insertion needs no special case. Links already in the list are dropped, not freed.
void YxLinkList::init() {
    head_.next = &tail_;
    tail_.next = &tail_;
    last_ = &head_;
    entries_ = 0;
}

YxLink* YxLinkList::at(uint32_t index) const {
    if (index >= entries_) {
        raiseIndexError(index, entries_);
        return nullptr;
    }
    YxLink* link = head_.next;
    while (index--)
        link = link->next;
    return link;
}

// previous must be the head or a link of this list, never the tail; this is not checked. In an
// empty list previous is the head, which equals last_, so the new link becomes the last.
void YxLinkList::insertAfterLink(YxLink* previous, YxLink* link) {
    link->next = previous->next;
    previous->next = link;
    if (last_ == previous)
        last_ = link;
    ++entries_;
}

// An index equal to the count appends: with 3 links, index 3 inserts after at(2).
void YxLinkList::insertAt(uint32_t index, YxLink* link) {
    if (index > entries_) {
        raiseIndexError(index, entries_);
        return;
    }
    insertAfterLink(index == 0 ? &head_ : at(index - 1), link);
}

// previous may be the head but not the tail. When it equals last_ there is nothing to its right,
// which also covers the empty list. The caller receives the unlinked link and must dispose of it.
YxLink* YxLinkList::removeRight(YxLink* previous) {
    if (!previous || previous == last_)
        return nullptr;
    YxLink* link = previous->next;
    previous->next = link->next;
    if (last_ == link)
        last_ = previous;
    --entries_;
    link->next = nullptr;
    return link;
}

YxLink* YxLinkList::removeAt(uint32_t index) {
    if (index >= entries_) {
        raiseIndexError(index, entries_);
        return nullptr;
    }
    return removeRight(index == 0 ? &head_ : at(index - 1));
}

YxLink* YxLinkList::remove(YxLink* link) {
    if (!link)
        return nullptr;
    YxLink* previous = findPrevious(link);
    if (!previous)
        return nullptr;
    return removeRight(previous);
}

int YxLinkList::contains(const YxLink* link) const {
    for (const YxLink* p = head_.next; p != &tail_; p = p->next)
        if (p == link)
            return 1;
    return 0;
}

// Gives the head for the first link, so the result can go straight to removeRight. The search is
// linear, as links have no backward pointer.
YxLink* YxLinkList::findPrevious(const YxLink* link) {
    if (!link)
        return nullptr;
    for (YxLink* p = &head_; p != &tail_ && p->next != &tail_; p = p->next)
        if (p->next == link)
            return p;
    return nullptr;
}

// --- YxLinkListCursor

void YxLinkListCursor::reset(YxLinkList& list) {
    list_ = &list;
    // The cursor starts before the first link, so the first next() reaches it.
    current_ = &list.head_;
}

YxLink* YxLinkListCursor::next() {
    if (current_ == &list_->tail_)
        return nullptr;
    current_ = current_->next;
    return current_ == &list_->tail_ ? nullptr : current_;
}

// Counts from the current position: just after reset on 3 links, 2 gives the second link, while 5
// gives null and leaves the cursor on the tail.
YxLink* YxLinkListCursor::advance(uint32_t n) {
    YxLink* result = current();
    while (n--)
        result = next();
    return result;
}

YxLink* YxLinkListCursor::toFirst() {
    current_ = list_->head_.next;
    return current_;
}

// An empty list parks the cursor on the tail, since last_ would be the head there.
YxLink* YxLinkListCursor::toLast() {
    current_ = list_->isEmpty() ? &list_->tail_ : list_->last_;
    return current();
}

// The cursor stays put, so next() then reaches the new link. On the tail nothing is inserted and
// the link remains the caller's.
void YxLinkListCursor::insertAfter(YxLink* link) {
    if (current_ == &list_->tail_)
        return;
    list_->insertAfterLink(current_, link);
}

YxLink* YxLinkListCursor::remove() {
    if (!isActive())
        return nullptr;
    YxLink* previous = list_->findPrevious(current_);
    YxLink* removed = list_->removeRight(previous);
    // Stepping back to the predecessor makes next() reach the link that followed the removed one.
    current_ = previous;
    return removed;
}

// --- YxLinkPool

void* YxLinkPool::allocate(uint32_t size) {
    int sizeClass = sizeClassOf(size);
    if (sizeClass >= 0 && sizeClass < kSizeClasses && poolCounts[sizeClass] > 0)
        return poolCache[sizeClass][--poolCounts[sizeClass]];
    // Odd sizes are rounded up so that the block fits its whole class: one allocated for 7 bytes
    // can later serve 8.
    return ::operator new(size + (size & 1));
}

// size must match the one given to allocate, or the block would be cached in the wrong class. Once
// a class holds five blocks, further ones go back to the heap.
void YxLinkPool::release(void* block, uint32_t size) {
    if (!block)
        return;
    int sizeClass = sizeClassOf(size);
    if (sizeClass >= 0 && sizeClass < kSizeClasses && poolCounts[sizeClass] < kBlocksPerClass) {
        poolCache[sizeClass][poolCounts[sizeClass]++] = block;
        return;
    }
    ::operator delete(block);
}

uint16_t YxLinkPool::cachedCount(int sizeClass) {
    return poolCounts[sizeClass];
}

// --- YxPtrChain

YxPtrLink* YxPtrChain::newLink(void* item) {
    // Built by placement new in a pool block, so it must end in releaseLink and not in delete.
    YxPtrLink* link = new (YxLinkPool::allocate(sizeof(YxPtrLink))) YxPtrLink;
    link->item = item;
    return link;
}

void YxPtrChain::releaseLink(YxLink* link) {
    static_cast<YxPtrLink*>(link)->~YxPtrLink();
    YxLinkPool::release(link, sizeof(YxPtrLink));
}

// Copies the links but shares the items. The loop stops at the last link because that one's next
// is the tail sentinel, not null.
YxPtrChain::YxPtrChain(const YxPtrChain& other) {
    for (const YxLink* p = other.list_.first(); p;
         p = p == other.list_.lastLink() ? nullptr : p->next)
        append(static_cast<const YxPtrLink*>(p)->item);
}

YxPtrChain& YxPtrChain::operator=(const YxPtrChain& other) {
    if (this == &other)
        return *this;
    clear();
    for (const YxLink* p = other.list_.first(); p;
         p = p == other.list_.lastLink() ? nullptr : p->next)
        append(static_cast<const YxPtrLink*>(p)->item);
    return *this;
}

void* YxPtrChain::append(void* item) {
    list_.append(newLink(item));
    return item;
}

void* YxPtrChain::prepend(void* item) {
    list_.prepend(newLink(item));
    return item;
}

void* YxPtrChain::insertAt(uint32_t index, void* item) {
    // Checked before newLink, so a refused index leaves no link without an owner.
    if (index > list_.entries()) {
        raiseIndexError(index, list_.entries());
        return nullptr;
    }
    list_.insertAt(index, newLink(item));
    return item;
}

void* YxPtrChain::insertAfter(uint32_t index, void* item) {
    YxLink* previous = list_.at(index);
    if (!previous)
        return nullptr;
    list_.insertAfterLink(previous, newLink(item));
    return item;
}

void* YxPtrChain::at(uint32_t index) const {
    YxLink* link = list_.at(index);
    return link ? static_cast<YxPtrLink*>(link)->item : nullptr;
}

void* YxPtrChain::first() const {
    YxLink* link = list_.first();
    return link ? static_cast<YxPtrLink*>(link)->item : nullptr;
}

void* YxPtrChain::last() const {
    YxLink* link = list_.lastLink();
    return link ? static_cast<YxPtrLink*>(link)->item : nullptr;
}

void YxPtrChain::clear() {
    while (YxLink* link = list_.removeRight(list_.head()))
        releaseLink(link);
}

namespace {
// Walks the links of a chain: the callback may not unlink.
template <class Function>
void eachLink(const YxLinkList& list, Function function) {
    // The next pointer is read only after the callback returns, so the current link must still
    // exist then.
    for (YxLink* p = list.first(); p; p = p == list.lastLink() ? nullptr : p->next)
        function(static_cast<YxPtrLink*>(p));
}
int sameItem(const void* item, const void* data) {
    return item == data;
}
}  // namespace

void YxPtrChain::apply(Apply function, void* data) const {
    eachLink(list_, [&](YxPtrLink* link) { function(link->item, data); });
}

// Passes the address of each stored pointer, so the callback can replace items in place.
void YxPtrChain::applyToSlots(ApplyToSlot function, void* data) {
    eachLink(list_, [&](YxPtrLink* link) { function(&link->item, data); });
}

void* YxPtrChain::find(Test test, const void* data) const {
    void* found = nullptr;
    // A separate flag is needed because a matching item may itself be null. After a match the walk
    // goes on but test is no longer called.
    bool done = false;
    eachLink(list_, [&](YxPtrLink* link) {
        if (!done && test(link->item, data)) {
            found = link->item;
            done = true;
        }
    });
    return found;
}

void* YxPtrChain::find(const void* item) const {
    return find(sameItem, item);
}

// Gives the position of the first match, or 0xFFFFFFFF if there is none: in A, B, B the index of B
// is 1.
uint32_t YxPtrChain::index(Test test, const void* data) const {
    uint32_t position = 0;
    uint32_t found = 0xFFFFFFFFu;
    eachLink(list_, [&](YxPtrLink* link) {
        if (found == 0xFFFFFFFFu && test(link->item, data))
            found = position;
        ++position;
    });
    return found;
}

uint32_t YxPtrChain::index(const void* item) const {
    return index(sameItem, item);
}

uint32_t YxPtrChain::occurrencesOf(Test test, const void* data) const {
    uint32_t count = 0;
    eachLink(list_, [&](YxPtrLink* link) { count += test(link->item, data) ? 1 : 0; });
    return count;
}

uint32_t YxPtrChain::occurrencesOf(const void* item) const {
    return occurrencesOf(sameItem, item);
}

// Walks by predecessor, so the first match can be unlinked without a second search. The item is
// read beforehand because its link goes back to the pool.
void* YxPtrChain::remove(Test test, const void* data) {
    for (YxLink* p = list_.head(); p != list_.last(); p = p->next) {
        void* item = static_cast<YxPtrLink*>(p->next)->item;
        if (test(item, data)) {
            releaseLink(list_.removeRight(p));
            return item;
        }
    }
    return nullptr;
}

void* YxPtrChain::remove(const void* item) {
    return remove(sameItem, item);
}
