// Typed containers over the untyped ones of yxlinklist.h: pointer lists, ordered vectors of
// pointers, hash tables of item pointers (with an iterator), hashed dictionaries and vectors of
// string values. Containers own their links, not their items, unless emptied with
// clearAndDestroy.
#pragma once

#include <cstdint>
#include <new>

#include "foundation/yxlinklist.h"
#include "foundation/yxstring.h"

namespace yx {
void raiseIllegalIndex(uint32_t index, uint32_t count);
// It can never be a real index: a 32-bit entry count is at most 0xFFFFFFFF, so the last index is
// one less.
constexpr uint32_t npos = 0xFFFFFFFFu;
}  // namespace yx

// --- typed pointer list

template <class T>
class YxTPtrChain : public YxPtrChain {
public:
    // The casts back to T* hold as long as nothing but T pointers enters the chain, so add items
    // through these typed methods and not through the base class.
    T* append(T* item) { return static_cast<T*>(YxPtrChain::append(item)); }
    T* prepend(T* item) { return static_cast<T*>(YxPtrChain::prepend(item)); }
    T* insertAt(uint32_t index, T* item) {
        return static_cast<T*>(YxPtrChain::insertAt(index, item));
    }
    T* at(uint32_t index) const { return static_cast<T*>(YxPtrChain::at(index)); }
    T* first() const { return static_cast<T*>(YxPtrChain::first()); }
    T* last() const { return static_cast<T*>(YxPtrChain::last()); }
    T* remove(const T* item) { return static_cast<T*>(YxPtrChain::remove(item)); }
    bool contains(const T* item) const { return YxPtrChain::find(item) != nullptr; }
    // Destroys every item, then empties the list.
    void clearAndDestroy() {
        // Each item is unlinked before it is deleted, so the chain never holds a pointer to a
        // destroyed item.
        while (!isEmpty())
            delete static_cast<T*>(YxPtrChain::remove(first()));
    }
};

template <class T>
class YxTPtrChainIterator : public YxPtrChainIterator {
public:
    explicit YxTPtrChainIterator(const YxTPtrChain<T>& chain) : YxPtrChainIterator(chain) {}
    T* next() { return static_cast<T*>(YxPtrChainIterator::next()); }
};

// --- ordered vector of pointers

struct YxIdentityEquality {
    template <class T>
    static bool equal(const T* a, const T* b) {
        // Two objects with equal contents stay different items here; only the same address
        // matches.
        return a == b;
    }
};

// Items compare by the string each one is (the driver-name list holds strings).
struct YxStringEquality {
    // Both pointers are dereferenced, so neither a stored item nor the one searched for may be
    // null.
    static bool equal(const YxCString* a, const YxCString* b) { return *a == *b; }
};

// Keeps pointers in insertion order in one array, of which the first entries_ slots are in use.
// Equality decides what counts as the same item for index, occurrencesOf, remove and removeAll; at
// and the insertion do not consult it, so duplicates are accepted.
template <class T, class Equality = YxIdentityEquality>
class YxTPtrOrderedVector {
public:
    YxTPtrOrderedVector() : storage_(0), entries_(0) {}
    virtual ~YxTPtrOrderedVector() = default;

    virtual uint32_t index(const T* item) const {
        for (uint32_t i = 0; i < entries_; ++i)
            if (Equality::equal(static_cast<const T*>(storage_[i]), item))
                return i;
        return yx::npos;
    }
    virtual void insert(T* item) {
        // The array grows 64 slots at a time: the first insertion makes room for 64 and the 65th
        // for 128.
        if (entries_ == storage_.length())
            storage_.reshape(entries_ + 64);
        storage_[entries_++] = item;
    }
    virtual uint32_t occurrencesOf(const T* item) const {
        uint32_t count = 0;
        for (uint32_t i = 0; i < entries_; ++i)
            if (Equality::equal(static_cast<const T*>(storage_[i]), item))
                ++count;
        return count;
    }
    virtual T* remove(const T* item) {
        uint32_t found = index(item);
        if (found == yx::npos)
            return nullptr;
        // The stored pointer is returned, not the argument: with YxStringEquality they can be two
        // objects with equal text. The caller takes over the returned item, or gets null when
        // nothing matched.
        T* removed = static_cast<T*>(storage_[found]);
        // The later items move down one slot to keep their order: removing b from a, b, c copies c
        // into slot 1 and leaves two entries.
        for (uint32_t i = found + 1; i < entries_; ++i)
            storage_[i - 1] = storage_[i];
        --entries_;
        return removed;
    }
    virtual uint32_t removeAll(const T* item) {
        // One pass moves the survivors forward. Removing a from a, b, a, c puts b in slot 0 and c
        // in slot 1, so kept ends at 2 and 2 is returned. The removed items are not deleted, and
        // their pointers are not handed back.
        uint32_t kept = 0;
        for (uint32_t i = 0; i < entries_; ++i)
            if (!Equality::equal(static_cast<const T*>(storage_[i]), item))
                storage_[kept++] = storage_[i];
        uint32_t removed = entries_ - kept;
        entries_ = kept;
        return removed;
    }

    uint32_t entries() const { return entries_; }
    uint32_t capacity() const { return storage_.length(); }
    bool isEmpty() const { return entries_ == 0; }
    // Checked access: the index must name an item in use, not merely a slot.
    T* at(uint32_t i) const {
        if (i >= entries_) {
            yx::raiseIllegalIndex(i, entries_);
            return nullptr;
        }
        return static_cast<T*>(storage_[i]);
    }
    T* operator[](uint32_t i) const { return at(i); }
    // Only the count is reset; the slots keep their room for later insertions, and the items are
    // not deleted.
    void clear() { entries_ = 0; }
    void clearAndDestroy() {
        // Each pointer may be stored only once when this is called, because a second copy would be
        // deleted again.
        for (uint32_t i = 0; i < entries_; ++i)
            delete static_cast<T*>(storage_[i]);
        entries_ = 0;
    }

private:
    YxPtrArray storage_;
    uint32_t entries_;
};

// --- hash table of item pointers

// Each table names the key string of its items and the hash of a key; items are equal when
// their keys are equal under the program-wide comparison mode.
template <class T>
class YxTPtrHashTable {
public:
    using KeyFunction = const YxCString& (*)(const T* item);
    using HashFunction = uint32_t (*)(const YxCString& key);

    // The number of buckets is fixed here and never grows, so a table for many items should be
    // given a larger one. Zero is replaced by 2, because the bucket index is a remainder by this
    // number. Each slot starts null and gets its list at the first insertion.
    YxTPtrHashTable(KeyFunction key, HashFunction hash, uint32_t buckets = 64)
        : key_(key), hash_(hash), buckets_(buckets ? buckets : 2, nullptr), entries_(0) {}
    YxTPtrHashTable(const YxTPtrHashTable&) = delete;
    YxTPtrHashTable& operator=(const YxTPtrHashTable&) = delete;
    virtual ~YxTPtrHashTable() { clear(); }

    // No check is made for an equal key. A second item with the same key goes behind the first in
    // the bucket, and find keeps returning the first until it is removed. The key must not change
    // while the item is in the table, or its hash may lead to another bucket.
    virtual void insert(T* item) {
        YxLinkList& bucket = bucketFor(hash_(key_(item)), true);
        YxPtrLink* link = new (YxLinkPool::allocate(sizeof(YxPtrLink))) YxPtrLink;
        link->item = item;
        bucket.append(link);
        ++entries_;
    }
    virtual T* remove(const T* item) {
        YxLinkList* bucket = existingBucket(hash_(key_(item)));
        if (!bucket)
            return nullptr;
        // p stays one link before the candidate, because removeRight unlinks the link after the
        // one it is given. The walk therefore starts at the list's head and ends when p is the
        // last link.
        for (YxLink* p = bucket->head(); p != bucket->last(); p = p->next) {
            T* candidate = static_cast<T*>(static_cast<YxPtrLink*>(p->next)->item);
            // The match is by key, so the item removed and returned may be a different object from
            // the argument.
            if (key_(candidate) == key_(item)) {
                releaseLink(bucket->removeRight(p));
                --entries_;
                return candidate;
            }
        }
        return nullptr;
    }
    virtual uint32_t removeAll(const T* item) {
        YxLinkList* bucket = existingBucket(hash_(key_(item)));
        if (!bucket)
            return 0;
        YxCString key = key_(item);  // the item may be one of those removed
        uint32_t count = 0;
        YxLink* p = bucket->head();
        while (p != bucket->last()) {
            T* candidate = static_cast<T*>(static_cast<YxPtrLink*>(p->next)->item);
            if (key_(candidate) == key) {
                // p does not advance after a removal: its next link is already the following
                // candidate, and stepping on would skip it.
                releaseLink(bucket->removeRight(p));
                ++count;
            } else {
                p = p->next;
            }
        }
        entries_ -= count;
        return count;
    }

    T* find(const YxCString& key) const {
        YxLinkList* bucket = existingBucket(hash_(key));
        if (!bucket)
            return nullptr;
        // The end is found by comparing with lastLink() and not by a null next pointer. The walk
        // starts at the oldest link, so among equal keys the first inserted wins.
        for (YxLink* p = bucket->first(); p; p = p == bucket->lastLink() ? nullptr : p->next) {
            T* candidate = static_cast<T*>(static_cast<YxPtrLink*>(p)->item);
            if (key_(candidate) == key)
                return candidate;
        }
        return nullptr;
    }
    // Looks up by the item's key, so it can return another object with an equal key.
    T* find(const T* item) const { return find(key_(item)); }

    uint32_t entries() const { return entries_; }
    bool isEmpty() const { return entries_ == 0; }
    uint32_t bucketCount() const { return buckets_.length(); }
    // Null for a bucket that has had no insertion since the table was made or last cleared;
    // callers must check for it.
    YxLinkList* bucket(uint32_t index) const { return static_cast<YxLinkList*>(buckets_[index]); }

    // Empties the table; the items stay with their owner.
    void clear() {
        for (uint32_t i = 0; i < buckets_.length(); ++i) {
            YxLinkList* list = bucket(i);
            if (!list)
                continue;
            // Taking the link after the head each time empties the list from the front until
            // removeRight returns null.
            while (YxLink* link = list->removeRight(list->head()))
                releaseLink(link);
            delete list;
            buckets_[i] = nullptr;
        }
        entries_ = 0;
    }
    void clearAndDestroy() {
        for (uint32_t i = 0; i < buckets_.length(); ++i) {
            YxLinkList* list = bucket(i);
            if (!list)
                continue;
            while (YxLink* link = list->removeRight(list->head())) {
                // The item is deleted before its link is released, because the pointer to it is
                // read from the link. An item must be in the table only once, or it would be
                // deleted twice.
                delete static_cast<T*>(static_cast<YxPtrLink*>(link)->item);
                releaseLink(link);
            }
            delete list;
            buckets_[i] = nullptr;
        }
        entries_ = 0;
    }

private:
    // The size must be the one insert passed to allocate, since the links come from the pool and
    // not from plain new.
    static void releaseLink(YxLink* link) { YxLinkPool::release(link, sizeof(YxPtrLink)); }
    // A hash of 130 with 64 buckets leads to bucket 2. The result is null when that bucket has no
    // list yet.
    YxLinkList* existingBucket(uint32_t hash) const { return bucket(hash % buckets_.length()); }
    // With create false the bucket must already have a list, because a reference is formed from
    // the slot without a check.
    YxLinkList& bucketFor(uint32_t hash, bool create) {
        uint32_t index = hash % buckets_.length();
        if (!buckets_[index] && create)
            buckets_[index] = new YxLinkList;
        return *bucket(index);
    }

    KeyFunction key_;
    HashFunction hash_;
    YxPtrArray buckets_;
    uint32_t entries_;
};

// Visits bucket 0 to the last bucket, each in insertion order.
template <class T>
class YxTPtrHashTableIterator {
public:
    // Nothing is looked up until the first next(). The iterator refers to the table itself, so the
    // table must outlive it.
    explicit YxTPtrHashTableIterator(const YxTPtrHashTable<T>& table)
        : table_(table), bucket_(0), link_(nullptr), started_(false), ended_(false) {}

    T* next() {
        if (ended_)
            return nullptr;
        if (link_) {
            YxLinkList* list = table_.bucket(bucket_);
            // The link returned last is read again here, so its item must not be removed from the
            // table before this call.
            link_ = link_ == list->lastLink() ? nullptr : link_->next;
            if (link_)
                return item();
            ++bucket_;
        } else if (started_) {
            ++bucket_;
        }
        started_ = true;
        // Skips buckets without a list and those whose list has been emptied. With a and b in
        // bucket 3 and c in bucket 7, successive calls give a, b, c and then null.
        for (; bucket_ < table_.bucketCount(); ++bucket_) {
            YxLinkList* list = table_.bucket(bucket_);
            if (list && (link_ = list->first()))
                return item();
        }
        // The end is remembered: every later call returns null, even if items were inserted
        // meanwhile.
        ended_ = true;
        return nullptr;
    }

private:
    T* item() const { return static_cast<T*>(static_cast<YxPtrLink*>(link_)->item); }
    const YxTPtrHashTable<T>& table_;
    uint32_t bucket_;
    YxLink* link_;
    bool started_;
    bool ended_;
};

// --- hashed dictionary from a key pointer to a value pointer

template <class K, class V>
class YxTPtrHashDictionary {
public:
    using KeyFunction = const YxCString& (*)(const K* key);
    using HashFunction = uint32_t (*)(const YxCString& key);

    YxTPtrHashDictionary(KeyFunction key, HashFunction hash, uint32_t buckets = 64)
        : key_(key), hash_(hash), buckets_(buckets ? buckets : 2, nullptr), entries_(0) {}
    YxTPtrHashDictionary(const YxTPtrHashDictionary&) = delete;
    YxTPtrHashDictionary& operator=(const YxTPtrHashDictionary&) = delete;
    // Frees the associations and their lists; the keys and values belong to the caller.
    ~YxTPtrHashDictionary() { clear(); }

    // The value slot of the key, made (holding null) when the key is new.
    V*& operator[](K* key) {
        // The key is hashed by its string, so a different key object with equal text reaches the
        // same slot.
        uint32_t index = hash_(key_(key)) % buckets_.length();
        if (!buckets_[index])
            buckets_[index] = new YxLinkList;
        YxLinkList* list = static_cast<YxLinkList*>(buckets_[index]);
        for (YxLink* p = list->first(); p; p = p == list->lastLink() ? nullptr : p->next) {
            Association* association = static_cast<Association*>(p);
            if (key_(association->key) == key_(key))
                return association->value;
        }
        Association* association = new Association;
        // The first key object stays in the dictionary for this text, and later lookups read its
        // string through the pointer. It must live, with its text unchanged, as long as the
        // association does.
        association->key = key;
        association->value = nullptr;
        list->append(association);
        ++entries_;
        // The reference points into the association, which is allocated on its own, so it stays
        // valid while other keys are added and ends with clear().
        return association->value;
    }
    // Never adds a key, unlike operator[]. Null means either an unknown key or a key whose value
    // is still null.
    V* find(const YxCString& key) const {
        YxLinkList* list = static_cast<YxLinkList*>(buckets_[hash_(key) % buckets_.length()]);
        if (!list)
            return nullptr;
        for (YxLink* p = list->first(); p; p = p == list->lastLink() ? nullptr : p->next) {
            Association* association = static_cast<Association*>(p);
            if (key_(association->key) == key)
                return association->value;
        }
        return nullptr;
    }
    uint32_t entries() const { return entries_; }
    void clear() {
        for (uint32_t i = 0; i < buckets_.length(); ++i) {
            YxLinkList* list = static_cast<YxLinkList*>(buckets_[i]);
            if (!list)
                continue;
            // Associations come from plain new, so they are deleted through their own type and do
            // not go to the link pool.
            while (YxLink* link = list->removeRight(list->head()))
                delete static_cast<Association*>(link);
            delete list;
            buckets_[i] = nullptr;
        }
        entries_ = 0;
    }

private:
    struct Association : YxLink {
        K* key;
        V* value;
    };
    KeyFunction key_;
    HashFunction hash_;
    YxPtrArray buckets_;
    uint32_t entries_;
};

// --- growable vector of string values

class YxTValVector {
public:
    // An empty vector allocates nothing; the first insertion makes the array.
    YxTValVector() : capacity_(0), array_(nullptr), entries_(0) {}
    YxTValVector(const YxTValVector& other);
    YxTValVector& operator=(const YxTValVector& other);
    virtual ~YxTValVector() { delete[] array_; }

    virtual uint32_t index(const YxCString& string) const;
    virtual void insert(const YxCString& string);
    virtual uint32_t occurrencesOf(const YxCString& string) const;
    virtual int remove(const YxCString& string);
    virtual uint32_t removeAll(const YxCString& string);

    // The string is taken by value and handed to the virtual insert, so a derived class that
    // overrides insert also governs append.
    void append(YxCString string) { insert(string); }
    uint32_t entries() const { return entries_; }
    uint32_t capacity() const { return capacity_; }
    bool isEmpty() const { return entries_ == 0; }
    const YxCString& at(uint32_t i) const;
    YxCString& at(uint32_t i);
    const YxCString& operator[](uint32_t i) const { return at(i); }
    YxCString& operator[](uint32_t i) { return at(i); }
    // The strings stay in the array, with the memory they hold, until they are overwritten or the
    // array is replaced or deleted.
    void clear() { entries_ = 0; }

private:
    uint32_t capacity_;
    YxCString* array_;
    uint32_t entries_;
};

// Hash functions of the program's tables.
inline uint32_t yxFoldedHash(const YxCString& key) {
    return key.hash(YxCString::foldCase);
}
inline uint32_t yxExactHash(const YxCString& key) {
    return key.hash(YxCString::exactCase);
}
